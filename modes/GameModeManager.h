#pragma once

#include "data/tables/ModeType.h"
#include "match/core/modes/GamePhase.h"
#include "match/core/modes/GamePhaseChangedEvent.h"
#include "match/core/modes/ICrownRules.h"
#include "match/core/modes/IGameModeManager.h"
#include "match/core/modes/ISpawnPointRules.h"
#include "match/core/ui/hud/FeverTimeEvent.h"
#include "platform/async/Task.h"
#include "platform/net/PlayerRef.h"
#include "platform/toolkit/EventListener.h"
#include "platform/toolkit/SceneSingleton.h"

#include <string>

namespace Vantrel::Platform
{
class Transform;
namespace Net
{
class NetworkRunner;
}
} // namespace Vantrel::Platform

namespace Vantrel::Engine
{

class ICrown;
class IPlayer;
namespace UserLevelEditor
{
class UserLevelData;
}

// The rules that differ between match modes: how the first phase after loading is chosen, the crown-chaser
// introduction, what a death costs, where a runner spawns, how the match's highlight and result are prepared
// and who won. It keeps no networked state; the phase changes it asks for take effect on the state
// authority only. Goal and All have no rules: a level of either is refused.
class GameModeManager final : public Platform::SceneSingleton<GameModeManager>,
                              public IGameModeManager,
                              public ISpawnPointRules,
                              public ICrownRules,
                              public Platform::EventListener<GamePhaseChangedEvent>,
                              public Platform::EventListener<UI::FeverTimeEvent>
{
public:
    static constexpr const char* LogTag = "GameModeManager";
    static constexpr float HighlightSeconds = 2.0f;
    static constexpr float HighlightTimeScale = 0.01f;
    // The fever time's sound, stopped when a round ends.
    static constexpr int FeverSound = 10003;

    // Installs the crown's lookup of the mode rules (ICrownRules::Find reads as Current()).
    GameModeManager();

    Data::ModeType Mode() const override { return _modeType; }
    // Takes the level's mode; std::invalid_argument naming the mode for one without rules (Goal, All).
    void SetLevelMode(const UserLevelEditor::UserLevelData& levelData);
    void SetMode(Data::ModeType mode);
    // Switches the dead zone off unless the level is a Main level that keeps it, takes the personal camera
    // and sets the round timer's display for the mode.
    void UpdateGameSettings();

    // The in-game scene's networked objects are ready (every peer; the peer is the one whose scene it is).
    void InGameSceneReady(const Platform::Net::NetworkRunner* peer = nullptr);
    // Started as the loading scene goes: a client waits until its match has reached its first phase after
    // loading (Introduction in CrownChaser, Countdown otherwise), then one more second.
    Platform::Task<void> PreUnloadLoadingScene(const Platform::Net::NetworkRunner* peer = nullptr);
    void StartCountDownPhase(const Platform::Net::NetworkRunner* peer = nullptr);
    void StartRunningPhase(const Platform::Net::NetworkRunner* peer = nullptr);
    void OnPlayerDead(Platform::Net::PlayerRef player) override;
    // The transform a runner of the player spawns at; null for a mode without spawn rules.
    Platform::Transform* GetSpawnPoint(Platform::Net::PlayerRef player, int rank,
                                       Platform::Transform* spawnPointPool,
                                       Platform::Transform* startingPoint,
                                       Platform::Transform* defaultSpawnPoint) const override;
    void ProcessHeroSpawn(Platform::Net::PlayerRef player) override;
    void ProcessGameResult(Platform::Net::NetworkRunner& runner);
    // The match winner over every registered player, leavers included; null for nobody.
    IPlayer* GetGameWinner() const;

    // The end of a round (the highlight or the round result) stops the fever time's sound and closes its
    // screen.
    void OnEvent(const GamePhaseChangedEvent& event) override;
    // Fever time opens its screen.
    void OnEvent(const UI::FeverTimeEvent& event) override;

    void RegisterCrown(ICrown* crown) override;
    void UnregisterCrown(ICrown* crown) override;
    ICrown* Crown() const override { return _crown; }
    Platform::Scene RulesScene() const override;

    float IntroCamTime() const { return _introCamTime; }
    void SetIntroCamTime(float seconds) { _introCamTime = seconds; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    Platform::Task<void> CrownModeIntro(const Platform::Net::NetworkRunner* peer);
    Platform::Task<void> ShowWinner();
    void ProcessCrownChaserResult(bool server);
    // Where the player died, on a dedicated server that holds the match.
    static void WriteDeadLocation(Platform::Net::PlayerRef player);

    Data::ModeType _modeType = Data::ModeType::Main;
    bool _deadZoneOn = true;
    float _introCamTime = 3.0f;
    ICrown* _crown = nullptr;
};

} // namespace Vantrel::Engine
