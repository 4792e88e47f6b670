#include "engine/PlayerInventory.h"

#include "engine/DosSavedGame.h"
#include "engine/IGame.h"
#include "platform/ByteReader.h"
#include "platform/Random.h"

PlayerInventory::PlayerInventory(IGame& game) : game(&game) {}

bool PlayerInventory::AddCapped(uint8_t& count)
{
    if (count >= MaxItemCount)
        return false;
    count++;
    return true;
}

void PlayerInventory::AddZapper()
{
    if (AddCapped(zappers))
        game->PlaySoundZapperPickUp();
}

void PlayerInventory::AddXterminator()
{
    if (AddCapped(xterminators))
        game->PlaySoundXterminatorPickUp();
}

void PlayerInventory::AddPotion()
{
    if (AddCapped(potions))
        game->PlaySoundPotionPickUp();
}

void PlayerInventory::AddKey(uint8_t colour)
{
    const uint8_t index = colour == KeyCount ? 0 : colour;
    // Keys have no cap of 99, but a count never wraps round to no keys at all.
    if (index < KeyCount && keys[index] < UINT8_MAX)
        keys[index]++;
    game->PlaySoundKeyPickUp(colour);
}

void PlayerInventory::AddScroll(uint8_t index)
{
    if (index < ScrollCount) {
        game->PlaySoundScrollPickUp(index);
        scrolls[index] = 1;
    }
}

void PlayerInventory::AddGem(uint8_t index)
{
    if (index < GemCount) {
        game->PlaySoundGemPickUp(index);
        gems[index] = 1;
    }
}

bool PlayerInventory::UseZapper()
{
    if (zappers == 0)
        return false;
    zappers--;
    return true;
}

bool PlayerInventory::UseXterminator()
{
    if (xterminators == 0)
        return false;
    xterminators--;
    return true;
}

bool PlayerInventory::UsePotion()
{
    if (potions == 0) {
        game->PlaySoundItemNotAvailable();
        return false;
    }
    game->PlaySoundPotionUsed();
    potions--;
    return true;
}

void PlayerInventory::UseKey(uint8_t colour)
{
    if (colour < KeyCount && keys[colour] > 0)
        keys[colour]--;
}

void PlayerInventory::RandomChestContents()
{
    pendingZappers = static_cast<uint8_t>(Random::Next() % 5);
    pendingXterminators = static_cast<uint8_t>(Random::Next() % 4);
    pendingPotions = static_cast<uint8_t>(Random::Next() % 3);
}

bool PlayerInventory::HasPendingItems() const
{
    return pendingZappers != 0 || pendingXterminators != 0 || pendingPotions != 0;
}

void PlayerInventory::GiveOnePendingItem()
{
    if (pendingZappers != 0) {
        pendingZappers--;
        AddZapper();
    } else if (pendingXterminators != 0) {
        pendingXterminators--;
        AddXterminator();
    } else if (pendingPotions != 0) {
        pendingPotions--;
        AddPotion();
    }
}

void PlayerInventory::ClearPendingItems()
{
    pendingZappers = 0;
    pendingXterminators = 0;
    pendingPotions = 0;
}

void PlayerInventory::Reset()
{
    zappers = 0;
    xterminators = 0;
    potions = 0;
    keys.fill(0);
    scrolls.fill(0);
    gems.fill(0);
}

void PlayerInventory::ImportFromDosSave(const DosSavedGame& save)
{
    zappers = static_cast<uint8_t>(save.zappers);
    xterminators = static_cast<uint8_t>(save.xterminators);
    potions = static_cast<uint8_t>(save.potions);
    for (size_t i = 0; i < keys.size(); i++)
        keys[i] = static_cast<uint8_t>(save.keys[i]);
    for (size_t i = 0; i < scrolls.size(); i++)
        scrolls[i] = save.scrolls[i] != 0 ? 1 : 0;
    for (size_t i = 0; i < gems.size(); i++)
        gems[i] = save.gems[i] != 0 ? 1 : 0;
}

void PlayerInventory::Store(std::vector<uint8_t>& out) const
{
    AppendU8(out, zappers);
    AppendU8(out, xterminators);
    AppendU8(out, potions);
    out.insert(out.end(), keys.begin(), keys.end());
    out.insert(out.end(), scrolls.begin(), scrolls.end());
    out.insert(out.end(), gems.begin(), gems.end());
}

bool PlayerInventory::Load(ByteReader& reader)
{
    std::array<uint8_t, RecordSize> record {};
    if (!reader.Bytes(record.data(), record.size()))
        return false;
    auto next = record.begin();
    zappers = *next++;
    xterminators = *next++;
    potions = *next++;
    for (uint8_t& key : keys)
        key = *next++;
    for (uint8_t& scroll : scrolls)
        scroll = *next++;
    for (uint8_t& gem : gems)
        gem = *next++;
    return true;
}
