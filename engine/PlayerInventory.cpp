/*
 * Keeps the player's item counts, keys, scrolls and gems, plays pick-up and use sounds through the
 * IGame it was given, and holds a chest's rolled contents until they are handed out one by one.
 * Counts grow through AddCapped and shrink only while above zero. One template Sync reads or
 * writes the twenty-byte record in both directions, and Store and Load wrap it.
 */
#include "engine/PlayerInventory.h"

#include "data/SavedGameArchive.h"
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
    // Colour 4 adds a key 0, but the sound is still played with colour 4; colours 5 and higher
    // only play their sound.
    const uint8_t index = colour == KeyCount ? 0 : colour;
    // Keys have no cap of 99, but a count never wraps round to no keys at all.
    if (index < KeyCount && keys[index] < UINT8_MAX)
        keys[index]++;
    game->PlaySoundKeyPickUp(colour);
}

void PlayerInventory::AddScroll(uint8_t index)
{
    // A scroll already held plays its sound again; an index of 8 or more is ignored without a
    // sound.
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
    // Unlike AddKey, colour 4 is not mapped to key 0 here, so UseKey(4) does nothing.
    if (colour < KeyCount && keys[colour] > 0)
        keys[colour]--;
}

void PlayerInventory::RandomChestContents()
{
    // Three draws in a fixed order, so the same random sequence gives the same chest.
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
    // One item per call, and the pending count drops even when the item is refused at 99. Example:
    // pending 2, 1, 0 gives Zapper, Zapper, Xterminator over three calls.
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
    // The casts keep only the low byte and apply no 99 cap: a count of 300 becomes 44.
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

// The saved record, twenty bytes read all or nothing.
template <typename Self, typename Archive> bool PlayerInventory::Sync(Self& inventory, Archive& archive)
{
    // Three counts, four keys, eight scrolls and five gems make the twenty bytes; the field order
    // is the saved layout, and Self is const when writing.
    auto record = archive.Record(RecordSize);
    if (!record)
        return false;
    record.U8(inventory.zappers);
    record.U8(inventory.xterminators);
    record.U8(inventory.potions);
    record.Bytes(inventory.keys);
    record.Bytes(inventory.scrolls);
    record.Bytes(inventory.gems);
    return true;
}

bool PlayerInventory::Sync(SavedGameWriter& out) const { return Sync(*this, out); }

bool PlayerInventory::Sync(SavedGameReader& in) { return Sync(*this, in); }

void PlayerInventory::Store(std::vector<uint8_t>& out) const
{
    SavedGameWriter writer(out);
    Sync(writer);
}

bool PlayerInventory::Load(ByteReader& reader)
{
    SavedGameReader in(reader);
    return Sync(in);
}
