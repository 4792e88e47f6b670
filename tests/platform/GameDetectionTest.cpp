/*
 * Tests folder detection for the game editions. A GameDetection checks one folder against an
 * edition's table of file names and sizes and keeps the lowest-scoring folder with its report;
 * going by the expected scores, a missing file costs 2 and a wrong or unreadable size 1.
 * DetectGamesInFolder runs that check for each edition of a DetectionMap, and DetectGames searches
 * the current, remembered and pack folders. StoreDetectedGameFolders writes complete finds back to
 * the settings. The data files are written at the listed sizes in temporary folders, and each test
 * builds its own map and settings.
 */
#include "platform/GameDetection.h"

#include "games/GameEditions.h"

#include "platform/Log.h"
#include "platform/Settings.h"

#include "tests/support/SparseGameFiles.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>


namespace fs = std::filesystem;

namespace {

// The data files of an edition of the registry.
const GameFileSizeTable& FilesOf(GameId id)
{
    return *FindGameEdition(id)->files;
}

DetectionResult Check(GameId id, const fs::path& folder)
{
    // A fresh GameDetection for each call, so the result reflects this one folder alone.
    GameDetection detection;
    detection.CheckGameFolder(id, folder, FilesOf(id));
    return detection.GetBest();
}

}

TEST(GameDetectionTest, ScoresAndReportsEachKindOfFault)
{
    TempFolder root;
    const fs::path complete = root.Path() / "complete";
    // A complete Gravlund 3-D folder; each folder below differs from it in one way.
    WriteSparseGameFiles(complete, FilesOf(GameId::Gravlund3D));

    const fs::path shortMap = root.Path() / "short";
    WriteSparseGameFiles(shortMap, FilesOf(GameId::Gravlund3D));
    // Rewrites one data file 288 bytes short of its expected 14288.
    WriteSparseFile(shortMap / "GAMEMAPS.G3D", 14000);

    // Players copy DOS files with any case.
    const fs::path lowerCase = root.Path() / "lower";
    fs::create_directories(lowerCase);
    // The complete table again with each name lower-cased; the expected score is still 0.
    for (const auto& [name, size] : FilesOf(GameId::Gravlund3D)) {
        std::string lower = name;
        for (char& c : lower)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        WriteSparseFile(lowerCase / lower, size);
    }

    // A folder bearing a data file's name is no file of the right size.
    const fs::path folderAsFile = root.Path() / "folder-as-file";
    WriteSparseGameFiles(folderAsFile, FilesOf(GameId::Gravlund3D));
    fs::remove(folderAsFile / "EGAGRAPH.G3D");
    // The data file is replaced by an empty directory of the same name.
    fs::create_directory(folderAsFile / "EGAGRAPH.G3D");

    // A file larger than 4 GiB must not wrap round to a matching 32-bit size.
    const fs::path huge = root.Path() / "huge";
    WriteSparseGameFiles(huge, FilesOf(GameId::Gravlund3D));
    // 2^32 + 5062 = 4294972358 bytes; cut to 32 bits this would be 5062, the expected size.
    WriteSparseFile(huge / "AUDIO.G3D", (uint64_t{1} << 32) + 5062);

    const fs::path empty = root.Path() / "empty";
    fs::create_directories(empty);

    struct Case {
        fs::path folder;
        uint16_t score;
        std::string report;
    };
    // The empty folder's three missing files at 2 each score 6. A folder that does not exist
    // scores like an empty one, and each report entry ends in "; ".
    const Case cases[] = {
        {complete, 0, ""},
        {lowerCase, 0, ""},
        {shortMap, 1, "File GAMEMAPS.G3D has incorrect length (Expected: 14288, Actual: 14000); "},
        {folderAsFile, 1, "File EGAGRAPH.G3D has incorrect length (Expected: 256899, Actual: unreadable); "},
        {huge, 1, "File AUDIO.G3D has incorrect length (Expected: 5062, Actual: 4294972358); "},
        {empty, 6, "File not found: AUDIO.G3D; File not found: EGAGRAPH.G3D; File not found: GAMEMAPS.G3D; "},
        {root.Path() / "does-not-exist", 6,
            "File not found: AUDIO.G3D; File not found: EGAGRAPH.G3D; File not found: GAMEMAPS.G3D; "},
    };
    for (const Case& c : cases) {
        const DetectionResult result = Check(GameId::Gravlund3D, c.folder);
        // The result names the edition and folder even when the score shows that files are wrong.
        EXPECT_EQ(result.gameId, GameId::Gravlund3D) << c.folder;
        EXPECT_EQ(result.folder, c.folder);
        EXPECT_EQ(result.score, c.score) << c.folder;
        EXPECT_EQ(result.report, c.report) << c.folder;
    }
}

TEST(GameDetectionTest, ReportsFilesInByteOrderOfTheirNames)
{
    TempFolder folder;
    WriteSparseGameFiles(folder.Path(), FilesOf(GameId::Wyrmfallow));
    for (const char* name : {"SHP2.WYF", "SHP10.WYF", "SHP1.WYF", "AUDIO.WYF"})
        fs::remove(folder.Path() / name);
    WriteSparseFile(folder.Path() / "SHP14.WYF", 1);

    const DetectionResult result = Check(GameId::Wyrmfallow, folder.Path());
    // Four missing files at 2 each plus one wrong size at 1 make 9.
    EXPECT_EQ(result.score, 9);
    // Entries follow the byte order of the names, so SHP10 and SHP14 come before SHP2 rather than
    // in numeric order.
    EXPECT_EQ(result.report,
        "File not found: AUDIO.WYF; File not found: SHP1.WYF; File not found: SHP10.WYF; "
        "File SHP14.WYF has incorrect length (Expected: 1688, Actual: 1); File not found: SHP2.WYF; ");
}

TEST(GameDetectionTest, TheOtherOsselEditionIsNeverReady)
{
    TempFolder folder;
    WriteSparseGameFiles(folder.Path(), FilesOf(GameId::OsselV124));
    // The v1.24 files checked against the v1.13 table give five wrong sizes, so that edition is
    // not found complete there.
    EXPECT_EQ(Check(GameId::OsselV113, folder.Path()).score, 5);
    EXPECT_EQ(Check(GameId::OsselV124, folder.Path()).score, 0);
}

TEST(GameDetectionTest, KeepsTheEarliestOfTheBestFolders)
{
    TempFolder root;
    const fs::path empty = root.Path() / "empty";
    const fs::path oneWrong = root.Path() / "one-wrong";
    const fs::path otherWrong = root.Path() / "other-wrong";
    fs::create_directories(empty);
    WriteSparseGameFiles(oneWrong, FilesOf(GameId::Gravlund3D));
    WriteSparseFile(oneWrong / "AUDIO.G3D", 1);
    WriteSparseGameFiles(otherWrong, FilesOf(GameId::Gravlund3D));
    WriteSparseFile(otherWrong / "GAMEMAPS.G3D", 1);

    GameDetection detection;
    // Before any check the best is an empty result with id None and score 65535, the largest
    // 16-bit value, so the first folder checked with a lower score replaces it.
    EXPECT_EQ(detection.GetBest().gameId, GameId::None);
    EXPECT_EQ(detection.GetBest().score, 65535);

    const GameFileSizeTable& table = FilesOf(GameId::Gravlund3D);
    detection.CheckGameFolder(GameId::Gravlund3D, empty, table);
    EXPECT_EQ(detection.GetBest().folder, empty);
    // One wrong size scores 1, better than the empty folder's 6.
    detection.CheckGameFolder(GameId::Gravlund3D, oneWrong, table);
    EXPECT_EQ(detection.GetBest().folder, oneWrong);
    detection.CheckGameFolder(GameId::Gravlund3D, otherWrong, table); // equal score: the earlier stays
    EXPECT_EQ(detection.GetBest().folder, oneWrong);
    // The report belongs to the kept folder: it names AUDIO.G3D, the file the first wrong-length
    // folder got wrong.
    EXPECT_EQ(detection.GetBest().report, "File AUDIO.G3D has incorrect length (Expected: 5062, Actual: 1); ");
    detection.CheckGameFolder(GameId::Gravlund3D, empty, table); // worse: nothing changes
    EXPECT_EQ(detection.GetBest().folder, oneWrong);
    EXPECT_EQ(detection.GetBest().score, 1);
}

TEST(GameDetectionTest, FolderCheckLooksOnlyForGamesNotFoundYet)
{
    TempFolder root;
    const fs::path first = root.Path() / "first";
    const fs::path second = root.Path() / "second";
    WriteSparseGameFiles(first, FilesOf(GameId::Gravlund3D));
    WriteSparseGameFiles(second, FilesOf(GameId::Gravlund3D));
    WriteSparseGameFiles(second, FilesOf(GameId::Thornreach));

    // A map built from the detection rows, with nothing found yet for any edition.
    DetectionMap detections = MakeDetectionMap(GetGameDetectionRows());
    DetectGamesInFolder(detections, first);
    // Gravlund 3-D is already complete from the first folder, so of the second folder's two sets
    // only Thornreach is newly found.
    DetectGamesInFolder(detections, second);

    EXPECT_EQ(GetDetectionScore(detections, GameId::Gravlund3D), 0);
    EXPECT_EQ(GetGameFolder(detections, GameId::Gravlund3D), first);
    EXPECT_EQ(GetDetectionScore(detections, GameId::Thornreach), 0);
    EXPECT_EQ(GetGameFolder(detections, GameId::Thornreach), second);
    // Nothing of the shareware edition anywhere: its best is the first folder's full miss.
    const DetectionResult shareware = GetDetectionResult(detections, GameId::OsselV113);
    // On equal scores the earlier folder stays, so the shareware edition keeps the first folder's
    // full miss of 30.
    EXPECT_EQ(shareware.gameId, GameId::OsselV113);
    EXPECT_EQ(shareware.folder, first);
    EXPECT_EQ(shareware.score, 30);
}

namespace {

// Detection starts from the current working folder; the test moves there and back.
class WorkingFolder {
public:
    // Changes the working folder on construction and restores the earlier one when the scope ends,
    // so later tests start where they did.
    explicit WorkingFolder(const fs::path& folder) : previous(fs::current_path()) { fs::current_path(folder); }
    ~WorkingFolder() { fs::current_path(previous); }

private:
    // The working folder at construction, put back by the destructor.
    fs::path previous;
};

size_t CountMessages(const std::string& text)
{
    // The log is one shared instance that keeps messages across tests, so callers compare counts
    // taken before and after rather than totals.
    const auto& messages = Log::Instance().GetMessages();
    return static_cast<size_t>(std::count(messages.begin(), messages.end(), text));
}

}

TEST(DetectGamesTest, SearchesCurrentRememberedAndPackFoldersThenStoresWhatItFound)
{
    TempFolder root;
    const fs::path current = root.Path() / "current";
    // A remembered folder with a name that is not ASCII: kept as UTF-8 in the settings.
    const std::string rememberedName = "Spielst\xC3\xA4nde \xCE\xA9";
    const fs::path remembered = root.Path() / rememberedName;
    const fs::path vanished = root.Path() / "vanished";
    fs::create_directories(current);
    WriteSparseGameFiles(remembered, FilesOf(GameId::Gravlund3D));
    // The pack's sub-folders lie in the current folder when no pack is installed. The
    // shareware files in its Ossel folder must not make the shareware edition ready.
    WriteSparseGameFiles(current / "Ossel", FilesOf(GameId::OsselV113));
    WriteSparseGameFiles(current / "Thornreach", FilesOf(GameId::Thornreach));
    WriteSparseGameFiles(current / "Grv3D", FilesOf(GameId::Gravlund3D));

    Settings settings;
    // The remembered Gravlund 3-D folder holds a complete set; the remembered Wyrmfallow folder is
    // never created.
    settings.GetString(SettingPathGravlund3DV122).SetIniValue((root.Path() / rememberedName).string());
    settings.GetString(SettingPathWyrmfallowV102).SetIniValue(vanished.string());

    // Taken before detection, so the check below sees that exactly one pack-not-found message was
    // logged during this search.
    const size_t notFoundBefore = CountMessages("Path to Vendrel Gravlunds Pack not found");
    // Declared outside the block so the result outlives the change of working folder.
    DetectionMap detections = MakeDetectionMap(GetGameDetectionRows());
    {
        WorkingFolder inCurrent(current);
        detections = DetectGames(settings, GetGameDetectionRows());
    }
    EXPECT_EQ(CountMessages("Path to Vendrel Gravlunds Pack not found"), notFoundBefore + 1);
    // One entry per row of the detection table.
    ASSERT_EQ(detections.size(), 5u);

    // The remembered folder comes before the pack: of two complete folders it stays.
    EXPECT_EQ(GetDetectionScore(detections, GameId::Gravlund3D), 0);
    EXPECT_EQ(GetGameFolder(detections, GameId::Gravlund3D), remembered);
    EXPECT_EQ(GetDetectionScore(detections, GameId::Thornreach), 0);
    // Thornreach has no remembered folder, so it is found in the pack's Thornreach sub-folder
    // under the current folder.
    EXPECT_EQ(GetGameFolder(detections, GameId::Thornreach), current / "Thornreach");
    // Ossel v1.24 was looked for in the pack's Ossel folder (five sizes differ there)...
    EXPECT_EQ(GetDetectionScore(detections, GameId::OsselV124), 5);
    EXPECT_EQ(GetGameFolder(detections, GameId::OsselV124), current / "Ossel");
    // ...the shareware edition never: it is not in the pack.
    EXPECT_EQ(GetDetectionScore(detections, GameId::OsselV113), 30);
    // The current folder, searched first, keeps its full miss of 30 because no later folder scores
    // better.
    EXPECT_EQ(GetGameFolder(detections, GameId::OsselV113), current);
    // Its remembered folder does not exist and no other folder holds its files: a full miss of 34.
    EXPECT_EQ(GetDetectionScore(detections, GameId::Wyrmfallow), 34);

    // Folders of editions that scored 0 are written; the other settings keep their text, so the
    // Ossel paths stay empty.
    StoreDetectedGameFolders(detections, settings);
    EXPECT_EQ(settings.GetString(SettingPathGravlund3DV122).GetValue(), (root.Path() / rememberedName).string());
    EXPECT_EQ(settings.GetString(SettingPathThornreachV101).GetValue(), (current / "Thornreach").string());
    EXPECT_EQ(settings.GetString(SettingPathWyrmfallowV102).GetValue(), vanished.string()) << "not found: kept";
    EXPECT_EQ(settings.GetString(SettingPathOsselV113).GetValue(), "");
    EXPECT_EQ(settings.GetString(SettingPathOsselV124).GetValue(), "");
}

TEST(DetectGamesTest, AGameInTheCurrentFolderIsFoundThere)
{
    TempFolder current;
    // The v1.13 files lie in the current folder itself and the v1.24 files in its Ossel
    // sub-folder, and each edition is found in its own.
    WriteSparseGameFiles(current.Path(), FilesOf(GameId::OsselV113));
    WriteSparseGameFiles(current.Path() / "Ossel", FilesOf(GameId::OsselV124));
    Settings settings;
    DetectionMap detections = MakeDetectionMap(GetGameDetectionRows());
    {
        WorkingFolder inCurrent(current.Path());
        detections = DetectGames(settings, GetGameDetectionRows());
    }
    EXPECT_EQ(GetDetectionScore(detections, GameId::OsselV113), 0);
    EXPECT_EQ(GetGameFolder(detections, GameId::OsselV113), current.Path());
    EXPECT_EQ(GetGameFolder(detections, GameId::OsselV124), current.Path() / "Ossel");
    StoreDetectedGameFolders(detections, settings);
    // A find in the current folder is stored like any other.
    EXPECT_EQ(settings.GetString(SettingPathOsselV113).GetValue(), current.Path().string());
}

TEST(DetectGamesTest, AFolderWithALineBreakIsNeverRemembered)
{
    TempFolder root;
    // Both folder names hold a line break followed by text shaped like an ini key and value, and
    // both folders are complete.
    const fs::path injected = root.Path() / "games\nvsync=Disabled";
    const fs::path returned = root.Path() / "games\rfov=44";
    WriteSparseGameFiles(injected, FilesOf(GameId::Thornreach));
    WriteSparseGameFiles(returned, FilesOf(GameId::Wyrmfallow));
    Settings settings;
    // An earlier Thornreach path, which the store must leave in place.
    settings.GetString(SettingPathThornreachV101).SetIniValue("/earlier/thornreach");
    DetectionMap detections = MakeDetectionMap(GetGameDetectionRows());
    DetectGamesInFolder(detections, injected);
    DetectGamesInFolder(detections, returned);
    ASSERT_EQ(GetDetectionScore(detections, GameId::Thornreach), 0);
    ASSERT_EQ(GetDetectionScore(detections, GameId::Wyrmfallow), 0);

    const size_t before = Log::Instance().GetMessages().size();
    // Written into a line-based ini file, such a name would split across lines, and the part after
    // the break would read as a setting of its own.
    StoreDetectedGameFolders(detections, settings);
    // Found for this run, but the settings keep what they had.
    EXPECT_EQ(settings.GetString(SettingPathThornreachV101).GetValue(), "/earlier/thornreach");
    EXPECT_EQ(settings.GetString(SettingPathWyrmfallowV102).GetValue(), "");
    EXPECT_EQ(CountMessages("WARNING: Gravlund Thornreach v1.01 was found in a folder whose name holds a line break; "
                            "it is not remembered"),
        1u);
    // The store adds two messages in all, one for each of the two refused folders.
    EXPECT_EQ(Log::Instance().GetMessages().size(), before + 2);
}

// The folder setting is the one the row names, whatever the edition's id: a row may name
// another edition's setting, and a row that names none neither reads nor stores a folder.
TEST(DetectGamesTest, RemembersFoldersInTheSettingTheRowNames)
{
    TempFolder root, current;
    const fs::path thornreach = root.Path() / "thornreach";
    const fs::path rememberedFirst = root.Path() / "first";
    const fs::path foundFirst = root.Path() / "first-again";
    WriteSparseGameFiles(thornreach, FilesOf(GameId::Thornreach));
    WriteSparseGameFiles(rememberedFirst, FilesOf(GameId::Gravlund3D));
    WriteSparseGameFiles(foundFirst, FilesOf(GameId::Gravlund3D));
    // Thornreach is tied to the Ossel v1.13 setting and Gravlund 3-D to none; the fourth field is
    // null in both rows.
    const GameDetectionRow rows[] = {
        {GameId::Thornreach, "Thornreach", &FilesOf(GameId::Thornreach), nullptr, SettingPathOsselV113},
        {GameId::Gravlund3D, "Gravlund 3-D", &FilesOf(GameId::Gravlund3D), nullptr, SettingNone},
    };
    Settings settings;
    // Thornreach's folder goes in the v1.13 setting, and a complete Gravlund 3-D folder goes in
    // that edition's own setting, which no row names.
    settings.GetString(SettingPathOsselV113).SetIniValue(thornreach.string());
    settings.GetString(SettingPathGravlund3DV122).SetIniValue(rememberedFirst.string());

    DetectionMap detections;
    {
        WorkingFolder inCurrent(current.Path());
        detections = DetectGames(settings, rows);
    }
    EXPECT_EQ(GetGameFolder(detections, GameId::Thornreach), thornreach);
    EXPECT_NE(GetDetectionScore(detections, GameId::Gravlund3D), 0) << "its setting was not read";

    // Found by a direct folder check instead, so the store below has a complete Gravlund 3-D to
    // write.
    DetectGamesInFolder(detections, foundFirst);
    ASSERT_EQ(GetDetectionScore(detections, GameId::Gravlund3D), 0);
    // Clearing the setting first shows that the store writes Thornreach's folder back into it.
    settings.GetString(SettingPathOsselV113).SetIniValue("");
    StoreDetectedGameFolders(detections, settings);
    EXPECT_EQ(settings.GetString(SettingPathOsselV113).GetValue(), thornreach.string());
    // The Thornreach setting itself stays empty, and the Gravlund 3-D setting keeps its earlier
    // folder, not the one just found.
    EXPECT_EQ(settings.GetString(SettingPathThornreachV101).GetValue(), "");
    EXPECT_EQ(settings.GetString(SettingPathGravlund3DV122).GetValue(), rememberedFirst.string()) << "not stored";
}
