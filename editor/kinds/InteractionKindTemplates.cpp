/*
 * Answers which level-object kinds the editor can place and hands out a fixed template and a fresh
 * record for them. Two sources stand side by side: the alternatives of AnyLevelSave decide
 * placeability and new records, while the switch in TemplateOf decides the rules. A kind added to
 * one has to be added to the other, or it ends up with a record and no template, or the reverse.
 * Nothing here keeps state, so calls may come in any order.
 */
#include "editor/kinds/InteractionKindTemplates.h"

#include <variant>

namespace Vantrel::Engine::UserLevelEditor
{

namespace
{

// Steps through the variant's alternatives by index at compile time and compares their Kind with
// the runtime value; the first match wins.
template <std::size_t I = 0> std::optional<AnyLevelSave> RecordOfKind(InteractionType type)
{
    // The end test has to be if constexpr: variant_alternative_t does not compile for an index
    // equal to the variant's size.
    if constexpr (I == std::variant_size_v<AnyLevelSave>)
    {
        return std::nullopt;
    }
    else
    {
        using Record = std::variant_alternative_t<I, AnyLevelSave>;
        if (Record::Kind == type)
        {
            return AnyLevelSave(Record{});
        }
        return RecordOfKind<I + 1>(type);
    }
}

InteractionKindTemplate Make(InteractionType type, Platform::Vector2Int size, InteractionAngleType angle,
                             InteractionDragType drag, InteractionTileType tiles)
{
    // Members not set below keep their defaults, so SpawnPointCheckCount stays 1 and the spawn
    // footprints stay 1x1 and 3x3.
    InteractionKindTemplate kind;
    kind.Type = type;
    kind.Size = size;
    kind.AngleType = angle;
    kind.DragType = drag;
    kind.TileType = tiles;
    return kind;
}

} // namespace

bool InteractionKindTemplates::IsPlaceable(InteractionType type)
{
    return RecordOfKind(type).has_value();
}

std::optional<AnyLevelSave> InteractionKindTemplates::NewRecord(InteractionType type)
{
    return RecordOfKind(type);
}

InteractionType InteractionKindTemplates::KindOf(const AnyLevelSave& record)
{
    // Reads the static Kind of the held alternative, not the record's InteractionType member,
    // which can be overwritten.
    return std::visit([](const auto& r) { return std::decay_t<decltype(r)>::Kind; }, record);
}

std::optional<InteractionKindTemplate> InteractionKindTemplates::TemplateOf(InteractionType type)
{
    using A = InteractionAngleType;
    using D = InteractionDragType;
    using T = InteractionTileType;
    using K = InteractionType;
    switch (type)
    {
    case K::SpawnPoint:
        return Make(type, {1, 1}, A::NONE, D::Single, T::Ignore);
    case K::CheckPoint:
        return Make(type, {1, 1}, A::NONE, D::Single, T::Ignore);
    case K::InstantBoost:
        return Make(type, {1, 1}, A::Degree45, D::Single, T::Remove);
    case K::BoxObstacle:
    case K::ItemBox:
    case K::DeathBlock:
    case K::TouchDropBlock:
    case K::BlinkingBlock:
    case K::PushingBlock:
    case K::SoundBlock:
        return Make(type, {1, 1}, A::NONE, D::Multiple, T::Remove);
    case K::ManaOrb:
    case K::LifeOrb:
        return Make(type, {1, 1}, A::NONE, D::Multiple, T::Ignore);
    case K::PathBlocker:
    case K::Switch:
    case K::PressurePlate:
        return Make(type, {1, 1}, A::NONE, D::Single, T::Remove);
    case K::MovingPlatform:
        return Make(type, {1, 1}, A::NONE, D::Single, T::Ignore);
    // InteractionLevelPlacement takes the width of these from the record's Length and uses just
    // the height of this size.
    case K::ConveyorBelt:
    case K::JumpSpring:
    case K::OneWayPlatform:
        return Make(type, {1, 1}, A::NONE, D::Single, T::Remove);
    case K::ProjectileShooter:
        return Make(type, {1, 1}, A::Degree45, D::Single, T::Remove);
    case K::GoalArea:
        return Make(type, {2, 2}, A::NONE, D::Single, T::Ignore);
    case K::TeleportArea:
        return Make(type, {1, 2}, A::NONE, D::Single, T::Ignore);
    case K::SmallBoostPad:
        return Make(type, {1, 1}, A::Degree90, D::Single, T::Remove);
    case K::Windmill:
        return Make(type, {1, 1}, A::Degree90, D::Single, T::Remove);
    // The footprint of these two comes from the record's own width and height, not from this 1x1.
    case K::TriggerArea:
    case K::TutorialTrigger:
        return Make(type, {1, 1}, A::NONE, D::Area, T::Ignore);
    case K::Rail:
        return Make(type, {1, 1}, A::NONE, D::Rail, T::Ignore);
    case K::BotTrigger:
        return Make(type, {1, 1}, A::NONE, D::Single, T::Ignore);
    case K::Laser:
        return Make(type, {1, 1}, A::NONE, D::Single, T::Remove);
    // Kinds without a placement and values outside the enum end here.
    default:
        return std::nullopt;
    }
}

} // namespace Vantrel::Engine::UserLevelEditor
