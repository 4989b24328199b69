/*
 * Decides who may play, first as a connection asks to join and again each frame from the player's
 * record. An admitted request leaves its user id in _admitting, the join callback files it under
 * the new player in _holders, and both the duplicate test and the record check read it from there.
 * Check has to be called regularly, since it also registers the guard with the runner: without it
 * no callback arrives.
 */
#include "app/server/ExpectedPlayersGuard.h"

#include "match/core/session/players/PlayerManager.h"
#include "platform/engine/ConsoleText.h"
#include "platform/net/NetworkConnectRequest.h"
#include "platform/net/NetworkRunner.h"
#include "session/launcher/SessionLauncher.h"
#include "session/players/Player.h"

#include <algorithm>

namespace Vantrel::App
{

namespace
{

std::string Shown(const std::string& text)
{
    return Platform::ConsoleText::EscapeControls(text);
}

} // namespace

ExpectedPlayersGuard::ExpectedPlayersGuard(std::vector<std::string> expected, std::ostream& err)
    : _expected(expected.begin(), expected.end()), _err(err)
{
}

ExpectedPlayersGuard::~ExpectedPlayersGuard()
{
    // The runner must not keep calling a guard that is gone; a reference that yields no runner
    // needs no removal.
    if (Platform::Net::NetworkRunner* runner = _runner.Get())
    {
        runner->RemoveCallbacks(*this);
    }
}

// With "a" and "b" expected and "a" playing, "c" is not expected, "a" is already playing and "b"
// gets no reason, so it is let in.
std::optional<std::string> ExpectedPlayersGuard::RefusalOf(const std::string& uid) const
{
    if (uid.empty())
    {
        return "the join names no user id";
    }
    if (!_expected.contains(uid))
    {
        return "the user id '" + Shown(uid) + "' is not one this server expects";
    }
    const bool held = std::any_of(_holders.begin(), _holders.end(),
                                  [&uid](const auto& holder) { return holder.second == uid; });
    if (held)
    {
        return "the user id '" + Shown(uid) + "' is already playing";
    }
    return std::nullopt;
}

void ExpectedPlayersGuard::OnConnectRequest(Platform::Net::NetworkRunner&,
                                            Platform::Net::NetworkConnectRequest& request,
                                            std::span<const std::uint8_t> token)
{
    const std::string uid(token.begin(), token.end());
    if (const std::optional<std::string> why = RefusalOf(uid))
    {
        _err << "A join was refused: " << *why << "\n" << std::flush;
        request.Refuse(*why);
        _admitting.reset();
        return;
    }
    // One id is held at a time: a refusal clears it and another admission overwrites it, so a join
    // has to follow its own request.
    _admitting = uid;
}

void ExpectedPlayersGuard::OnPlayerJoined(Platform::Net::NetworkRunner&, Platform::Net::PlayerRef player)
{
    if (_admitting)
    {
        _holders[player] = *_admitting;
        _admitting.reset();
    }
}

void ExpectedPlayersGuard::OnPlayerLeft(Platform::Net::NetworkRunner&, Platform::Net::PlayerRef player)
{
    // Frees the user id, so the same user can join again.
    _holders.erase(player);
    _refused.erase(player);
}

void ExpectedPlayersGuard::Expect(const std::vector<std::string>& expected)
{
    _expected = std::set<std::string>(expected.begin(), expected.end());
}

void ExpectedPlayersGuard::Check()
{
    Engine::SessionLauncher* session = Engine::SessionLauncher::Instance();
    Platform::Net::NetworkRunner* runner = session != nullptr ? session->Runner() : nullptr;
    if (runner == nullptr)
    {
        return;
    }
    // Listening from the first frame the runner exists, before its session may take a connection.
    if (_runner.Get() != runner)
    {
        if (Platform::Net::NetworkRunner* previous = _runner.Get())
        {
            previous->RemoveCallbacks(*this);
        }
        runner->AddCallbacks(*this);
        _runner = Platform::Ref<Platform::Net::NetworkRunner>(runner);
    }
    // The callbacks are registered above even for a runner that is not running yet; records are
    // checked on a running server only.
    if (!runner->IsRunning() || !runner->IsServer())
    {
        return;
    }
    for (Engine::IPlayer* each : Engine::PlayerManager::TotalPlayers())
    {
        const auto* player = dynamic_cast<const Engine::Player*>(each);
        if (player == nullptr || player->IsBot())
        {
            continue;
        }
        const std::string uid = player->Uid();
        const Platform::Net::PlayerRef ref = player->PlayerRef();
        // An empty id is looked at again next frame; a player already refused is skipped, so it is
        // disconnected and reported once.
        if (uid.empty() || _refused.contains(ref))
        {
            continue;
        }
        const auto holder = _holders.find(ref);
        if (!_expected.contains(uid))
        {
            Refuse(*runner, ref,
                   "its record names the user id '" + Shown(uid) + "', which this server does not expect");
        }
        else if (holder != _holders.end() && holder->second != uid)
        {
            // Both ids may be expected: a player that joined as "a" and now shows "b" is still
            // turned away.
            Refuse(*runner, ref,
                   "its record names the user id '" + Shown(uid) + "', not the '" + Shown(holder->second) +
                       "' it joined with");
        }
    }
}

void ExpectedPlayersGuard::Refuse(Platform::Net::NetworkRunner& runner, Platform::Net::PlayerRef player,
                                  const std::string& why)
{
    // Marked before the disconnect: if the leaving is reported during that call, OnPlayerLeft
    // still finds the mark and erases it.
    _refused.insert(player);
    _err << "A player was turned away: " << why << "\n" << std::flush;
    runner.Disconnect(player);
}

} // namespace Vantrel::App
