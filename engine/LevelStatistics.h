#pragma once
#include "engine/Actor.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

class Level;

// The level's monsters, secret areas and items: counted once at the start into the totals
// and recounted into what is left as the game goes on.
class LevelStatistics {
public:
    // The counting traits of the kinds met in one count, each worked out once: a level holds
    // many actors of few kinds, and a kind's traits come from looking up its animations. A
    // kind whose place another kind took is simply worked out again.
    class KindTraits {
    public:
        const Actor::CountingTraits& Of(const Actor& actor);

    private:
        struct Entry {
            const ActorDefinition* kind = nullptr;
            Actor::CountingTraits traits{};
        };
        std::array<Entry, 64> entries{};
    };

    // The monsters and items among the grid's actors of the inner tiles (the outer ring never
    // counts), counted one actor at a time: a load counts each as it places it, so that it
    // need not walk the whole grid again.
    class GridCount {
    public:
        // Counts the actor standing (or about to stand) on tile (x, y) of `level`'s grid.
        void Add(const Level& level, uint16_t x, uint16_t y, const Actor& actor);
        // The count of every actor in the grid of `level`.
        static GridCount Of(const Level& level);

        int32_t GetMonsters() const { return monsters; }
        int32_t GetItems() const { return items; }

    private:
        KindTraits traits;
        int32_t monsters = 0;
        int32_t items = 0;
    };

    void Init(const Level& level);
    // Totals counted elsewhere (a level's start, counted once); what is left is not touched.
    void SetTotals(int32_t monsters, int32_t secrets, int32_t items);
    // What is left of all three, in one walk over the grid.
    void Recount(const Level& level);
    // The same, with the grid's monsters and items already counted.
    void Recount(const Level& level, const GridCount& grid);
    void UpdateMonsters(const Level& level) { monstersLeft = CountMonsters(level); }
    void UpdateSecrets(const Level& level) { secretsLeft = CountSecretAreas(level); }
    void UpdateItems(const Level& level) { itemsLeft = CountItems(level); }

    int32_t GetMonstersTotal() const { return monstersTotal; }
    int32_t GetSecretsTotal() const { return secretsTotal; }
    int32_t GetItemsTotal() const { return itemsTotal; }
    int32_t GetMonstersFound() const { return monstersTotal - monstersLeft; }
    int32_t GetSecretsFound() const { return secretsTotal - secretsLeft; }
    int32_t GetItemsFound() const { return itemsTotal - itemsLeft; }

    // Monsters among the blocking actors of the inner tiles (the outer ring never counts).
    static int32_t CountMonsters(const Level& level);
    // Items among the blocking actors of the inner tiles and all 100 slots.
    static int32_t CountItems(const Level& level);
    // 4-connected regions of secret tiles among the inner tiles.
    static int32_t CountSecretAreas(const Level& level);

    bool operator==(const LevelStatistics&) const = default;

private:
    int32_t monstersTotal = 0;
    int32_t secretsTotal = 0;
    int32_t itemsTotal = 0;
    int32_t monstersLeft = 0;
    int32_t secretsLeft = 0;
    int32_t itemsLeft = 0;
};

// Hours, minutes and seconds of a play time, two digits each: "01:02:05".
std::string FormatPlayTime(uint32_t ms);
// n mod 100 with a leading "0" below 10.
std::string TwoDigits(uint32_t n);
