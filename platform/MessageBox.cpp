#include "platform/MessageBox.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>

void ShowErrorMessageBox(const std::string& title, const std::string& text)
{
    const char* quiet = std::getenv("HOLLOWDEEP_NO_MESSAGE_BOX");
    if (quiet && *quiet) {
        std::fprintf(stderr, "%s: %s\n", title.c_str(), text.c_str());
        return;
    }
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr);
}
