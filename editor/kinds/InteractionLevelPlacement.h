#pragma once

#include "editor/kinds/AnyLevelSave.h"
#include "editor/kinds/InteractionKindTemplate.h"
#include "platform/engine/math/Vector2Int.h"

#include <array>
#include <cstdint>
#include <optional>

namespace Vantrel::Engine::UserLevelEditor
{

// The editor's handle on one placed level object: its kind's template, the cell it stands on and its current
// values (a record of its kind). It answers the grid's footprint questions by the kind's rule: the template's
// size; the length kinds (conveyor belt, jump spring, moving and one-way platform) centred on their cell
// along their own row; the trigger and tutorial-trigger areas by their own width and height.
class InteractionLevelPlacement
{
public:
    // Throws std::invalid_argument when the record is not of the template's kind.
    InteractionLevelPlacement(const InteractionKindTemplate& kindTemplate, const AnyLevelSave& levelSave);

    InteractionType Type() const { return _template.Type; }
    const InteractionKindTemplate& Template() const { return _template; }
    Platform::Vector2Int Grid() const;

    // Takes the record's kind, cell and values (a projectile shooter's skill level at least 1). Throws
    // std::invalid_argument for a record of another kind.
    void SetData(const AnyLevelSave& levelSave);
    // A new record of the kind with the placement's cell and current values.
    AnyLevelSave GetData() const;

    Platform::Vector2Int GetSize() const;
    Platform::Vector2Int GetStartPoint(Platform::Vector2Int cell) const;
    bool HasGridOnPlacement(Platform::Vector2Int grid) const;
    bool HasAreaOnPlacement(Platform::Vector2Int grid, Platform::Vector2Int size) const;
    // The spawn point's hit test, `offset` its footprint: Grid - offset / 2 <= g < Grid + offset / 2 per
    // axis, in floating point.
    bool HasGridOnSpawnPlacement(Platform::Vector2Int grid, Platform::Vector2Int offset) const;

    // The angle after one press of rotate.
    static float GetNextAngleByAngleType(InteractionAngleType angleType, float angle);
    // The rotatable value of the kind (its angle), or nothing for a kind without one.
    float* AngleValue();
    // Its angle in degrees, or nothing for a kind without one.
    std::optional<float> Angle() const;

    // The spawn point's markers: one per distinct sub-point; beyond the template's check count the spawn
    // point takes its larger footprint.
    void SetSubPoints(const std::array<Platform::Vector2Int, 4>& points);
    Platform::Vector2Int SpawnGridSize() const { return _spawnGridSize; }
    int SpawnPointVisualCount() const { return _spawnPointVisualCount; }

private:
    bool IsLengthKind() const;
    int Length() const;
    Platform::Vector2Int AreaSize() const;

    InteractionKindTemplate _template;
    AnyLevelSave _values;
    Platform::Vector2Int _spawnGridSize{1, 1};
    int _spawnPointVisualCount = 0;
};

} // namespace Vantrel::Engine::UserLevelEditor
