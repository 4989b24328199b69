#pragma once

#include "level/UserDeathBlockSave.h"
#include "levelobjects/registry/IFromInteractionSave.h"
#include "levelobjects/registry/IGridObject.h"
#include "levelobjects/registry/IInteractionObject.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"
#include "platform/net/NetworkRunner.h"
#include "platform/physics/ITriggerHandler.h"

namespace Vantrel::Engine::LevelObjects
{

// A cell of the level that kills: a runner of the match entering it while the race runs dies. Decided on
// the server; every peer learns of the death through the runner's own networked state.
class VTDeadArea final : public Platform::Cloneable<VTDeadArea, Platform::Behaviour>,
                         public IGridObject,
                         public IInteractionObject,
                         public IFromInteractionSave<UserLevelEditor::UserDeathBlockSave>,
                         public Platform::ITriggerHandler
{
public:
    VTDeadArea() = default;
    VTDeadArea(const VTDeadArea& other)
        : Cloneable(other), IGridObject(), IInteractionObject(),
          IFromInteractionSave<UserLevelEditor::UserDeathBlockSave>(), Platform::ITriggerHandler(),
          _grid(other._grid)
    {
    }

    Platform::Vector2Int Grid() const override { return _grid; }
    // The record holds nothing but the cell.
    void SetUserData(const UserLevelEditor::UserDeathBlockSave& save) override { (void)save; }
    void SetRunner(Platform::Net::NetworkRunner* session) override { _runner = session; }
    Platform::Net::NetworkRunner* Runner() const { return _runner.Get(); }
    // The runners this area killed on this peer.
    int Kills() const { return _kills; }

    void OnTriggerEnter(Platform::Collider& other) override;

private:
    Platform::Vector2Int _grid{1, 1};
    Platform::Ref<Platform::Net::NetworkRunner> _runner;
    int _kills = 0;

    VANTREL_FIELD_NAMED(VTDeadArea, _grid, "grid");
};

} // namespace Vantrel::Engine::LevelObjects
