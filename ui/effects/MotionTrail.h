#pragma once

#include "hero/ui/IAfterimageTrail.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"

#include <cstddef>
#include <string>

namespace Vantrel::Effects
{

// An afterimage trail. While its object is on (and TargetSkinMesh and ValueName are set) it leaves a frozen
// copy of the target model's pose every ExportSpeedDelay seconds, which fades out by itself (a
// MotionTrailRenderer); with UseLifeTime it stops leaving copies after EffectLifeTime seconds. The trail's
// first child is the ghost template and stays off; children 1 and later are the ghosts, reused in index
// order, and the pool grows by one copy of the template whenever every ghost is still fading. Ghosts stay
// where they were left even when the trail is carried on the moving model.
class MotionTrail : public Platform::Cloneable<MotionTrail>, public Engine::IAfterimageTrail
{
public:
    MotionTrail() = default;
    MotionTrail(const MotionTrail& other);

    Platform::Ref<Platform::Transform> TargetSkinMesh;
    VANTREL_FIELD(MotionTrail, TargetSkinMesh);
    float ExportSpeedDelay = 0.1f;
    VANTREL_FIELD(MotionTrail, ExportSpeedDelay);
    bool UseLifeTime = false;
    VANTREL_FIELD(MotionTrail, UseLifeTime);
    float EffectLifeTime = 3.0f;
    VANTREL_FIELD(MotionTrail, EffectLifeTime);
    std::string ValueName;
    VANTREL_FIELD(MotionTrail, ValueName);
    float ValueTimeDelay = 0.1f;
    VANTREL_FIELD(MotionTrail, ValueTimeDelay);
    float ValueDetail = 0.1f;
    VANTREL_FIELD(MotionTrail, ValueDetail);
    // Whether the last placement found a ghost.
    bool NeedObject = false;

    void SetTrailTarget(Platform::Transform& model) override;

    // Places a ghost at the child of that index; false when it is busy (see the class comment).
    bool CreateTrailMotion(std::size_t index);
    // Whether ghosts are still being left.
    bool IsRunning() const { return _running; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void PlaceNextGhost();
    void Place(Platform::Transform& ghost);

    bool _running = false;
    bool _timed = false;
    float _untilNext = 0.0f;
    float _lived = 0.0f;
};

} // namespace Vantrel::Effects
