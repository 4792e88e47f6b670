#include "tests/app/TextReader.h"

#include "tests/support/TempFolder.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <fstream>

namespace {

constexpr int Scale = 3;   // picture pixels per window pixel
constexpr int Margin = 24; // white around the text

std::string RunCommand(const std::string& command)
{
    std::string output;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return output;
    char buffer[512];
    size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0)
        output.append(buffer, n);
    pclose(pipe);
    return output;
}

} // namespace

std::string TextReader::Problem()
{
    if (RunCommand("tesseract --version 2>&1").find("tesseract") == std::string::npos)
        return "tesseract cannot be run (Debian's tesseract-ocr)";
    return "";
}

std::string TextReader::Read(const WindowImage& image, const LogicalRect& area, const std::vector<uint32_t>& ink)
{
    // The window's own pixels: resampling them to logical pixels would bend the glyphs where
    // a logical pixel is not a whole number of window pixels.
    const WindowPoint from = ToWindowPoint(image, area.left, area.top);
    const WindowPoint to = ToWindowPoint(image, area.right, area.bottom);
    const int left = std::max(0, from.x);
    const int top = std::max(0, from.y);
    const int columns = std::min(image.width, to.x) - left;
    const int rows = std::min(image.height, to.y) - top;
    if (columns <= 0 || rows <= 0)
        return "";
    std::vector<uint8_t> inked(static_cast<size_t>(columns) * rows, 0);
    for (int y = 0; y < rows; y++)
        for (int x = 0; x < columns; x++) {
            const uint32_t rgb = image.At(left + x, top + y);
            for (uint32_t colour : ink)
                if (IsNearColour(rgb, colour))
                    inked[static_cast<size_t>(y) * columns + x] = 1;
        }
    // Lines longer than any glyph (frames and edges of pictures in the same colour) go.
    const WindowPoint origin = ToWindowPoint(image, 0, 0);
    const WindowPoint glyph = ToWindowPoint(image, 11, 11);
    const int longest = std::max(glyph.x - origin.x, glyph.y - origin.y);
    std::vector<uint8_t> kept = inked;
    const auto clearRuns = [&](bool across) {
        const int lines = across ? rows : columns;
        const int length = across ? columns : rows;
        for (int line = 0; line < lines; line++) {
            int run = 0;
            for (int i = 0; i <= length; i++) {
                const auto at = [&](int k) {
                    return across ? static_cast<size_t>(line) * columns + k : static_cast<size_t>(k) * columns + line;
                };
                if (i < length && inked[at(i)]) {
                    run++;
                    continue;
                }
                if (run > longest)
                    for (int k = i - run; k < i; k++)
                        kept[at(k)] = 0;
                run = 0;
            }
        }
    };
    clearRuns(true);
    clearRuns(false);
    const int width = columns * Scale + 2 * Margin;
    const int height = rows * Scale + 2 * Margin;
    std::vector<uint8_t> grey(static_cast<size_t>(width) * height, 255);
    for (int y = 0; y < rows; y++)
        for (int x = 0; x < columns; x++) {
            if (!kept[static_cast<size_t>(y) * columns + x])
                continue;
            for (int dy = 0; dy < Scale; dy++)
                for (int dx = 0; dx < Scale; dx++)
                    grey[static_cast<size_t>(Margin + y * Scale + dy) * width + Margin + x * Scale + dx] = 0;
        }
    TempFolder folder;
    const std::filesystem::path picture = folder.Path() / "text.pgm";
    {
        std::ofstream out(picture, std::ios::binary);
        out << "P5\n" << width << " " << height << "\n255\n";
        out.write(reinterpret_cast<const char*>(grey.data()), static_cast<std::streamsize>(grey.size()));
    }
    // Page segmentation 6: one uniform block of text.
    return RunCommand("tesseract '" + picture.string() + "' stdout --psm 6 2>/dev/null");
}

std::string WordsOf(const std::string& text)
{
    std::string words;
    bool space = false;
    for (unsigned char c : text) {
        if (std::isalnum(c)) {
            if (space && !words.empty())
                words += ' ';
            words += static_cast<char>(std::toupper(c));
            space = false;
        } else {
            space = true;
        }
    }
    return words;
}

bool ReadsAs(const std::string& read, const std::string& expected)
{
    const std::string haystack = " " + WordsOf(read) + " ";
    return haystack.find(" " + WordsOf(expected) + " ") != std::string::npos;
}
