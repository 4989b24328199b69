/*
 * Declares how other code reads the match's phase and round, requests a phase change plainly,
 * after a delay in seconds or with a tick timer, and steps or resets the rounds.
 */
#pragma once

#include <cstdint>

namespace Vantrel::Platform::Net
{
class TickTimer;
}
namespace Vantrel::Engine
{
// The fixed underlying type lets the enum be passed by value here without its enumerators.
enum class GamePhase : std::int32_t;
}

namespace Vantrel::Core
{

// The match's phase state machine as the rest of the game sees it.
class IGamePhaseManager
{
public:
    virtual ~IGamePhaseManager() = default;
    virtual Engine::GamePhase CurrentPhase() const = 0;
    virtual int CurrentRound() const = 0;
    virtual void SetCurrentRound(int round) = 0;
    virtual void ChangeState(Engine::GamePhase phase) = 0;
    virtual void ChangeState(Engine::GamePhase phase, float delayInSeconds) = 0;
    virtual void ChangeState(Engine::GamePhase phase, const Platform::Net::TickTimer& phaseTimer) = 0;
    virtual void NextRound() = 0;
    virtual void ResetRounds() = 0;
    virtual bool IsFirstRound() const = 0;
    virtual bool IsLastRound() const = 0;
};

} // namespace Vantrel::Core
