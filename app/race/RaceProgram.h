#pragma once

#include "app/race/RaceOptions.h"
#include "data/tables/ModeType.h"

#include <cstdint>
#include <ostream>
#include <string>

namespace Vantrel::Platform
{
class Engine;
namespace Content
{
class ContentSystem;
}
} // namespace Vantrel::Platform

namespace Vantrel::App
{

// The client's main job: a single-player race against three bots on a level, through the game's own
// single-player path, windowless (the local runner driven by the bot rules through the keyboard, the race
// printed) until the match gives its result; or, with a server to connect to (-connect, or a -session name
// looked up in the session directory), the same race as a client of a dedicated server's match, in real
// time.
class RaceProgram
{
public:
    // Exit statuses beside 0 (the race ended with its result).
    static constexpr int Refused = 1;    // a level or content that cannot be raced
    static constexpr int Unfinished = 3; // the race did not reach its result (given up or failed)

    RaceProgram(Platform::Engine& engine, Platform::Content::ContentSystem& content, RaceOptions options,
                std::ostream& out, std::ostream& err);

    int Run();

private:
    // A dedicated server's match is joined: at the -connect address, or, without one, the -session name's
    // server found through the deployment's session directory.
    bool JoinsAMatch() const;
    // The server joined, for messages: "the server at <address>" or "the server of the session '<name>'".
    std::string ServerText() const;
    // Joins the dedicated server's match under the user id of the options (the local account's by default).
    int Join();
    // Game-time frames, paced to real time while the match loads (its waits are bounded in seconds), as
    // fast as they go once the match runs.
    int Play(const std::string& level, std::int32_t seed, Engine::Data::ModeType mode);

    Platform::Engine& _engine;
    Platform::Content::ContentSystem& _content;
    RaceOptions _options;
    std::ostream& _out;
    std::ostream& _err;
};

} // namespace Vantrel::App
