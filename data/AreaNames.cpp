#include "data/AreaNames.h"

#include <algorithm>

AreaNames::AreaNames(const uint8_t* data, uint32_t size)
{
    size_t start = 0;
    for (size_t j = 0; j < size; j++) {
        if (data[j] != 13)
            continue;
        uint8_t flag = 0;
        size_t s = start;
        if (s < j && data[s] == '@') {
            flag = 1;
            s++;
        }
        const uint8_t* end = std::find(data + s, data + j, 0);
        entries.push_back({std::string(data + s, end), flag});
        // The byte after the carriage return (a line feed in every shipped text) is skipped
        // unexamined, so a second CR right behind it never ends a line that starts after it.
        j++;
        start = j + 1;
    }
}

const std::string& AreaNames::GetName(uint8_t index) const
{
    static const std::string empty;
    return index < entries.size() ? entries[index].name : empty;
}
