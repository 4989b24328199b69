#pragma once

#include "platform/engine/Ref.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector3.h"
#include "platform/toolkit/SceneSingleton.h"

#include <vector>

namespace Vantrel::UI
{

class LobbyVirtualCamera;

// The lobby scene's one placer of the main camera: the enabled lobby virtual cameras in the order they were
// enabled; after each frame's updates the newest places the main camera (tagged "MainCamera"), blending
// from the camera's pose when a new one takes over and its blend time is above 0. Without an enabled
// virtual camera or a main camera nothing moves.
class LobbyVirtualCameraBrain final : public Platform::SceneSingleton<LobbyVirtualCameraBrain>
{
public:
    void Activate(LobbyVirtualCamera& camera);
    void Deactivate(LobbyVirtualCamera& camera);

    // The virtual camera that placed the main camera last (null: none yet).
    LobbyVirtualCamera* Live() const { return _live.Get(); }

protected:
    void LateUpdate() override;

private:
    std::vector<Platform::Ref<LobbyVirtualCamera>> _enabled;
    Platform::Ref<LobbyVirtualCamera> _live;
    Platform::Vector3 _blendFromPosition;
    Platform::Quaternion _blendFromRotation;
    float _blendElapsed = 0.0f;
    float _blendTime = 0.0f;
};

} // namespace Vantrel::UI
