#pragma once

#include "level/UserGoalAreaSave.h"
#include "levelobjects/registry/IFromInteractionSave.h"
#include "levelobjects/registry/IGridObject.h"
#include "levelobjects/registry/IInteractionObject.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"
#include "platform/net/NetworkRunner.h"
#include "platform/physics/Collider.h"
#include "platform/physics/ITriggerHandler.h"

namespace Vantrel::Engine::LevelObjects
{

// The finish of a time-attack level: the first runner of the match to enter it while the race runs wins.
// On the server its player's win count grows by one, its score becomes the match's time-attack time, the
// goal sound plays and the match moves on to the highlight. The area's collider then stays off, so it
// counts one runner. In a crown-chaser match it only marks where the crown starts and ends nothing.
class VTGoalArea final : public Platform::Cloneable<VTGoalArea, Platform::Behaviour>,
                         public IGridObject,
                         public IInteractionObject,
                         public IFromInteractionSave<UserLevelEditor::UserGoalAreaSave>,
                         public Platform::ITriggerHandler
{
public:
    static constexpr int GoalSoundId = 74;

    VTGoalArea() = default;
    VTGoalArea(const VTGoalArea& other)
        : Cloneable(other), IGridObject(), IInteractionObject(),
          IFromInteractionSave<UserLevelEditor::UserGoalAreaSave>(), Platform::ITriggerHandler(),
          _grid(other._grid)
    {
    }

    Platform::Vector2Int Grid() const override { return _grid; }
    // The record holds nothing but the cell.
    void SetUserData(const UserLevelEditor::UserGoalAreaSave& save) override { (void)save; }
    void SetRunner(Platform::Net::NetworkRunner* session) override { _runner = session; }
    Platform::Net::NetworkRunner* Runner() const { return _runner.Get(); }
    Platform::Collider* GoalCollider() const { return _collider.Get(); }

    void OnTriggerEnter(Platform::Collider& other) override;

protected:
    void Awake() override;

private:
    Platform::Vector2Int _grid{1, 1};
    Platform::Ref<Platform::Net::NetworkRunner> _runner;
    Platform::Ref<Platform::Collider> _collider;

    VANTREL_FIELD_NAMED(VTGoalArea, _grid, "grid");
};

} // namespace Vantrel::Engine::LevelObjects
