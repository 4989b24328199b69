#pragma once

#include "platform/engine/Cloneable.h"
#include "platform/engine/Ref.h"
#include "platform/engine/math/Vector3.h"

namespace Vantrel::Engine
{
class IAgent;
}
namespace Vantrel::Engine::Data
{
struct EffectUIData;
}
namespace Vantrel::Platform
{
class Transform;
}

namespace Vantrel::UI
{

// The sniper shot's crosshair over its target: a pooled screen object that, once shown, follows the target
// each frame at a height above it until it is hidden. A placeholder look until the HUD's own art lands.
class SnipeCrosshairEffectUI final : public Platform::Cloneable<SnipeCrosshairEffectUI>
{
public:
    Platform::Vector3 Offset{0.0f, 1.6f, 0.0f};

    SnipeCrosshairEffectUI() = default;
    SnipeCrosshairEffectUI(const SnipeCrosshairEffectUI& other) : Cloneable(other), Offset(other.Offset) {}

    void SetEffectUIData(const Engine::Data::EffectUIData* data) { _data = data; }
    const Engine::Data::EffectUIData* EffectUIData() const { return _data; }
    // Shows the crosshair over the target's runner and keeps it there.
    void Show(Engine::IAgent& target);
    // Hides it and gives it back to its pool (an inactive copy is a free one).
    void Hide();
    Platform::Transform* Target() const { return _target.Get(); }

protected:
    void LateUpdate() override;

private:
    const Engine::Data::EffectUIData* _data = nullptr;
    Platform::Ref<Platform::Transform> _target;
};

} // namespace Vantrel::UI
