#pragma once

#include "editor/kinds/InteractionLevelSave.h"

#include <cstdint>

namespace Vantrel::Engine::UserLevelEditor
{

// The editor's values of a laser; a new record holds the editor's defaults.
struct LaserLevelSave : InteractionLevelSave
{
    static constexpr UserLevelEditor::InteractionType Kind = UserLevelEditor::InteractionType::Laser;

    float StartTime = 0.0f;
    float LaserLength = 5.0f;
    float LineOfSightRotateSpeed = 1.0f;
    float StartAngle = 0.0f;
    float IntervalTime = 0.0f;
    float IntervalStep = 0.0f;

    LaserLevelSave() { InteractionType = Kind; }

    bool operator==(const LaserLevelSave&) const = default;
};

} // namespace Vantrel::Engine::UserLevelEditor
