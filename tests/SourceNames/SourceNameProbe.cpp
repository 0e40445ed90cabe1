// Prints the source name failed checks of this file give.
#include "OrbelFoundation/Exception.h"

#include <cstdio>
#include <string>

int main()
{
    const std::string name(ORBEL_SOURCE_NAME);
    std::printf("%s\n", name.c_str());
    return 0;
}
