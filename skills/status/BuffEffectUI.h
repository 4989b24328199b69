#pragma once

#include "platform/engine/Cloneable.h"
#include "platform/engine/Ref.h"
#include "platform/engine/math/Vector3.h"

namespace Vantrel::Platform
{
class Transform;
}

namespace Vantrel::UI
{

// A buff's marker over a runner (silence, another runner's blind): a pooled object that follows its target
// each frame at a height above it. A placeholder look until the HUD's own art lands.
class BuffEffectUI final : public Platform::Cloneable<BuffEffectUI>
{
public:
    Platform::Vector3 Offset{0.0f, 3.4f, 0.0f};

    BuffEffectUI() = default;
    BuffEffectUI(const BuffEffectUI& other) : Cloneable(other), Offset(other.Offset) {}

    // Follows the target (none: stays where it is).
    void SetTarget(Platform::Transform* target);
    Platform::Transform* Target() const { return _target.Get(); }

protected:
    void LateUpdate() override;

private:
    Platform::Ref<Platform::Transform> _target;
};

} // namespace Vantrel::UI
