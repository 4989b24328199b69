#include "app/race/RaceOptions.h"

#include "platform/engine/ConsoleText.h"

#include <charconv>
#include <limits>

namespace Vantrel::App
{

namespace
{

bool IsLevelFile(const std::string& value)
{
    return value.find('/') != std::string::npos ||
           (value.size() > 3 && value.compare(value.size() - 3, 3, ".km") == 0);
}

std::optional<std::int32_t> ParseSeed(const std::string& text)
{
    std::int64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [at, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || at != end ||
        value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max())
    {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(value);
}

} // namespace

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
        if (argument != "--level" && argument != "--seed")
        {
            options.Others.push_back(argument);
            continue;
        }
        if (i + 1 >= arguments.size() || arguments[i + 1].empty())
        {
            options.Error = argument + " needs a value";
            return options;
        }
        const std::string& value = arguments[++i];
        if (argument == "--seed")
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
            options.Level = std::filesystem::path(value).stem().string();
        }
        else
        {
            options.LevelFile.reset();
            options.Level = value;
        }
    }
    return options;
}

std::string RaceOptions::Usage()
{
    return "Race options:\n"
           "  --level <name|file>   the official level to race (default first-steps), or a level file\n"
           "                        (a path with a '/' or ending in .km), checked before the race\n"
           "  --seed <integer>      the match's seed: the same seed gives the same race (default: drawn\n"
           "                        and printed)\n"
           "  --windowless          no window and no sound: the local runner is driven by the bot logic\n"
           "                        and the race is printed (the default without a display)\n";
}

} // namespace Vantrel::App
