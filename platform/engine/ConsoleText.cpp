/*
 * Turns colour markup in log lines into terminal sequences and makes control characters visible.
 * Render walks the line once and keeps a stack of the colours in force, so that closing a nested
 * colour brings back the one around it. SequenceOf decides whether a tag's value is a colour, and
 * whatever is not accepted as markup goes through AppendEscaped one character at a time.
 */
#include "platform/engine/ConsoleText.h"

#include "platform/engine/math/Color.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <unistd.h>
#include <vector>

namespace Vantrel::Platform
{
namespace
{

constexpr std::string_view kOpen = "<color=";
constexpr std::string_view kClose = "</color>";
constexpr std::string_view kReset = "\x1b[0m";

struct NamedSequence
{
    std::string_view name;
    std::string_view sequence; // empty: no colour of its own
};

constexpr std::array<NamedSequence, 11> kNamed = {{
    {"white", "\x1b[97m"},
    {"yellow", "\x1b[93m"},
    {"black", "\x1b[30m"},
    {"blue", "\x1b[94m"},
    {"clear", ""},
    {"cyan", "\x1b[96m"},
    {"gray", "\x1b[90m"},
    {"grey", "\x1b[90m"},
    {"green", "\x1b[92m"},
    {"magenta", "\x1b[95m"},
    {"red", "\x1b[91m"},
}};

// The terminal sequence of a colour value, or nothing when it is not one.
bool SequenceOf(std::string_view value, std::string& sequence)
{
    for (const NamedSequence& named : kNamed)
    {
        if (named.name == value)
        {
            sequence = named.sequence;
            return true;
        }
    }
    Color colour;
    if (!Color::TryParseHtmlString(value, colour))
    {
        return false;
    }
    // Channels are scaled to 0-255 and rounded to the nearest integer: 0.5 gives 127.5, which is
    // written as 128.
    const auto channel = [](float c) { return std::to_string(static_cast<int>(std::lround(c * 255.0f))); };
    sequence = "\x1b[38;2;" + channel(colour.r) + ";" + channel(colour.g) + ";" + channel(colour.b) + "m";
    return true;
}

// keepTab: the tab is the field separator of a whole log line; a value's own tab is escaped.
void AppendEscaped(std::string& out, char c, bool keepTab)
{
    // Where char is signed, bytes from 0x80 up are negative and would count as below 0x20. The
    // unsigned cast keeps UTF-8 text unescaped.
    const auto byte = static_cast<unsigned char>(c);
    if ((byte < 0x20 && !(keepTab && c == '\t')) || byte == 0x7f)
    {
        char buffer[8];
        std::snprintf(buffer, sizeof(buffer), "\\x%02X", byte);
        out += buffer;
        return;
    }
    out.push_back(c);
}

} // namespace

std::string ConsoleText::EscapeControls(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (const char c : text)
    {
        AppendEscaped(out, c, false);
    }
    return out;
}

std::string ConsoleText::Render(std::string_view line, bool terminal)
{
    std::string out;
    out.reserve(line.size() + 16);
    std::vector<std::string> open; // the sequences of the colours in force, innermost last
    std::size_t i = 0;
    while (i < line.size())
    {
        if (line.compare(i, kOpen.size(), kOpen) == 0)
        {
            const std::size_t end = line.find('>', i + kOpen.size());
            std::string sequence;
            // A tag with no closing bracket or an unknown colour falls through, so its "<" and the
            // rest are printed as ordinary text.
            if (end != std::string_view::npos &&
                SequenceOf(line.substr(i + kOpen.size(), end - i - kOpen.size()), sequence))
            {
                open.push_back(sequence);
                if (terminal)
                {
                    // The reset comes first so that "clear", whose sequence is empty, really drops
                    // the surrounding colour.
                    out.append(kReset).append(sequence);
                }
                i = end + 1;
                continue;
            }
        }
        else if (line.compare(i, kClose.size(), kClose) == 0 && !open.empty())
        {
            open.pop_back();
            if (terminal)
            {
                // A terminal has no way to undo just one colour, so everything is reset and the
                // enclosing one sent again. In "<color=red>a<color=blue>b</color>c", the close
                // resets, then repeats red for "c".
                out.append(kReset);
                if (!open.empty())
                {
                    out.append(open.back());
                }
            }
            i += kClose.size();
            continue;
        }
        AppendEscaped(out, line[i], true);
        ++i;
    }
    // A colour left open by the line must not run on into later output.
    if (terminal && !open.empty())
    {
        out.append(kReset);
    }
    return out;
}

bool ConsoleText::StderrIsTerminal()
{
    static const bool terminal = ::isatty(STDERR_FILENO) == 1;
    return terminal;
}

} // namespace Vantrel::Platform
