#include "Kinemora/Window/DocumentWindowServices.h"
