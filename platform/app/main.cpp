#include "platform/Log.h"
#include "platform/Version.h"

#include <cstdio>

int main(int, char**)
{
    std::printf("Hollowdeep %s\n", GetVersionString().c_str());
    return 0;
}
