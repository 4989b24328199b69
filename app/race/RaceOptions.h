#pragma once

#include "platform/net/NetAddress.h"
#include <cstdint>
#include <filesystem>

#include <optional>
#include <string>
#include <vector>

namespace Vantrel::App
{

// The client's race options, read from its command line once the program's command-line check has passed it:
// "--level <name or file>", "--seed <integer>", "--windowless" and "--report-objects", and the network race's
// "-connect <address:port>" (a dedicated server's match joined as a client) and "-uid <user id>" (the
// user id it is joined with). The other options (and their values) are left to the program. As for every
// option, one in last place has no value and is absent; an empty or malformed value is refused.
struct RaceOptions
{
    static constexpr const char* DefaultLevel = "first-steps";

    // An official level's name, or a level file of the user's (a path holding a '/' or ending in ".km").
    std::string Level = DefaultLevel;
    std::optional<std::filesystem::path> LevelFile;
    // The match's seed; none: one is drawn and printed, so that the race can be run again.
    std::optional<std::int32_t> Seed;
    bool Windowless = false;
    // Print every level object's state at each round's countdown (LevelObjectReport).
    bool ReportObjects = false;
    // The dedicated server to join; none: a single-player race.
    std::optional<Platform::Net::NetAddress> Connect;
    // The user id a joined match knows the player by; none: the local account's.
    std::optional<std::string> Uid;
    // Why the race options are refused (empty: they are not).
    std::string Error;

    // A race option as the program's command-line check and usage know it.
    struct Described
    {
        std::string Name;
        bool TakesValue = true;
        std::string Help;
    };

    static RaceOptions Parse(const std::vector<std::string>& arguments);
    static std::vector<Described> Options();
};

} // namespace Vantrel::App
