/*
 * Keeps a current index into a list that is never empty. The constructor, SetIniValue, Next and
 * SetIndex each keep that index below the item count, so GetItem indexes without a check.
 */
#include "platform/ConsoleVariableEnum.h"

ConsoleVariableEnum::ConsoleVariableEnum(std::string label, std::string iniKey,
                                         std::vector<ConsoleVariableEnumItem> items, uint8_t defaultIndex)
    : ConsoleVariable(std::move(label), std::move(iniKey)), items(std::move(items)), index(0), defaultIndex(0)
{
    // Keep the index invariant even for a malformed item list.
    if (this->items.empty())
        this->items.push_back({});
    // An out-of-range default falls back to item 0: with three items and default 5, it starts at
    // item 0.
    if (defaultIndex < this->items.size())
        this->defaultIndex = defaultIndex;
    index = this->defaultIndex;
}

void ConsoleVariableEnum::SetIniValue(const std::string& text)
{
    for (size_t i = 0; i < items.size(); i++) {
        if (items[i].iniValue == text || items[i].alternativeIniValue == text) {
            index = static_cast<uint8_t>(i);
            return;
        }
    }
}

// With 3 items, index 2 gives 3, which is not below 3, so it wraps to 0.
void ConsoleVariableEnum::Next() { index = static_cast<uint8_t>(index + 1u < items.size() ? index + 1u : 0u); }

void ConsoleVariableEnum::SetIndex(uint8_t i)
{
    if (i < items.size())
        index = i;
}
