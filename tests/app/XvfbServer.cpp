/*
 * Starts a private Xvfb process and learns which display it took, then stops it on destruction.
 * The constructor forks; the child silences its output and execs Xvfb with -displayfd naming the
 * write end of a pipe, while the parent reads the display number from the read end. The destructor
 * sends SIGTERM and waits for the child, so no server outlives its object.
 */
#include "tests/app/XvfbServer.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <cstdlib>
#include <poll.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

// Leaves pid at -1 and displayName empty when the pipe cannot be made, and displayName empty when
// no number arrives.
XvfbServer::XvfbServer(int width, int height)
{
    int fds[2];
    if (pipe(fds) != 0)
        return;
    const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
    const std::string displayFd = std::to_string(fds[1]);
    pid = fork();
    if (pid == 0) {
        close(fds[0]);
        // Keep the server's chatter out of the test output.
        const int devNull = open("/dev/null", O_WRONLY);
        if (devNull >= 0) {
            dup2(devNull, STDOUT_FILENO);
            dup2(devNull, STDERR_FILENO);
        }
        execlp("Xvfb", "Xvfb", "-displayfd", displayFd.c_str(), "-screen", "0", screen.c_str(), "-nolisten", "tcp",
            "-noreset", static_cast<char*>(nullptr));
        // Reached only if exec fails.
        _exit(127);
    }
    // The parent must drop its write end: otherwise read would never return 0 when the child dies
    // before writing, and the loop would block.
    close(fds[1]);
    if (pid < 0) {
        close(fds[0]);
        return;
    }
    // The server writes its display number once it accepts connections.
    std::string number;
    pollfd waitFor = {fds[0], POLLIN, 0};
    // The 20-second limit applies to each byte in turn, not to the whole number.
    while (poll(&waitFor, 1, 20000) > 0) {
        char c;
        const ssize_t got = read(fds[0], &c, 1);
        if (got <= 0 || c == '\n')
            break;
        number += c;
    }
    close(fds[0]);
    if (!number.empty())
        displayName = ":" + number;
}

XvfbServer::~XvfbServer()
{
    // A failed pipe leaves pid at -1 and a failed fork makes it negative, so only a started child
    // is killed and reaped.
    if (pid > 0) {
        kill(pid, SIGTERM);
        int status = 0;
        waitpid(pid, &status, 0);
    }
}
