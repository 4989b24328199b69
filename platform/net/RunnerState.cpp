/*
 * Carries out the session state's changes that need more than an assignment, keeping the player
 * list sorted and free of duplicates and the tick length in step with the tick rate.
 */
#include "platform/net/RunnerState.h"

#include <algorithm>
#include <cmath>

namespace Vantrel::Platform::Net
{

void RunnerState::Configure(StartGameArgs args)
{
    _args = std::move(args);
    _mode = _args.Mode;
    SetTickRate(_args.TickRate);
}

void RunnerState::SetTickRate(int tickRate)
{
    _tickRate = tickRate;
    // A rate of 50 gives 0.02 seconds; the rate must be above zero.
    _deltaTime = 1.0f / static_cast<float>(_tickRate);
}

void RunnerState::CloseTransport()
{
    if (_transport)
    {
        _transport->Close();
        _transport.reset();
    }
}

std::uint32_t RunnerState::NowMs() const
{
    // The added 1 makes a clock at 0.0 seconds read 1, and 1.5 seconds read 1501.
    return 1u + static_cast<std::uint32_t>(std::llround(_localTime * 1000.0));
}

bool RunnerState::HasPlayer(PlayerRef player) const
{
    return std::find(_players.begin(), _players.end(), player) != _players.end();
}

void RunnerState::AddPlayer(PlayerRef player)
{
    if (!HasPlayer(player))
    {
        _players.insert(std::upper_bound(_players.begin(), _players.end(), player), player);
    }
}

void RunnerState::ErasePlayer(PlayerRef player)
{
    std::erase(_players, player);
}

// Only picks a reference: until AddPlayer is called, the next call returns the same one. With
// players 1 and 3 and 2 reserved, it returns 4.
PlayerRef RunnerState::AllocatePlayer() const
{
    for (std::int32_t raw = 1;; ++raw)
    {
        const PlayerRef candidate = PlayerRef::FromRaw(raw);
        if (!HasPlayer(candidate) && !IsReserved(candidate))
        {
            return candidate;
        }
    }
}

const NetworkInput* RunnerState::TickInputOf(PlayerRef player) const
{
    // The input map may still be filled between ticks, so the flag decides whether it counts.
    if (!_simulating)
    {
        return nullptr;
    }
    const auto it = _tickInputs.find(player);
    return it != _tickInputs.end() ? &it->second : nullptr;
}

// The transport, the lifecycle flags and the statistics also stay as they are.
void RunnerState::Reset()
{
    _tick = Net::Tick();
    _localPlayer = PlayerRef::None();
    _hostPlayer = PlayerRef::None();
    _players.clear();
    _reserved.clear();
    _registry.Clear();
    _tickInputs.clear();
    _resimulating = false;
}

} // namespace Vantrel::Platform::Net
