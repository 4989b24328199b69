#pragma once

#include "level/UserInstantBoostSave.h"
#include "levelobjects/registry/IFromInteractionSave.h"
#include "levelobjects/registry/IGridObject.h"
#include "levelobjects/registry/IInteractionObject.h"
#include "match/core/modes/GamePhaseChangedEvent.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"
#include "platform/net/NetworkRunner.h"
#include "platform/physics/ITriggerHandler.h"
#include "platform/toolkit/EventListener.h"

namespace Vantrel::Engine::LevelObjects
{

// An area turned to the level record's angle that throws a runner entering it along that angle turned half
// round, with the runner's own instant-boost speed (the boost service sets the velocity). On from the
// race's start until its round result; decided on the server.
class VTInstantBoostArea final : public Platform::Cloneable<VTInstantBoostArea, Platform::Behaviour>,
                                 public IGridObject,
                                 public IInteractionObject,
                                 public IFromInteractionSave<UserLevelEditor::UserInstantBoostSave>,
                                 public Platform::ITriggerHandler,
                                 public Platform::EventListener<GamePhaseChangedEvent>
{
public:
    static constexpr float AddAngleBoostEffect = 180.0f;

    VTInstantBoostArea() = default;
    VTInstantBoostArea(const VTInstantBoostArea& other)
        : Cloneable(other), IGridObject(),
          IInteractionObject(), IFromInteractionSave<UserLevelEditor::UserInstantBoostSave>(),
          Platform::ITriggerHandler(), Platform::EventListener<GamePhaseChangedEvent>(), _grid(other._grid)
    {
    }
    ~VTInstantBoostArea() override;

    Platform::Vector2Int Grid() const override { return _grid; }
    // Turns the area to the record's angle (degrees about z).
    void SetUserData(const UserLevelEditor::UserInstantBoostSave& save) override;
    void SetRunner(Platform::Net::NetworkRunner* session) override { _runner = session; }
    bool IsBoostAreaEnabled() const { return _isBoostAreaEnabled; }
    // The angle of the boost it gives: its z rotation in degrees plus AddAngleBoostEffect.
    float BoostAngle() const;

    void OnTriggerEnter(Platform::Collider& other) override;
    void OnEvent(const GamePhaseChangedEvent& event) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Platform::Vector2Int _grid{1, 1};
    bool _isBoostAreaEnabled = false;
    Platform::Ref<Platform::Net::NetworkRunner> _runner;

    VANTREL_FIELD_NAMED(VTInstantBoostArea, _grid, "grid");
};

} // namespace Vantrel::Engine::LevelObjects
