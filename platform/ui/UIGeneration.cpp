/*
 * Keeps one counter for the whole process, starting at 1 and only incremented.
 */
#include "platform/ui/UIGeneration.h"

namespace Vantrel::Platform
{

namespace
{
std::uint64_t g_generation = 1;
}

std::uint64_t UIGeneration::Current()
{
    return g_generation;
}

void UIGeneration::Advance()
{
    ++g_generation;
}

} // namespace Vantrel::Platform
