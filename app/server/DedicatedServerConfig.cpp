/*
 * Turns the process's command line into one checked config object. Resolve starts from the field
 * defaults and lets each option it finds replace its field; a malformed number, stage, port,
 * address or player list raises std::invalid_argument, so no partly read config is returned. In
 * headless mode CheckServingMode then decides from the filled fields whether the server runs on
 * its own player list or for an orchestrator, which is why it comes after all the options.
 */
#include "app/server/DedicatedServerConfig.h"

#include "framework/tools/CommandLineUtils.h"
#include "platform/engine/ConsoleText.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <sstream>
#include <stdexcept>

namespace Vantrel::App
{

using Core::CommandLineUtils;

namespace
{

std::string Lower(std::string text)
{
    // std::tolower is undefined for negative values other than EOF, which a plain char can hold
    // for bytes above 0x7F; hence the unsigned char parameter.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

constexpr std::size_t MaxUidBytes = 64;

std::string Shown(const std::string& text)
{
    return Platform::ConsoleText::EscapeControls(text);
}

// A user id travels in the session's records, hellos and logs: printable, without separators (as a client's
// -uid).
bool IsUserId(const std::string& value)
{
    // The two bounds drop control characters, the space, DEL and every non-ASCII byte, so the
    // limit of 64 counts characters as well as bytes. "anna-1" passes; "anna:1" does not.
    return !value.empty() && value.size() <= MaxUidBytes &&
           std::none_of(value.begin(), value.end(),
                        [](unsigned char c) { return c <= 0x20 || c >= 0x7F || c == ',' || c == ':'; });
}

void ReadText(const char* option, std::string& value)
{
    // Read into a local first, so that an absent option leaves the caller's default untouched.
    std::string given;
    if (CommandLineUtils::TryGetArg(given, {option}))
    {
        value = given;
    }
}

void ReadBool(const char* option, bool& value)
{
    std::string given;
    if (CommandLineUtils::TryGetArg(given, {option}))
    {
        // Only "true", in upper or lower case, turns the option on; any other given value, such as
        // "1" or "yes", sets it to false.
        value = Lower(given) == "true";
    }
}

void ReadFloat(const char* option, float& value)
{
    std::string given;
    if (!CommandLineUtils::TryGetArg(given, {option}))
    {
        return;
    }
    float parsed = 0.0f;
    const char* end = given.data() + given.size();
    const auto [at, error] = std::from_chars(given.data(), end, parsed);
    // std::from_chars stops at the first character it cannot use, so the whole text counts as a
    // number only when `at` reaches the end: "1500.5" is taken, "1500,5" is refused. It also
    // accepts "inf" and "nan", which the isfinite test turns away.
    if (given.empty() || error != std::errc() || at != end || !std::isfinite(parsed))
    {
        throw std::invalid_argument(std::string(option) + " takes a decimal number, not \"" + given + "\"");
    }
    value = parsed;
}

// Gives a value only when the whole text is one decimal integer that fits 64 bits: "-42" gives
// -42, while "42s", "+42", an empty text or a number too large gives none.
std::optional<std::int64_t> Integer(const std::string& text)
{
    std::int64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [at, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || at != end)
    {
        return std::nullopt;
    }
    return value;
}

Engine::Stage ParseStage(const std::string& given)
{
    const std::string name = Lower(given);
    if (name == "prod")
    {
        return Engine::Stage::Prod;
    }
    if (name == "unknown")
    {
        return Engine::Stage::Unknown;
    }
    // A stage may also be given as its enum number. The number is compared with both known stages
    // before the cast, since the cast itself would let other values through.
    const std::optional<std::int64_t> number = Integer(given);
    if (number && (*number == static_cast<std::int64_t>(Engine::Stage::Prod) ||
                   *number == static_cast<std::int64_t>(Engine::Stage::Unknown)))
    {
        return static_cast<Engine::Stage>(*number);
    }
    throw std::invalid_argument("-stage names no stage: \"" + given + "\"");
}

} // namespace

DedicatedServerConfig DedicatedServerConfig::Resolve()
{
    DedicatedServerConfig config;
    ReadBool("-verbose", config.Verbose);
    ReadText("-session", config.Session);
    std::string stage;
    if (CommandLineUtils::TryGetArg(stage, {"-stage"}))
    {
        config.DeploymentStage = ParseStage(stage);
    }
    ReadText("-region", config.ServerRegion);
    ReadText("-mapCreatorId", config.LevelCreatorId);
    ReadText("-mapName", config.LevelName);
    ReadText("-orchestrator-address", config.OrchestratorAddress);
    ReadText("-orchestrator-cert", config.OrchestratorCert);
    ReadText("-server-id", config.Server);
    ReadText("-host-id", config.Host);
    ReadText("-server-type", config.Type);
    ReadBool("-enable-bots", config.Bots);
    ReadBool("-report-objects", config.ReportObjects);
    ReadBool("-difficulty-as-nickname", config.BotDifficultyAsNickname);
    ReadFloat("-easy-bot-until-mmr", config.EasyBotUntilMmr);
    ReadFloat("-normal-bot-until-mmr", config.NormalBotUntilMmr);
    for (const auto& argument : CommandLineUtils::GetArgumentList("-P"))
    {
        const std::string& name = argument.first;
        const auto& value = argument.second;
        // A linear search over the properties read so far; the vector keeps them in the order they
        // are added, and a second value for a name is refused rather than replacing the first.
        const bool repeated = std::any_of(config.SessionProperties.begin(), config.SessionProperties.end(),
                                          [&name](const auto& property) { return property.first == name; });
        if (repeated)
        {
            throw std::invalid_argument("the session property \"" + name + "\" is given twice");
        }
        const std::optional<std::int64_t> number = Integer(value);
        // Integer parses 64 bits but a property holds 32, so the range decides the type:
        // "2147483647" is stored as an integer, while "2147483648" stays a text, as "12a" does.
        if (number && *number >= std::numeric_limits<std::int32_t>::min() &&
            *number <= std::numeric_limits<std::int32_t>::max())
        {
            config.SessionProperties.emplace_back(name, static_cast<std::int32_t>(*number));
        }
        else
        {
            config.SessionProperties.emplace_back(name, value);
        }
    }
    std::string port;
    if (CommandLineUtils::TryGetArg(port, {"-port"}))
    {
        const std::optional<std::int64_t> number = Integer(port);
        // The range is tested on the 64-bit value before it is narrowed; cast first, 65536 would
        // wrap to 0 and 65537 to 1.
        if (!number || *number < 1 || *number > 65535)
        {
            throw std::invalid_argument("-port takes a port number from 1 to 65535, not \"" + port + "\"");
        }
        config.Port = static_cast<std::uint16_t>(*number);
    }
    std::string listen;
    if (CommandLineUtils::TryGetArg(listen, {"-listen-address"}))
    {
        // A colon is refused wherever it stands, which rules out "host:80" and IPv6 literals
        // alike. Whether the host can be bound is not checked here.
        if (listen.empty() || listen.find_first_of(": \t") != std::string::npos)
        {
            throw std::invalid_argument("-listen-address takes a host address without a port, not \"" +
                                        Shown(listen) + "\"");
        }
        config.ListenAddress = listen;
    }
    std::string players;
    if (CommandLineUtils::TryGetArg(players, {"-players"}))
    {
        // std::getline yields no empty last item after a closing comma, so "a,b," would read as
        // just a and b; the trailing comma has to be caught here. An empty item further in, as in
        // "a,,b", is caught in the loop.
        if (players.empty() || players.back() == ',')
        {
            throw std::invalid_argument("-players takes user ids separated by commas, not \"" +
                                        Shown(players) + "\"");
        }
        std::istringstream list(players);
        for (std::string uid; std::getline(list, uid, ',');)
        {
            if (uid.empty())
            {
                throw std::invalid_argument("-players takes user ids separated by commas, not \"" +
                                            Shown(players) + "\"");
            }
            if (!IsUserId(uid))
            {
                throw std::invalid_argument(
                    "-players takes user ids of at most " + std::to_string(MaxUidBytes) +
                    " printable bytes without spaces, commas or colons, not \"" + Shown(uid) + "\"");
            }
            config.ExpectedPlayers.push_back(uid);
        }
    }
    // Outside headless mode the serving rules are not applied, so a command line with neither
    // -players nor -server-id still gives a config.
    if (CommandLineUtils::IsHeadlessMode())
    {
        config.CheckServingMode();
    }
    return config;
}

// Works on the fields alone and may change one of them: an orchestrated server's Session. The
// standalone branch returns before that, so its session name stays as given, even when empty.
void DedicatedServerConfig::CheckServingMode()
{
    if (IsStandalone())
    {
        if (!OrchestratorAddress.empty())
        {
            throw std::invalid_argument(
                "-orchestrator-address has no place beside -players: a server given its "
                "players serves them without an orchestrator");
        }
        return;
    }
    if (Server.empty())
    {
        throw std::invalid_argument("-server-id is needed: without -players the server stands by for the "
                                    "orchestrator, which knows it by its id");
    }
    // An absent or equal -session passes. The comparison has to come before the assignment below,
    // which would erase the difference.
    if (!Session.empty() && Session != Server)
    {
        throw std::invalid_argument("-session \"" + Session + "\" differs from -server-id \"" + Server +
                                    "\": an orchestrated server's session is named by its id");
    }
    Session = Server;
}

std::string DedicatedServerConfig::ToString() const
{
    std::string properties;
    for (const auto& [name, value] : SessionProperties)
    {
        // Each property brings its own trailing separator, the last one too: mode=2 and name=x
        // print as "mode=2, name=x, ]", and with no properties the bracket follows the equals
        // sign.
        properties +=
            name + "=" +
            (std::holds_alternative<std::int32_t>(value) ? std::to_string(std::get<std::int32_t>(value))
                                                         : std::get<std::string>(value)) +
            ", ";
    }
    return "[DedicatedServerConfig]: SessionName=" + Session + ", Region=" + ServerRegion +
           ", SessionProperties=" + properties + "]";
}

} // namespace Vantrel::App
