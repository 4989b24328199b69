/*
 * Keeps one placed object's values in a variant and answers footprint, hit and rotation questions
 * from them. Values enter through the constructor or SetData, which checks the kind, copies by the
 * KindTraits lists and refreshes the spawn point's derived marker count and footprint; GetData
 * copies out by the same lists. Size and hit tests first ask IsLengthKind and otherwise use
 * AreaSize, so a new length kind has to be added to that switch. The kind is fixed by the template
 * given at construction.
 */
#include "editor/kinds/InteractionLevelPlacement.h"

#include "data/tables/EnumTraits.h"
#include "data/tables/InteractionType.h"
#include "editor/kinds/KindTraits.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace Vantrel::Engine::UserLevelEditor
{

namespace
{

InteractionType KindOf(const AnyLevelSave& levelSave)
{
    return std::visit([](const auto& record) { return std::decay_t<decltype(record)>::Kind; }, levelSave);
}

// A new record of the same kind carrying the source's kind, cell and the values of the kind table.
template <class Record> Record CopyByTable(const Record& source)
{
    // The record's constructor sets the kind, and a member missing from the table keeps its
    // default in the copy. InFile is not consulted, so a moving platform's Duration is copied too.
    // With an empty table the cell alone is carried over.
    Record copy;
    copy.Grid = source.Grid;
    std::apply([&](const auto&... field) { ((copy.*(field.Editor) = source.*(field.Editor)), ...); },
               KindTraits<Record>::Fields);
    return copy;
}

} // namespace

AnyLevelSave InteractionLevelPlacement::GetData() const
{
    return std::visit([](const auto& record) { return AnyLevelSave(CopyByTable(record)); }, _values);
}

InteractionLevelPlacement::InteractionLevelPlacement(const InteractionKindTemplate& kindTemplate,
                                                     const AnyLevelSave& levelSave)
    : _template(kindTemplate), _values(levelSave)
{
    // Puts the raw copy made above through the kind check and the clamping; a mismatch throws out
    // of the constructor.
    SetData(levelSave);
}

Platform::Vector2Int InteractionLevelPlacement::Grid() const
{
    return std::visit([](const auto& record) { return record.Grid; }, _values);
}

void InteractionLevelPlacement::SetData(const AnyLevelSave& levelSave)
{
    // Checked before _values is touched, so a refused record leaves the placement as it was.
    if (KindOf(levelSave) != _template.Type)
    {
        throw std::invalid_argument("a " + Data::EnumToString(KindOf(levelSave)) + " record does not fit a " +
                                    Data::EnumToString(_template.Type) + " placement");
    }
    _values = std::visit([](const auto& record) { return AnyLevelSave(CopyByTable(record)); }, levelSave);
    std::visit(
        [](auto& record)
        {
            using Record = std::decay_t<decltype(record)>;
            if constexpr (std::is_same_v<Record, ProjectileShooterLevelSave>)
            {
                // Works on the placement's own copy: 0 becomes 1, 3 stays 3, and the caller's
                // record is untouched.
                record.SkillLevel = std::max(record.SkillLevel, 1);
            }
        },
        _values);
    // The marker count and footprint are derived from the sub-points and would go stale without
    // this call.
    if (auto* spawn = std::get_if<SpawnPointLevelSave>(&_values))
    {
        SetSubPoints(spawn->SubPoints);
    }
}

bool InteractionLevelPlacement::IsLengthKind() const
{
    switch (_template.Type)
    {
    case InteractionType::ConveyorBelt:
    case InteractionType::JumpSpring:
    case InteractionType::MovingPlatform:
    case InteractionType::OneWayPlatform:
        return true;
    default:
        return false;
    }
}

int InteractionLevelPlacement::Length() const
{
    return std::visit(
        [](const auto& record)
        {
            // Chosen at compile time by whether the record type has a member named Length; a type
            // without one counts as one cell.
            if constexpr (requires { record.Length; })
            {
                return static_cast<int>(record.Length);
            }
            else
            {
                return 1;
            }
        },
        _values);
}

Platform::Vector2Int InteractionLevelPlacement::AreaSize() const
{
    if (const auto* area = std::get_if<TriggerAreaLevelSave>(&_values))
    {
        return {area->Width, area->Height};
    }
    if (const auto* tutorial = std::get_if<TutorialTriggerLevelSave>(&_values))
    {
        return {tutorial->TriggerWidth, tutorial->TriggerHeight};
    }
    return _template.Size;
}

Platform::Vector2Int InteractionLevelPlacement::GetSize() const
{
    if (IsLengthKind())
    {
        return {Length(), _template.Size.y};
    }
    return AreaSize();
}

Platform::Vector2Int InteractionLevelPlacement::GetStartPoint(Platform::Vector2Int cell) const
{
    if (IsLengthKind())
    {
        // Steps left from the centre cell: length 3 at x 5 starts at 5 - 1 = 4.
        return {cell.x - (Length() - 1) / 2, cell.y};
    }
    return cell;
}

bool InteractionLevelPlacement::HasGridOnPlacement(Platform::Vector2Int g) const
{
    const Platform::Vector2Int at = Grid();
    if (IsLengthKind())
    {
        // Cells on either side of the centre, both ends included: length 5 at x 10 gives h = 2 and
        // cells 8 to 12.
        const int h = (Length() - 1) / 2;
        return at.x - h <= g.x && g.x <= at.x + h && g.y == at.y;
    }
    const Platform::Vector2Int size = AreaSize();
    // Grid is the lowest corner and the upper bounds are exclusive: a 2x2 area at (4, 1) holds x 4
    // to 5 and y 1 to 2.
    return at.x <= g.x && g.x < at.x + size.x && at.y <= g.y && g.y < at.y + size.y;
}

bool InteractionLevelPlacement::HasAreaOnPlacement(Platform::Vector2Int g, Platform::Vector2Int s) const
{
    const Platform::Vector2Int at = Grid();
    if (IsLengthKind())
    {
        const int h = (Length() - 1) / 2;
        return at.x - h < g.x + s.x && g.x <= at.x + h && g.y < at.y + _template.Size.y && at.y < g.y + s.y;
    }
    const Platform::Vector2Int size = AreaSize();
    // Two rectangles overlap when each starts before the other ends, so areas that merely share an
    // edge do not count.
    return g.x < at.x + size.x && at.x < g.x + s.x && g.y < at.y + size.y && at.y < g.y + s.y;
}

bool InteractionLevelPlacement::HasGridOnSpawnPlacement(Platform::Vector2Int g,
                                                        Platform::Vector2Int offset) const
{
    const Platform::Vector2Int at = Grid();
    const auto axis = [](int origin, int cell, int extent)
    {
        // Halved in floating point: extent 3 at origin 5 spans 3.5 to 6.5, so cells 4, 5 and 6; an
        // integer half of 1 would drop cell 6.
        const double half = static_cast<double>(extent) / 2.0;
        return static_cast<double>(origin) - half <= cell && cell < static_cast<double>(origin) + half;
    };
    return axis(at.x, g.x, offset.x) && axis(at.y, g.y, offset.y);
}

float InteractionLevelPlacement::GetNextAngleByAngleType(InteractionAngleType angleType, float angle)
{
    float next = angle;
    switch (angleType)
    {
    case InteractionAngleType::Orientation:
        return angle == 0.0f ? 90.0f : 0.0f;
    case InteractionAngleType::Horizontal:
        return angle == 0.0f ? 180.0f : 0.0f;
    case InteractionAngleType::Vertical:
        return angle < 180.0f ? 270.0f : 90.0f;
    case InteractionAngleType::Degree90:
        next = angle - 90.0f;
        break;
    case InteractionAngleType::Degree45:
        next = angle - 45.0f;
        break;
    default:
        break;
    }
    // The stepped kinds count down, so 0 - 90 = -90 wraps to 270. An angle type without a case
    // keeps its angle.
    return next < 0.0f ? next + 360.0f : next;
}

std::optional<float> InteractionLevelPlacement::Angle() const
{
    return std::visit(
        [](const auto& record) -> std::optional<float>
        {
            if constexpr (requires { record.Angle; })
            {
                return record.Angle;
            }
            else
            {
                return std::nullopt;
            }
        },
        _values);
}

float* InteractionLevelPlacement::AngleValue()
{
    // The pointer leads into _values, so a write through it changes the placement at once; it must
    // not outlive the placement.
    return std::visit(
        [](auto& record) -> float*
        {
            if constexpr (requires { record.Angle; })
            {
                return &record.Angle;
            }
            else
            {
                return nullptr;
            }
        },
        _values);
}

void InteractionLevelPlacement::SetSubPoints(const std::array<Platform::Vector2Int, 4>& points)
{
    auto* spawn = std::get_if<SpawnPointLevelSave>(&_values);
    if (spawn == nullptr)
    {
        return;
    }
    spawn->SubPoints = points;
    _spawnPointVisualCount = 0;
    for (std::size_t i = 0; i < points.size(); ++i)
    {
        // True when no earlier entry equals this one: points a, b, a, a count as 2.
        const bool first = std::find(points.begin(), points.begin() + static_cast<std::ptrdiff_t>(i),
                                     points[i]) == points.begin() + static_cast<std::ptrdiff_t>(i);
        _spawnPointVisualCount += first ? 1 : 0;
    }
    // With a check count of 1, four equal points keep the single size, and two or more distinct
    // points take the multi size.
    _spawnGridSize = _template.SpawnPointCheckCount < _spawnPointVisualCount ? _template.SpawnGridMultiSize
                                                                             : _template.SpawnGridSingleSize;
}

} // namespace Vantrel::Engine::UserLevelEditor
