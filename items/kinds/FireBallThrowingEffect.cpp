#include "items/kinds/FireBallThrowingEffect.h"

#include "data/tables/DataManager.h"
#include "data/tables/EffectData.h"
#include "framework/core/INetworkObjectPoolManager.h"
#include "framework/core/VT.h"
#include "framework/debug/DebugPrint.h"
#include "items/kinds/ItemKindShow.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/net/NetworkObject.h"
#include "platform/net/NetworkRunner.h"
#include "platform/physics/Collider.h"
#include "platform/physics/LayerMask.h"
#include "skills/heroes/SkillLevelValues.h"

namespace Vantrel::Engine
{

FireBallThrowingEffect::FireBallThrowingEffect(const FireBallThrowingEffect& other)
    : Cloneable(other), _model(other._model)
{
}

void FireBallThrowingEffect::OnCloned(const Platform::CloneMap& map)
{
    VTNetworkEffect::OnCloned(map);
    _model = map.Map(_model);
}

void FireBallThrowingEffect::Awake()
{
    VTNetworkEffect::Awake();
    if (Platform::Transform* model = _model.Get())
    {
        model->gameObject().SetActive(false);
    }
}

void FireBallThrowingEffect::Spawned()
{
    ItemEffect::Spawned();
    if (Platform::Transform* model = _model.Get())
    {
        model->gameObject().SetActive(true);
    }
    _moveSpeed = SkillLevelValues::Float(SkillLevelData(), "move_speed");
    _effectDownforceSpeed =
        Platform::Vector3(0.0f, SkillLevelValues::Float(SkillLevelData(), "gravity"), 0.0f);
    if (HasStateAuthority())
    {
        VTEffectData data = NetworkData.Get();
        data.InitialSpeed = data.Direction * _moveSpeed;
        NetworkData = data;
    }
    if (const Data::EffectData* row = EffectRow())
    {
        ItemKindShow::Sound(row->StartSoundId, transform(), Core::SoundManager::SameClipPlayType::MultiPlay);
    }
}

void FireBallThrowingEffect::OnFixedUpdateNetwork(float floatTick)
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
        // The arc's pull is a change of velocity per tick, not per second.
        data.InitialSpeed = data.InitialSpeed + _effectDownforceSpeed;
        data.Position = data.Position + data.InitialSpeed * runner->DeltaTime();
        NetworkData = data;
    }
    // The body runs one tick ahead of the networked position; placed here as well as in the frame so that
    // a peer that draws nothing still meets what the ball flies into.
    transform().SetPosition(data.Position + data.InitialSpeed * runner->DeltaTime());
}

void FireBallThrowingEffect::Render()
{
    const Platform::Net::NetworkRunner* runner = Runner();
    if (runner == nullptr || EffectRow() == nullptr || !HasState())
    {
        return;
    }
    const VTEffectData& data = NetworkData.Get();
    transform().SetPosition(data.Position + data.InitialSpeed * runner->DeltaTime());
}

void FireBallThrowingEffect::OnTriggerEnter(Platform::Collider& other)
{
    if (HasStateAuthority() && IsValidEffect() &&
        other.gameObject().Layer() == Platform::LayerMask::NameToLayer("Ground"))
    {
        EffectState = VTEffectState::Hit;
    }
}

bool FireBallThrowingEffect::OnHit(Platform::GameObject& obj, IAgent* target)
{
    (void)obj;
    (void)target;
    Platform::Transform* model = _model.Get();
    if ((model != nullptr && !model->gameObject().ActiveSelf()) || EffectState.Get() == VTEffectState::Hit)
    {
        return false;
    }
    if (model != nullptr)
    {
        model->gameObject().SetActive(false);
    }
    VTEffectData data = NetworkData.Get();
    data.Position = transform().Position();
    NetworkData = data;
    EffectState = VTEffectState::Hit;
    return true;
}

void FireBallThrowingEffect::SpawnEndEffect(Platform::Net::NetworkRunner& runner)
{
    const Data::EffectData* row = EffectRow();
    if (row == nullptr || row->EndEffectId == 0)
    {
        return;
    }
    const auto* endRow = Data::DataManager::Instance().EffectData().Find(row->EndEffectId);
    Core::INetworkObjectPoolManager* pools = Core::VT::NetworkObjectPoolManager();
    Platform::GameObject* blast = endRow != nullptr && *endRow != nullptr && pools != nullptr
                                      ? pools->Get((*endRow)->EffectPath)
                                      : nullptr;
    if (blast == nullptr)
    {
        Core::DebugPrint::LogError("Item", "fire ball of effect row " + std::to_string(row->ID) +
                                               ": no template for its end effect " +
                                               std::to_string(row->EndEffectId));
        return;
    }
    const int endEffectId = row->EndEffectId;
    const int level = NetworkData.Get().SkillLevel;
    const Data::SkillData* skill = SkillRow();
    const Platform::Vector3 at = transform().Position();
    runner.Spawn(*blast, at, Platform::Quaternion::Identity(), Object()->InputAuthority(),
                 [=](Platform::Net::NetworkRunner&, Platform::Net::NetworkObject& spawned)
                 {
                     if (auto* effect = spawned.GetComponent<VTNetworkEffect>())
                     {
                         effect->SetData(nullptr, endEffectId, 0, level, skill, at);
                     }
                 });
}

void FireBallThrowingEffect::Despawned(Platform::Net::NetworkRunner& runner, bool hasState)
{
    // Whatever ended it (a runner, the ground, its lifetime), the blast follows where it was.
    if (hasState && HasStateAuthority())
    {
        SpawnEndEffect(runner);
    }
    if (hasState)
    {
        WriteItemHit(EffectState.Get() == VTEffectState::Hit);
        if (HasStateAuthority())
        {
            VTEffectData data = NetworkData.Get();
            data.Position = Platform::Vector3();
            NetworkData = data;
        }
    }
    transform().SetPosition(Platform::Vector3());
    if (Platform::Transform* model = _model.Get())
    {
        model->gameObject().SetActive(false);
    }
    VTNetworkEffect::Despawned(runner, hasState);
}

} // namespace Vantrel::Engine
