#pragma once
// The log's messages a test step adds: take the count before, the messages since after.
#include "platform/Log.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

inline size_t MessageCount()
{
    return Log::Instance().GetMessages().size();
}

inline std::vector<std::string> MessagesSince(size_t count)
{
    const auto& all = Log::Instance().GetMessages();
    return std::vector<std::string>(all.begin() + static_cast<std::ptrdiff_t>(std::min(count, all.size())), all.end());
}
