#pragma once
#include <string>

// Shows an error message box and waits for the player to close it. When the environment
// variable HOLLOWDEEP_NO_MESSAGE_BOX is set (tests, scripted runs) the text goes to
// standard error instead, so nothing ever waits for a person.
void ShowErrorMessageBox(const std::string& title, const std::string& text);
