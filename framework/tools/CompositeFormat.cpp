#include "framework/tools/CompositeFormat.h"

#include "framework/tools/FormatException.h"
#include "framework/tools/NumberFormat.h"

#include <cctype>
#include <cmath>

namespace Vantrel::Tools
{
namespace
{

[[noreturn]] void Unreadable(std::string_view format)
{
    throw FormatException("The format text \"" + std::string(format) + "\" is not in a correct format.");
}

template <class F> std::string WriteFloating(F value, std::string_view numberFormat, bool single)
{
    if (std::isnan(value))
    {
        return "NaN";
    }
    if (std::isinf(value))
    {
        return value < 0 ? "-Infinity" : "Infinity";
    }
    return NumberFormat::Write(DecimalDigits::Of(value), numberFormat, false, single);
}

void SkipSpaces(std::string_view format, std::size_t& at)
{
    while (at < format.size() && format[at] == ' ')
    {
        ++at;
    }
}

int ReadNumber(std::string_view format, std::size_t& at)
{
    const std::size_t start = at;
    long long value = 0;
    while (at < format.size() && std::isdigit(static_cast<unsigned char>(format[at])) != 0)
    {
        value = value * 10 + (format[at] - '0');
        if (value > 1000000)
        {
            Unreadable(format);
        }
        ++at;
    }
    if (at == start)
    {
        Unreadable(format);
    }
    return static_cast<int>(value);
}

} // namespace

std::string CompositeFormat::Write(const FormatArgument& argument, std::string_view numberFormat)
{
    return std::visit(
        [numberFormat](const auto& value) -> std::string
        {
            using T = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<T, std::string>)
            {
                return value;
            }
            else if constexpr (std::is_same_v<T, bool>)
            {
                return value ? "True" : "False";
            }
            else if constexpr (std::is_same_v<T, double>)
            {
                return WriteFloating(value, numberFormat, false);
            }
            else if constexpr (std::is_same_v<T, FormatArgument::Single>)
            {
                return WriteFloating(value.Value, numberFormat, true);
            }
            else
            {
                return NumberFormat::Write(DecimalDigits::Of(value), numberFormat, true, false);
            }
        },
        argument.Get());
}

std::string CompositeFormat::Format(std::string_view format, std::span<const FormatArgument> arguments)
{
    std::string out;
    out.reserve(format.size() + 16);
    for (std::size_t at = 0; at < format.size();)
    {
        const char c = format[at];
        if (c == '}')
        {
            if (at + 1 < format.size() && format[at + 1] == '}')
            {
                out.push_back('}');
                at += 2;
                continue;
            }
            Unreadable(format);
        }
        if (c != '{')
        {
            out.push_back(c);
            ++at;
            continue;
        }
        if (at + 1 < format.size() && format[at + 1] == '{')
        {
            out.push_back('{');
            at += 2;
            continue;
        }
        ++at;
        SkipSpaces(format, at);
        const int index = ReadNumber(format, at);
        SkipSpaces(format, at);
        int alignment = 0;
        if (at < format.size() && format[at] == ',')
        {
            ++at;
            SkipSpaces(format, at);
            const bool left = at < format.size() && format[at] == '-';
            at += left ? 1 : 0;
            alignment = ReadNumber(format, at) * (left ? -1 : 1);
            SkipSpaces(format, at);
        }
        std::string_view numberFormat;
        if (at < format.size() && format[at] == ':')
        {
            const std::size_t start = ++at;
            while (at < format.size() && format[at] != '}')
            {
                if (format[at] == '{')
                {
                    Unreadable(format);
                }
                ++at;
            }
            numberFormat = format.substr(start, at - start);
        }
        if (at >= format.size() || format[at] != '}')
        {
            Unreadable(format);
        }
        ++at;
        if (index >= static_cast<int>(arguments.size()))
        {
            throw FormatException("The format text \"" + std::string(format) + "\" names argument " +
                                  std::to_string(index) + " of " + std::to_string(arguments.size()) + ".");
        }
        std::string written = Write(arguments[static_cast<std::size_t>(index)], numberFormat);
        const std::size_t width = static_cast<std::size_t>(alignment < 0 ? -alignment : alignment);
        if (written.size() < width)
        {
            const std::string padding(width - written.size(), ' ');
            written = alignment < 0 ? written + padding : padding + written;
        }
        out += written;
    }
    return out;
}

} // namespace Vantrel::Tools
