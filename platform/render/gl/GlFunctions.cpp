/*
 * Fills the table one pointer at a time, in the order of the header's list, and stops at the first
 * name SDL returns null for. That stop leaves the later members as they were. SDL resolves the
 * names for the current context, so one must exist first.
 */
#include "platform/render/gl/GlFunctions.h"

#include <SDL.h>

namespace Vantrel::Platform
{

bool GlFunctions::Load(std::string& error)
{
#define VANTREL_GL_LOAD(type, name)                                                                          \
    name = reinterpret_cast<type>(SDL_GL_GetProcAddress("gl" #name));                                        \
    if (name == nullptr)                                                                                     \
    {                                                                                                        \
        error = "missing OpenGL entry point gl" #name;                                                       \
        return false;                                                                                        \
    }
    VANTREL_GL_FUNCTIONS(VANTREL_GL_LOAD)
#undef VANTREL_GL_LOAD
    return true;
}

} // namespace Vantrel::Platform
