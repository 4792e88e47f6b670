#pragma once
#include <cstdint>
#include <string>
#include <vector>

// The area labels of one level, one per line of its text chunk. A line that begins with
// '@' is flagged, and the '@' is not part of its name.
class AreaNames {
public:
    AreaNames(const uint8_t* data, uint32_t size);

    // Empty for an index not below the number of entries.
    const std::string& GetName(uint8_t index) const;
    bool IsFlagged(uint8_t index) const { return index < entries.size() && entries[index].flag != 0; }
    size_t GetCount() const { return entries.size(); }

private:
    struct Entry {
        std::string name;
        uint8_t flag;
    };
    std::vector<Entry> entries;
};
