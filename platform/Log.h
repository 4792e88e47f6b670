#pragma once
#include "platform/FailureReport.h"

#include <filesystem>
#include <string>
#include <vector>

// The one process-wide record of what the program reports. Every message stays in
// memory for the console overlay and is appended to the log file at once; the file is
// opened and closed per message so every line is on disk even after an abrupt end.
class Log {
public:
    // Called by FatalError after the message is logged; tests install one that throws
    // so they can read the message instead of the process exiting.
    using FatalHandler = void (*)(const FailureReport& failure);

    static Log& Instance();

    void StartFile(const std::filesystem::path& path);
    void Append(const std::string& message);
    const std::vector<std::string>& GetMessages() const { return messages; }
    // Forgets the messages held in memory (the file keeps them); for programs that run
    // millions of inputs through the readers, such as the fuzz targets.
    void ClearMessages() { messages.clear(); }
    // Logs the detail after "FATAL ERROR: ", shows the player's words in the error box (or on
    // standard error) and ends the process with exit code 1. A plain text is both.
    [[noreturn]] void FatalError(const FailureReport& failure);

    // Returns the handler that was installed before; nullptr restores the default.
    static FatalHandler SetFatalHandler(FatalHandler handler);

private:
    Log() = default;

    std::vector<std::string> messages;
    std::filesystem::path filePath;
};
