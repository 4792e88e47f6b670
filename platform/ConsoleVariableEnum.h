#pragma once
#include "platform/ConsoleVariable.h"

#include <cstdint>
#include <vector>

struct ConsoleVariableEnumItem {
    std::string label;               // shown in menus
    std::string iniValue;            // written to the ini file
    std::string alternativeIniValue; // also accepted when reading; mostly empty
};

// A setting that takes one of a list of items. The index is always below the item count.
class ConsoleVariableEnum : public ConsoleVariable {
public:
    ConsoleVariableEnum(std::string label, std::string iniKey, std::vector<ConsoleVariableEnumItem> items,
                        uint8_t defaultIndex);

    std::string GetIniValue() const override { return GetItem().iniValue; }
    // The first item whose ini text or alternative equals the text exactly becomes
    // current; an unknown text leaves the index as it was.
    void SetIniValue(const std::string& text) override;
    void ResetToDefault() override { index = defaultIndex; }

    uint8_t GetIndex() const { return index; }
    const ConsoleVariableEnumItem& GetItem() const { return items[index]; }
    const std::vector<ConsoleVariableEnumItem>& GetItems() const { return items; }
    // The following item, back to the first after the last.
    void Next();
    // Ignored when i is not below the item count.
    void SetIndex(uint8_t i);

private:
    std::vector<ConsoleVariableEnumItem> items;
    uint8_t index;
    uint8_t defaultIndex;
};
