// Not Kinemora/Window/DocumentWindow.h: the services are enough.
#include "Kinemora/Window/DocumentWindowServices.h"
