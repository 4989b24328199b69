#pragma once

#include "editor/kinds/InteractionLevelSave.h"

#include <cstdint>

namespace Vantrel::Engine::UserLevelEditor
{

// The editor's values of a projectile shooter; a new record holds the editor's defaults.
struct ProjectileShooterLevelSave : InteractionLevelSave
{
    static constexpr UserLevelEditor::InteractionType Kind =
        UserLevelEditor::InteractionType::ProjectileShooter;

    std::int32_t ProjectileID = 1;
    float Duration = 2.0f;
    float Angle = 0.0f;
    std::int32_t SkillLevel = 1;

    ProjectileShooterLevelSave() { InteractionType = Kind; }

    bool operator==(const ProjectileShooterLevelSave&) const = default;
};

} // namespace Vantrel::Engine::UserLevelEditor
