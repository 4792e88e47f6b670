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

// Clears, in the line's `columns` x `rows` pixels, each stroke (pixels touching side by side
// or corner to corner) that reaches the line's first or last row: the ink of the lines above
// and below, which the room round a line of the small face takes in.
void ClearNeighbourLines(std::vector<uint8_t>& line, int columns, int rows)
{
    std::vector<std::pair<int, int>> open;
    for (int x = 0; x < columns; x++)
        open.insert(open.end(), {{x, 0}, {x, rows - 1}});
    while (!open.empty()) {
        const auto [x, y] = open.back();
        open.pop_back();
        if (x < 0 || y < 0 || x >= columns || y >= rows || !line[static_cast<size_t>(y) * columns + x])
            continue;
        line[static_cast<size_t>(y) * columns + x] = 0;
        for (int dy = -1; dy <= 1; dy++)
            for (int dx = -1; dx <= 1; dx++)
                open.push_back({x + dx, y + dy});
    }
}

// The line with every blank gap between its glyphs made two columns wide and every gap
// between its words six: the small face leaves up to four blank columns after a glyph (w, m,
// W) and six or more between words, which tesseract takes for spaces inside words and misses
// between them.
std::vector<uint8_t> EvenGaps(const std::vector<uint8_t>& line, int columns, int rows, int& evenColumns)
{
    constexpr int WordGap = 5; // blank columns from which a gap parts words
    std::vector<bool> inked(static_cast<size_t>(columns), false);
    for (int y = 0; y < rows; y++)
        for (int x = 0; x < columns; x++)
            if (line[static_cast<size_t>(y) * columns + x])
                inked[static_cast<size_t>(x)] = true;
    int firstInk = 0;
    while (firstInk < columns && !inked[static_cast<size_t>(firstInk)])
        firstInk++;
    int lastInk = columns - 1;
    while (lastInk > firstInk && !inked[static_cast<size_t>(lastInk)])
        lastInk--;
    std::vector<int> from; // the line's column for each column kept, -1 for a blank one
    for (int x = 0; x < columns; x++) {
        if (x <= firstInk || x >= lastInk || inked[static_cast<size_t>(x)]) {
            from.push_back(x);
            continue;
        }
        int end = x;
        while (!inked[static_cast<size_t>(end)])
            end++;
        from.insert(from.end(), end - x >= WordGap ? 6 : 2, -1);
        x = end - 1;
    }
    evenColumns = static_cast<int>(from.size());
    std::vector<uint8_t> even(static_cast<size_t>(evenColumns) * rows, 0);
    for (int y = 0; y < rows; y++)
        for (int x = 0; x < evenColumns; x++)
            if (from[static_cast<size_t>(x)] >= 0)
                even[static_cast<size_t>(y) * evenColumns + x] =
                    line[static_cast<size_t>(y) * columns + from[static_cast<size_t>(x)]];
    return even;
}

// The picture of a line of `columns` x `rows` pixels, each a block of `scaleX` x `scaleY`,
// softened by a box blur, read by tesseract.
std::string ReadPicture(const std::vector<uint8_t>& line, int columns, int rows, int scaleX, int scaleY, int blurX,
                        int blurY, const std::string& options)
{
    const int width = columns * scaleX + 2 * Margin;
    const int height = rows * scaleY + 2 * Margin;
    std::vector<int> grey(static_cast<size_t>(width) * height, 255);
    for (int y = 0; y < rows; y++)
        for (int x = 0; x < columns; x++) {
            if (!line[static_cast<size_t>(y) * columns + x])
                continue;
            for (int dy = 0; dy < scaleY; dy++)
                for (int dx = 0; dx < scaleX; dx++)
                    grey[static_cast<size_t>(Margin + y * scaleY + dy) * width + Margin + x * scaleX + dx] = 0;
        }
    BoxBlur(grey, width, height, true, blurX);
    BoxBlur(grey, width, height, false, blurY);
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
    const std::string command =
        "OMP_THREAD_LIMIT=1 tesseract '" + picture.string() + "' stdout --psm 7" + options + " 2>/dev/null";
    std::string text;
    for (int attempt = 0; attempt < 3 && text.find_first_not_of(" \t\r\n\f") == std::string::npos; attempt++)
        text = RunCommand(command);
    return text;
}

} // namespace

std::string TextReader::Problem()
{
    if (RunCommand("tesseract --version 2>&1").find("tesseract") == std::string::npos)
        return "tesseract cannot be run (Debian's tesseract-ocr)";
    return "";
}

std::string TextReader::Read(const WindowImage& image, const LogicalRect& area, const std::vector<uint32_t>& ink,
                             double step, Characters characters, Face face)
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
    std::vector<uint8_t> line(static_cast<size_t>(lineColumns) * lineRows);
    for (int y = 0; y < lineRows; y++)
        for (int x = 0; x < lineColumns; x++)
            line[static_cast<size_t>(y) * lineColumns + x] = kept[index(firstColumn + x, firstRow + y)];
    if (face == Face::Small) {
        // The small face's glyphs are five pixels high: read smaller and a little taller than
        // they are wide, they read as letters; at the page fonts' scale, as shapes.
        ClearNeighbourLines(line, lineColumns, lineRows);
        int evenColumns = 0;
        const std::vector<uint8_t> even = EvenGaps(line, lineColumns, lineRows, evenColumns);
        return ReadPicture(even, evenColumns, lineRows, 4, 5, 2, 2, "");
    }
    const std::string only = characters == Characters::Digits ? " -c tessedit_char_whitelist=0123456789" : "";
    return ReadPicture(line, lineColumns, lineRows, scaleX, scaleY, Blur, windowPixels ? Blur / 2 : Blur, only);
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
