#pragma once

#include "platform/engine/Ref.h"
#include "skills/trigger/TriggerActionKind.h"

namespace Vantrel::Engine
{

// The dash trigger action: it accepts its call and keeps its scanned target only while that target is live
// and at least 2 units from the owner's runner in the horizontal plane.
class TriggerDash final : public TriggerActionKind<TriggerDash, SkillTriggerActionType::Dash>
{
public:
    static constexpr float MINIMUM_TARGET_DISTANCE = 2.0f;

    using TriggerActionKind::TriggerActionKind;

    void SetScanTarget(VTObject* target) { _scanTarget = Platform::Ref<VTObject>(target); }
    VTObject* ScanTarget() const { return _scanTarget.Get(); }
    void Step() override;

private:
    Platform::Ref<VTObject> _scanTarget;
    float _dashSpeed = 0.0f;
};

} // namespace Vantrel::Engine
