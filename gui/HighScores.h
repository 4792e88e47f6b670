#pragma once
#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

class Font;
class GraphicsArchive;
class IRenderer;
class Picture;
class TextDrawList;

// The first game's table of the seven best scores, kept in its CONFIG.G3D file.
struct HighScoreEntry {
    std::string name; // at most 57 characters
    uint32_t score = 0;
    uint16_t level = 0;
    bool operator==(const HighScoreEntry&) const = default;
};

class HighScores {
public:
    static constexpr uint8_t entryCount = 7;
    static constexpr size_t maxNameLength = 57;
    static constexpr size_t keptByteCount = 20;
    static constexpr size_t configFileSize = 474;
    static constexpr const char* configFileName = "CONFIG.G3D";

    HighScores();
    ~HighScores();
    HighScores(const HighScores&) = delete;
    HighScores& operator=(const HighScores&) = delete;

    // Places a new entry below every entry whose score is not lower and starts typing its name.
    bool AddScore(uint32_t score, uint16_t level);
    void AddCharacter(const std::string& text);
    void RemoveCharacter();
    void StopEditing() { typingIndex = entryCount; }

    // The background picture and the archive's font 3; until then Draw draws nothing.
    void SetGraphics(GraphicsArchive& graphics, uint16_t pictureIndex);
    // The table over its background picture; the cursor blinks with `timeMs`.
    void Draw(IRenderer& renderer, uint32_t timeMs);

    // What reading the folder's CONFIG.G3D found; each case but Read is logged.
    enum class ConfigRead {
        Read,       // the table holds the file's entries
        Missing,    // no file there
        Unreadable, // a file that cannot be read (no permission, or a read error)
        Refused,    // read, but damaged: wrong size, header or version
    };
    ConfigRead ReadConfigFile(const std::filesystem::path& folder);
    bool LoadConfigFile(const std::filesystem::path& folder) { return ReadConfigFile(folder) == ConfigRead::Read; }
    // Writes the folder's CONFIG.G3D; false when it cannot, with the reason in the player's
    // words in `whyNot` when that is given (see WriteFileReplacing).
    bool SaveConfigFile(const std::filesystem::path& folder, std::string* whyNot = nullptr) const;

    const std::array<HighScoreEntry, entryCount>& GetEntries() const { return entries; }
    const std::array<uint8_t, keptByteCount>& GetKeptBytes() const { return keptBytes; }
    uint8_t GetTypingIndex() const { return typingIndex; }

    // The name as drawn at `timeMs`: the entry being typed shows a cursor in even seconds.
    std::string GetDisplayName(uint8_t index, uint32_t timeMs) const;

private:
    std::array<HighScoreEntry, entryCount> entries;
    std::array<uint8_t, keptByteCount> keptBytes{};
    uint8_t typingIndex = entryCount;
    Picture* picture = nullptr;
    Font* font = nullptr;
    std::unique_ptr<TextDrawList> textList; // refilled on every Draw
};
