#include "platform/MessageBox.h"

#include <SDL.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace {

// Where the kernel lists the children of the main thread, which shows the box; filled
// before the handlers are installed, since a handler may not allocate.
char boxChildrenPath[64] = {};

// SDL shows an X11 box from a child process of its own, which would stay on the screen
// without us; so the children go first, then the process ends as the fatal error would.
extern "C" void EndWhileBoxShows(int)
{
    const int file = ::open(boxChildrenPath, O_RDONLY | O_CLOEXEC);
    if (file >= 0) {
        char buffer[512];
        const ssize_t size = ::read(file, buffer, sizeof buffer);
        ::close(file);
        pid_t child = 0;
        for (ssize_t i = 0; i <= size; i++) {
            if (i < size && buffer[i] >= '0' && buffer[i] <= '9') {
                child = child * 10 + (buffer[i] - '0');
            } else if (child > 0) {
                ::kill(child, SIGKILL);
                child = 0;
            }
        }
    }
    ::_exit(1);
}

void EndOnSignalsWhileBoxShows()
{
    const pid_t pid = ::getpid();
    std::snprintf(boxChildrenPath, sizeof boxChildrenPath, "/proc/%d/task/%d/children", static_cast<int>(pid),
        static_cast<int>(pid));
    struct sigaction action {};
    action.sa_handler = EndWhileBoxShows;
    sigemptyset(&action.sa_mask);
    for (const int signal : {SIGTERM, SIGINT})
        sigaction(signal, &action, nullptr);
}

// Breaks one line at spaces so no part is longer than `width`, where a word allows.
void AppendWrapped(std::string_view line, size_t width, std::string& out)
{
    while (line.size() > width) {
        size_t cut = line.rfind(' ', width);
        if (cut == std::string_view::npos || cut == 0)
            cut = line.find(' ', width);
        if (cut == std::string_view::npos)
            break;
        out.append(line.substr(0, cut));
        out.push_back('\n');
        line.remove_prefix(cut + 1);
    }
    out.append(line);
}

} // namespace

std::string FormatMessageBoxText(std::string_view text, size_t width)
{
    constexpr std::string_view ReportLabel = "Detailed info:";
    // Paragraphs: what comes before the report, its label, each entry; and the lines the
    // text itself holds.
    std::vector<std::string_view> paragraphs;
    auto add = [&paragraphs](std::string_view part) {
        for (;;) {
            const size_t newline = part.find('\n');
            paragraphs.push_back(part.substr(0, newline));
            if (newline == std::string_view::npos)
                return;
            part.remove_prefix(newline + 1);
        }
    };
    if (const size_t label = text.find(ReportLabel); label != std::string_view::npos) {
        std::string_view before = text.substr(0, label);
        while (!before.empty() && before.back() == ' ')
            before.remove_suffix(1);
        if (!before.empty())
            add(before);
        paragraphs.push_back(ReportLabel);
        text.remove_prefix(label + ReportLabel.size());
        while (!text.empty() && text.front() == ' ')
            text.remove_prefix(1);
    }
    while (!text.empty()) {
        const size_t end = text.find("; ");
        if (end == std::string_view::npos) {
            add(text);
            break;
        }
        add(text.substr(0, end + 1)); // the ";" stays with its entry
        text.remove_prefix(end + 2);
    }
    std::string out;
    for (size_t i = 0; i < paragraphs.size(); i++) {
        if (i > 0)
            out.push_back('\n');
        AppendWrapped(paragraphs[i], width, out);
    }
    return out;
}

void ShowErrorMessageBox(const std::string& title, const std::string& text)
{
    const char* quiet = std::getenv("HOLLOWDEEP_NO_MESSAGE_BOX");
    if (!(quiet && *quiet)) {
        EndOnSignalsWhileBoxShows();
        const std::string boxText = FormatMessageBoxText(text);
        if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), boxText.c_str(), nullptr) == 0)
            return;
    }
    std::fprintf(stderr, "%s: %s\n", title.c_str(), text.c_str());
}
