#pragma once

#include "data/tables/ModeType.h"
#include "match/core/modes/GamePhase.h"
#include "match/core/modes/GamePhaseChangedEvent.h"
#include "platform/toolkit/EventListener.h"

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace Vantrel::App
{

// One line of the result table.
struct RaceResultRow
{
    int Place = 0;
    std::string Name;
    bool Bot = false;
    int Wins = 0;
    int LastRank = 0;
    int Lives = 0;
    // None in a mode that keeps no score (the elimination modes rank by lives).
    std::optional<float> Score;
};

// Follows the match on this process and prints it: each phase as it is entered, once a second of the race
// its time and every runner's checkpoint and rank, and at the game result the result table the match
// computed (its players in the rank order of the match's mode, the given one until the match has its own). A
// match that has not begun its countdown within LoadLimitSeconds, or not reached its result within
// LimitSeconds, of game time from the start is given up.
class RaceMonitor final : public Platform::EventListener<Engine::GamePhaseChangedEvent>
{
public:
    static constexpr float LoadLimitSeconds = 120.0f;
    static constexpr float LimitSeconds = 900.0f;

    RaceMonitor(std::ostream& out, Engine::Data::ModeType mode);
    ~RaceMonitor() override;

    // Once a frame, with the game time since the program started.
    void Update(float now);

    bool IsOver() const { return _result.has_value(); }
    bool IsTimedOut() const { return _timedOut; }
    // The match is past its loading (its countdown or later).
    bool IsRacing() const { return _phase >= Engine::GamePhase::Countdown; }
    Engine::GamePhase Phase() const { return _phase; }
    const std::optional<std::vector<RaceResultRow>>& Result() const { return _result; }
    // What the last second's line said, one runner a line; the result table's text once there is one.
    const std::string& RankText() const { return _rankText; }
    const std::string& ResultText() const { return _resultText; }
    // Game time since the current phase was entered.
    float PhaseSeconds() const { return _now - _phaseStart; }

    void OnEvent(const Engine::GamePhaseChangedEvent& event) override;

private:
    void PrintRunners(float raceTime);
    void TakeResult();

    std::ostream& _out;
    Engine::Data::ModeType _mode;
    Engine::GamePhase _phase = Engine::GamePhase::None;
    float _now = 0.0f;
    float _phaseStart = 0.0f;
    std::string _rankText;
    std::string _resultText;
    std::optional<float> _raceStart;
    int _printedSeconds = -1;
    bool _timedOut = false;
    std::optional<std::vector<RaceResultRow>> _result;
};

} // namespace Vantrel::App
