#pragma once

#include "modes/phases/GamePhaseStateMachine.h"

namespace Vantrel::Engine
{

// The last phase of a match: normal time again, the HUD cleared, the match's metrics closed, the runners
// cleared, the match's end stamped, the results asked for (by user id on a dedicated server, by player
// reference on a host) and, after the cut-scene delay of real time, the end of the presentation announced.
class GameResultPhase final : public GamePhaseStateMachine
{
public:
    static constexpr const char* CutSceneDelayKey = "game_result_cut_scene_delay";

    Engine::GamePhase GamePhase() const override { return Engine::GamePhase::GameResult; }
    Platform::Task<void> Enter(Platform::Net::NetworkRunner& runner) override;
    void Process() override {}
    Platform::Task<void> Exit() override { co_return; }

    void AllDespawnObject();
    void ShowRaceResultUI();

private:
    // Hides the match's HUD, the dead zone, the on-screen controls, the restart button and the result's
    // bottom bar.
    static void ClearHud(const Platform::Net::NetworkRunner* runner);
    // "average_fps" for a peer with a player, a frame-rate counter in the scene and a signed-in user.
    static void LogAverageFps(const Platform::Net::NetworkRunner& runner);
};

} // namespace Vantrel::Engine
