#pragma once
#include "tests/app/ExpectedScreen.h"
#include "tests/support/RecordingRenderer.h"
#include "tests/support/TempFolder.h"
#include "tools/forge/FittedMapWriter.h"

#include "games/GameEditions.h"
#include "platform/GameId.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class Font;
class IGame;
struct GlyphItem;
class IIntroView;

// One text as the game's own text lists lay it out on the logical screen: the pixels its
// glyphs ink, and those of its glyphs' cells they leave blank within the inked rows and
// columns.
struct TextInk {
    struct Pixel {
        int x;
        int y;
    };

    std::string text;
    uint32_t rgb = 0;
    std::vector<Pixel> ink;
    std::vector<Pixel> blank;
    LogicalRect whole; // around the inked pixels
};

// The line of a text as the game lays it out, with a little room round its ink.
LogicalRect AreaOf(const TextInk& text);

// The window shows the text's colour on (nearly) every inked pixel and on (nearly) none of
// the blank ones, and not in the row beside the text on either side (`margin` logical
// pixels): the text is there, and not another one or a longer one.
bool ShowsText(const WindowImage& image, const TextInk& text, double margin = 6);

// What the 3-D view must show from a level's start, facing north up the hall: the floor
// below, the sky above, the hall's north wall right of the way out at eye level, and the
// still picture two tiles ahead and one to the left, which reaches down below the foot of
// the wall behind it to where the floor would be.
struct StartViewColours {
    LogicalRect view;            // the game's view area
    uint32_t floor = 0;
    std::vector<uint32_t> skies; // the sky, and the colours its flashes pass through
    std::vector<uint32_t> walls; // the wall textures' most common colours, one per frame of
                                 // their animation
    uint32_t picture = 0;        // the still picture's most common colour, not the floor's
};
// The view shows them, each where it belongs.
bool ShowsStartView(const WindowImage& image, const StartViewColours& colours);

// A generated edition's folder, and what its game must show, worked out in the test's own
// process from that folder through the game's own objects over a recording renderer: the
// levels' layouts, the colours of a level's floor, sky, walls and still picture, the intro
// pages, texts in the game's fonts, its status bar and pages.
class GameReference {
public:
    // Writes the edition's complete folder to `folder`.
    GameReference(GameId id, const std::filesystem::path& folder);
    ~GameReference();

    const GameEdition& Edition() const { return *edition; }
    IGame& Game() { return *game; }
    const std::filesystem::path& Folder() const { return folder; }
    // "Hollowdeep <version> [<name of the game>]".
    std::string WindowTitle() const;
    const FittedMapWriter::Plan& Level(uint8_t index) const { return plans.levels.at(index); }
    std::string LevelName(uint8_t index) const;

    // Each page the intro cycles through (the pages drawn at 0 to 120 s, once each).
    std::vector<ExpectedScreen> IntroPages();
    ExpectedScreen DifficultyQuestion();
    ExpectedScreen NoviceChosen();
    ExpectedScreen WarriorChosen();
    ExpectedScreen LastPicture();
    // The status bar of a game just begun: full health, nothing carried, facing north on
    // level 0.
    ExpectedScreen StatusBar();
    // A picture file of the folder as a page drawn at the top left.
    ExpectedScreen PageFile(const std::string& name);
    // What `draw` paints with the game's renderer, over a black screen or over nothing.
    ExpectedScreen Paint(const std::function<void(IRenderer&)>& draw, bool blackBackground);

    // What level `level`'s 3-D view shows from its start.
    StartViewColours StartView(uint8_t level);
    // The text as the game draws it in font `font` of its graphics archive.
    TextInk Text(uint16_t font, const std::string& text, int32_t colour, int x, int y, bool centred);
    // The text as a list on `font` lays it out (the renderer's own fonts among them).
    TextInk Text(const Font& font, const std::string& text, int32_t colour, int x, int y, bool centred);
    // A text of the status line as the game's status bar lays it out: the glyphs that the
    // status bar draws with the text and not without it.
    TextInk StatusBarText(const std::string& text);
    // The logical rectangle of the game's 3-D view.
    LogicalRect ViewArea();

private:
    TextInk InkOf(const Font& font, const std::vector<GlyphItem>& glyphs, const std::string& text) const;
    ExpectedScreen PaintIntro(const std::function<void(IIntroView&)>& draw);

    const GameEdition* edition;
    std::filesystem::path folder;
    FittedMapWriter::Result plans;
    TempFolder configFolder; // the reference game's own, apart from the program's
    RecordingRenderer renderer;
    std::unique_ptr<IGame> game;
};
