/*
 * Keeps a list of virtual cameras and lets the last entry drive the main camera. Activate and
 * Deactivate only edit the list; the pose, blend and field of view are all worked out in
 * LateUpdate, which compares the last entry with _live to notice a takeover.
 */
#include "ui/lobby/LobbyVirtualCameraBrain.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "ui/lobby/LobbyVirtualCamera.h"

#include <algorithm>

namespace Vantrel::UI
{

void LobbyVirtualCameraBrain::Activate(LobbyVirtualCamera& camera)
{
    // Removing the camera first keeps it in the list once and moves a repeated activation to the
    // back, where it counts as newest.
    Deactivate(camera);
    _enabled.emplace_back(&camera);
}

void LobbyVirtualCameraBrain::Deactivate(LobbyVirtualCamera& camera)
{
    std::erase_if(_enabled, [&](const Platform::Ref<LobbyVirtualCamera>& held)
                  { return held.Get() == nullptr || held.Get() == &camera; });
}

void LobbyVirtualCameraBrain::LateUpdate()
{
    std::erase_if(_enabled,
                  [](const Platform::Ref<LobbyVirtualCamera>& held) { return held.Get() == nullptr; });
    Platform::Camera* main = Platform::Camera::Main();
    if (_enabled.empty() || main == nullptr)
    {
        return;
    }
    LobbyVirtualCamera& newest = *_enabled.back().Get();
    Platform::Transform& placed = main->transform();
    // Taken only after the early return, so a frame without a main camera does not consume the
    // cut.
    const bool cut = newest.TakeCut();
    if (_live.Get() != &newest)
    {
        const bool first = _live.Get() == nullptr;
        _live = Platform::Ref<LobbyVirtualCamera>(&newest);
        _blendFromPosition = placed.Position();
        _blendFromRotation = placed.Rotation();
        _blendElapsed = 0.0f;
        // With no live camera to blend from, the first one is placed at once.
        _blendTime = first ? 0.0f : newest.BlendTime();
    }
    if (cut)
    {
        _blendTime = 0.0f;
    }
    _blendElapsed += Platform::Time::DeltaTime();
    if (_blendTime > 0.0f && _blendElapsed < _blendTime)
    {
        // With a blend time of 0.5 and 0.1 elapsed, t is 0.2.
        const float t = _blendElapsed / _blendTime;
        placed.SetPositionAndRotation(
            Platform::Vector3::Lerp(_blendFromPosition, newest.PlacedPosition(), t),
            Platform::Quaternion::Slerp(_blendFromRotation, newest.PlacedRotation(), t));
    }
    else
    {
        placed.SetPositionAndRotation(newest.PlacedPosition(), newest.PlacedRotation());
    }
    if (newest.FieldOfView() > 0.0f)
    {
        main->SetFieldOfView(newest.FieldOfView());
    }
}

} // namespace Vantrel::UI
