#pragma once

#include "tools/level/TextJson.h"

#include <string>

namespace Vantrel::Tools
{

// Prints a level text: two spaces of indentation per level, one member or list element per line, except
// that a list of numbers (a cell) stays on one line as [x, y]. Ends with a line break.
class TextLayout
{
public:
    static std::string Print(const TextJson& value);
};

} // namespace Vantrel::Tools
