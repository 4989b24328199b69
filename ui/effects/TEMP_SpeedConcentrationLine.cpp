/*
 * Eases a renderer's material towards a camera's movement each frame: its alpha towards 1 or 0 by
 * speed, and its rotation towards the angle from _refVector to the movement direction. The current
 * values are read back from the material, while the two _smoothdamp fields carry the easing speed
 * from frame to frame.
 */
#include "ui/effects/TEMP_SpeedConcentrationLine.h"

#include "platform/engine/Transform.h"
#include "platform/engine/math/Mathf.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"

#include <cmath>

namespace Vantrel::Effects
{

void TEMP_SpeedConcentrationLine::Start()
{
    // The screen material is the renderer's own, so the lines of one camera do not dim another's.
    if (Platform::Renderer* renderer = _material.Get(); renderer != nullptr)
    {
        renderer->GetMaterial();
    }
}

void TEMP_SpeedConcentrationLine::Update()
{
    Platform::Camera* camera = _cam.Get();
    Platform::Renderer* renderer = _material.Get();
    if (camera == nullptr || renderer == nullptr)
    {
        return;
    }
    _camData.Measure(camera->transform().Position(), _curCamPos);
    // A zero vector has no angle, so if either is zero the rotation eases towards 0.
    const float angle = _camData.direction.SqrMagnitude() > 0.0f && _refVector.SqrMagnitude() > 0.0f
                            ? Platform::Vector2::SignedAngle(_refVector, _camData.direction)
                            : 0.0f;
    // One axis is enough: with a _cutSpeed of (5, 3), a velocity of (0, -4) counts as fast because
    // 4 >= 3.
    const bool fast =
        std::abs(_camData.velocity.x) >= _cutSpeed.x || std::abs(_camData.velocity.y) >= _cutSpeed.y;
    Platform::Material& material = renderer->GetMaterial();
    Platform::Color color = material.GetColor(kColorName);
    color.a = Platform::Mathf::SmoothDamp(color.a, fast ? 1.0f : 0.0f, _smoothdampVelocity, _smoothTime);
    material.SetColor(kColorName, color);
    material.SetFloat(kRotateName, Platform::Mathf::SmoothDampAngle(material.GetFloat(kRotateName), angle,
                                                                    _smoothdampAngleVelocity, _smoothTime));
}

} // namespace Vantrel::Effects
