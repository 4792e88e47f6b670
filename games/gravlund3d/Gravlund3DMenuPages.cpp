/*
 * Builds the first game's menu pages from the content tables. A PageBuilder makes each window
 * page's frame and, for list pages, its list, then appends rows to that list.
 * BuildGravlund3DMenuPages walks WindowPages in order and picks rows by page id. It then adds the
 * frameless high-score page and the Rattleball page, hands every page to the menu and opens the
 * main page. All rows share the parts' draw lists, tiles and highlight flag, and setting rows
 * point straight into Settings.
 */
#include "games/gravlund3d/Gravlund3DMenuPages.h"

#include "games/gravlund3d/Gravlund3DMenuContent.h"
#include "games/gravlund3d/GuiElementBindKeyGrv3D.h"
#include "games/gravlund3d/GuiElementBoolSelectionGrv3D.h"
#include "games/gravlund3d/GuiElementButtonGrv3D.h"
#include "games/gravlund3d/GuiElementEnumSelectionGrv3D.h"
#include "games/gravlund3d/GuiElementEnumSelectionGrv3DRadio.h"
#include "games/gravlund3d/GuiElementIntSelectionGrv3D.h"
#include "games/gravlund3d/GuiElementSaveSlotEditableGrv3D.h"
#include "games/gravlund3d/GuiElementSaveSlotStaticGrv3D.h"
#include "games/gravlund3d/GuiPageFrameGrv3D.h"
#include "games/gravlund3d/Rattleball.h"
#include "gui/GuiElementHighScores.h"
#include "gui/GuiElementList.h"
#include "gui/GuiMenu.h"
#include "gui/GuiPage.h"
#include "platform/Settings.h"

#include <span>

using namespace Gravlund3DMenuContent;

namespace {

// Moving through this menu makes no sound: the lists' PlaySound events are not played.
constexpr uint16_t ListSound = 0;

// Holds a reference to the parts, so they must outlive the builder; they do inside
// BuildGravlund3DMenuPages. Rows can only be appended between a MakeWindowPage call and the next
// one, because Add goes to the list remembered from the last page.
class PageBuilder {
public:
    explicit PageBuilder(const Gravlund3DMenuParts& parts) : parts(parts) {}

    // A window page: its frame, then its list when it has one.
    std::unique_ptr<GuiPage> MakeWindowPage(const WindowPage& look, GuiPageFrameGrv3D** frame = nullptr)
    {
        auto page = std::make_unique<GuiPage>(parts.input);
        page->SetId(look.pageId);
        auto newFrame = std::make_unique<GuiPageFrameGrv3D>(parts.input, parts.graphics, look.headerKind,
                                                            parts.pageTexts);
        newFrame->SetTexts(FooterLeft, FooterRight, FooterCentre);
        // Only callers that ask get the frame; the save page passes it on to its new-name slot.
        if (frame)
            *frame = newFrame.get();
        page->AddChild(std::move(newFrame), 0, 0, 0);
        // Cleared for every page, so after a radio page no rows can land in the previous page's
        // list; radio pages get their group through AddRadio instead.
        list = nullptr;
        if (look.content == PageContent::List) {
            auto newList = std::make_unique<GuiElementList>(parts.input, look.visibleRows, look.rowHeight, nullptr,
                                                            ListSound);
            // Most pages give id 0; the load and save pages give LoadList and SaveList so the menu
            // can find those lists after building.
            newList->SetId(look.listId);
            list = newList.get();
            page->AddChild(std::move(newList), look.x, look.y, 0);
        }
        return page;
    }

    // Appends a row to the list of the page made last.
    template <typename Row>
    Row* Add(std::unique_ptr<Row> row, uint16_t id = 0)
    {
        // The pointer is taken before ownership moves into the list, which owns the row from then
        // on.
        Row* added = row.get();
        row->SetId(id);
        list->AddChild(std::move(row), 0, 0, 0);
        return added;
    }

    // `wanted` defaults to SIZE_MAX, which no index reaches, so the result is null unless a row is
    // asked for. The main page asks for ReturnRow 4, the "RETURN TO DEMO" button, whose label the
    // menu later changes.
    GuiElementButtonGrv3D* AddButtons(std::span<const ButtonRow> rows, size_t wanted = SIZE_MAX)
    {
        GuiElementButtonGrv3D* found = nullptr;
        for (size_t i = 0; i < rows.size(); i++) {
            auto* button = Add(std::make_unique<GuiElementButtonGrv3D>(parts.input, rows[i].label, rows[i].event,
                                                                       parts.pageTexts, parts.tiles, parts.highlight),
                               rows[i].id);
            if (i == wanted)
                found = button;
        }
        return found;
    }

    void AddSettingRows(std::span<const SettingRow> rows)
    {
        for (const SettingRow& row : rows)
            Add(MakeSettingRow(row), row.id);
    }

    // Each widget gets the address of the setting's value inside Settings, so editing the row
    // edits the setting in place.
    std::unique_ptr<GuiElementBase> MakeSettingRow(const SettingRow& row) const
    {
        Settings& settings = *parts.settings;
        switch (row.widget) {
        case SettingWidget::Bool:
            return std::make_unique<GuiElementBoolSelectionGrv3D>(parts.input, &settings.GetBool(row.setting),
                                                                  row.valueColumn, parts.pageTexts, parts.tiles,
                                                                  parts.highlight);
        case SettingWidget::Enum:
            return std::make_unique<GuiElementEnumSelectionGrv3D>(parts.input, &settings.GetEnum(row.setting),
                                                                  row.valueColumn, parts.pageTexts, parts.tiles,
                                                                  parts.highlight);
        case SettingWidget::Int:
            break;
        }
        // The Int case breaks out of the switch and lands here, as would any widget value the
        // switch does not name.
        return std::make_unique<GuiElementIntSelectionGrv3D>(parts.input, &settings.GetInt(row.setting),
                                                             row.valueColumn, parts.pageTexts, parts.tiles,
                                                             parts.highlight);
    }

    // One binding row per action label, skipping None, in the order GetControlActionLabels gives.
    // These rows draw into keyTexts rather than pageTexts, and all of them share the settings'
    // single KeyBindings.
    void AddKeyBindingRows()
    {
        KeyBindings* bindings = &parts.settings->GetKeyBindings();
        for (const auto& [action, actionLabel] : GetControlActionLabels()) {
            if (action != ControlAction::None)
                Add(std::make_unique<GuiElementBindKeyGrv3D>(parts.input, bindings, action, ControlsValueColumn,
                                                             parts.keyTexts, parts.tiles, parts.highlight));
        }
    }

    // The radio group goes onto the page itself at the look's x and y, not into a list. The labels
    // are kept by pointer, so they must outlive the page; the Get...Labels functions return
    // function-level statics.
    void AddRadio(GuiPage& page, const WindowPage& look, SettingId setting, const std::vector<std::string>& labels)
    {
        page.AddChild(std::make_unique<GuiElementEnumSelectionGrv3DRadio>(parts.input,
                                                                          &parts.settings->GetEnum(setting),
                                                                          parts.pageTexts, parts.tiles,
                                                                          parts.highlight, &labels),
                      look.x, look.y, 0);
    }

    // One fixed slot per name as the names stand when this runs. Each slot's event carries the
    // name's index, e.g. the third name sends {eventKind, 2}.
    void AddSavedGameSlots(uint8_t eventKind)
    {
        const std::vector<std::string>& names = *parts.savedGameNames;
        for (size_t i = 0; i < names.size(); i++)
            Add(std::make_unique<GuiElementSaveSlotStaticGrv3D>(
                parts.input, names[i], GuiEvent{eventKind, static_cast<int16_t>(i)}, parts.pageTexts,
                parts.highlight));
    }

    // The editable slot types into the menu's chosenName, up to 20 characters. Its SaveGame event
    // carries index -1, which lies outside the names.
    void AddNewNameSlot(GuiPageFrameGrv3D* frame)
    {
        Add(std::make_unique<GuiElementSaveSlotEditableGrv3D>(parts.input, parts.chosenName, NewSavedGamePlaceholder,
                                                              SavedGameNameLength, parts.pageTexts,
                                                              GuiEvent{GuiEventSaveGame, -1}, parts.highlight, frame));
    }

private:
    const Gravlund3DMenuParts& parts;
    // The list of the window page made last; null after a radio page.
    GuiElementList* list = nullptr;
};

}

GuiElementButtonGrv3D* BuildGravlund3DMenuPages(GuiMenu& menu, const Gravlund3DMenuParts& parts)
{
    PageBuilder build(parts);
    // Pages are collected here first and handed to the menu only after all twelve are built.
    std::vector<std::unique_ptr<GuiElementBase>> pages;
    GuiElementButtonGrv3D* returnButton = nullptr;

    for (const WindowPage& look : WindowPages) {
        GuiPageFrameGrv3D* frame = nullptr;
        std::unique_ptr<GuiPage> page = build.MakeWindowPage(look, &frame);
        switch (look.pageId) {
        case MainPage:
            returnButton = build.AddButtons(MainRows, ReturnRow);
            break;
        case OptionsPage:
            build.AddButtons(OptionsRows);
            break;
        case NewGamePage:
            build.AddButtons(NewGameRows);
            break;
        case VideoPage:
            build.AddSettingRows(VideoRows);
            break;
        case ControlsPage:
            build.AddKeyBindingRows();
            build.AddSettingRows(ControlsSettingRows);
            break;
        case SoundPage:
            build.AddRadio(*page, look, SoundRadioSetting, GetSoundLabels());
            break;
        case MusicPage:
            build.AddRadio(*page, look, MusicRadioSetting, GetMusicLabels());
            break;
        case GameplayPage:
            build.AddSettingRows(GameplayRows);
            break;
        case LoadPage:
            build.AddSavedGameSlots(GuiEventLoadGame);
            break;
        case SavePage:
            // The new-name slot is added first, so it is the save list's top row, with the saved
            // games below it.
            build.AddNewNameSlot(frame);
            build.AddSavedGameSlots(GuiEventSaveGame);
            break;
        default:
            break;
        }
        pages.push_back(std::move(page));
    }

    // The high-score page has no frame; its element reads the menu's clock through the pointer.
    auto highScorePage = std::make_unique<GuiPage>(parts.input);
    highScorePage->SetId(HighScorePage);
    highScorePage->AddChild(std::make_unique<GuiElementHighScores>(parts.input, parts.highScores, parts.clock), 0, 0,
                            0);
    pages.push_back(std::move(highScorePage));

    auto rattleball = std::make_unique<Rattleball>(parts.input, parts.audioPlayer, parts.graphics, parts.clock,
                                                   parts.pageTexts);
    rattleball->SetId(RattleballPage);
    pages.push_back(std::move(rattleball));

    for (auto& page : pages)
        menu.AddChild(std::move(page), 0, 0, 0);
    // Makes the main page the current one, as the header promises.
    menu.OpenPage(MainPage);
    return returnButton;
}
