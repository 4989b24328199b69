/*
 * Hands the platform's parts to its body and has that body built to the saved length.
 */
#include "levelobjects/spring/MovingPlatform.h"

namespace Vantrel::Engine
{

// _body is left out, so a copy starts unrecorded and records its own parts once OnCloned has
// remapped them.
MovingPlatform::MovingPlatform(const MovingPlatform& other)
    : Cloneable(other), LevelObjects::IGridObject(),
      LevelObjects::IFromInteractionSave<UserLevelEditor::UserMovingPlatformSave>(), _pivot(other._pivot),
      _platform(other._platform), _platformBridge(other._platformBridge), _platformEnd(other._platformEnd),
      _grid(other._grid)
{
}

void MovingPlatform::OnCloned(const Platform::CloneMap& map)
{
    PlatformObject::OnCloned(map);
    _pivot = map.Map(_pivot);
    _platform = map.Map(_platform);
    _platformBridge = map.Map(_platformBridge);
    _platformEnd = map.Map(_platformEnd);
}

void MovingPlatform::Awake()
{
    _body.Record(_pivot.Get(), _platform.Get(), _platformEnd.Get(), _platformBridge.Get(),
                 PlatformBody::kMovingPlatform);
}

void MovingPlatform::SetUserData(const UserLevelEditor::UserMovingPlatformSave& save)
{
    // Build works on the recorded parts, so they are recorded here if Awake has not run yet.
    if (!_body.IsRecorded())
    {
        Awake();
    }
    _body.Build(save.Length);
}

} // namespace Vantrel::Engine
