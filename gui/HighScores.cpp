/*
 * Holds seven score entries that start as a built-in table. AddScore inserts an entry and sets
 * typingIndex, and AddCharacter and RemoveCharacter edit that entry's name until StopEditing, or
 * an AddScore that places nothing, sets typingIndex back to entryCount. Draw works only after
 * SetGraphics. The config file is exactly 474 bytes: a 4-byte tag, a u16 version, seven 64-byte
 * records (58 name bytes, u32 score, u16 level), then 20 bytes that are kept as read and written
 * back unchanged.
 */
#include "gui/HighScores.h"

#include "data/GraphicsArchive.h"
#include "platform/ByteReader.h"
#include "platform/GameFiles.h"
#include "platform/Log.h"
#include "render/IRenderer.h"
#include "render/TextDrawList.h"

#include <charconv>

#include <vector>

namespace {
// This is one byte wider than maxNameLength, so a saved name always ends in at least one zero
// byte.
constexpr size_t nameFieldSize = 58;
// SaveConfigFile writes this version, and ReadConfigFile refuses any other.
constexpr uint16_t configVersion = 1;

const std::array<HighScoreEntry, HighScores::entryCount>& DefaultTable()
{
    // The table is built once and copied into each new HighScores by the constructor.
    static const std::array<HighScoreEntry, HighScores::entryCount> table{{
        {"Sir Razevozu", 500, 0},
        {"", 0, 0},
        {"", 0, 0},
        {"", 0, 0},
        {"", 0, 0},
        {"", 0, 0},
        {"", 0, 0},
    }};
    return table;
}
}

HighScores::HighScores() : entries(DefaultTable()) {}

HighScores::~HighScores() = default;

void HighScores::SetGraphics(GraphicsArchive& graphics, uint16_t pictureIndex)
{
    // Draw returns at once while picture or font is null, so this call must come before any
    // drawing.
    picture = graphics.GetPicture(pictureIndex);
    font = graphics.GetFont(3);
    textList = std::make_unique<TextDrawList>(font);
}

namespace {
// The font has its number glyphs at 129 to 138; the number ends at column `endColumn` of 8 pixels.
void AddTableNumber(TextDrawList& list, uint32_t value, int endColumn, int16_t y)
{
    // Twelve characters hold the largest uint32, 4294967295, which has ten digits.
    char digits[12];
    const auto end = std::to_chars(digits, digits + sizeof(digits), value).ptr;
    const auto count = static_cast<int>(end - digits);
    // Each digit is moved onto the font's number glyphs; for example, '7' (55) becomes 136.
    for (char* c = digits; c != end; c++)
        *c = static_cast<char>(*c + 81);
    // The number is right-aligned: a value of 500 with endColumn 24 has count 3, so x = (24 - 3) *
    // 8 = 168.
    list.AddText(std::string_view(digits, static_cast<size_t>(count)), 1, static_cast<int16_t>((endColumn - count) * 8),
                 y);
}
}

void HighScores::Draw(IRenderer& renderer, uint32_t timeMs)
{
    if (!picture || !font)
        return;
    renderer.Render2DPicture(picture, 0, 0);
    textList->Clear();
    int16_t y = 68;
    // The cursor shows in even seconds: timeMs 2500 gives 2 and is shown, while 3500 gives 3 and
    // is hidden.
    const bool cursorShown = (timeMs / 1000) % 2 == 0;
    for (uint8_t i = 0; i < entryCount; i++) {
        const HighScoreEntry& entry = entries[i];
        textList->AddText(entry.name, 1, 60, y);
        if (i == typingIndex && cursorShown)
            textList->AddText("|", 1, static_cast<int16_t>(60 + textList->GetTextWidth(entry.name)), y);
        AddTableNumber(*textList, entry.level, 24, y);
        AddTableNumber(*textList, entry.score, 33, y);
        // Rows are 16 pixels apart, at y 68, 84, up to 164.
        y = static_cast<int16_t>(y + 16);
    }
    renderer.RenderText(*textList);
}

bool HighScores::AddScore(uint32_t score, uint16_t level)
{
    uint8_t place = 0;
    // A new score goes below every entry with an equal or higher score; with scores 500, 300 and
    // 0, a new 300 lands at place 2.
    while (place < entryCount && entries[place].score >= score)
        place++;
    // When no entry scores lower, nothing is inserted and any typing stops.
    if (place == entryCount) {
        typingIndex = entryCount;
        return false;
    }
    // Entries below `place` move down one row, and the last entry is dropped.
    for (uint8_t i = entryCount - 1; i > place; i--)
        entries[i] = entries[i - 1];
    entries[place] = HighScoreEntry{"", score, level};
    typingIndex = place;
    return true;
}

void HighScores::AddCharacter(const std::string& text)
{
    if (typingIndex >= entryCount)
        return;
    std::string& name = entries[typingIndex].name;
    // The whole text is appended only if the name stays below 58 bytes; otherwise none of it is
    // added.
    if (text.size() + name.size() < nameFieldSize)
        name += text;
}

void HighScores::RemoveCharacter()
{
    if (typingIndex < entryCount && !entries[typingIndex].name.empty())
        entries[typingIndex].name.pop_back();
}

std::string HighScores::GetDisplayName(uint8_t index, uint32_t timeMs) const
{
    if (index >= entryCount)
        return "";
    std::string name = entries[index].name;
    // This uses the same blink rule as Draw.
    if (index == typingIndex && (timeMs / 1000) % 2 == 0)
        name += "|";
    return name;
}

HighScores::ConfigRead HighScores::ReadConfigFile(const std::filesystem::path& folder)
{
    const std::filesystem::path path = ResolveGameFile(folder, configFileName);
    std::vector<uint8_t> bytes;
    // Anything larger than the real file is refused before it is read.
    const ReadFileResult result = ReadWholeFile(path, 1 << 20, bytes);
    if (result == ReadFileResult::Missing) {
        Log::Instance().Append("WARNING: File not found: " + path.string());
        return ConfigRead::Missing;
    }
    if (result == ReadFileResult::Unreadable) {
        Log::Instance().Append("WARNING: " + path.string() +
                               " was not read: it cannot be read (no permission, or a read error)");
        return ConfigRead::Unreadable;
    }
    // Any size other than 474 is refused; the logged size comes from file_size, or is 0 when that
    // call fails.
    if (result == ReadFileResult::TooLarge || bytes.size() != configFileSize) {
        std::error_code ec;
        const uintmax_t size = std::filesystem::file_size(path, ec);
        Log::Instance().Append(std::string("WARNING: ") + configFileName + " has the wrong file size (expected: " +
                               std::to_string(configFileSize) + ", actual: " + std::to_string(ec ? 0 : size) + ")");
        return ConfigRead::Refused;
    }
    ByteReader reader(bytes);
    uint16_t version = 0;
    // The 4-byte tag is stepped over unread, and only the version is compared.
    if (!reader.Skip(4) || !reader.U16LE(version)) {
        Log::Instance().Append("WARNING: Unable to read header from " + path.string());
        return ConfigRead::Refused;
    }
    if (version != configVersion) {
        Log::Instance().Append(std::string("WARNING: ") + configFileName +
                               " has an unsupported version (expected: 1, found: " + std::to_string(version) + ")");
        return ConfigRead::Refused;
    }
    // Because the size is already known to be 474, the reads below cover 6 + 7 × 64 = 454 bytes,
    // which leaves exactly the 20 kept bytes.
    for (auto& entry : entries) {
        uint8_t nameField[nameFieldSize];
        HighScoreEntry read;
        if (!reader.Bytes(nameField, nameFieldSize) || !reader.U32LE(read.score) || !reader.U16LE(read.level)) {
            Log::Instance().Append("WARNING: Unable to read high scores from " + path.string());
            return ConfigRead::Refused;
        }
        // A field without a terminating zero is cut to the longest name that can be written back.
        for (size_t i = 0; i < maxNameLength && nameField[i] != 0; i++)
            read.name.push_back(static_cast<char>(nameField[i]));
        entry = read;
    }
    // The trailing bytes are stored so that SaveConfigFile can write them back as they were.
    reader.Bytes(keptBytes.data(), keptBytes.size());
    return ConfigRead::Read;
}

bool HighScores::SaveConfigFile(const std::filesystem::path& folder, std::string* whyNot) const
{
    std::vector<uint8_t> bytes{'G', '3', 'D', 0};
    AppendU16LE(bytes, configVersion);
    for (const auto& entry : entries) {
        for (size_t i = 0; i < nameFieldSize; i++)
            bytes.push_back(i < entry.name.size() && i < maxNameLength ? static_cast<uint8_t>(entry.name[i]) : 0);
        AppendU32LE(bytes, entry.score);
        AppendU16LE(bytes, entry.level);
    }
    bytes.insert(bytes.end(), keptBytes.begin(), keptBytes.end());

    return WriteFileReplacing(folder / configFileName, bytes, whyNot);
}
