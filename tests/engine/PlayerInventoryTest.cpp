/*
 * Checks PlayerInventory against a FakeGame that records each sound it is asked to play. It covers
 * counts and their limits, keys, scroll and gem flags, using items, the chest handed out one item
 * per call, and the stored record. Stored appends to an empty vector so whole states compare byte
 * for byte. The chest tests seed Random so the draws are known.
 */
#include "engine/PlayerInventory.h"

#include "platform/ByteReader.h"
#include "platform/Random.h"
#include "tests/support/engine/FakeGame.h"

#include <algorithm>
#include <array>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {
using Sounds = std::vector<std::string>;

class PlayerInventoryTest : public testing::Test {
protected:
    FakeGame game;
    PlayerInventory inventory { game };

    std::vector<uint8_t> Stored() const
    {
        std::vector<uint8_t> bytes;
        inventory.Store(bytes);
        return bytes;
    }
};
}

TEST_F(PlayerInventoryTest, StartsEmpty)
{
    EXPECT_EQ(Stored(), std::vector<uint8_t>(PlayerInventory::RecordSize, 0));
    EXPECT_FALSE(inventory.HasPendingItems());
    EXPECT_TRUE(game.GetSounds().empty());
}

// Each add raises the count by one, up to 99, with its pick-up sound. At 99 an add changes nothing
// and plays nothing. Each case shadows the fixture with its own game, so sounds start empty.
TEST_F(PlayerInventoryTest, ItemCountsStopAt99AndOnlyAnItemReallyAddedMakesASound)
{
    const struct {
        const char* item;
        void (PlayerInventory::*add)();
        uint8_t (PlayerInventory::*get)() const;
        const char* sound;
    } cases[] = {
        { "Zapper", &PlayerInventory::AddZapper, &PlayerInventory::GetZappers, "PlaySoundZapperPickUp" },
        { "Xterminator", &PlayerInventory::AddXterminator, &PlayerInventory::GetXterminators,
            "PlaySoundXterminatorPickUp" },
        { "potion", &PlayerInventory::AddPotion, &PlayerInventory::GetPotions, "PlaySoundPotionPickUp" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        FakeGame game;
        PlayerInventory inventory(game);
        for (int i = 0; i < 98; ++i)
            (inventory.*c.add)();
        game.ClearRecords();
        (inventory.*c.add)();
        EXPECT_EQ((inventory.*c.get)(), 99);
        EXPECT_EQ(game.GetSounds(), Sounds { c.sound });
        (inventory.*c.add)();
        EXPECT_EQ((inventory.*c.get)(), 99);
        EXPECT_EQ(game.GetSounds(), Sounds { c.sound }) << "nothing added, so no sound";
    }
}

// Colours 0 to 3 count in their own slot and 4 counts in slot 0. Higher colours count nowhere, yet
// the sound still plays with the colour as passed.
TEST_F(PlayerInventoryTest, KeysByColourWithFourStandingForRed)
{
    const struct {
        uint8_t colour;
        std::array<uint8_t, 4> keys;
    } cases[] = {
        { 0, { 1, 0, 0, 0 } },
        { 1, { 0, 1, 0, 0 } },
        { 2, { 0, 0, 1, 0 } },
        { 3, { 0, 0, 0, 1 } },
        { 4, { 1, 0, 0, 0 } },
        { 5, { 0, 0, 0, 0 } },
        { 7, { 0, 0, 0, 0 } },
        { 255, { 0, 0, 0, 0 } },
    };
    for (const auto& c : cases) {
        FakeGame game;
        PlayerInventory inventory(game);
        inventory.AddKey(c.colour);
        for (uint8_t k = 0; k < 4; ++k)
            EXPECT_EQ(inventory.GetKey(k), c.keys[k]) << "key " << int(c.colour) << ", colour " << int(k);
        EXPECT_EQ(game.GetSounds(), Sounds { "PlaySoundKeyPickUp(" + std::to_string(c.colour) + ")" })
            << "the sound plays in every case";
    }
}

// 150 adds give 150, and 350 stop at 255 rather than wrapping to 0.
TEST_F(PlayerInventoryTest, KeysAreNotCappedAt99ButNeverWrapToNone)
{
    for (int i = 0; i < 150; ++i)
        inventory.AddKey(2);
    EXPECT_EQ(inventory.GetKey(2), 150);
    for (int i = 0; i < 200; ++i)
        inventory.AddKey(2);
    EXPECT_EQ(inventory.GetKey(2), 255);
}

// A second add of a flag leaves it at 1 and still plays a sound. Scroll 8 and gem 5 set nothing
// and play nothing. GetKey past the colours reads 0.
TEST_F(PlayerInventoryTest, ScrollsAndGemsAreFlagsWithinTheirRange)
{
    inventory.AddScroll(7);
    inventory.AddScroll(7);
    inventory.AddScroll(8);
    inventory.AddGem(4);
    inventory.AddGem(5);
    EXPECT_EQ(inventory.GetScroll(7), 1);
    EXPECT_EQ(inventory.GetScroll(8), 0);
    EXPECT_EQ(inventory.GetGem(4), 1);
    EXPECT_EQ(inventory.GetGem(5), 0);
    EXPECT_EQ(game.GetSounds(),
        (Sounds { "PlaySoundScrollPickUp(7)", "PlaySoundScrollPickUp(7)", "PlaySoundGemPickUp(4)" }));
    EXPECT_EQ(inventory.GetKey(4), 0);
    EXPECT_EQ(inventory.GetKey(200), 0);
}

// The weapons return whether one was there and play nothing. A potion plays the used or the
// not-available sound itself. UseKey with no key of that colour leaves 0.
TEST_F(PlayerInventoryTest, UsingItems)
{
    EXPECT_FALSE(inventory.UseZapper());
    EXPECT_FALSE(inventory.UseXterminator());
    EXPECT_TRUE(game.GetSounds().empty()) << "the caller plays the not-available sound for the weapons";
    EXPECT_FALSE(inventory.UsePotion());
    EXPECT_EQ(game.GetSounds(), Sounds { "PlaySoundItemNotAvailable" });

    inventory.AddZapper();
    inventory.AddXterminator();
    inventory.AddPotion();
    inventory.AddKey(1);
    game.ClearRecords();
    EXPECT_TRUE(inventory.UseZapper());
    EXPECT_TRUE(inventory.UseXterminator());
    EXPECT_TRUE(inventory.UsePotion());
    EXPECT_EQ(game.GetSounds(), Sounds { "PlaySoundPotionUsed" });
    EXPECT_FALSE(inventory.UseZapper());
    EXPECT_FALSE(inventory.UseXterminator());
    EXPECT_EQ(inventory.GetZappers(), 0);
    EXPECT_EQ(inventory.GetXterminators(), 0);
    EXPECT_EQ(inventory.GetPotions(), 0);

    inventory.UseKey(0); // none held: nothing
    inventory.UseKey(4); // not a colour: nothing
    EXPECT_EQ(inventory.GetKey(1), 1);
    inventory.UseKey(1);
    inventory.UseKey(1);
    EXPECT_EQ(inventory.GetKey(0), 0);
    EXPECT_EQ(inventory.GetKey(1), 0);
}

TEST_F(PlayerInventoryTest, ChestHandsOutZappersThenXterminatorsThenPotionsOneAtATime)
{
    // Seeds are tried until the draws give the chest wanted; the draws are 0-4, 0-3, 0-2.
    const auto fillChest = [this](int zappers, int xterminators, int potions) {
        // These draws repeat those of RandomChestContents for the same seed, so the chest gets
        // exactly a, b and c.
        for (uint32_t seed = 1; seed < 100000; ++seed) {
            Random::Seed(seed);
            const int a = Random::Next() % 5;
            const int b = Random::Next() % 4;
            const int c = Random::Next() % 3;
            if (a == zappers && b == xterminators && c == potions) {
                Random::Seed(seed);
                inventory.RandomChestContents();
                return true;
            }
        }
        return false;
    };
    ASSERT_TRUE(fillChest(2, 0, 1));
    const Sounds expected { "PlaySoundZapperPickUp", "PlaySoundZapperPickUp", "PlaySoundPotionPickUp" };
    for (size_t i = 0; i < expected.size(); ++i) {
        ASSERT_TRUE(inventory.HasPendingItems());
        // One item per call: zappers, then Xterminators, then potions, each with its sound. Once
        // none is pending, a call adds nothing.
        inventory.GiveOnePendingItem();
        EXPECT_EQ(game.GetSounds().size(), i + 1);
    }
    EXPECT_FALSE(inventory.HasPendingItems());
    inventory.GiveOnePendingItem();
    EXPECT_EQ(game.GetSounds(), expected);
    EXPECT_EQ(inventory.GetZappers(), 2);
    EXPECT_EQ(inventory.GetXterminators(), 0);
    EXPECT_EQ(inventory.GetPotions(), 1);

    ASSERT_TRUE(fillChest(0, 3, 0));
    game.ClearRecords();
    while (inventory.HasPendingItems())
        inventory.GiveOnePendingItem();
    EXPECT_EQ(game.GetSounds(), Sounds(3, "PlaySoundXterminatorPickUp"));
}

// Seeds 0 to 499 each give at most 4, 3 and 2 items, and every maximum is reached. The guard of 10
// exceeds the 9 items a chest can hold.
TEST(PlayerInventoryChestTest, ContentsStayWithinTheirRangesAndReachEveryCount)
{
    std::array<int, 3> most {};
    for (uint32_t seed = 0; seed < 500; ++seed) {
        FakeGame game;
        PlayerInventory inventory(game);
        Random::Seed(seed);
        inventory.RandomChestContents();
        for (int guard = 0; inventory.HasPendingItems() && guard < 10; ++guard)
            inventory.GiveOnePendingItem();
        ASSERT_FALSE(inventory.HasPendingItems());
        const std::array<int, 3> counts { inventory.GetZappers(), inventory.GetXterminators(), inventory.GetPotions() };
        ASSERT_LE(counts[0], 4);
        ASSERT_LE(counts[1], 3);
        ASSERT_LE(counts[2], 2);
        ASSERT_EQ(game.GetSounds().size(), size_t(counts[0] + counts[1] + counts[2]));
        for (size_t i = 0; i < 3; ++i)
            most[i] = std::max(most[i], counts[i]);
    }
    EXPECT_EQ(most, (std::array<int, 3> { 4, 3, 2 }));
}

// At 99, pending items are still taken off the chest but add nothing and play nothing.
TEST_F(PlayerInventoryTest, APendingItemThatWouldPass99IsDroppedSilently)
{
    for (int i = 0; i < 99; ++i) {
        inventory.AddZapper();
        inventory.AddXterminator();
        inventory.AddPotion();
    }
    game.ClearRecords();
    Random::Seed(3);
    for (int chest = 0; chest < 20; ++chest) {
        inventory.RandomChestContents();
        for (int guard = 0; inventory.HasPendingItems() && guard < 10; ++guard)
            inventory.GiveOnePendingItem();
        EXPECT_FALSE(inventory.HasPendingItems());
    }
    EXPECT_TRUE(game.GetSounds().empty());
    EXPECT_EQ(inventory.GetZappers(), 99);
    EXPECT_EQ(inventory.GetXterminators(), 99);
    EXPECT_EQ(inventory.GetPotions(), 99);
}

// The 20 bytes are zappers, Xterminators and potions, then four key counts, eight scroll flags and
// five gem flags. Store appends after the 0xAA already there, and Load reads all 20 without sound.
TEST_F(PlayerInventoryTest, TheSavedRecordIsTwentyBytesInItsOrderAndLoadsBack)
{
    for (int i = 0; i < 3; ++i)
        inventory.AddZapper();
    for (int i = 0; i < 5; ++i)
        inventory.AddXterminator();
    inventory.AddPotion();
    inventory.AddKey(0);
    inventory.AddKey(3);
    inventory.AddKey(3);
    inventory.AddScroll(1);
    inventory.AddScroll(6);
    inventory.AddGem(0);
    inventory.AddGem(4);
    const std::vector<uint8_t> expected { 3, 5, 1, 1, 0, 0, 2, 0, 1, 0, 0, 0, 0, 1, 0, 1, 0, 0, 0, 1 };
    std::vector<uint8_t> bytes { 0xAA }; // what was written before stays
    inventory.Store(bytes);
    ASSERT_EQ(bytes.size(), 21u);
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin() + 1, bytes.end()), expected);

    FakeGame otherGame;
    PlayerInventory loaded(otherGame);
    ByteReader reader(expected);
    EXPECT_TRUE(loaded.Load(reader));
    EXPECT_EQ(reader.Position(), 20u);
    std::vector<uint8_t> again;
    loaded.Store(again);
    EXPECT_EQ(again, expected);
    EXPECT_TRUE(otherGame.GetSounds().empty()) << "loading is not picking up";
}

// The 19 bytes are refused and the inventory stays as it was.
TEST_F(PlayerInventoryTest, AShortRecordLoadsNothing)
{
    inventory.AddPotion();
    const std::vector<uint8_t> before = Stored();
    const std::vector<uint8_t> shortRecord(19, 7);
    ByteReader reader(shortRecord);
    EXPECT_FALSE(inventory.Load(reader));
    EXPECT_EQ(Stored(), before);
}

// The loop redraws because a chest can come out empty.
TEST_F(PlayerInventoryTest, ResetEmptiesTheRecordButNotTheChest)
{
    inventory.AddZapper();
    inventory.AddKey(2);
    inventory.AddScroll(0);
    inventory.AddGem(3);
    Random::Seed(1);
    do
        inventory.RandomChestContents();
    while (!inventory.HasPendingItems());
    inventory.Reset();
    EXPECT_EQ(Stored(), std::vector<uint8_t>(PlayerInventory::RecordSize, 0));
    EXPECT_TRUE(inventory.HasPendingItems());
}
