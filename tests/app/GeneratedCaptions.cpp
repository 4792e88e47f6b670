/*
 * Reads generated picture files and works out where their caption lines lie on the logical screen.
 * LoadShapeFile loads through a Shape backed by a RecordingRenderer, and CaptionRoleLines lays a
 * caption out with the forge's own writer for a shape's size.
 */
#include "tests/app/GeneratedCaptions.h"

#include "data/Shape.h"
#include "render/Picture.h"
#include "tests/support/RecordingRenderer.h"
#include "tools/forge/LegibleText.h"

ShapeFile LoadShapeFile(const std::filesystem::path& path)
{
    RecordingRenderer renderer;
    Shape shape(&renderer);
    // A failed load or a shape without a picture gives the all-zero ShapeFile.
    if (!shape.LoadFromFile(path) || !shape.GetPicture())
        return {};
    return {static_cast<uint16_t>(shape.GetPicture()->GetImageWidth()),
            static_cast<uint16_t>(shape.GetPicture()->GetImageHeight()), shape.GetOriginX(), shape.GetOriginY()};
}

IntroFiles IntroFilesOf(GameId id)
{
    if (id == GameId::OsselV124 || id == GameId::OsselV113)
        return {"SHP07.OSL", "SHP06.OSL", "SHP08.OSL", "SHP09.OSL", "SHP04.OSL", "SHP12.OSL"};
    // Thornreach's ".THR" is the default for any other id.
    const std::string extension = id == GameId::Wyrmfallow ? ".WYF" : ".THR";
    return {"SHP10" + extension, "SHP9" + extension,  "SHP11" + extension,
            "SHP12" + extension, "SHP7" + extension, "SHP14" + extension};
}

LogicalRect CaptionArea(const FittedShapeWriter::CaptionLine& line, int x, int y)
{
    // With scale 2 the area grows by 4 on each side.
    const double margin = 2.0 * line.scale;
    const double left = x + line.x;
    const double top = y + line.y;
    return {left - margin, top - margin, left + LegibleText::Width(line.text, line.large, line.scale) + margin,
            top + LegibleText::Height(line.large, line.scale) + margin};
}

std::vector<FittedShapeWriter::CaptionLine> CaptionRoleLines(const EditionFiles& files, const std::string& name,
                                                             const ShapeFile& shape)
{
    const std::vector<std::string> caption = EditionFolderWriter::Caption(files, name);
    const auto lines = FittedShapeWriter::CaptionLayout(shape.width, shape.height, caption);
    // Returning nothing when a line was dropped; for four lines the middle two come back, without
    // the edition's name and the file's name.
    if (lines.size() != caption.size() || lines.size() < 2)
        return {};
    return {lines.begin() + 1, lines.end() - 1};
}
