#include "games/gravlund3d/Gravlund3DDosSavedGames.h"

// Built on first use, so no start-up order between source files matters.

namespace Gravlund3DDosSavedGames {

const DosSavedGameLayout& GetLayout()
{
    // title, version text, list A (0-15 but 4 and 12), list B (0-27 but 4 and 6)
    static const DosSavedGameLayout layout{
        "",
        "",
        {0, 1, 2, 3, 5, 6, 7, 8, 9, 10, 11, 13, 14, 15},
        {0, 1, 2, 3, 5, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27},
    };
    return layout;
}

const std::vector<ClassRow>& GetClassTable()
{
    // class, kind
    static const std::vector<ClassRow> table{
        {1, 11}, // player
        {3, 53}, // melee monster
        {4, 58}, // melee monster that flees after its bite
        {6, 54}, // melee monster
        {7, 55}, // melee monster
        {8, 59}, // ranged monster roaming to the map corners
        {9, 70}, // the player's missile
        {10, 71}, // charged shot, Zapper and Xterminator missile
        {11, 72}, // monster missile
        {13, 56}, // bouncing hazard
        {14, 62}, // ranged monster
    };
    return table;
}

const std::vector<StateRow>& GetItemStates()
{
    // state references, kind
    static const std::vector<StateRow> table{
        {{6084, 6094}, 21}, // Zapper
        {{6104, 6114}, 22}, // Xterminator
        {{6124}, 23}, // potion
        {{6134}, 35}, // key 0
        {{6144}, 36}, // key 1
        {{6154}, 37}, // key 2
        {{6164}, 38}, // key 3
        {{ScrollState}, 34}, // scroll 7, or the one scratch1 names
        {{6184}, 24}, // level bonus
        {{6194}, 45}, // goal item
    };
    return table;
}

const std::vector<StateRow>& GetRemainsStates()
{
    // state references, kind
    static const std::vector<StateRow> table{
        {{6204, 6214, 6224, 6234, 6244, 6254}, 4}, // exploding wall
        {{6434, 6444, 6454}, 54}, // melee monster
        {{6554, 6564, 6574}, 53}, // melee monster
        {{6674, 6684, 6694}, 55}, // melee monster
        {{6794, 6804}, 59}, // ranged monster
        {{6884, 6894, 6904, 6914, 6924, 6934}, 62}, // ranged monster
        {{6994, 7004}, 58}, // melee monster that flees
    };
    return table;
}

const std::vector<StateRow>& GetTeleporterStates()
{
    // state references, kind
    static const std::vector<StateRow> table{
        {{6264, 6304}, 6}, // teleporter
        {{6274, 6314}, 7}, // teleporter
        {{6284, 6324}, 8}, // teleporter
        {{6294, 6334}, 9}, // teleporter
    };
    return table;
}

const std::vector<StateBlock>& GetStateBlocks()
{
    using enum ActorState;
    // first state reference, {state, frame} of it and of each reference 10 above in turn
    static const std::vector<StateBlock> table{
        {6006, {{FlyingMissile, 0}, {FlyingMissile, 1}, {Dying, 0}, {FlyingMissile, 0}, {FlyingMissile, 1}}}, // 6006-6046
        {6084, {{WaitingItem, 0}, {WaitingItem, 1}, {WaitingItem, 0}, {WaitingItem, 1}, {WaitingItem, 0}, {WaitingItem, 0}, {WaitingItem, 0}, {WaitingItem, 0}, {WaitingItem, 0}, {WaitingItem, 0}, {WaitingItem, 0}, {WaitingItem, 0}}}, // 6084-6194: items
        {6204, {{Dead, 0}, {Dead, 1}, {Dead, 2}, {Dead, 3}, {Dead, 4}, {Dead, 5}}}, // 6204-6254: exploding wall
        {6264, {{WaitingItem, 0}, {WaitingItem, 1}, {WaitingItem, 2}, {WaitingItem, 3}, {WaitingItem, 0}, {WaitingItem, 1}, {WaitingItem, 2}, {WaitingItem, 3}}}, // 6264-6334: teleporters
        {6344, {{Attacking, 3}, {Walking, 0}, {Walking, 1}, {Walking, 2}, {Walking, 3}, {Attacking, 0}, {Attacking, 1}, {Attacking, 2}, {Pain, 0}, {Dying, 0}, {Dying, 1}, {Dead, 0}}}, // 6344-6454: kind 54
        {6464, {{Attacking, 3}, {Walking, 0}, {Walking, 1}, {Walking, 2}, {Walking, 3}, {Attacking, 0}, {Attacking, 1}, {Attacking, 2}, {Pain, 0}, {Dying, 0}, {Dying, 1}, {Dead, 0}}}, // 6464-6574: kind 53
        {6584, {{Attacking, 3}, {Walking, 0}, {Walking, 1}, {Walking, 2}, {Walking, 3}, {Attacking, 0}, {Attacking, 1}, {Attacking, 2}, {Pain, 0}, {Dying, 0}, {Dying, 1}, {Dead, 0}}}, // 6584-6694: kind 55
        {6704, {{FlyingMissile, 0}, {FlyingMissile, 1}}}, // 6704-6714
        {6724, {{Attacking, 3}, {Walking, 0}, {Walking, 1}, {Attacking, 0}, {Attacking, 1}, {Attacking, 2}, {Pain, 0}, {Dying, 0}, {Dead, 0}}}, // 6724-6804: kind 59
        {6814, {{Attacking, 3}, {Walking, 0}, {Walking, 1}, {Attacking, 0}, {Attacking, 1}, {Attacking, 2}, {Pain, 0}, {Dying, 0}, {Dying, 1}, {Dying, 2}, {Dying, 3}, {Dying, 4}, {Dead, 0}}}, // 6814-6934: kind 62
        {6944, {{Walking, 0}, {Walking, 1}, {Walking, 2}, {Walking, 3}, {Attacking, 0}, {Dying, 0}, {Dying, 1}, {Walking, 0}, {Walking, 1}}}, // 6944-7024: kind 58
    };
    return table;
}

} // namespace Gravlund3DDosSavedGames
