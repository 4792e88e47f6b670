#include "engine/ShapeIntroView.h"

#include "data/Shape.h"
#include "platform/GameFiles.h"
#include "render/IRenderer.h"

#include <string>

ShapeIntroView::ShapeIntroView(IRenderer* renderer, const ShapeIntroTable& table,
                               const std::filesystem::path& gameFolder)
    : IIntroView(renderer), table(table)
{
    // Every picture becomes a texture now, so drawing a page never reads a file. A file that
    // cannot be read leaves its shape without a picture, which the pages then leave out.
    shapes.reserve(table.rows.size());
    for (const ShapeIntroRow& row : table.rows) {
        auto shape = std::make_unique<Shape>(renderer);
        shape->LoadFromFile(ResolveGameFile(gameFolder, std::string(row.file)));
        shapes.push_back(std::move(shape));
    }
    for (size_t i = 0; i < table.rows.size(); i++)
        if (table.rows[i].role == ShapeIntroRole::Page)
            pages.push_back(i);
    title = FindRole(ShapeIntroRole::Title);
    question = FindRole(ShapeIntroRole::DifficultyQuestion);
    background = FindRole(ShapeIntroRole::DifficultyBackground);
    novice = FindRole(ShapeIntroRole::NovicePicture);
    warrior = FindRole(ShapeIntroRole::WarriorPicture);
    last = FindRole(ShapeIntroRole::LastPicture);
}

ShapeIntroView::~ShapeIntroView()
{
    // Released in the order they were loaded; a vector leaves its own order open.
    for (auto& shape : shapes)
        shape.reset();
}

size_t ShapeIntroView::FindRole(ShapeIntroRole role) const
{
    for (size_t i = 0; i < table.rows.size(); i++)
        if (table.rows[i].role == role)
            return i;
    return none;
}

void ShapeIntroView::DrawRow(size_t row)
{
    if (row == none || !shapes[row]->GetPicture())
        return;
    const Shape& shape = *shapes[row];
    const ShapeIntroPlace& place = table.rows[row].place;
    if (place.ownOrigin)
        renderer->Render2DPicture(shape.GetPicture(), shape.GetOriginX(), shape.GetOriginY());
    else
        renderer->Render2DPicture(shape.GetPicture(), place.x, place.y);
}

void ShapeIntroView::DrawIntroduction(uint32_t timeMs)
{
    if (timeMs < table.titleMs) {
        DrawRow(title);
        return;
    }
    if (pages.empty() || table.pageMs == 0)
        return;
    // The title does not come back: the cycle repeats the pages alone.
    const uint32_t page = (timeMs - table.titleMs) / table.pageMs % static_cast<uint32_t>(pages.size());
    DrawRow(pages[page]);
}

void ShapeIntroView::DrawDifficultyQuestion()
{
    DrawRow(question);
}

void ShapeIntroView::DrawNoviceChosen()
{
    DrawRow(background);
    DrawRow(novice);
}

void ShapeIntroView::DrawWarriorChosen()
{
    DrawRow(background);
    DrawRow(warrior);
}

void ShapeIntroView::DrawLastPicture()
{
    DrawRow(last);
}
