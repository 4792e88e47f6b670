// The four game objects as the registry makes them: their constant answers, the sound each
// game event plays, the archives made on request, the menus and the intro views.
#include "audio/AudioPlayer.h"
#include "data/GraphicsArchive.h"
#include "data/MapArchive.h"
#include "engine/Level.h"
#include "engine/PlayerInventory.h"
#include "engine/DosSavedGameLayout.h"
#include "engine/GameRules.h"
#include "engine/IIntroView.h"
#include "engine/ShotChargeMeterLayout.h"
#include "games/GameEditions.h"
#include "games/gravlund3d/GameGravlund3D.h"
#include "games/gravlund3d/Gravlund3DDosSavedGames.h"
#include "games/gravlund3d/Gravlund3DMenu.h"
#include "games/ossel/GameOssel.h"
#include "games/thornreach/GameThornreach.h"
#include "games/thornreach/ThornreachDosSavedGames.h"
#include "games/wyrmfallow/GameWyrmfallow.h"
#include "gui/ExtraMenu.h"
#include "gui/ExtraMenuContent.h"
#include "gui/HighScores.h"
#include "platform/Log.h"
#include "platform/PlayerInput.h"
#include "platform/Settings.h"
#include "render/ViewArea.h"
#include "tests/audio/OfflineAudio.h"
#include "tests/games/GameObjectKit.h"
#include "tests/support/FatalErrorTrap.h"
#include "tests/support/RecordingRenderer.h"
#include "tests/support/TempFolder.h"
#include "tools/forge/FittedAudioWriter.h"
#include "tools/forge/FittedMapWriter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

namespace {

// Registry order. These are the parameters of every GameObjectOfEdition test.
constexpr GameId editions[] = {GameId::OsselV113, GameId::OsselV124, GameId::Wyrmfallow, GameId::Thornreach,
                               GameId::Gravlund3D};

// Parameter names are built from the id's number, because gtest names may hold only letters,
// digits and underscores.
std::string EditionName(const ::testing::TestParamInfo<GameId>& info)
{
    return "GameId" + std::to_string(static_cast<int32_t>(info.param));
}

// The edition's game object made by the registry, over the given folders.
std::unique_ptr<IGame> MakeGame(GameId id, const std::filesystem::path& gameFolder,
                                const std::filesystem::path& configFolder, IRenderer* renderer = nullptr)
{
    return FindGameEdition(id)->CreateGame(gameFolder, configFolder, renderer);
}

// A prefix test over every log message so far. rfind at position 0 only matches when the message
// starts with `start`.
size_t CountLogLines(const std::string& start)
{
    const auto& messages = Log::Instance().GetMessages();
    return static_cast<size_t>(std::count_if(messages.begin(), messages.end(),
                                             [&](const std::string& m) { return m.rfind(start, 0) == 0; }));
}

// One row per edition of what its game object answers without reading any file.
struct ConstantAnswers {
    GameId id;
    const char* name;
    uint16_t cursor;
    uint16_t radarNeedle;
    const char* savedGameFolder;
    int32_t cheatKey;
    WallTileSequences sequences;
    ViewArea viewArea;
    ShotChargeMeterLayout meter;
    const char* menuTitle;
    std::vector<std::string> pagesAtEnds; // the first and the last page file
    size_t pageCount;
    const DosSavedGameLayout* dosLayout; // null: checked by title below
    const char* dosTitle;
};

// The saved game layouts written out for the Ossel and Wyrmfallow editions. Thornreach and
// Gravlund 3-D are compared with their classes' own GetLayout().
const DosSavedGameLayout osselDos{"GRAVLUND OSSEL 3-D",
                                  "0.93",
                                  {4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16},
                                  {0, 1, 2, 3, 6, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25,
                                   26, 27}};
const DosSavedGameLayout wyrmfallowDos{"GRAVLUND WYRMFALLOW 3-D",
                                       "0.01",
                                       {17, 18, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 19, 20, 16},
                                       {1, 4, 10, 11, 14, 12, 13, 15, 19, 26, 27, 0, 2, 6, 8, 9, 16, 17, 18, 20, 21,
                                        22, 23, 24, 25}};

// Compares every field the tables set, so that EXPECT_TRUE(a == b) can compare a game's layout
// with a row's.
bool operator==(const DosSavedGameLayout& a, const DosSavedGameLayout& b)
{
    return a.title == b.title && a.versionText == b.versionText && a.listA == b.listA && a.listB == b.listB;
}

TEST(GameObjects, AnswerTheirConstantContent)
{
    // The shareware row leaves pagesAtEnds empty, so only its page count is checked.
    const ConstantAnswers rows[] = {
        {GameId::OsselV113, "Gravlund Ossel v1.13 Shareware", 191, 314, "Ossel", 0x40000043,
         {{6, 7, 8, 6}, {41, 43, 41}, {42, 44, 42}}, {0, 120, 320, 120}, {160, 114, 11, 3}, "Demo", {}, 23,
         &osselDos, nullptr},
        {GameId::OsselV124, "Gravlund Ossel v1.24 Registered", 191, 314, "Ossel", 0x40000043,
         {{6, 7, 8, 6}, {41, 43, 41}, {42, 44, 42}}, {0, 120, 320, 120}, {160, 114, 11, 3}, "Hints & Solutions",
         {"HINTGO1.HNT", "HINTGO3.HNT"}, 20, &osselDos, nullptr},
        {GameId::Wyrmfallow, "Gravlund Wyrmfallow v1.02", 126, 349, "Wyrmfallow", 8, {{66, 68, 21}, {67, 69, 21}},
         {0, 120, 320, 120}, {160, 114, 12, 4}, "Hints & Solutions", {"HINT01.HNT", "HINT20.HNT"}, 20,
         &wyrmfallowDos, nullptr},
        {GameId::Thornreach, "Gravlund Thornreach v1.01", 207, 372, "Thornreach", 8, {{0}}, {0, 120, 320, 120},
         {160, 114, 11, 3}, "Hints & Solutions", {"HINT01.HNT", "HINT19.HNT"}, 19, &ThornreachDosSavedGames::GetLayout(),
         nullptr},
        {GameId::Gravlund3D, "Gravlund 3-D v1.22", 95, 0, "Grv3D", 0x40000043, {{0}}, {0, 144, 264, 144},
         {132, 138, 15, 7}, "", {"NotAvailable", "NotAvailable"}, 1, &Gravlund3DDosSavedGames::GetLayout(), nullptr},
    };
    TempFolder gameFolder, configFolder;
    for (const ConstantAnswers& row : rows) {
        SCOPED_TRACE(row.name);
        // Made with no renderer: none of the answers below needs an archive.
        const std::unique_ptr<IGame> game = MakeGame(row.id, gameFolder.Path(), configFolder.Path());
        EXPECT_EQ(game->GetId(), row.id);
        EXPECT_EQ(game->GetName(), row.name);
        EXPECT_EQ(game->GetMenuCursorPicture(), row.cursor);
        EXPECT_EQ(game->GetRadarNeedleSprite(), row.radarNeedle);
        EXPECT_EQ(game->GetSavedGameSubfolderName(), row.savedGameFolder);
        EXPECT_EQ(game->GetCheatModifierKey(), row.cheatKey);
        EXPECT_EQ(game->GetWallTileSequences(), row.sequences);
        const ViewArea& view = game->GetClassicViewArea();
        EXPECT_EQ((std::array{view.left, view.bottom, view.width, view.height}),
                  (std::array{row.viewArea.left, row.viewArea.bottom, row.viewArea.width, row.viewArea.height}));
        const ShotChargeMeterLayout& meter = game->GetShotChargeMeterLayout();
        EXPECT_EQ(meter.centreX, row.meter.centreX);
        // The meter is centred on the view: 320 / 2 = 160 for the first four rows and 264 / 2 =
        // 132 for Gravlund 3-D.
        EXPECT_EQ(meter.centreX, view.width / 2);
        EXPECT_EQ(meter.y, row.meter.y);
        EXPECT_EQ(meter.frameColourA, row.meter.frameColourA);
        EXPECT_EQ(meter.frameColourB, row.meter.frameColourB);
        const ExtraMenuContent& menu = game->GetExtraMenuContent();
        EXPECT_EQ(menu.title, row.menuTitle);
        ASSERT_EQ(menu.pageFiles.size(), row.pageCount);
        if (!row.pagesAtEnds.empty()) {
            EXPECT_EQ(menu.pageFiles.front(), row.pagesAtEnds[0]);
            EXPECT_EQ(menu.pageFiles.back(), row.pagesAtEnds[1]);
        }
        // Every row gives a layout, so the dereference is never of null.
        EXPECT_TRUE(game->GetDosSavedGameLayout() == *row.dosLayout);
        // The special kinds are the game's own definitions of kinds 20, 4 and 11.
        const ActorDefinitionMap& kinds = game->GetActorDefinitions();
        EXPECT_EQ(&game->GetExplosionActorDefinition(), &kinds.at(20));
        EXPECT_EQ(&game->GetExplodingWallActorDefinition(), &kinds.at(4));
        EXPECT_EQ(&game->GetPlayerActorDefinition(), &kinds.at(11));
        EXPECT_NE(game->GetSavedGameConverter(), nullptr);
        // Two calls give the same converter, so it is not made anew on each request.
        EXPECT_EQ(game->GetSavedGameConverter(), game->GetSavedGameConverter());
    }
}

TEST(GameObjects, SharewareCataloguePagesArePictureFilesOfTheGameFolder)
{
    TempFolder folder;
    const std::unique_ptr<IGame> game = MakeGame(GameId::OsselV113, folder.Path(), folder.Path());
    for (const std::string& page : game->GetExtraMenuContent().pageFiles) {
        const size_t dot = page.find('.');
        ASSERT_NE(dot, std::string::npos) << page;
        EXPECT_GE(dot, 3u) << page;
        EXPECT_LE(dot, 7u) << page;
        EXPECT_EQ(page.substr(dot), ".GVL");
        EXPECT_TRUE(std::all_of(page.begin(), page.begin() + static_cast<std::ptrdiff_t>(dot),
                                [](char c) { return c >= 'A' && c <= 'Z'; }))
            << page;
    }
}

// A game object of each class that records the sounds it plays.
struct ListeningGame {
    std::unique_ptr<IGame> game;
    // Taken before the game is moved into the unique_ptr of IGame. A move of the pointer leaves
    // the object where it is, so this stays valid for as long as `game` lives.
    std::vector<int>* played;
};

// Builds the game class directly rather than through the registry, so that the PlaySound override
// of Listening is the one the game's events reach.
template <class Game, class... Args> ListeningGame Listen(Args&&... args)
{
    auto game = std::make_unique<Listening<Game>>(std::forward<Args>(args)...);
    std::vector<int>* played = &game->played;
    return {std::move(game), played};
}

// The sound of each event in each game: Ossel (both editions), Wyrmfallow, Thornreach,
// Gravlund 3-D; -1 plays nothing.
struct SoundCase {
    const char* event;
    std::function<void(IGame&)> call;
    // One entry per column: Ossel, Wyrmfallow, Thornreach and Gravlund 3-D. Both Ossel editions
    // read the first entry.
    std::array<int, 4> sound;
};

const std::vector<SoundCase>& SoundCases()
{
    // PlayerHurt is tried on each side of the points where its sound changes: 34 and 100 against
    // 33 and 1, and 1 against 0 and -5. TimeStopTick plays one sound at 0 and another at 2, 18 and
    // -2. It is silent at odd values and at 20 and above.
    static const std::vector<SoundCase> cases{
        {"ActorSoundA", [](IGame& g) { g.PlayActorSoundA(); }, {-1, 34, 34, -1}},
        {"DoorLocked", [](IGame& g) { g.PlaySoundDoorLocked(); }, {27, 27, 27, -1}},
        {"PlayerHurt(34)", [](IGame& g) { g.PlaySoundPlayerHurt(34); }, {16, 16, 16, 16}},
        {"PlayerHurt(100)", [](IGame& g) { g.PlaySoundPlayerHurt(100); }, {16, 16, 16, 16}},
        {"PlayerHurt(33)", [](IGame& g) { g.PlaySoundPlayerHurt(33); }, {23, 23, 23, 23}},
        {"PlayerHurt(1)", [](IGame& g) { g.PlaySoundPlayerHurt(1); }, {23, 23, 23, 23}},
        {"PlayerHurt(0)", [](IGame& g) { g.PlaySoundPlayerHurt(0); }, {18, 18, 18, 18}},
        {"PlayerHurt(-5)", [](IGame& g) { g.PlaySoundPlayerHurt(-5); }, {18, 18, 18, 18}},
        {"PotionPickUp", [](IGame& g) { g.PlaySoundPotionPickUp(); }, {5, 5, 5, 5}},
        {"PotionUsed", [](IGame& g) { g.PlaySoundPotionUsed(); }, {11, 11, 11, 11}},
        {"ItemNotAvailable", [](IGame& g) { g.PlaySoundItemNotAvailable(); }, {13, 13, 13, 13}},
        {"ZapperPickUp", [](IGame& g) { g.PlaySoundZapperPickUp(); }, {3, 3, 3, 3}},
        {"XterminatorPickUp", [](IGame& g) { g.PlaySoundXterminatorPickUp(); }, {4, 4, 4, 4}},
        {"ScrollPickUp", [](IGame& g) { g.PlaySoundScrollPickUp(3); }, {7, 7, -1, 7}},
        {"GemPickUp", [](IGame& g) { g.PlaySoundGemPickUp(2); }, {28, 28, 28, -1}},
        {"KeyPickUp", [](IGame& g) { g.PlaySoundKeyPickUp(1); }, {6, 6, 6, 6}},
        {"PointsAdded", [](IGame& g) { g.PlaySoundPointsAdded(); }, {8, 8, 8, 8}},
        {"KeyUsed", [](IGame& g) { g.PlaySoundKeyUsed(); }, {12, 12, 12, 12}},
        {"ZapperFired", [](IGame& g) { g.PlaySoundZapperFired(); }, {9, 9, 9, 9}},
        {"XterminatorFired", [](IGame& g) { g.PlaySoundXterminatorFired(); }, {10, 10, 10, 10}},
        {"TimeStopStarted", [](IGame& g) { g.PlaySoundTimeStopStarted(); }, {31, 31, 31, -1}},
        {"TimeStopTick(0)", [](IGame& g) { g.PlaySoundTimeStopTick(0); }, {32, 32, 32, -1}},
        {"TimeStopTick(2)", [](IGame& g) { g.PlaySoundTimeStopTick(2); }, {33, 33, 33, -1}},
        {"TimeStopTick(18)", [](IGame& g) { g.PlaySoundTimeStopTick(18); }, {33, 33, 33, -1}},
        {"TimeStopTick(-2)", [](IGame& g) { g.PlaySoundTimeStopTick(-2); }, {33, 33, 33, -1}},
        {"TimeStopTick(1)", [](IGame& g) { g.PlaySoundTimeStopTick(1); }, {-1, -1, -1, -1}},
        {"TimeStopTick(3)", [](IGame& g) { g.PlaySoundTimeStopTick(3); }, {-1, -1, -1, -1}},
        {"TimeStopTick(19)", [](IGame& g) { g.PlaySoundTimeStopTick(19); }, {-1, -1, -1, -1}},
        {"TimeStopTick(20)", [](IGame& g) { g.PlaySoundTimeStopTick(20); }, {-1, -1, -1, -1}},
        {"TimeStopTick(21)", [](IGame& g) { g.PlaySoundTimeStopTick(21); }, {-1, -1, -1, -1}},
        {"TimeStopTick(40)", [](IGame& g) { g.PlaySoundTimeStopTick(40); }, {-1, -1, -1, -1}},
        {"Footstep(true)", [](IGame& g) { g.PlaySoundFootstep(true); }, {14, 14, 14, 14}},
        {"Footstep(false)", [](IGame& g) { g.PlaySoundFootstep(false); }, {15, 15, 15, 15}},
        {"ActorSpawned", [](IGame& g) { g.PlaySoundActorSpawned(); }, {30, 30, 30, -1}},
        {"ShotFired", [](IGame& g) { g.PlaySoundShotFired(); }, {19, 19, 19, 19}},
        {"MissileBlocked", [](IGame& g) { g.PlaySoundMissileBlocked(); }, {21, 21, 21, 21}},
        {"ChargedShot", [](IGame& g) { g.PlaySoundChargedShot(); }, {29, 29, 29, 20}},
        {"ActorSoundB", [](IGame& g) { g.PlayActorSoundB(); }, {-1, -1, 36, -1}},
        {"ActorSoundC", [](IGame& g) { g.PlayActorSoundC(); }, {-1, -1, 35, -1}},
        {"MenuToggled(true)", [](IGame& g) { g.PlaySoundMenuToggled(true); }, {1, 1, 1, 1}},
        {"MenuToggled(false)", [](IGame& g) { g.PlaySoundMenuToggled(false); }, {2, 2, 2, 2}},
        {"Teleport", [](IGame& g) { g.PlaySoundTeleport(); }, {26, 26, 26, -1}},
        {"ActorSoundD", [](IGame& g) { g.PlayActorSoundD(); }, {-1, -1, 7, -1}},
    };
    return cases;
}

TEST(GameObjects, PlayTheSoundOfEachEvent)
{
    TempFolder gameFolder, configFolder;
    // Pairs a game with its column in the SoundCase table.
    struct Column {
        const char* game;
        size_t column;
        ListeningGame listening;
    };
    // Made directly over the edition's row. Only the Gravlund 3-D class takes a config folder as
    // well.
    Column games[] = {
        {"Ossel v1.13", 0, Listen<GameOssel>(Edition(GameId::OsselV113), gameFolder.Path(), nullptr)},
        {"Ossel v1.24", 0, Listen<GameOssel>(Edition(GameId::OsselV124), gameFolder.Path(), nullptr)},
        {"Wyrmfallow", 1, Listen<GameWyrmfallow>(Edition(GameId::Wyrmfallow), gameFolder.Path(), nullptr)},
        {"Thornreach", 2, Listen<GameThornreach>(Edition(GameId::Thornreach), gameFolder.Path(), nullptr)},
        {"Gravlund 3-D", 3, Listen<GameGravlund3D>(Edition(GameId::Gravlund3D), gameFolder.Path(), configFolder.Path(), nullptr)},
    };
    for (Column& game : games) {
        for (const SoundCase& c : SoundCases()) {
            // Cleared before each call, so only that call's sounds are compared.
            game.listening.played->clear();
            c.call(*game.listening.game);
            const int expected = c.sound[game.column];
            if (expected < 0)
                EXPECT_TRUE(game.listening.played->empty()) << game.game << " " << c.event;
            else
                EXPECT_EQ(*game.listening.played, std::vector<int>{expected}) << game.game << " " << c.event;
        }
    }
    // The first game's 27 operations: 17 play a sound, 10 stay silent.
    Listening<GameGravlund3D> first(Edition(GameId::Gravlund3D), gameFolder.Path(), configFolder.Path(), nullptr);
    // One call per event, with a single argument for each event that takes one. The ten silent
    // ones match the ten -1 entries of the Gravlund 3-D column.
    const std::vector<std::function<void(IGame&)>> operations{
        [](IGame& g) { g.PlayActorSoundA(); }, [](IGame& g) { g.PlaySoundDoorLocked(); },
        [](IGame& g) { g.PlaySoundPlayerHurt(50); }, [](IGame& g) { g.PlaySoundPotionPickUp(); },
        [](IGame& g) { g.PlaySoundPotionUsed(); }, [](IGame& g) { g.PlaySoundItemNotAvailable(); },
        [](IGame& g) { g.PlaySoundZapperPickUp(); }, [](IGame& g) { g.PlaySoundXterminatorPickUp(); },
        [](IGame& g) { g.PlaySoundScrollPickUp(0); }, [](IGame& g) { g.PlaySoundGemPickUp(0); },
        [](IGame& g) { g.PlaySoundKeyPickUp(0); }, [](IGame& g) { g.PlaySoundPointsAdded(); },
        [](IGame& g) { g.PlaySoundKeyUsed(); }, [](IGame& g) { g.PlaySoundZapperFired(); },
        [](IGame& g) { g.PlaySoundXterminatorFired(); }, [](IGame& g) { g.PlaySoundTimeStopStarted(); },
        [](IGame& g) { g.PlaySoundTimeStopTick(0); }, [](IGame& g) { g.PlaySoundFootstep(true); },
        [](IGame& g) { g.PlaySoundActorSpawned(); }, [](IGame& g) { g.PlaySoundShotFired(); },
        [](IGame& g) { g.PlaySoundMissileBlocked(); }, [](IGame& g) { g.PlaySoundChargedShot(); },
        [](IGame& g) { g.PlayActorSoundB(); }, [](IGame& g) { g.PlayActorSoundC(); },
        [](IGame& g) { g.PlaySoundMenuToggled(true); }, [](IGame& g) { g.PlaySoundTeleport(); },
        [](IGame& g) { g.PlayActorSoundD(); },
    };
    ASSERT_EQ(operations.size(), 27u);
    int plays = 0;
    for (const auto& operation : operations) {
        first.played.clear();
        operation(first);
        // Counts the operations that played anything at all, however many sounds they played.
        plays += !first.played.empty();
    }
    EXPECT_EQ(plays, 17);
}

// Through the real player and sound manager: the effect started is the one of the event's
// index, and it lasts as many timer ticks as the generated sound has steps.
TEST(GameObjects, PlayThroughTheirAudioPlayerOnTheGamesSoundArchive)
{
    OfflineAudio audio;
    // In PC speaker mode, an effect runs for a counted number of SoundTimerService ticks, which is
    // what the loop below measures.
    StartSoundSystem();
    ASSERT_TRUE(SetSoundMode(SoundMode::PcSpeaker));
    // Used only for the generated sound lengths, which are compared with what the folder's archive
    // plays.
    const FittedAudioWriter::Result written = FittedAudioWriter::Write(*FindGameEdition(GameId::Wyrmfallow)->audio);
    TempFolder configFolder;
    FatalErrorTrap trap;
    const std::unique_ptr<IGame> game = MakeGame(GameId::Wyrmfallow, GeneratedEditionFolder(GameId::Wyrmfallow),
                                                 configFolder.Path());
    // Silent in Wyrmfallow, so no effect may be running before the loop starts.
    game->PlayActorSoundB(); // silent in this game: makes and plays nothing
    EXPECT_FALSE(IsSoundEffectPlaying());
    for (const auto& [event, index] : std::vector<std::pair<std::function<void(IGame&)>, int>>{
             {[](IGame& g) { g.PlaySoundShotFired(); }, 19},
             {[](IGame& g) { g.PlayActorSoundA(); }, 34},
             {[](IGame& g) { g.PlaySoundMenuToggled(false); }, 2}}) {
        event(*game);
        ASSERT_TRUE(IsSoundEffectPlaying()) << index;
        uint32_t ticks = 0;
        // The 1000-tick bound stops an effect that never ends from hanging the test. Such an
        // effect fails the comparison below instead.
        while (IsSoundEffectPlaying() && ticks < 1000) {
            SoundTimerService();
            ticks++;
        }
        EXPECT_EQ(ticks, written.pcSpeakerLengths.at(static_cast<size_t>(index))) << index;
    }
    // Sound is turned off again so later tests start without the PC speaker mode.
    SetSoundMode(SoundMode::Off);
}

// Parameterised over the `editions` list, one instance per edition.
class GameObjectOfEdition : public ::testing::TestWithParam<GameId> {};

// A copy of the edition's generated folder whose files a test may take away.
std::unique_ptr<TempFolder> CopyOfEditionFolder(GameId id)
{
    // A copy, so that removing files leaves the shared generated folder whole for the other tests.
    auto copy = std::make_unique<TempFolder>();
    for (const auto& entry : std::filesystem::directory_iterator(GeneratedEditionFolder(id)))
        std::filesystem::copy_file(entry.path(), copy->Path() / entry.path().filename());
    return copy;
}

void RemoveAllFiles(const std::filesystem::path& folder)
{
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        std::filesystem::remove(entry.path());
}

TEST_P(GameObjectOfEdition, MakesEachReaderOnceOnRequestAndKeepsIt)
{
    RecordingRenderer renderer;
    const std::unique_ptr<TempFolder> gameFolder = CopyOfEditionFolder(GetParam());
    TempFolder configFolder;
    FatalErrorTrap trap;
    const std::unique_ptr<IGame> game = MakeGame(GetParam(), gameFolder->Path(), configFolder.Path(), &renderer);
    // The player comes first here: it makes the sound archive it plays from.
    AudioPlayer* player = game->GetAudioPlayer();
    ASSERT_NE(player, nullptr);
    AudioArchive* sounds = game->GetAudioArchive();
    ASSERT_NE(sounds, nullptr);
    MapArchive* map = game->GetMapArchive();
    ASSERT_NE(map, nullptr);
    GraphicsArchive* graphics = game->GetGraphicsArchive();
    ASSERT_NE(graphics, nullptr);
    IIntroView* intro = game->GetIntroView();
    ASSERT_NE(intro, nullptr);

    // Made once: with the files gone every later request gets the same object, and no file
    // is read again (which would now end in a fatal error).
    RemoveAllFiles(gameFolder->Path());
    // Each getter must return the pointer it gave before the files were removed.
    EXPECT_EQ(game->GetAudioPlayer(), player);
    EXPECT_EQ(game->GetAudioArchive(), sounds);
    EXPECT_EQ(game->GetMapArchive(), map);
    EXPECT_EQ(game->GetGraphicsArchive(), graphics);
    EXPECT_EQ(game->GetIntroView(), intro);
}

TEST_P(GameObjectOfEdition, ThatMadeNothingReadsAndFreesNothing)
{
    TempFolder emptyGameFolder, configFolder;
    const size_t loadsBefore = CountLogLines("Loading ");
    // Any archive made here would end in a fatal error: the folder holds no file.
    EXPECT_EQ(CatchFatal([&] { MakeGame(GetParam(), emptyGameFolder.Path(), configFolder.Path()).reset(); }), "");
    // No new "Loading " line means no file was read while the object was made and freed.
    EXPECT_EQ(CountLogLines("Loading "), loadsBefore);
}

TEST_P(GameObjectOfEdition, MenuMakesTheArchivesAndThePlayerItUses)
{
    RecordingRenderer renderer;
    const std::unique_ptr<TempFolder> gameFolder = CopyOfEditionFolder(GetParam());
    TempFolder configFolder;
    FatalErrorTrap trap;
    const std::unique_ptr<IGame> game = MakeGame(GetParam(), gameFolder->Path(), configFolder.Path(), &renderer);
    Settings settings;
    PlayerInput input;
    std::vector<std::string> savedGameNames;
    // No extra argument is passed beyond the settings, input and an empty list of saved game
    // names.
    const std::unique_ptr<IMenu> menu = game->CreateMenu(settings, input, savedGameNames, nullptr);
    ASSERT_NE(menu, nullptr);
    // Gravlund 3-D has its own menu class; every other edition uses the shared ExtraMenu.
    if (GetParam() == GameId::Gravlund3D)
        EXPECT_NE(dynamic_cast<Gravlund3DMenu*>(menu.get()), nullptr);
    else
        EXPECT_NE(dynamic_cast<ExtraMenu*>(menu.get()), nullptr);
    // The graphics archive, the sound archive and the audio player were made for the menu.
    RemoveAllFiles(gameFolder->Path());
    // With the files gone, these getters only succeed if CreateMenu already made the objects.
    EXPECT_EQ(CatchFatal([&] {
                  game->GetGraphicsArchive();
                  game->GetAudioArchive();
                  game->GetAudioPlayer();
              }),
              "");
}

// Every level of the generated folder, spawned at each difficulty, gives the player its start
// and places only the game's kinds, each in the grid cell of its own tile.
TEST_P(GameObjectOfEdition, FillsEveryGeneratedLevelAtEveryDifficulty)
{
    // The generator's plan gives each level's player start, which the spawned player is compared
    // with.
    const FittedMapWriter::Result written = FittedMapWriter::Write(*FindGameEdition(GetParam())->map);
    TempFolder configFolder;
    FatalErrorTrap trap;
    const std::unique_ptr<IGame> game = MakeGame(GetParam(), GeneratedEditionFolder(GetParam()), configFolder.Path());
    MapArchive* map = game->GetMapArchive();
    // The generated folder's map must hold exactly the levels the plan describes, so
    // written.levels[index] is in range.
    ASSERT_EQ(map->GetNumberOfLevels(), written.levels.size());
    size_t placed = 0;
    for (uint16_t index = 0; index < map->GetNumberOfLevels(); index++) {
        const FittedMapWriter::Plan& plan = written.levels[index];
        for (int32_t difficulty = 0; difficulty <= 2; difficulty++) {
            SCOPED_TRACE("level " + std::to_string(index) + " difficulty " + std::to_string(difficulty));
            // A fresh level for each difficulty, since spawning fills the one it is given.
            Level level(std::move(*map->GetLevelFromStart(static_cast<uint8_t>(index))));
            ASSERT_EQ(CatchFatal([&] { game->SpawnActors(level, difficulty); }), "");
            const Actor* player = level.GetPlayer();
            ASSERT_NE(player, nullptr);
            EXPECT_EQ(&player->GetDefinition(), &game->GetPlayerActorDefinition());
            EXPECT_EQ(player->GetX(), plan.start.x + 0.5f);
            EXPECT_EQ(player->GetY(), plan.start.y + 0.5f);
            // Scans every cell. Every actor found must use the game's own definition of its kind,
            // centred in that cell.
            for (uint16_t y = 0; y < level.GetHeight(); y++)
                for (uint16_t x = 0; x < level.GetWidth(); x++)
                    if (const Actor* actor = level.GetBlockingActor(x, y)) {
                        placed++;
                        EXPECT_EQ(&game->GetActorDefinitions().at(actor->GetDefinition().id),
                                  &actor->GetDefinition());
                        EXPECT_EQ(actor->GetX(), x + 0.5f);
                        EXPECT_EQ(actor->GetY(), y + 0.5f);
                    }
            EXPECT_EQ(CountNonBlockingActors(level), 0u);
        }
    }
    // Records the count in gtest's XML report, so a generator that places nothing shows there.
    RecordProperty("ActorsPlaced", static_cast<int>(placed));
}

INSTANTIATE_TEST_SUITE_P(Editions, GameObjectOfEdition, ::testing::ValuesIn(editions), EditionName);

// Builds GameOssel directly for each edition, without going through the registry.
TEST(GameOssel, EditionChoosesNameGraphicsLayoutAndMenuContent)
{
    TempFolder folder;
    const GameOssel shareware(Edition(GameId::OsselV113), folder.Path(), nullptr);
    const GameOssel full(Edition(GameId::OsselV124), folder.Path(), nullptr);
    EXPECT_EQ(shareware.GetId(), GameId::OsselV113);
    EXPECT_EQ(full.GetId(), GameId::OsselV124);
    EXPECT_EQ(shareware.GetExtraMenuContent().pageFiles, *FindGameEdition(GameId::OsselV113)->pageFiles);
    EXPECT_EQ(full.GetExtraMenuContent().pageFiles, *FindGameEdition(GameId::OsselV124)->pageFiles);
    // Each edition's graphics file decodes through its own layout.
    RecordingRenderer renderer;
    FatalErrorTrap trap;
    for (GameId id : {GameId::OsselV113, GameId::OsselV124}) {
        // Uses the edition's generated folder and a renderer, so that the graphics file is really
        // read.
        GameOssel game(Edition(id), GeneratedEditionFolder(id), &renderer);
        GraphicsArchive* graphics = game.GetGraphicsArchive();
        ASSERT_NE(graphics, nullptr);
        // The layout's first picture must decode from that edition's file.
        EXPECT_NE(graphics->GetPicture(FindGameEdition(id)->graphics->firstPicture), nullptr);
    }
}

// The editions play by one record of rules but for the shareware title's F10 key, which
// opens its catalogue.
TEST(GameOssel, EditionsShareTheirRulesButTheTitlesF10Key)
{
    TempFolder folder;
    const GameOssel shareware(Edition(GameId::OsselV113), folder.Path(), nullptr);
    const GameOssel full(Edition(GameId::OsselV124), folder.Path(), nullptr);
    EXPECT_TRUE(shareware.GetRules().extraPageOnF10AtTitle);
    EXPECT_FALSE(full.GetRules().extraPageOnF10AtTitle);
    // A copy of the full edition's rules with only the F10 flag set must equal the shareware
    // rules, so that flag is the only field between them.
    GameRules fullWithTheKey = full.GetRules();
    fullWithTheKey.extraPageOnF10AtTitle = true;
    EXPECT_TRUE(fullWithTheKey == shareware.GetRules());
}

TEST(GameGravlund3D, GivesTheHighScoresTheirPictureWhenItMakesTheGraphicsArchive)
{
    RecordingRenderer renderer;
    TempFolder configFolder;
    FatalErrorTrap trap;
    GameGravlund3D game(Edition(GameId::Gravlund3D), GeneratedEditionFolder(GameId::Gravlund3D), configFolder.Path(),
                        &renderer);
    // The graphics archive is not made yet, so the table draws no picture.
    game.GetHighScores().Draw(renderer, 0);
    EXPECT_EQ(renderer.Count("Render2DPicture"), 0u); // no picture yet
    // Making the archive is what hands the table its picture.
    GraphicsArchive* graphics = game.GetGraphicsArchive();
    renderer.ClearCalls();
    game.GetHighScores().Draw(renderer, 0);
    const auto pictures = renderer.CallsNamed("Render2DPicture");
    ASSERT_EQ(pictures.size(), 1u);
    // Compared by address with the archive's own picture object.
    EXPECT_EQ(pictures[0]->object, graphics->GetPicture(23));

    // The intro view shows the same table on its third page.
    renderer.ClearCalls();
    game.GetIntroView()->DrawIntroduction(10000);
    bool drewTable = false;
    // Any one call drawing that picture is enough, whatever else the page draws.
    for (const auto* call : renderer.CallsNamed("Render2DPicture"))
        drewTable = drewTable || call->object == graphics->GetPicture(23);
    EXPECT_TRUE(drewTable);
}

} // namespace

// The game objects draw their pages through the page classes on their own archives: each
// status bar ends in the status text, the ending picture is the game's, and the help input
// follows the game (Escape leaves Ossel's help; any key the other games').
TEST_P(GameObjectOfEdition, DrawsItsPagesOnItsOwnArchive)
{
    TempFolder config;
    RecordingRenderer recorder;
    FatalErrorTrap trap;
    // Built through the registry over the edition's generated folder, with a renderer that records
    // every call.
    auto game = MakeGame(GetParam(), GeneratedEditionFolder(GetParam()), config.Path(), &recorder);
    PlayerInventory inventory(*game);
    // The archive is made before the recorder is cleared, so any calls made while loading it are
    // not counted below.
    game->GetGraphicsArchive();

    recorder.calls.clear();
    game->DrawStatusBar(80, "SOMEWHERE", inventory, 0, 0.0f, 0, 0, 0);
    const bool showsText = std::any_of(recorder.calls.begin(), recorder.calls.end(), [](const auto& call) {
        return call.name == "RenderText" && call.Text().find("SOMEWHERE") != std::string::npos;
    });
    EXPECT_TRUE(showsText);

    // The ending picture's index differs between Gravlund 3-D and the other editions.
    const Picture* ending = game->GetGraphicsArchive()->GetPicture(GetParam() == GameId::Gravlund3D ? 24 : 4);
    recorder.calls.clear();
    game->DrawEndingPicture();
    ASSERT_FALSE(recorder.calls.empty());
    // The ending picture must be the very first call, not only one among the calls.
    EXPECT_EQ(recorder.calls.front().name, "Render2DPicture");
    EXPECT_EQ(recorder.calls.front().object, ending);

    PlayerInput input;
    input.SetKeyState('a', true);
    // A plain key leaves the help page in every game but the two Ossel editions.
    EXPECT_EQ(game->ProcessHelpPageInput(input), GetParam() != GameId::OsselV113 && GetParam() != GameId::OsselV124);
    // Key 27 is Escape, added while 'a' is still held. Every game leaves its help page on it.
    input.SetKeyState(27, true);
    EXPECT_TRUE(game->ProcessHelpPageInput(input));
}
