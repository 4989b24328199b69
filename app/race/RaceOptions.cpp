/*
 * Turns the command-line arguments into one RaceOptions value and lists the same options for the
 * program's usage. Parse walks the arguments once from the left, setting flags, stepping over
 * options of other parts with their values and checking its own values through the helpers. The
 * first refused value sets Error and ends the walk with the other fields perhaps half filled, so
 * Error has to be looked at first.
 */
#include "app/race/RaceOptions.h"

#include "platform/engine/ConsoleText.h"

#include <charconv>
#include <limits>

namespace Vantrel::App
{

namespace
{

constexpr std::size_t MaxUidBytes = 64;

bool IsLevelFile(const std::string& value)
{
    // The ending counts only with something before it: "loop.km" is a file, while ".km" alone has
    // size 3 and is taken as an official name.
    return value.find('/') != std::string::npos ||
           (value.size() > 3 && value.compare(value.size() - 3, 3, ".km") == 0);
}

std::optional<std::int32_t> ParseSeed(const std::string& text)
{
    // Read as 64 bits so that "2147483648" still parses and is then refused by the range test
    // instead of wrapping in the cast.
    std::int64_t value = 0;
    const char* end = text.data() + text.size();
    // from_chars stops at the first character that is no digit, so at has to reach end: "12abc"
    // would otherwise pass as 12. It takes a leading minus, but no plus sign or space.
    const auto [at, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || at != end ||
        value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max())
    {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(value);
}

// A user id travels in the session's records and the server's logs: printable, without separators.
bool IsUserId(const std::string& value)
{
    if (value.empty() || value.size() > MaxUidBytes)
    {
        return false;
    }
    for (const unsigned char c : value)
    {
        // The lower bound takes out the space and the control characters, the upper one DEL and,
        // as c is unsigned, the bytes of non-ASCII characters.
        if (c <= 0x20 || c >= 0x7F || c == ',' || c == ':')
        {
            return false;
        }
    }
    return true;
}

} // namespace

std::vector<RaceOptions::Described> RaceOptions::Options()
{
    // Parse has to agree with this list: a new option needs a branch there and, if it takes a
    // value, a place in the valued test.
    return {
        {"--level", true,
         "the official level to race (default first-steps), or a level file (a path with a '/' or ending "
         "in .km), checked before the race"},
        {"--seed", true,
         "the match's seed, a whole number: the same seed gives the same race (default: drawn "
         "and printed)"},
        {"--report-objects", false, "print every level object's state at each round's countdown"},
        {"-connect", true,
         "host:port: join the dedicated server's match there as a client (windowless or in a window); "
         "-session names its session when it has a name"},
        {"-uid", true,
         "the user id the joined match expects (default: the local account's, \"local-player\")"},
        {"--windowless", false,
         "no window and no sound: the local runner is driven by the bot logic and the race is printed (the "
         "default without a display)"},
    };
}

RaceOptions RaceOptions::Parse(const std::vector<std::string>& arguments)
{
    RaceOptions options;
    for (std::size_t i = 0; i < arguments.size(); ++i)
    {
        const std::string& argument = arguments[i];
        if (argument == "--windowless")
        {
            options.Windowless = true;
            continue;
        }
        if (argument == "--report-objects")
        {
            options.ReportObjects = true;
            continue;
        }
        const bool valued =
            argument == "--level" || argument == "--seed" || argument == "-connect" || argument == "-uid";
        if (i + 1 >= arguments.size())
        {
            // In last place an option has no value: it is absent (the command-line check warns).
            break;
        }
        if (!valued)
        {
            // Another option's value is not read as a race option.
            if (argument.starts_with("-"))
            {
                ++i;
            }
            continue;
        }
        // The next argument is the value whatever it starts with, so "--seed -5" gives the seed
        // -5.
        const std::string& value = arguments[++i];
        if (value.empty())
        {
            options.Error = argument + " needs a value";
            return options;
        }
        if (argument == "-connect")
        {
            options.Connect = Platform::Net::NetAddress::Parse(value);
            if (!options.Connect || options.Connect->Host.empty() || options.Connect->Port == 0)
            {
                options.Error = "-connect needs a server address as host:port, not '" +
                                Platform::ConsoleText::EscapeControls(value) + "'";
                return options;
            }
        }
        else if (argument == "-uid")
        {
            if (!IsUserId(value))
            {
                options.Error = "-uid needs a user id of at most " + std::to_string(MaxUidBytes) +
                                " printable bytes without spaces or commas, not '" +
                                Platform::ConsoleText::EscapeControls(value) + "'";
                return options;
            }
            options.Uid = value;
        }
        else if (argument == "--seed")
        {
            options.Seed = ParseSeed(value);
            if (!options.Seed)
            {
                options.Error = "--seed needs a whole number between -2147483648 and 2147483647, not '" +
                                Platform::ConsoleText::EscapeControls(value) + "'";
                return options;
            }
        }
        else if (IsLevelFile(value))
        {
            options.LevelFile = value;
            // "tracks/loop.km" gives "loop", the name under which RaceProgram installs the file
            // and reads it back.
            options.Level = std::filesystem::path(value).stem().string();
        }
        else
        {
            // The last --level wins: a file from an earlier one has to go, as RaceProgram looks at
            // LevelFile before the name.
            options.LevelFile.reset();
            options.Level = value;
        }
    }
    return options;
}

} // namespace Vantrel::App
