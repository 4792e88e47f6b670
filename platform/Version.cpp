/*
 * Joins the three version numbers with dots and appends the tag after a single space.
 */
#include "platform/Version.h"

namespace {
constexpr int versionMajor = 0;
constexpr int versionMinor = 5;
constexpr int versionPatch = 7;
constexpr const char* versionTag = "Beta";
}

std::string GetVersionString()
{
    return std::to_string(versionMajor) + "." + std::to_string(versionMinor) + "." + std::to_string(versionPatch) + " " + versionTag;
}
