/*
 * Tilts an effect each frame by the angle between its controller's velocity and facing.
 * SetController must come before the first Update, which otherwise disables the component;
 * SetController does not enable it again.
 */
#include "skills/effect/RotateByParentVelocity.h"

#include "hero/VTNetworkObjectController.h"
#include "platform/engine/Transform.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Vantrel::Engine
{

void RotateByParentVelocity::SetController(VTNetworkObjectController* controller)
{
    _controller = Platform::Ref<VTNetworkObjectController>(controller);
}

void RotateByParentVelocity::Update()
{
    VTNetworkObjectController* controller = _controller.Get();
    if (controller == nullptr || !controller->IsValid())
    {
        SetEnabled(false);
        return;
    }
    RotateByVelocity();
}

void RotateByParentVelocity::OnDisable()
{
    _controller = Platform::Ref<VTNetworkObjectController>();
}

void RotateByParentVelocity::RotateByVelocity()
{
    const VTNetworkObjectController* controller = _controller.Get();
    if (controller == nullptr)
    {
        return;
    }
    const Platform::Vector3 v = controller->Velocity();
    const float speed = v.Magnitude();
    // At near-zero speed u stays zero, so lengths is 0 and the effect lies level.
    const Platform::Vector3 u = speed > 1e-5f ? v / speed : Platform::Vector3();
    const Platform::Vector3 f = controller->transform().Forward();
    const float lengths = u.Magnitude() * f.Magnitude();
    float angle = 0.0f;
    if (lengths >= 1e-15f)
    {
        // Rounding can push the quotient just past 1, where acos gives NaN.
        const float cosine = std::clamp(Platform::Vector3::Dot(u, f) / lengths, -1.0f, 1.0f);
        angle = std::acos(cosine) * 180.0f / std::numbers::pi_v<float>;
    }
    const float sign =
        Platform::Vector3::Dot(Platform::Vector3::Cross(u, f), Platform::Vector3(0.0f, 0.0f, 1.0f)) >= 0.0f
            ? 1.0f
            : -1.0f;
    // Moving up at 45 degrees gives x = -45 whether facing +x or -x, because sign and f.x flip
    // together.
    transform().SetLocalEulerAngles(Platform::Vector3(sign * angle * f.x, 0.0f, 0.0f));
}

} // namespace Vantrel::Engine
