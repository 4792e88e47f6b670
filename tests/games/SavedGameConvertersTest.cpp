// What the four games' DOS saved-game converters share: each sends exactly one object class to
// the non-blocking slots.
#include "games/gravlund3d/SavedGameConverterGravlund3D.h"
#include "games/ossel/SavedGameConverterOssel.h"
#include "games/thornreach/SavedGameConverterThornreach.h"
#include "games/wyrmfallow/SavedGameConverterWyrmfallow.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Builds a converter of type T from constructor arguments fixed at compile time, so each table row
// can hold a plain function pointer whatever the constructor takes; Make<SavedGameConverterOssel,
// 0> constructs with the argument 0.
template <class T, auto... arguments> std::unique_ptr<ISavedGameConverter> Make()
{
    return std::make_unique<T>(arguments...);
}

// One row per game: its name for the test suffix, its factory, and the one class its converter
// must report as non-blocking.
struct Converter {
    const char* game;
    std::unique_ptr<ISavedGameConverter> (*make)();
    uint16_t nonBlockingClass;
};

const Converter converters[] = {
    {"Ossel", &Make<SavedGameConverterOssel, 0>, 12}, // v1.13
    {"Wyrmfallow", &Make<SavedGameConverterWyrmfallow>, 12},
    {"Thornreach", &Make<SavedGameConverterThornreach>, 33},
    {"Gravlund3D", &Make<SavedGameConverterGravlund3D>, 12},
};

class SavedGameConverters : public ::testing::TestWithParam<Converter> {};

INSTANTIATE_TEST_SUITE_P(Games, SavedGameConverters, ::testing::ValuesIn(converters),
                         [](const auto& info) { return std::string(info.param.game); });

TEST_P(SavedGameConverters, OnlyOneClassIsNonBlocking)
{
    // Each test instance builds its own converter. The loop counts in uint32_t because a uint16_t
    // counter would wrap from 0xFFFF to 0 and never stop, yet all 65536 class values are still
    // passed.
    const std::unique_ptr<ISavedGameConverter> converter = GetParam().make();
    for (uint32_t objectClass = 0; objectClass <= 0xFFFF; objectClass++)
        EXPECT_EQ(converter->IsNonBlockingObjectClass(static_cast<uint16_t>(objectClass)),
                  objectClass == GetParam().nonBlockingClass)
            << "class " << objectClass;
}

} // namespace
