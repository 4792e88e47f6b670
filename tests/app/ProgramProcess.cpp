/*
 * Starts a program in a forked child with an environment built from the parent's, and sends the
 * child's standard output and error to two files in the output folder. IsRunning polls waitpid
 * without blocking and records the exit code once the child is reaped. Signal, WaitForExit and the
 * destructor all check through IsRunning. GetConsoleOutput joins the two files, stdout first.
 */
#include "tests/app/ProgramProcess.h"

#include "tests/support/TempFolder.h"

#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

ProgramProcess::ProgramProcess(const std::filesystem::path& program, const std::filesystem::path& workingFolder, const std::vector<std::string>& arguments,
    const std::map<std::string, std::string>& environment, const std::filesystem::path& outputFolder,
    const std::vector<std::string>& unset)
    : outputFolder(outputFolder)
{
    // The parent's variables go in first, so `environment` overrides them, and `unset` then
    // removes names from either source.
    std::map<std::string, std::string> variables;
    for (char** entry = environ; *entry; entry++) {
        const std::string text = *entry;
        const size_t equals = text.find('=');
        // Entries without '=' are dropped.
        if (equals != std::string::npos)
            variables[text.substr(0, equals)] = text.substr(equals + 1);
    }
    for (const auto& [name, value] : environment)
        variables[name] = value;
    for (const std::string& name : unset)
        variables.erase(name);
    std::vector<std::string> envTexts;
    for (const auto& [name, value] : variables)
        envTexts.push_back(name + "=" + value);

    // argv[0] is also the file execve runs, so it must be a path; no PATH search is made.
    std::vector<std::string> argTexts = {program.string()};
    argTexts.insert(argTexts.end(), arguments.begin(), arguments.end());

    // Everything the child needs is made before fork.
    std::vector<char*> argv;
    for (std::string& a : argTexts)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (std::string& e : envTexts)
        envp.push_back(e.data());
    envp.push_back(nullptr);
    const std::string stdoutPath = (outputFolder / "stdout.txt").string();
    const std::string stderrPath = (outputFolder / "stderr.txt").string();
    const std::string folder = workingFolder.string();

    // If fork fails, pid stays negative, so IsRunning returns false and the destructor does
    // nothing.
    pid = fork();
    if (pid == 0) {
        const int out = open(stdoutPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int err = open(stderrPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        // A file that cannot be opened leaves that stream as the parent's.
        if (out >= 0)
            dup2(out, STDOUT_FILENO);
        if (err >= 0)
            dup2(err, STDERR_FILENO);
        // Exit code 126 means the working folder could not be entered, and 127 means execve
        // failed.
        if (chdir(folder.c_str()) != 0)
            _exit(126);
        execve(argv[0], argv.data(), envp.data());
        _exit(127);
    }
}

ProgramProcess::~ProgramProcess()
{
    if (IsRunning()) {
        // The blocking waitpid after SIGKILL reaps the child.
        kill(pid, SIGKILL);
        int status = 0;
        waitpid(pid, &status, 0);
    }
}

bool ProgramProcess::IsRunning()
{
    // Once exitCode is set, the pid is already reaped and is not waited on again.
    if (pid <= 0 || exitCode)
        return false;
    int status = 0;
    const pid_t done = waitpid(pid, &status, WNOHANG);
    if (done == 0)
        return true;
    if (done == pid)
        exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
    else
        exitCode = -1;
    return false;
}

void ProgramProcess::Signal(int signal)
{
    if (IsRunning())
        kill(pid, signal);
}

std::optional<int> ProgramProcess::WaitForExit(std::chrono::milliseconds timeout)
{
    const auto end = std::chrono::steady_clock::now() + timeout;
    while (IsRunning()) {
        // A process that ends just before the deadline is caught by IsRunning first, so its code
        // is returned.
        if (std::chrono::steady_clock::now() >= end)
            return std::nullopt;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return exitCode;
}

std::string ProgramProcess::GetConsoleOutput() const
{
    std::string text;
    for (const char* name : {"stdout.txt", "stderr.txt"}) {
        std::error_code ec;
        if (std::filesystem::exists(outputFolder / name, ec))
            text += ReadFileText(outputFolder / name);
    }
    return text;
}

std::filesystem::path ProgramProcess::GetProgramPath()
{
    const char* binaryDir = std::getenv("HOLLOWDEEP_BINARY_DIR");
    // If the variable is not set, the program is looked for under the current folder.
    return std::filesystem::path(binaryDir ? binaryDir : ".") / "hollowdeep";
}
