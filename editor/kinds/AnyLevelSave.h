#pragma once

#include "editor/kinds/BlinkingBlockLevelSave.h"
#include "editor/kinds/BotTriggerLevelSave.h"
#include "editor/kinds/BoxObstacleLevelSave.h"
#include "editor/kinds/CheckPointLevelSave.h"
#include "editor/kinds/ConveyorBeltLevelSave.h"
#include "editor/kinds/DeathBlockLevelSave.h"
#include "editor/kinds/GoalAreaLevelSave.h"
#include "editor/kinds/InstantBoostLevelSave.h"
#include "editor/kinds/InteractionRailLevelSave.h"
#include "editor/kinds/ItemBoxLevelSave.h"
#include "editor/kinds/JumpSpringLevelSave.h"
#include "editor/kinds/LaserLevelSave.h"
#include "editor/kinds/LifeOrbLevelSave.h"
#include "editor/kinds/ManaOrbLevelSave.h"
#include "editor/kinds/MovingPlatformLevelSave.h"
#include "editor/kinds/OneWayPlatformLevelSave.h"
#include "editor/kinds/PathBlockerLevelSave.h"
#include "editor/kinds/PressurePlateLevelSave.h"
#include "editor/kinds/ProjectileShooterLevelSave.h"
#include "editor/kinds/PushingBlockLevelSave.h"
#include "editor/kinds/SmallBoostPadLevelSave.h"
#include "editor/kinds/SoundBlockLevelSave.h"
#include "editor/kinds/SpawnPointLevelSave.h"
#include "editor/kinds/SwitchLevelSave.h"
#include "editor/kinds/TeleportAreaLevelSave.h"
#include "editor/kinds/TouchDropBlockLevelSave.h"
#include "editor/kinds/TriggerAreaLevelSave.h"
#include "editor/kinds/TutorialTriggerLevelSave.h"
#include "editor/kinds/WindmillLevelSave.h"

#include <variant>

namespace Vantrel::Engine::UserLevelEditor
{

// A record of any placeable kind: what the controller keeps per kind as the values of the next placement, and
// what a placement hands out and takes.
using AnyLevelSave =
    std::variant<SpawnPointLevelSave, CheckPointLevelSave, InstantBoostLevelSave, BoxObstacleLevelSave,
                 ItemBoxLevelSave, DeathBlockLevelSave, TouchDropBlockLevelSave, PathBlockerLevelSave,
                 SwitchLevelSave, MovingPlatformLevelSave, ProjectileShooterLevelSave, GoalAreaLevelSave,
                 TeleportAreaLevelSave, SmallBoostPadLevelSave, BlinkingBlockLevelSave, WindmillLevelSave,
                 TriggerAreaLevelSave, ConveyorBeltLevelSave, JumpSpringLevelSave, InteractionRailLevelSave,
                 BotTriggerLevelSave, PressurePlateLevelSave, PushingBlockLevelSave, SoundBlockLevelSave,
                 OneWayPlatformLevelSave, ManaOrbLevelSave, LifeOrbLevelSave, TutorialTriggerLevelSave,
                 LaserLevelSave>;

} // namespace Vantrel::Engine::UserLevelEditor
