#include "Kinemora/Window/DocumentWindow.h"
