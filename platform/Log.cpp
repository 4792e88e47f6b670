#include "platform/Log.h"

#include "platform/MessageBox.h"

#include <cstdio>
#include <cstdlib>

namespace {
Log::FatalHandler fatalHandler = nullptr;
}

Log& Log::Instance()
{
    // Never destroyed: fatal errors and late messages may come during static destruction.
    static Log* instance = new Log();
    return *instance;
}

void Log::StartFile(const std::filesystem::path& path)
{
    filePath = path;
    if (std::FILE* file = std::fopen(filePath.c_str(), "wb")) {
        std::fputs("=== Hollowdeep Log file ===\n", file);
        std::fclose(file);
    }
}

void Log::Append(const std::string& message)
{
    messages.push_back(message);
    if (filePath.empty())
        return;
    if (std::FILE* file = std::fopen(filePath.c_str(), "ab")) {
        std::fwrite(message.data(), 1, message.size(), file);
        std::fputc('\n', file);
        std::fclose(file);
    }
}

void Log::FatalError(const FailureReport& failure)
{
    Append("FATAL ERROR: " + failure.detail);
    if (fatalHandler)
        fatalHandler(failure);
    ShowErrorMessageBox("Hollowdeep", failure.forPlayer);
    // _Exit: no static destructors run while the audio thread may still be using them.
    std::_Exit(1);
}

Log::FatalHandler Log::SetFatalHandler(FatalHandler handler)
{
    FatalHandler previous = fatalHandler;
    fatalHandler = handler;
    return previous;
}
