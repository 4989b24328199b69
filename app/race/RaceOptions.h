#pragma once

#include "platform/net/NetAddress.h"
#include <cstdint>
#include <filesystem>

#include <optional>
#include <string>
#include <vector>

namespace Vantrel::App
{

// The client's race options, taken from its command line before the program's own options are checked:
// "--level <name or file>", "--seed <integer>", "--windowless" and "--report-objects", and the network race's
// "-connect <address:port>" (a dedicated server's match joined as a client) and "-uid <user id>" (the
// user id it is joined with). Everything else is left for the program's command-line check.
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
    // The arguments that are not race options, in their order.
    std::vector<std::string> Others;
    // Why the race options are refused (empty: they are not).
    std::string Error;

    static RaceOptions Parse(const std::vector<std::string>& arguments);
    // The race options' lines of the usage text.
    static std::string Usage();
};

} // namespace Vantrel::App
