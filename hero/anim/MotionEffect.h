#pragma once

#include "hero/anim/IEffectEmitter.h"
#include "hero/anim/MotionEffectActiveType.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"

#include <string>
#include <vector>

namespace Vantrel::Engine
{

// One pooled visual effect shown at a named point of a character model at a moment of a state's clip (the
// dust of a run). The first five members are settings from the animator controller; the rest is the state of
// one animator's behaviour.
struct MotionEffect
{
    // The effect pool key.
    std::string EffectRef;
    // Seconds into the clip at which the effect starts.
    float ActiveTime = 0.0f;
    // The model's child transform to place the effect at (searched below the animator).
    std::string TargetTargetName;
    // Attach the effect to that transform (identity local rotation) instead of only placing it there.
    bool SetParent = false;
    MotionEffectActiveType ActiveType = MotionEffectActiveType::OnUpdate;

    Platform::Ref<Platform::Transform> TargetTransform;
    // Fired in this loop of the clip.
    bool Active = false;
    // The emitters of the effect last shown.
    std::vector<Platform::Ref<IEffectEmitter>> ParticleSystems;
};

} // namespace Vantrel::Engine
