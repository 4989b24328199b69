/*
 * Defines the numbered kinds of level object and, beside them, a compile-time table pairing each
 * value with its name. The enum and the table are separate lists that must be edited together: a
 * kind missing from Entries has a number but no name there. InteractionInfoData uses this type as
 * its key.
 */
#pragma once

#include "data/tables/EnumTraits.h"

#include <array>
#include <cstdint>

namespace Vantrel::Engine::Data
{

// Kind of level object (interaction) of the level format.
enum class InteractionType : int32_t
{
    // Each number is written out because it belongs to the level format; reordering the lines
    // changes nothing, but renumbering gives existing data another meaning. Zero is also the
    // default Type of InteractionInfoData.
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
    // One past the last real kind: Laser is 32, so MAX is 33 and equals the number of kinds. A new
    // kind takes 33 and moves MAX to 34.
    MAX = 33,
};

// The specialisation must be visible before code uses EnumTraits<InteractionType>, which is why it
// sits next to the enum.
template <> struct EnumTraits<InteractionType>
{
    // The size counts MAX too: 33 kinds plus MAX make 34. Raise it with each new kind; too small a
    // size fails to compile, while too large a one compiles and leaves value-initialised entries
    // at the end.
    static constexpr std::array<EnumEntry<InteractionType>, 34> Entries{{
        EnumEntry<InteractionType>{InteractionType::SpawnPoint, "SpawnPoint"},
        EnumEntry<InteractionType>{InteractionType::CheckPoint, "CheckPoint"},
        EnumEntry<InteractionType>{InteractionType::InstantBoost, "InstantBoost"},
        EnumEntry<InteractionType>{InteractionType::BoxObstacle, "BoxObstacle"},
        EnumEntry<InteractionType>{InteractionType::ItemBox, "ItemBox"},
        EnumEntry<InteractionType>{InteractionType::DeathBlock, "DeathBlock"},
        EnumEntry<InteractionType>{InteractionType::TimingDropBlock, "TimingDropBlock"},
        EnumEntry<InteractionType>{InteractionType::TouchDropBlock, "TouchDropBlock"},
        EnumEntry<InteractionType>{InteractionType::PathBlocker, "PathBlocker"},
        EnumEntry<InteractionType>{InteractionType::Switch, "Switch"},
        EnumEntry<InteractionType>{InteractionType::MovingPlatform, "MovingPlatform"},
        EnumEntry<InteractionType>{InteractionType::BoostArea, "BoostArea"},
        EnumEntry<InteractionType>{InteractionType::ProjectileShooter, "ProjectileShooter"},
        EnumEntry<InteractionType>{InteractionType::WirePoint, "WirePoint"},
        EnumEntry<InteractionType>{InteractionType::GoalArea, "GoalArea"},
        EnumEntry<InteractionType>{InteractionType::TeleportArea, "TeleportArea"},
        EnumEntry<InteractionType>{InteractionType::SmallBoostPad, "SmallBoostPad"},
        EnumEntry<InteractionType>{InteractionType::Button, "Button"},
        EnumEntry<InteractionType>{InteractionType::BlinkingBlock, "BlinkingBlock"},
        EnumEntry<InteractionType>{InteractionType::Windmill, "Windmill"},
        EnumEntry<InteractionType>{InteractionType::TriggerArea, "TriggerArea"},
        EnumEntry<InteractionType>{InteractionType::ConveyorBelt, "ConveyorBelt"},
        EnumEntry<InteractionType>{InteractionType::JumpSpring, "JumpSpring"},
        EnumEntry<InteractionType>{InteractionType::Rail, "Rail"},
        EnumEntry<InteractionType>{InteractionType::BotTrigger, "BotTrigger"},
        EnumEntry<InteractionType>{InteractionType::PressurePlate, "PressurePlate"},
        EnumEntry<InteractionType>{InteractionType::PushingBlock, "PushingBlock"},
        EnumEntry<InteractionType>{InteractionType::SoundBlock, "SoundBlock"},
        EnumEntry<InteractionType>{InteractionType::OneWayPlatform, "OneWayPlatform"},
        EnumEntry<InteractionType>{InteractionType::ManaOrb, "ManaOrb"},
        EnumEntry<InteractionType>{InteractionType::LifeOrb, "LifeOrb"},
        EnumEntry<InteractionType>{InteractionType::TutorialTrigger, "TutorialTrigger"},
        EnumEntry<InteractionType>{InteractionType::Laser, "Laser"},
        EnumEntry<InteractionType>{InteractionType::MAX, "MAX"},
    }};
};

} // namespace Vantrel::Engine::Data
