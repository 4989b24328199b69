/*
 * Ties name strings to component types in the registry it is handed, so that a component can be
 * looked up by the name a prefab gives. It keeps no state of its own; the registry holds the
 * result. A new effect component that prefabs refer to by name needs its header included here and
 * a line in Register.
 */
#include "ui/effects/EffectComponentClasses.h"

#include "platform/engine/ComponentClassRegistry.h"
#include "platform/toolkit/RemovalFeedback.h"
#include "platform/toolkit/TextAlphaFeedback.h"
#include "ui/effects/DeadzoneEdgeGlowController.h"
#include "ui/effects/EffectTarget.h"
#include "ui/effects/FXController.h"
#include "ui/effects/FX_Mesh_trail.h"
#include "ui/effects/FX_Water_texture_Obstacle_damage.h"
#include "ui/effects/ItemBoxParticleController.h"
#include "ui/effects/MaterialGradientSetter.h"
#include "ui/effects/MotionTrail.h"
#include "ui/effects/MotionTrailRenderer.h"
#include "ui/effects/MoveForwardComponent.h"
#include "ui/effects/ShockWaveSphere.h"
#include "ui/effects/TEMP_SpeedConcentrationLine.h"
#include "ui/effects/TEMP_SpeedConcentrationLine_Particle.h"

namespace Vantrel::Effects
{

// The strings are separate from the C++ identifiers. Renaming a class leaves its string as it is,
// and changing a string breaks the match with prefabs that still carry the old name.
void EffectComponentClasses::Register(Platform::ComponentClassRegistry& registry)
{
    registry.Register<MotionTrail>("MotionTrail");
    registry.Register<MotionTrailRenderer>("MotionTrailRenderer");
    registry.Register<FX_Mesh_trail>("FX_Mesh_trail");
    registry.Register<ShockWaveSphere>("ShockWaveSphere");
    registry.Register<FXController>("FXController");
    registry.Register<MoveForwardComponent>("MoveForwardComponent");
    registry.Register<EffectTarget>("EffectTarget");
    registry.Register<ItemBoxParticleController>("ItemBoxParticleController");
    registry.Register<FX_Water_texture_Obstacle_damage>("FX_Water_texture_Obstacle_damage");
    registry.Register<MaterialGradientSetter>("MaterialGradientSetter");
    registry.Register<DeadzoneEdgeGlowController>("DeadzoneEdgeGlowController");
    registry.Register<TEMP_SpeedConcentrationLine>("TEMP_SpeedConcentrationLine");
    registry.Register<TEMP_SpeedConcentrationLine_Particle>("TEMP_SpeedConcentrationLine_Particle");
    // These two types come from the platform toolkit, not this namespace; their registered names
    // carry no qualifier.
    registry.Register<Platform::TextAlphaFeedback>("TextAlphaFeedback");
    registry.Register<Platform::RemovalFeedback>("RemovalFeedback");
}

} // namespace Vantrel::Effects
