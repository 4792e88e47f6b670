#include "tests/app/TextReader.h"

#include "tests/support/GlTestWindow.h"
#include "tests/support/TempFolder.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>

namespace {

constexpr int Scale = 6;   // picture pixels per logical pixel
// Numbers read steadiest at half that: at 6, tesseract reads a lone 5 as nothing and adds
// digits to short numbers ("12" as "120").
constexpr int DigitScale = 3;
constexpr int Blur = 2;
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

// Clears, in `kept`, every run of ink of `inked` longer than `longest` along rows (`across`)
// or columns: frames and edges, not glyphs.
void ClearLongRuns(const std::vector<uint8_t>& inked, int columns, int rows, bool across, int longest,
                   std::vector<uint8_t>& kept)
{
    const auto at = [&](int line, int k) {
        return across ? static_cast<size_t>(line) * columns + k : static_cast<size_t>(k) * columns + line;
    };
    const int lines = across ? rows : columns;
    const int length = across ? columns : rows;
    for (int line = 0; line < lines; line++) {
        int run = 0;
        for (int i = 0; i <= length; i++) {
            if (i < length && inked[at(line, i)]) {
                run++;
                continue;
            }
            if (run > longest)
                for (int k = i - run; k < i; k++)
                    kept[at(line, k)] = 0;
            run = 0;
        }
    }
}

// A box blur of `reach` pixels each way, across or down.
void BoxBlur(std::vector<int>& grey, int width, int height, bool across, int reach)
{
    std::vector<int> out(grey.size());
    for (int y = 0; y < height; y++)
        for (int x = 0; x < width; x++) {
            int sum = 0;
            int count = 0;
            for (int d = -reach; d <= reach; d++) {
                const int bx = across ? x + d : x;
                const int by = across ? y : y + d;
                if (bx >= 0 && by >= 0 && bx < width && by < height) {
                    sum += grey[static_cast<size_t>(by) * width + bx];
                    count++;
                }
            }
            out[static_cast<size_t>(y) * width + x] = sum / count;
        }
    grey = std::move(out);
}

} // namespace

std::string TextReader::Problem()
{
    if (RunCommand("tesseract --version 2>&1").find("tesseract") == std::string::npos)
        return "tesseract cannot be run (Debian's tesseract-ocr)";
    return "";
}

std::string TextReader::Read(const WindowImage& image, const LogicalRect& area, const std::vector<uint32_t>& ink,
                             double step, Characters characters)
{
    // Ink is found at the centre of each logical (or wide-screen) pixel, over the line and a
    // margin round it, so that frames and picture edges in the text's colour that run past
    // the line are seen as lines longer than any glyph and left out.
    // On the wide screen a pixel is less than two window pixels wide: there the window's own
    // pixels are read, and a row of them stands for a pixel row. Text drawn larger is read at
    // the centre of each of its own pixels, which are as high as they are wide.
    constexpr double Around = 12;
    const double left = area.left - Around;
    const double top = area.top - Around;
    const WindowPoint origin = ToWindowPoint(image, left, top);
    const WindowPoint end = ToWindowPoint(image, area.right + Around, area.bottom + Around);
    const bool windowPixels = step < 1;
    const int columns =
        windowPixels ? end.x - origin.x : static_cast<int>(std::ceil((area.Width() + 2 * Around) / step));
    const double rowStep = windowPixels ? 1 : step;
    const int rows =
        windowPixels ? end.y - origin.y : static_cast<int>(std::ceil((area.Height() + 2 * Around) / rowStep));
    // Picture pixels per logical pixel, across and down.
    const double perX = windowPixels ? (end.x - origin.x) / (area.Width() + 2 * Around) : 1 / step;
    const double perY = windowPixels ? (end.y - origin.y) / (area.Height() + 2 * Around) : 1 / rowStep;
    const auto index = [columns](int x, int y) { return static_cast<size_t>(y) * columns + x; };
    std::vector<uint8_t> inked(static_cast<size_t>(columns) * rows, 0);
    for (int y = 0; y < rows; y++)
        for (int x = 0; x < columns; x++) {
            const WindowPoint p =
                windowPixels ? WindowPoint{origin.x + x, origin.y + y}
                             : ToWindowPoint(image, left + (x + 0.5) * step, top + (y + 0.5) * rowStep);
            if (p.x < 0 || p.y < 0 || p.x >= image.width || p.y >= image.height)
                continue;
            const uint32_t rgb = image.At(p.x, p.y);
            for (uint32_t colour : ink)
                if (IsNearColour(rgb, colour))
                    inked[index(x, y)] = 1;
        }
    std::vector<uint8_t> kept = inked;
    // No glyph is more than 11 of its pixels wide or high.
    ClearLongRuns(inked, columns, rows, true, windowPixels ? static_cast<int>(11 * perX) : 11, kept);
    ClearLongRuns(inked, columns, rows, false, windowPixels ? static_cast<int>(11 * perY) : 11, kept);

    // The line alone, each pixel a block of Scale x Scale (DigitScale for numbers), softened by a box blur of
    // Blur pixels each way: tesseract reads pixel faces far better with soft edges.
    const int firstColumn = static_cast<int>(Around * perX);
    const int firstRow = static_cast<int>(Around * perY);
    const int lineColumns = columns - 2 * firstColumn;
    const int lineRows = rows - 2 * firstRow;
    // On the wide screen a glyph's pixel is half as wide as it is high: the picture is
    // stretched across (and softened further across), so that narrow glyphs keep their
    // strokes apart; squeezed, an "M" five pixels wide reads as "N" and a "V" as "W".
    const int scale = characters == Characters::Digits ? DigitScale : Scale;
    const int scaleY = windowPixels ? scale / 2 : scale;
    const int scaleX = windowPixels ? scale - 1 : scale;
    const int width = lineColumns * scaleX + 2 * Margin;
    const int height = lineRows * scaleY + 2 * Margin;
    std::vector<int> grey(static_cast<size_t>(width) * height, 255);
    for (int y = 0; y < lineRows; y++)
        for (int x = 0; x < lineColumns; x++) {
            if (!kept[index(firstColumn + x, firstRow + y)])
                continue;
            for (int dy = 0; dy < scaleY; dy++)
                for (int dx = 0; dx < scaleX; dx++)
                    grey[static_cast<size_t>(Margin + y * scaleY + dy) * width + Margin + x * scaleX + dx] = 0;
        }
    BoxBlur(grey, width, height, true, Blur);
    BoxBlur(grey, width, height, false, windowPixels ? Blur / 2 : Blur);
    std::vector<uint8_t> bytes(grey.begin(), grey.end());
    TempFolder folder;
    const std::filesystem::path picture = folder.Path() / "text.pgm";
    {
        std::ofstream out(picture, std::ios::binary);
        out << "P5\n" << width << " " << height << "\n255\n";
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    // Page segmentation 7: a single line of text. One thread: the reading is the same, and a
    // busy machine's cores go to the tests. A picture with ink never reads as nothing; when
    // tesseract gives nothing, it did not run to the end, and runs again.
    const std::string only = characters == Characters::Digits ? " -c tessedit_char_whitelist=0123456789" : "";
    const std::string command =
        "OMP_THREAD_LIMIT=1 tesseract '" + picture.string() + "' stdout --psm 7" + only + " 2>/dev/null";
    std::string text;
    for (int attempt = 0; attempt < 3 && text.find_first_not_of(" \t\r\n\f") == std::string::npos; attempt++)
        text = RunCommand(command);
    return text;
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

WindowImage ImageOf(const GlTestWindow& window)
{
    const std::vector<uint8_t> rgb = window.ReadFrame();
    WindowImage image;
    image.width = window.Width();
    image.height = window.Height();
    image.pixels.resize(static_cast<size_t>(image.width) * image.height);
    for (size_t i = 0; i < image.pixels.size(); i++)
        image.pixels[i] = static_cast<uint32_t>(rgb[3 * i]) << 16 | static_cast<uint32_t>(rgb[3 * i + 1]) << 8 |
                          rgb[3 * i + 2];
    return image;
}

void KeepFrame(const WindowImage& image, const std::string& name)
{
    if (const char* folder = std::getenv("HOLLOWDEEP_TEXT_FRAMES"))
        image.WritePpm(std::string(folder) + "/" + name + ".ppm");
}
