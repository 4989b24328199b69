#pragma once

#include "match/core/modes/GamePhase.h"

#include <string_view>

namespace Vantrel::Engine
{

// The phase's name as logs print it ("Unknown" for a value outside the enumeration).
constexpr std::string_view GamePhaseName(GamePhase phase)
{
    switch (phase)
    {
    case GamePhase::None:
        return "None";
    case GamePhase::Introduction:
        return "Introduction";
    case GamePhase::Loading:
        return "Loading";
    case GamePhase::ReadyCamera:
        return "ReadyCamera";
    case GamePhase::Countdown:
        return "Countdown";
    case GamePhase::Running:
        return "Running";
    case GamePhase::RoundResult:
        return "RoundResult";
    case GamePhase::GameResult:
        return "GameResult";
    case GamePhase::POTG:
        return "POTG";
    }
    return "Unknown";
}

} // namespace Vantrel::Engine
