#pragma once

#include "platform/engine/Cloneable.h"
#include "ui/effects/ItemBoxParticleController.h"

namespace Vantrel::Effects
{

// The water obstacle's damage swap: the same intact-to-broken swap as the item box's, under the name its
// effect prefabs use.
class FX_Water_texture_Obstacle_damage
    : public Platform::Cloneable<FX_Water_texture_Obstacle_damage, ItemBoxParticleController>
{
public:
    FX_Water_texture_Obstacle_damage() = default;
    FX_Water_texture_Obstacle_damage(const FX_Water_texture_Obstacle_damage& other) = default;
};

} // namespace Vantrel::Effects
