#pragma once

#include "level/UserMovingPlatformSave.h"
#include "levelobjects/platform/PlatformBody.h"
#include "levelobjects/platform/PlatformObject.h"
#include "levelobjects/registry/IFromInteractionSave.h"
#include "levelobjects/registry/IGridObject.h"

namespace Vantrel::Engine
{

// A platform of `Length` cells that moves only by riding a rail; it builds its body and reports runners
// stepping on and off (through MovingPlatformTrigger), and the rail carries them.
class MovingPlatform : public Platform::Cloneable<MovingPlatform, PlatformObject>,
                       public LevelObjects::IGridObject,
                       public LevelObjects::IFromInteractionSave<UserLevelEditor::UserMovingPlatformSave>
{
public:
    MovingPlatform() = default;
    MovingPlatform(const MovingPlatform& other);

    void SetUserData(const UserLevelEditor::UserMovingPlatformSave& save) override;
    Platform::Vector2Int Grid() const override { return _grid; }
    const PlatformBody& Body() const { return _body; }

protected:
    void Awake() override;
    void OnCloned(const Platform::CloneMap& map) override;

private:
    Platform::Ref<Platform::Transform> _pivot;
    Platform::Ref<Platform::Transform> _platform;
    Platform::Ref<Platform::Transform> _platformBridge;
    Platform::Ref<Platform::Transform> _platformEnd;
    Platform::Vector2Int _grid{1, 1};
    PlatformBody _body;

    VANTREL_FIELD_NAMED(MovingPlatform, _pivot, "pivot");
    VANTREL_FIELD_NAMED(MovingPlatform, _platform, "platform");
    VANTREL_FIELD_NAMED(MovingPlatform, _platformBridge, "platformBridge");
    VANTREL_FIELD_NAMED(MovingPlatform, _platformEnd, "platformEnd");
    VANTREL_FIELD_NAMED(MovingPlatform, _grid, "grid");
};

} // namespace Vantrel::Engine
