#pragma once
#include <chrono>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

// The real program, started as its own process in a chosen folder with a chosen
// environment; its console output goes to files beside it.
class ProgramProcess {
public:
    // `environment` entries replace or add to the test's own environment; the variables
    // named in `unset` are taken out of it.
    ProgramProcess(const std::filesystem::path& program, const std::filesystem::path& workingFolder, const std::vector<std::string>& arguments,
        const std::map<std::string, std::string>& environment, const std::filesystem::path& outputFolder,
        const std::vector<std::string>& unset = {});
    ~ProgramProcess();
    ProgramProcess(const ProgramProcess&) = delete;
    ProgramProcess& operator=(const ProgramProcess&) = delete;

    // The exit code once the process has ended within `timeout`; nothing when it is still
    // running (it is left running) or ended by a signal (then -signal).
    std::optional<int> WaitForExit(std::chrono::milliseconds timeout);
    bool IsRunning();
    void Signal(int signal);
    std::string GetConsoleOutput() const;

    // build/hollowdeep, found through HOLLOWDEEP_BINARY_DIR.
    static std::filesystem::path GetProgramPath();

private:
    pid_t pid = -1;
    std::optional<int> exitCode;
    std::filesystem::path outputFolder;
};
