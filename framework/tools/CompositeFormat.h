#pragma once

#include "framework/tools/FormatArgument.h"

#include <array>
#include <span>
#include <string>
#include <string_view>

namespace Vantrel::Tools
{

// Composite format texts, as the game's texts and tables write them: "{index[,alignment][:format]}" items
// between literal text, "{{" and "}}" for braces. An item writes its argument: numbers by their format
// (NumberFormat: "{0:D2}", "{0:F2}", "{0:#,###}", "{0,3:#}"; none is the shortest form), booleans as True
// and False, texts as they stand (their format is ignored). A positive alignment pads on the left to that
// width, a negative one on the right. A text the formatter cannot read, or an item whose index has no
// argument, throws FormatException.
class CompositeFormat
{
public:
    CompositeFormat() = delete;

    static std::string Format(std::string_view format, std::span<const FormatArgument> arguments);

    template <class... Arguments>
    static std::string Format(std::string_view format, const Arguments&... arguments)
    {
        const std::array<FormatArgument, sizeof...(Arguments)> list{FormatArgument(arguments)...};
        return Format(format, std::span<const FormatArgument>(list));
    }

    // One argument written by a number format (or none), as an item writes it without alignment.
    static std::string Write(const FormatArgument& argument, std::string_view numberFormat);
};

} // namespace Vantrel::Tools
