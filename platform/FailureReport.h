#pragma once
#include <string>
#include <utility>

// Something the player asked for that failed, told twice: `detail` in the program's own terms,
// for the log and for the code that checks it, and `forPlayer` in the player's words, for the
// screen. Made from one text, both are that text.
struct FailureReport {
    std::string detail;
    std::string forPlayer;

    FailureReport() = default;
    FailureReport(std::string text) : detail(text), forPlayer(std::move(text)) {}
    FailureReport(const char* text) : FailureReport(std::string(text)) {}
    FailureReport(std::string detail, std::string forPlayer)
        : detail(std::move(detail)), forPlayer(std::move(forPlayer))
    {
    }

    // Whether the player's words say something the detail does not.
    bool TellsThePlayerMore() const { return forPlayer != detail; }
};
