#include "Kinemora/Window/DocumentWindowEditors.h"
