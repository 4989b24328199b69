#include "items/kinds/Shield.h"

#include "data/tables/EffectData.h"
#include "items/kinds/ItemKindShow.h"
#include "items/kinds/OwnerBuffs.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/net/NetworkRunner.h"

namespace Vantrel::Engine
{

Shield::Shield(const Shield& other)
    : Cloneable(other), _model(other._model), _activationDelay(other._activationDelay)
{
}

void Shield::OnCloned(const Platform::CloneMap& map)
{
    VTNetworkEffect::OnCloned(map);
    _model = map.Map(_model);
}

void Shield::Awake()
{
    VTNetworkEffect::Awake();
    ResetModel(false);
}

bool Shield::IsActivated() const
{
    const Platform::Net::NetworkRunner* runner = Runner();
    return runner == nullptr || ActivationDelayTimer.Get().ExpiredOrNotRunning(*runner);
}

void Shield::Spawned()
{
    VTNetworkEffect::Spawned();
    if (HasStateAuthority() && Runner() != nullptr)
    {
        ActivationDelayTimer = Platform::Net::TickTimer::CreateFromSeconds(*Runner(), _activationDelay);
    }
    if (Platform::Transform* model = _model.Get())
    {
        model->gameObject().SetActive(true);
    }
    _buffData = OwnerBuffs::Apply(*this);
}

void Shield::Despawned(Platform::Net::NetworkRunner& runner, bool hasState)
{
    if (const Data::EffectData* row = EffectRow())
    {
        const Platform::Vector3 at = transform().Position();
        ItemKindShow::Visual(row->HitEffectId, at);
        ItemKindShow::Sound(row->HitSoundId, at, Core::SoundManager::SameClipPlayType::Skip);
    }
    VTNetworkEffect::Despawned(runner, hasState);
}

void Shield::ResetModel(bool isActivated)
{
    if (Platform::Transform* model = _model.Get())
    {
        model->SetLocalPosition(Platform::Vector3::Zero());
        model->SetLocalRotation(Platform::Quaternion::Identity());
        model->gameObject().SetActive(isActivated);
    }
}

bool Shield::ModelShown() const
{
    const Platform::Transform* model = _model.Get();
    return model != nullptr && model->gameObject().ActiveSelf();
}

} // namespace Vantrel::Engine
