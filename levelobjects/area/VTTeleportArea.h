#pragma once

#include "data/tables/EffectData.h"
#include "level/UserTeleportAreaSave.h"
#include "levelobjects/registry/IFromInteractionSave.h"
#include "levelobjects/registry/IGridObject.h"
#include "levelobjects/registry/IInteractionObject.h"
#include "levelobjects/registry/ITeleportLink.h"
#include "match/core/modes/GamePhaseChangedEvent.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/net/NetworkRunner.h"
#include "platform/net/NetworkTransform.h"
#include "platform/physics/ITriggerHandler.h"
#include "platform/toolkit/EventListener.h"

#include <optional>
#include <vector>

namespace Vantrel::Engine::LevelObjects
{

// One end of a teleport pair. An entrance (a level's teleport link makes it one) plays its sound for a
// runner or an effect coming in and, on the server, sends every networked object that came in to the
// centre of its exit at the next tick its manager runs (TeleportAreaManager), through the networked
// transform's teleport, with the arrival effect there. Objects that hang below a runner stay with it. An
// exit does nothing when entered. On from the race's start until its round result.
class VTTeleportArea final : public Platform::Cloneable<VTTeleportArea, Platform::Behaviour>,
                             public IGridObject,
                             public IInteractionObject,
                             public IFromInteractionSave<UserLevelEditor::UserTeleportAreaSave>,
                             public ITeleportLink,
                             public Platform::ITriggerHandler,
                             public Platform::EventListener<GamePhaseChangedEvent>
{
public:
    VTTeleportArea() = default;
    VTTeleportArea(const VTTeleportArea& other);
    ~VTTeleportArea() override;

    Platform::Vector2Int Grid() const override { return _grid; }
    // The links come from the level's teleport connections, not from the record.
    void SetUserData(const UserLevelEditor::UserTeleportAreaSave& save) override { (void)save; }
    void SetRunner(Platform::Net::NetworkRunner* session) override { _runner = session; }
    // Makes the area an entrance that sends to the position, with the entrance look.
    void SetConnection(const Platform::Vector3& position) override;
    // Makes it an exit again, with the exit look.
    void RemoveConnection();
    // The look only.
    void SetTeleport(bool isExit) override;

    bool IsExit() const { return _isExit; }
    const Platform::Vector3& TargetPosition() const { return _targetPosition; }
    bool IsTeleportAreaEnabled() const { return _isTeleportAreaEnabled; }
    const std::optional<Data::EffectData>& ArrivalEffect() const { return _effectData; }
    int TeleportSoundId() const { return _teleportSoundId; }
    std::size_t Waiting() const { return _networkTransforms.size(); }
    // The objects this peer's copy sent away.
    int Teleported() const { return _teleported; }

    // Once per simulation tick, from the manager: the server sends the objects that came in.
    void UpdateArea();

    void OnTriggerEnter(Platform::Collider& other) override;
    void OnEvent(const GamePhaseChangedEvent& event) override;

    // The transform hangs below a runner's own object.
    static bool IsBelowRunner(const Platform::Transform& transform);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnCloned(const Platform::CloneMap& map) override;

private:
    void ShowArrivalEffect();

    Platform::Vector2Int _grid{1, 1};
    bool _isExit = true;
    Platform::Vector3 _targetPosition;
    Platform::Ref<Platform::Net::NetworkRunner> _runner;
    bool _isTeleportAreaEnabled = false;
    std::optional<Data::EffectData> _effectData;
    Platform::Ref<Platform::GameObject> _teleportStart;
    Platform::Ref<Platform::GameObject> _teleportEnd;
    int _effectId = 0;
    int _teleportSoundId = 0;
    std::vector<Platform::Ref<Platform::Net::NetworkTransform>> _networkTransforms;
    int _teleported = 0;

    VANTREL_FIELD_NAMED(VTTeleportArea, _grid, "grid");
    VANTREL_FIELD_NAMED(VTTeleportArea, _teleportStart, "teleportStart");
    VANTREL_FIELD_NAMED(VTTeleportArea, _teleportEnd, "teleportEnd");
    VANTREL_FIELD_NAMED(VTTeleportArea, _effectId, "effectId");
    VANTREL_FIELD_NAMED(VTTeleportArea, _teleportSoundId, "teleportSoundId");
};

} // namespace Vantrel::Engine::LevelObjects
