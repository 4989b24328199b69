/*
 * Follows one match from the phase events and a clock, writing its progress and its final table to
 * a stream. Update supplies the time that OnEvent stamps on phases, so it has to be called
 * regularly with the same running clock. The first Running phase starts the race time, after which
 * Update prints the runners as whole seconds pass. The monitor ends in a result, taken at the
 * GameResult phase, or in a timeout when one of two limits passes; after either, Update only
 * records the time.
 */
#include "app/race/RaceMonitor.h"

#include "data/tables/EnumTraits.h"
#include "match/core/hero/IAgent.h"
#include "match/core/modes/IGameModeManager.h"
#include "match/core/session/players/IPlayer.h"
#include "match/core/session/players/PlayerManager.h"
#include "match/core/skills/AgentManager.h"
#include "platform/engine/Transform.h"
#include "platform/toolkit/EventBus.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace Vantrel::App
{

namespace
{

const char* PhaseName(Engine::GamePhase phase)
{
    switch (phase)
    {
    case Engine::GamePhase::None:
        return "None";
    case Engine::GamePhase::Introduction:
        return "Introduction";
    case Engine::GamePhase::Loading:
        return "Loading";
    case Engine::GamePhase::ReadyCamera:
        return "ReadyCamera";
    case Engine::GamePhase::Countdown:
        return "Countdown";
    case Engine::GamePhase::Running:
        return "Running";
    case Engine::GamePhase::RoundResult:
        return "RoundResult";
    case Engine::GamePhase::GameResult:
        return "GameResult";
    case Engine::GamePhase::POTG:
        return "POTG";
    }
    // Reached only by a value outside the listed phases; with no default case, compilers can warn
    // when a new phase lacks a name.
    return "None";
}

std::string NameOf(const Engine::IPlayer* player)
{
    std::string name = player != nullptr ? player->PlayerName() : std::string();
    // A player without a name is shown by id, as "runner 3", and a null player as "runner -1".
    return name.empty() ? "runner " + std::to_string(player != nullptr ? player->PlayerRef().PlayerId() : -1)
                        : name;
}

// The time attack keeps the winner's time, the crown chase its points; the other modes rank by lives.
bool KeepsScore(Engine::Data::ModeType mode)
{
    return mode == Engine::Data::ModeType::TimeAttack || mode == Engine::Data::ModeType::CrownChaser;
}

} // namespace

RaceMonitor::RaceMonitor(std::ostream& out, Engine::Data::ModeType mode) : _out(out), _mode(mode)
{
    Platform::EventBus::Register<Engine::GamePhaseChangedEvent>(*this);
}

RaceMonitor::~RaceMonitor()
{
    Platform::EventBus::Unregister<Engine::GamePhaseChangedEvent>(*this);
}

void RaceMonitor::OnEvent(const Engine::GamePhaseChangedEvent& event)
{
    // Once the result is taken, later phases are neither printed nor recorded, so the table stays
    // the last word.
    if (_result)
    {
        return;
    }
    _phase = event.Phase;
    _phaseStart = _now;
    _out << "phase " << PhaseName(event.Phase) << "\n" << std::flush;
    // Set once only: the Running phases of later rounds do not restart the race time.
    if (event.Phase == Engine::GamePhase::Running && !_raceStart)
    {
        _raceStart = _now;
    }
    if (event.Phase == Engine::GamePhase::GameResult)
    {
        TakeResult();
    }
}

void RaceMonitor::Update(float now)
{
    _now = now;
    if (_result || _timedOut)
    {
        return;
    }
    if (_raceStart)
    {
        const float raceTime = now - *_raceStart;
        const int seconds = static_cast<int>(std::floor(raceTime));
        // Prints at most once per call. If 4 was printed last and the next frame comes at 7.1, one
        // line is written for 7 and none for 5 and 6.
        if (seconds > _printedSeconds)
        {
            _printedSeconds = seconds;
            PrintRunners(raceTime);
        }
    }
    // The shorter wait for the countdown is checked first, and its return keeps a second message
    // from following in the same call.
    if (!IsRacing() && now > LoadLimitSeconds)
    {
        _timedOut = true;
        _out << "The match did not begin its countdown within " << static_cast<int>(LoadLimitSeconds)
             << " seconds (phase " << PhaseName(_phase) << "): given up\n"
             << std::flush;
        return;
    }
    if (now > LimitSeconds)
    {
        _timedOut = true;
        _out << "The race did not reach its result within " << static_cast<int>(LimitSeconds)
             << " seconds (phase " << PhaseName(_phase) << "): given up\n"
             << std::flush;
    }
}

void RaceMonitor::PrintRunners(float raceTime)
{
    std::vector<Engine::IAgent*> agents = Engine::AgentManager::AllAgents();
    // Sorted by player id, so that each runner keeps its place in the line while ranks change.
    std::sort(agents.begin(), agents.end(),
              [](const Engine::IAgent* a, const Engine::IAgent* b)
              { return a->PlayerRef().PlayerId() < b->PlayerRef().PlayerId(); });
    char time[32];
    std::snprintf(time, sizeof time, "%6.1fs", static_cast<double>(raceTime));
    _out << time;
    _rankText.clear();
    for (const Engine::IAgent* agent : agents)
    {
        if (agent == nullptr || !agent->IsValid())
        {
            continue;
        }
        const Engine::IPlayer* player = Engine::PlayerManager::Get(agent->PlayerRef());
        char at[48];
        const Platform::Vector3 position = agent->AgentTransform().Position();
        std::snprintf(at, sizeof at, " x %.1f y %.1f", static_cast<double>(position.x),
                      static_cast<double>(position.y));
        _out << " | " << NameOf(player) << " cp " << agent->TotalCheckPointIndex() << " rank "
             << agent->Rank() << at << (agent->IsDead() ? " dead" : "");
        // The rank text follows the same id order; the rank is only the number in front of each
        // name.
        _rankText += std::to_string(agent->Rank()) + ". " + NameOf(player) + "  (checkpoint " +
                     std::to_string(agent->TotalCheckPointIndex()) + ")\n";
    }
    _out << "\n" << std::flush;
}

void RaceMonitor::TakeResult()
{
    std::vector<RaceResultRow> rows;
    // A joined match learns its mode from the level it builds.
    if (const Engine::IGameModeManager* modes = Engine::IGameModeManager::Instance())
    {
        _mode = modes->Mode();
    }
    const std::optional<std::vector<Engine::IPlayer*>> ordered =
        Engine::PlayerManager::RankOrderedPlayers(_mode);
    int place = 0;
    // When the mode yields no ranking, all players are listed as the player manager holds them,
    // and the places simply count that order.
    for (const Engine::IPlayer* player : ordered.value_or(Engine::PlayerManager::TotalPlayers()))
    {
        RaceResultRow row;
        row.Place = ++place;
        row.Name = NameOf(player);
        row.Bot = player->IsBot();
        row.Wins = player->WinCount();
        row.LastRank = player->LastRank();
        row.Lives = player->Life();
        // Left unset in the other modes, so that the table shows a dash and not a score with no
        // meaning there.
        if (KeepsScore(_mode))
        {
            row.Score = player->Score();
        }
        rows.push_back(std::move(row));
    }
    _resultText = "Result (" + std::string(Engine::Data::EnumName(_mode)) + ")\n";
    _resultText += "place | runner                         | kind  | wins | last rank | lives | score\n";
    for (const RaceResultRow& row : rows)
    {
        char score[32] = "    -";
        if (row.Score)
        {
            std::snprintf(score, sizeof score, "%5.1f", static_cast<double>(*row.Score));
        }
        char line[160];
        // Names are padded and cut to 30 bytes, which keeps the columns in line and the row within
        // the buffer.
        std::snprintf(line, sizeof line, "%5d | %-30.30s | %-5s | %4d | %9d | %5d | %s\n", row.Place,
                      row.Name.c_str(), row.Bot ? "bot" : "human", row.Wins, row.LastRank, row.Lives, score);
        _resultText += line;
    }
    _out << _resultText << std::flush;
    // Stored last, after the rows have been formatted, since the move empties them. From here on
    // the monitor counts as finished.
    _result = std::move(rows);
}

} // namespace Vantrel::App
