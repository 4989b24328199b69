/*
 * Passes text to and from the desktop clipboard through SDL, giving an empty string when there is
 * no text to read.
 */
#include "platform/render/gl/SdlClipboard.h"

#include <SDL.h>

namespace Vantrel::Platform
{

void SdlClipboard::SetText(const std::string& text)
{
    (void)SDL_SetClipboardText(text.c_str());
}

std::string SdlClipboard::GetText() const
{
    if (SDL_HasClipboardText() != SDL_TRUE)
    {
        return {};
    }
    char* text = SDL_GetClipboardText();
    if (text == nullptr)
    {
        return {};
    }
    // SDL allocated the buffer, so it is copied before being released with SDL_free.
    std::string copy(text);
    SDL_free(text);
    return copy;
}

} // namespace Vantrel::Platform
