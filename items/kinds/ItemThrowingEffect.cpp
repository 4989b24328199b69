#include "items/kinds/ItemThrowingEffect.h"

#include "data/tables/DataManager.h"
#include "data/tables/EffectData.h"
#include "framework/core/INetworkObjectPoolManager.h"
#include "framework/core/VT.h"
#include "framework/debug/DebugPrint.h"
#include "items/kinds/ItemGroundProbe.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/net/NetworkObject.h"
#include "platform/net/NetworkRunner.h"
#include "platform/physics/BoxCollider.h"
#include "skills/heroes/SkillLevelValues.h"

namespace Vantrel::Engine::Item
{

ItemThrowingEffect::ItemThrowingEffect(const ItemThrowingEffect& other)
    : Cloneable(other), _model(other._model)
{
}

void ItemThrowingEffect::OnCloned(const Platform::CloneMap& map)
{
    VTNetworkEffect::OnCloned(map);
    _model = map.Map(_model);
}

void ItemThrowingEffect::Awake()
{
    VTNetworkEffect::Awake();
    if (Platform::Transform* model = _model.Get())
    {
        model->gameObject().SetActive(false);
    }
}

void ItemThrowingEffect::Spawned()
{
    ItemEffect::Spawned();
    if (Platform::Transform* model = _model.Get())
    {
        model->gameObject().SetActive(true);
    }
    _isFalling = false;
    InitializeOnSpawn();
    SetNetworkSpeedAndPosition();
}

void ItemThrowingEffect::InitializeOnSpawn()
{
    const Data::EffectData* row = EffectRow();
    if (row == nullptr)
    {
        return;
    }
    if (auto* box = GetComponentInChildren<Platform::BoxCollider>(true))
    {
        box->SetSize(row->Size);
    }
    _downforce = SkillLevelValues::Float(SkillLevelData(), "gravity");
}

void ItemThrowingEffect::SetNetworkSpeedAndPosition()
{
    const Data::EffectData* row = EffectRow();
    if (row == nullptr)
    {
        return;
    }
    if (HasStateAuthority())
    {
        VTEffectData data = NetworkData.Get();
        data.InitialSpeed = data.Direction * row->MoveSpeed;
        NetworkData = data;
    }
    transform().SetLocalPosition(NetworkData.Get().Position);
}

bool ItemThrowingEffect::IsGroundOnPosition(const Platform::Vector3& position) const
{
    return ItemGroundProbe::IsGroundOnPosition(*this, position);
}

void ItemThrowingEffect::OnFixedUpdateNetwork(float floatTick)
{
    (void)floatTick;
    Platform::Net::NetworkRunner* runner = Runner();
    if (runner == nullptr || EffectRow() == nullptr)
    {
        return;
    }
    VTEffectData data = NetworkData.Get();
    if (HasStateAuthority())
    {
        if (IsGroundOnPosition(data.Position))
        {
            // It rests on ground: the base despawns it, and its end effect follows.
            if (EffectState.Get() == VTEffectState::Spawned)
            {
                EffectState = VTEffectState::Hit;
            }
            return;
        }
        if (!_isFalling && IsGroundOnPosition(data.Position + data.InitialSpeed * runner->DeltaTime()))
        {
            _isFalling = true;
            data.InitialSpeed = Platform::Vector3::Zero();
        }
        // The pull is a change of velocity per tick, not per second.
        data.InitialSpeed = data.InitialSpeed + Platform::Vector3(0.0f, _downforce, 0.0f);
        data.Position = data.Position + data.InitialSpeed * runner->DeltaTime();
        NetworkData = data;
    }
    transform().SetPosition(data.Position);
}

void ItemThrowingEffect::SpawnEndEffect(Platform::Net::NetworkRunner& runner)
{
    const Data::EffectData* row = EffectRow();
    if (row == nullptr || row->EndEffectId == 0)
    {
        return;
    }
    const auto* endRow = Data::DataManager::Instance().EffectData().Find(row->EndEffectId);
    Core::INetworkObjectPoolManager* pools = Core::VT::NetworkObjectPoolManager();
    Platform::GameObject* end = endRow != nullptr && *endRow != nullptr && pools != nullptr
                                    ? pools->Get((*endRow)->EffectPath)
                                    : nullptr;
    if (end == nullptr)
    {
        Core::DebugPrint::LogError("Item", "thrown carrier of effect row " + std::to_string(row->ID) +
                                               ": no template for its end effect " +
                                               std::to_string(row->EndEffectId));
        return;
    }
    const int endEffectId = row->EndEffectId;
    const int itemId = ItemId();
    const int level = NetworkData.Get().SkillLevel;
    const Data::SkillData* skill = SkillRow();
    const Platform::Vector3 at = transform().Position();
    runner.Spawn(*end, at, transform().Rotation(), Object()->InputAuthority(),
                 [=](Platform::Net::NetworkRunner&, Platform::Net::NetworkObject& spawned)
                 {
                     // An end effect without an effect behaviour is spawned as it is.
                     if (auto* effect = spawned.GetComponent<VTNetworkEffect>())
                     {
                         effect->SetData(nullptr, endEffectId, itemId, level, skill, at);
                     }
                 });
}

void ItemThrowingEffect::Despawned(Platform::Net::NetworkRunner& runner, bool hasState)
{
    // Only a carrier that rests on ground turns into its end effect.
    if (hasState && HasStateAuthority() && EffectState.Get() == VTEffectState::Hit)
    {
        SpawnEndEffect(runner);
    }
    if (Platform::Transform* model = _model.Get())
    {
        model->gameObject().SetActive(false);
    }
    VTNetworkEffect::Despawned(runner, hasState);
}

} // namespace Vantrel::Engine::Item
