#pragma once

#include "framework/tools/GenericDictionary.h"
#include "level/SmallBoostType.h"
#include "level/UserSmallBoostPadSave.h"
#include "levelobjects/area/SmallBoostData.h"
#include "levelobjects/registry/IFromInteractionSave.h"
#include "levelobjects/registry/IGridObject.h"
#include "levelobjects/registry/IInteractionObject.h"
#include "match/core/hero/IAgent.h"
#include "match/core/modes/GamePhaseChangedEvent.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/net/NetworkRunner.h"
#include "platform/net/PlayerRef.h"
#include "platform/net/TickTimer.h"
#include "platform/physics/ITriggerHandler.h"
#include "platform/render/MeshRenderer.h"
#include "platform/toolkit/EventListener.h"

#include <map>
#include <memory>
#include <vector>

namespace Vantrel::Engine
{
}

namespace Vantrel::Engine::LevelObjects
{

// A pad a runner standing on it is thrown from, along the record's angle turned half round, with the
// "boost_speed" of the pads' boost skill at the level of the pad's kind (normal, slow or fast), and given
// that level's buffs for a moment. A runner is boosted at most once every BoostDelay seconds, each runner on
// its own timer; leaving the pad ends its wind boost. On from the race's start until its round result;
// decided on the server.
//
// The asset gives, per SmallBoostType in enum order, the skill level and the arrow and plate materials
// ("skillLevels", "arrowMaterials", "plateMaterials").
class VTSmallBoostPad final : public Platform::Cloneable<VTSmallBoostPad, Platform::Behaviour>,
                              public IGridObject,
                              public IInteractionObject,
                              public IFromInteractionSave<UserLevelEditor::UserSmallBoostPadSave>,
                              public Platform::ITriggerHandler,
                              public Platform::EventListener<GamePhaseChangedEvent>
{
public:
    static constexpr float AddAngleBoostEffect = 180.0f;
    static constexpr float BoostDelay = 0.125f;

    VTSmallBoostPad() = default;
    VTSmallBoostPad(const VTSmallBoostPad& other);
    ~VTSmallBoostPad() override;

    Platform::Vector2Int Grid() const override { return _grid; }
    // The angle and kind, then the velocity from the boost skill's level data and the kind's materials.
    void SetUserData(const UserLevelEditor::UserSmallBoostPadSave& save) override;
    void SetRunner(Platform::Net::NetworkRunner* session) override { _runner = session; }
    // Shows the diagonal arrow (the pad turned by a further 45°) for angles on the diagonals, the straight
    // one otherwise.
    void SetAngle(float angle);
    void SetBoostType(SmallBoostType type);

    float Angle() const { return _angle; }
    SmallBoostType BoostType() const { return _boostType; }
    const Platform::Vector3& BoostVelocity() const { return _velocity; }
    bool IsBoostAreaEnabled() const { return _isBoostAreaEnabled; }
    bool ShowsDiagonalArrow() const;
    bool ShowsStraightArrow() const;
    Platform::Transform* PadPivot() const { return _padPivot.Get(); }
    Platform::MeshRenderer* PadRenderer() const { return _padRenderer.Get(); }
    Platform::MeshRenderer* ArrowRenderer45() const { return _arrowRenderer45.Get(); }
    const Tools::GenericDictionary<SmallBoostType, SmallBoostData>& BoostDatas() const { return _boostDatas; }

    void OnTriggerStay(Platform::Collider& other) override;
    void OnTriggerExit(Platform::Collider& other) override;
    void OnEvent(const GamePhaseChangedEvent& event) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnCloned(const Platform::CloneMap& map) override;

private:
    void Boost(IAgent& runner);
    void FillBuffs(IAgent& runner);
    void ApplyMaterials();
    void BuildBoostDatas();
    int SkillLevelOfType() const;

    Platform::Vector2Int _grid{1, 1};
    float _angle = 0.0f;
    bool _isBoostAreaEnabled = false;
    Platform::Ref<Platform::Net::NetworkRunner> _runner;
    Platform::Vector3 _velocity;
    int _skillID = 0;
    Tools::GenericDictionary<SmallBoostType, SmallBoostData> _boostDatas;
    SmallBoostType _boostType = SmallBoostType::Normal;
    Platform::Ref<Platform::Transform> _padPivot;
    Platform::Ref<Platform::Transform> _arrowPivot45;
    Platform::Ref<Platform::Transform> _arrowPivot90;
    Platform::Ref<Platform::MeshRenderer> _padRenderer;
    Platform::Ref<Platform::MeshRenderer> _arrowRenderer45;
    Platform::Ref<Platform::MeshRenderer> _arrowRenderer90;
    std::map<Platform::Net::PlayerRef, Platform::Net::TickTimer> _playerBoostTimers;
    std::vector<BuffApplication> _buffData;
    // The asset's per-kind values, in SmallBoostType order.
    std::vector<int> _skillLevels;
    std::vector<std::shared_ptr<Platform::Material>> _arrowMaterials;
    std::vector<std::shared_ptr<Platform::Material>> _plateMaterials;

    VANTREL_FIELD_NAMED(VTSmallBoostPad, _grid, "grid");
    VANTREL_FIELD_NAMED(VTSmallBoostPad, _skillID, "skillID");
    VANTREL_FIELD_NAMED(VTSmallBoostPad, _padPivot, "padPivot");
    VANTREL_FIELD_NAMED(VTSmallBoostPad, _arrowPivot45, "arrowPivot45");
    VANTREL_FIELD_NAMED(VTSmallBoostPad, _arrowPivot90, "arrowPivot90");
    VANTREL_FIELD_NAMED(VTSmallBoostPad, _padRenderer, "padRenderer");
    VANTREL_FIELD_NAMED(VTSmallBoostPad, _arrowRenderer45, "arrowRenderer45");
    VANTREL_FIELD_NAMED(VTSmallBoostPad, _arrowRenderer90, "arrowRenderer90");
    VANTREL_FIELD_NAMED(VTSmallBoostPad, _skillLevels, "skillLevels");
    VANTREL_FIELD_NAMED(VTSmallBoostPad, _arrowMaterials, "arrowMaterials");
    VANTREL_FIELD_NAMED(VTSmallBoostPad, _plateMaterials, "plateMaterials");
};

} // namespace Vantrel::Engine::LevelObjects
