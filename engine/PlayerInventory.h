#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

class ByteReader;
class IGame;
class SavedGameReader;
class SavedGameWriter;
struct DosSavedGame;

// The player's items: Zappers, Xterminators, cure potions, keys of four colours, eight
// scrolls and five gems, and the contents of an opened chest still to be handed out. Item
// counts stop at 99; a pick-up sound plays only when an item is really added.
class PlayerInventory {
public:
    // The size of the saved record: the counts, keys, scrolls and gems, without the chest.
    static constexpr size_t RecordSize = 20;
    static constexpr uint8_t MaxItemCount = 99;
    static constexpr uint8_t KeyCount = 4;
    static constexpr uint8_t ScrollCount = 8;
    static constexpr uint8_t GemCount = 5;

    // The game's sounds are played through `game`, which must outlive the inventory.
    explicit PlayerInventory(IGame& game);

    uint8_t GetZappers() const { return zappers; }
    uint8_t GetXterminators() const { return xterminators; }
    uint8_t GetPotions() const { return potions; }
    uint8_t GetKey(uint8_t colour) const { return colour < KeyCount ? keys[colour] : 0; }
    uint8_t GetScroll(uint8_t index) const { return index < ScrollCount ? scrolls[index] : 0; }
    uint8_t GetGem(uint8_t index) const { return index < GemCount ? gems[index] : 0; }

    void AddZapper();
    void AddXterminator();
    void AddPotion();
    // Key 4 stands for key 0; a higher number adds nothing. The sound plays in every case.
    void AddKey(uint8_t colour);
    void AddScroll(uint8_t index);
    void AddGem(uint8_t index);

    bool UseZapper();
    bool UseXterminator();
    // Plays the potion sound, or the not-available sound when there is none.
    bool UsePotion();
    void UseKey(uint8_t colour);

    // Fills the chest: 0-4 Zappers, 0-3 Xterminators and 0-2 potions, drawn in this order.
    void RandomChestContents();
    bool HasPendingItems() const;
    // Hands out the first kind still pending (Zappers, then Xterminators, then potions);
    // one that would pass 99 is dropped silently.
    void GiveOnePendingItem();
    // Drops the chest's items still to come (a new game, the end of a game, a load).
    void ClearPendingItems();

    // Empties the saved record; chest contents stay.
    void Reset();
    // The saved record: Zappers, Xterminators, potions, keys 0-3, scrolls 0-7, gems 0-4.
    // Reading is false, leaving the inventory as it was, when fewer than twenty bytes remain.
    bool Sync(SavedGameWriter& out) const;
    bool Sync(SavedGameReader& in);
    // The same over a byte vector and a bare reader.
    void Store(std::vector<uint8_t>& out) const;
    bool Load(ByteReader& reader);
    // The counts of a DOS program's saved game: the low bytes of its item and key counts,
    // and each scroll and gem held when its saved value is not 0. Chest contents stay.
    void ImportFromDosSave(const DosSavedGame& save);

private:
    template <typename Self, typename Archive> static bool Sync(Self& inventory, Archive& archive);
    // Adds one to a capped count; false when it is already at 99.
    static bool AddCapped(uint8_t& count);

    uint8_t zappers = 0;
    uint8_t xterminators = 0;
    uint8_t potions = 0;
    std::array<uint8_t, KeyCount> keys {};
    std::array<uint8_t, ScrollCount> scrolls {};
    std::array<uint8_t, GemCount> gems {};
    uint8_t pendingZappers = 0;
    uint8_t pendingXterminators = 0;
    uint8_t pendingPotions = 0;
    IGame* game;
};
