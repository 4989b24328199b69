/*
 * Fills a component class registry, pairing each C++ type listed with a string name. The calls do
 * not use one another's results, and no state is kept here. The names are plain literals, so
 * renaming a class in C++ leaves its registered name as it was, and a description that uses the
 * name depends on the literal alone. Adding a class takes its header above and a line in Register.
 */
#include "ui/hud/HudComponentClasses.h"

#include "platform/engine/ComponentClassRegistry.h"
#include "platform/toolkit/ProgressBar.h"
#include "platform/toolkit/TouchJoystick.h"
#include "ui/hud/ActiveSkillUI.h"
#include "ui/hud/ActiveSkillUIController.h"
#include "ui/hud/BuffUI.h"
#include "ui/hud/DirectionGuideUI.h"
#include "ui/hud/GameResultCameraController.h"
#include "ui/hud/GameStartCameraController.h"
#include "ui/hud/InGameCountDownUI.h"
#include "ui/hud/InGameCountDown_CharacterSlotUI.h"
#include "ui/hud/InGameOutroUI.h"
#include "ui/hud/InGameResultRunnerSlotUI.h"
#include "ui/hud/InGameResultRunnerUI.h"
#include "ui/hud/InGameRoundResultUI.h"
#include "ui/hud/ItemUI.h"
#include "ui/hud/LeaderboardSlotUI.h"
#include "ui/hud/LeaderboardUI.h"
#include "ui/hud/RacePositionPlayerUI.h"
#include "ui/hud/RacePositionUI.h"
#include "ui/hud/RaceResultBottomUI.h"
#include "ui/hud/RaceResultScreens.h"
#include "ui/hud/RaceResultUI.h"
#include "ui/hud/RespawnEffectComponent.h"
#include "ui/hud/RestartUI.h"
#include "ui/hud/RoundTimerUI.h"
#include "ui/hud/RunnerSwitchingSlotUI.h"
#include "ui/hud/RunnerSwitchingUI.h"
#include "ui/hud/RunnerWinningTimeline.h"
#include "ui/hud/SpectatorUI.h"
#include "ui/hud/TopBarUI.h"
#include "ui/hud/TouchAutoHideFourWayStick.h"
#include "ui/hud/TouchAutoHideJoystick.h"

namespace Vantrel::UI
{

// Works only on the registry passed in, so each registry that is to know these names needs its own
// call.
void HudComponentClasses::Register(Platform::ComponentClassRegistry& registry)
{
    // A toolkit widget and not a HUD class; like the others, it is registered without its
    // namespace.
    registry.Register<Platform::ProgressBar>("ProgressBar");
    registry.Register<TopBarUI>("TopBarUI");
    registry.Register<RacePositionUI>("RacePositionUI");
    registry.Register<RacePositionPlayerUI>("RacePositionPlayerUI");
    registry.Register<ItemUI>("ItemUI");
    registry.Register<RespawnEffectComponent>("RespawnEffectComponent");
    registry.Register<RoundTimerUI>("RoundTimerUI");
    registry.Register<SpectatorUI>("SpectatorUI");
    registry.Register<InGameRoundResultUI>("InGameRoundResultUI");
    registry.Register<RestartUI>("RestartUI");
    registry.Register<ActiveSkillUI>("ActiveSkillUI");
    registry.Register<BuffUI>("BuffUI");
    registry.Register<InGameCountDownUI>("InGameCountDownUI");
    registry.Register<InGameCountDown_CharacterSlotUI>("InGameCountDown_CharacterSlotUI");
    // Beside the class itself, this call and the next list two more types, the toolkit's
    // TouchJoystick and TouchAutoHideStick. Both sticks pass the same pair and differ just in
    // class and name.
    registry.Register<TouchAutoHideJoystick, Platform::TouchJoystick, TouchAutoHideStick>(
        "TouchAutoHideJoystick");
    registry.Register<TouchAutoHideFourWayStick, Platform::TouchJoystick, TouchAutoHideStick>(
        "TouchAutoHideFourWayStick");
    registry.Register<ActiveSkillUIController>("ActiveSkillUIController");
    registry.Register<DirectionGuideUI>("DirectionGuideUI");
    registry.Register<InGameOutroUI>("InGameOutroUI");
    registry.Register<RunnerSwitchingUI>("RunnerSwitchingUI");
    registry.Register<RunnerSwitchingSlotUI>("RunnerSwitchingSlotUI");
    registry.Register<RaceResultScreens>("RaceResultScreens");
    registry.Register<RaceResultUI>("RaceResultUI");
    registry.Register<RaceResultBottomUI>("RaceResultBottomUI");
    registry.Register<InGameResultRunnerUI>("InGameResultRunnerUI");
    registry.Register<InGameResultRunnerSlotUI>("InGameResultRunnerSlotUI");
    registry.Register<LeaderboardUI>("LeaderboardUI");
    registry.Register<LeaderboardSlotUI>("LeaderboardSlotUI");
    registry.Register<GameResultCameraController>("GameResultCameraController");
    registry.Register<GameStartCameraController>("GameStartCameraController");
    // This class lives in the Engine namespace, unlike the UI classes above, hence the qualifier;
    // the registered name leaves the namespace out.
    registry.Register<Engine::RunnerWinningTimeline>("RunnerWinningTimeline");
}

} // namespace Vantrel::UI
