#pragma once

#include "platform/render/Material.h"

#include <cstdint>
#include <memory>

namespace Vantrel::Engine::LevelObjects
{

// What one kind of small boost pad takes from its asset: the level of the pads' boost skill it gives, and
// the look of its arrows and plate.
struct SmallBoostData
{
    std::int32_t SkillLevel = 1;
    std::shared_ptr<Platform::Material> ArrowMaterial;
    std::shared_ptr<Platform::Material> PlateMaterial;
};

} // namespace Vantrel::Engine::LevelObjects
