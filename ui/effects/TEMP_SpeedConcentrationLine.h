#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "ui/effects/CAMDATA.h"

#include <memory>

namespace Vantrel::Effects
{

// Speed lines on a screen material, driven by the camera's motion: each frame the alpha of "_BaseColor"
// eases (critically damped, over _smoothTime) towards 1 while the camera moves at least _cutSpeed on x or on
// y in that frame, else towards 0; "_RotateValue" eases the shorter way round towards the signed angle in
// degrees from _refVector to the motion's direction. The material is the first of `_material`'s renderer.
class TEMP_SpeedConcentrationLine : public Platform::Cloneable<TEMP_SpeedConcentrationLine>
{
public:
    static constexpr const char* kColorName = "_BaseColor";
    static constexpr const char* kRotateName = "_RotateValue";

    TEMP_SpeedConcentrationLine() = default;
    TEMP_SpeedConcentrationLine(const TEMP_SpeedConcentrationLine& other) = default;

    Platform::Ref<Platform::Renderer> _material;
    VANTREL_FIELD_NAMED(TEMP_SpeedConcentrationLine, _material, "material");
    Platform::Ref<Platform::Camera> _cam;
    VANTREL_FIELD_NAMED(TEMP_SpeedConcentrationLine, _cam, "cam");
    Platform::Vector2 _cutSpeed{15.0f, 15.0f};
    VANTREL_FIELD(TEMP_SpeedConcentrationLine, _cutSpeed);
    float _smoothTime = 1.0f;
    VANTREL_FIELD(TEMP_SpeedConcentrationLine, _smoothTime);
    Platform::Vector2 _refVector{1.0f, 0.0f};
    VANTREL_FIELD(TEMP_SpeedConcentrationLine, _refVector);

    const CAMDATA& CameraData() const { return _camData; }

protected:
    void Start() override;
    void Update() override;

private:
    CAMDATA _camData;
    Platform::Vector3 _curCamPos;
    float _smoothdampAngleVelocity = 0.0f;
    float _smoothdampVelocity = 0.0f;
};

} // namespace Vantrel::Effects
