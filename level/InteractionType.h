#pragma once

#include <cstdint>

namespace Vantrel::Engine::UserLevelEditor
{

// The kind number of every placeable level object, as the editor and the match use it. TimingDropBlock,
// BoostArea, WirePoint and Button have no list in a level file and are never written.
enum class InteractionType : std::int32_t
{
    SpawnPoint = 0,
    CheckPoint = 1,
    InstantBoost = 2,
    BoxObstacle = 3,
    ItemBox = 4,
    DeathBlock = 5,
    TimingDropBlock = 6,
    TouchDropBlock = 7,
    PathBlocker = 8,
    Switch = 9,
    MovingPlatform = 10,
    BoostArea = 11,
    ProjectileShooter = 12,
    WirePoint = 13,
    GoalArea = 14,
    TeleportArea = 15,
    SmallBoostPad = 16,
    Button = 17,
    BlinkingBlock = 18,
    Windmill = 19,
    TriggerArea = 20,
    ConveyorBelt = 21,
    JumpSpring = 22,
    Rail = 23,
    BotTrigger = 24,
    PressurePlate = 25,
    PushingBlock = 26,
    SoundBlock = 27,
    OneWayPlatform = 28,
    ManaOrb = 29,
    LifeOrb = 30,
    TutorialTrigger = 31,
    Laser = 32,
    MAX = 33,
};

} // namespace Vantrel::Engine::UserLevelEditor
