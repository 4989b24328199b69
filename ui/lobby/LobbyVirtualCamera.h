#pragma once

#include "framework/display/IVirtualCamera.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector3.h"

namespace Vantrel::UI
{

// A place for the lobby scene's camera: the newest enabled one places the scene's main camera each frame
// (LobbyVirtualCameraBrain), blending from where the camera stood over its blend time when it takes over.
// With framing on, the camera stands its distance back along the place's forward axis. The lobby room, the
// gallery and the loot-box opening each hold one and enable it while they are shown.
class LobbyVirtualCamera final : public Platform::Cloneable<LobbyVirtualCamera>, public Core::IVirtualCamera
{
public:
    LobbyVirtualCamera() = default;
    LobbyVirtualCamera(const LobbyVirtualCamera& other) = default;

    // IVirtualCamera: the next placement cuts to this place instead of blending.
    void InvalidatePreviousState() override { _cutNext = true; }
    bool HasFraming() const override { return _framing; }
    void SetCameraDistance(float distance) override { _cameraDistance = distance; }

    // Where the camera stands and looks.
    Platform::Vector3 PlacedPosition() const;
    Platform::Quaternion PlacedRotation() const;
    // The field of view it gives the camera (0: the camera keeps its own).
    float FieldOfView() const { return _fieldOfView; }
    float BlendTime() const { return _blendTime; }
    void SetBlendTime(float seconds) { _blendTime = seconds; }
    void SetFraming(bool framing) { _framing = framing; }
    // Whether the next placement cuts; asking clears it.
    bool TakeCut();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float _fieldOfView = 0.0f;
    VANTREL_FIELD(LobbyVirtualCamera, _fieldOfView);
    float _blendTime = 0.0f;
    VANTREL_FIELD(LobbyVirtualCamera, _blendTime);
    bool _framing = false;
    VANTREL_FIELD(LobbyVirtualCamera, _framing);
    float _cameraDistance = 0.0f;
    VANTREL_FIELD(LobbyVirtualCamera, _cameraDistance);
    bool _cutNext = false;
};

} // namespace Vantrel::UI
