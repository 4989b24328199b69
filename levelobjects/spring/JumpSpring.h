#pragma once

#include "level/UserJumpSpringSave.h"
#include "levelobjects/platform/PlatformBody.h"
#include "levelobjects/platform/PlatformObject.h"
#include "levelobjects/registry/IFromInteractionSave.h"
#include "levelobjects/registry/IGridObject.h"
#include "levelobjects/spring/JumpSpringTriggerMode.h"
#include "match/core/modes/GamePhaseChangedEvent.h"
#include "platform/toolkit/EventListener.h"

#include <vector>

namespace Vantrel::Engine
{

// A pad of `Length` cells that throws a runner upward with the level record's vertical speed. It acts in
// its triggers on every peer where the runner's collider meets it, changing only the runner's networked
// speed and movement state.
class JumpSpring : public Platform::Cloneable<JumpSpring, PlatformObject>,
                   public LevelObjects::IGridObject,
                   public LevelObjects::IFromInteractionSave<UserLevelEditor::UserJumpSpringSave>,
                   public Platform::EventListener<GamePhaseChangedEvent>
{
public:
    JumpSpring() = default;
    JumpSpring(const JumpSpring& other);

    void SetUserData(const UserLevelEditor::UserJumpSpringSave& save) override;
    Platform::Vector2Int Grid() const override { return _grid; }
    float Velocity() const { return _velocity; }
    const PlatformBody& Body() const { return _body; }
    bool IsRegistered(const VTNetworkObjectController& controller) const;

    void OnPlayerEnter(JumpSpringTriggerMode mode, VTNetworkObjectController& controller);
    void OnPlayerExit(JumpSpringTriggerMode mode, VTNetworkObjectController& controller);
    // Launches the runner unless it is still jumping.
    void JumpController(VTNetworkObjectController& controller);

    void OnEvent(const GamePhaseChangedEvent& event) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnCloned(const Platform::CloneMap& map) override;

private:
    std::vector<Platform::Ref<VTNetworkObjectController>> _controllers;
    Platform::Ref<Platform::Transform> _colliderParent;
    Platform::Ref<Platform::Transform> _spring;
    Platform::Ref<Platform::Transform> _springBridge;
    Platform::Ref<Platform::Transform> _springEnd;
    Platform::Vector2Int _grid{1, 1};
    float _velocity = 1.0f;
    PlatformBody _body;

    VANTREL_FIELD_NAMED(JumpSpring, _colliderParent, "colliderParent");
    VANTREL_FIELD_NAMED(JumpSpring, _spring, "spring");
    VANTREL_FIELD_NAMED(JumpSpring, _springBridge, "springBridge");
    VANTREL_FIELD_NAMED(JumpSpring, _springEnd, "springEnd");
    VANTREL_FIELD_NAMED(JumpSpring, _grid, "grid");
};

} // namespace Vantrel::Engine
