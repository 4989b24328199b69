/*
 * Plays the cast as two chained coroutines: marks at every eruption point and one casting wait,
 * then a delay, an eruption and a sound per point. Spawned reads the level's lists first and
 * settles _spawnPos and _fireCount, which bound the indices used later. Both coroutines run on the
 * spawn token, so cancelling it ends the chain quietly at whichever wait is pending. SpawnFire
 * does its work on the state authority alone, while marks and sounds need no authority.
 */
#include "skills/heroes/RoduraActiveSkill.h"

#include "data/tables/DataManager.h"
#include "data/tables/EffectData.h"
#include "framework/core/VT.h"
#include "framework/sound/SoundManager.h"
#include "platform/async/OperationCanceledException.h"
#include "platform/async/Waits.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/net/NetworkObject.h"
#include "platform/net/NetworkRunner.h"
#include "platform/render/ParticleSystem.h"
#include "skills/effects/EffectPoolManager.h"
#include "skills/heroes/RoduraFireEffect.h"
#include "skills/heroes/SkillLevelValues.h"

#include <algorithm>

namespace Vantrel::Engine
{
namespace
{

void PlayAt(int soundId, Platform::Transform& at)
{
    if (Core::SoundManager::HasInstance())
    {
        Core::SoundManager::Instance().Play(soundId, &at, true, Core::SoundManager::SameClipPlayType::Skip);
    }
}

} // namespace

void RoduraActiveSkill::Spawned()
{
    VTNetworkEffect::Spawned();
    _spawnPos = SkillLevelValues::FloatList(SkillLevelData(), "effect_spawn_pos", true);
    _fireCount = SkillLevelValues::Int(SkillLevelData(), "effect_create_count");
    // A count beyond any list makes no eruption for the missing entries.
    for (const char* key : {"stun_Times", "explosion_size", "effect_create_delay_time"})
    {
        _fireCount = std::min<int>(
            _fireCount, static_cast<int>(SkillLevelValues::FloatList(SkillLevelData(), key, true).size()));
    }
    // A negative count becomes 0 and the loops then do nothing. For example, a count of 5 with
    // lists of 4, 3 and 3 entries drops to 3 above, and two spawn positions bring it to 2 here.
    _fireCount = std::clamp<int>(_fireCount, 0, static_cast<int>(_spawnPos.size()));
    // Started after _spawnPos and _fireCount are final, because the sequence reads both.
    Platform::Task<void> casting = ShowCastingEffect(SpawnToken());
    casting.Forget();
    if (EffectRow() != nullptr)
    {
        PlayAt(EffectRow()->StartSoundId, transform());
    }
}

Platform::Vector3 RoduraActiveSkill::CalcSpawnPos(int i) const
{
    Platform::Vector3 position = transform().Position();
    // An index outside the list gives distance 0, which is the caster's own position.
    const float distance = i >= 0 && static_cast<std::size_t>(i) < _spawnPos.size() ? _spawnPos[i] : 0.0f;
    // Only the sign of the facing counts, not its size: from x = 10 with distance 3, a forward x
    // of 0.7 gives 13 and one of -0.2 gives 7. A forward x of exactly 0 counts as facing negative
    // x.
    position.x += transform().Forward().x > 0.0f ? distance : -distance;
    return position;
}

Platform::GameObject* RoduraActiveSkill::CreateCastingEffect(const Platform::Vector3& pos)
{
    Platform::GameObject* mark =
        EffectPoolManager::HasInstance() ? EffectPoolManager::Instance().Get(CASTING_EFFECT_PATH) : nullptr;
    if (mark == nullptr)
    {
        return nullptr;
    }
    // A pooled object may still carry the transform of its last use, so rotation, position and
    // scale are all set before it is shown.
    mark->transform().SetLocalRotation(Platform::Quaternion::Identity());
    mark->transform().SetLocalPosition(pos);
    mark->transform().SetLocalScale(Platform::Vector3::One());
    mark->SetActive(true);
    return mark;
}

Platform::Task<void> RoduraActiveSkill::ShowCastingEffect(Platform::CancellationToken token)
{
    for (int i = 0; i < _fireCount; ++i)
    {
        if (Platform::GameObject* mark = CreateCastingEffect(CalcSpawnPos(i)))
        {
            for (Platform::ParticleSystem* particles :
                 mark->GetComponentsInChildren<Platform::ParticleSystem>(true))
            {
                // With the default casting time of 0.25 the speed is 0.5 / 0.25 = 2, so the
                // half-second look ends together with the wait below.
                particles->SetSimulationSpeed(CastingParticleSpeed());
            }
        }
    }
    try
    {
        Platform::Task<void> casting = Platform::Delay(_castingTime, Platform::DelayType::DeltaTime, token);
        co_await casting;
    }
    catch (const Platform::OperationCanceledException&)
    {
        // Leaving here also keeps the eruption sequence from being started.
        co_return;
    }
    Platform::Task<void> fires = CreateFireEffect(token);
    fires.Forget();
}

Platform::Task<void> RoduraActiveSkill::CreateFireEffect(Platform::CancellationToken token)
{
    const std::vector<float> stuns = SkillLevelValues::FloatList(SkillLevelData(), "stun_Times", true);
    const std::vector<float> sizes = SkillLevelValues::FloatList(SkillLevelData(), "explosion_size", true);
    const std::vector<float> delays =
        SkillLevelValues::FloatList(SkillLevelData(), "effect_create_delay_time", true);
    const int count = _fireCount;
    for (int i = 0; i < count; ++i)
    {
        try
        {
            Platform::Task<void> wait =
                Platform::Delay(SkillLevelValues::At(delays, static_cast<std::size_t>(i)),
                                Platform::DelayType::DeltaTime, token);
            co_await wait;
        }
        catch (const Platform::OperationCanceledException&)
        {
            co_return;
        }
        SpawnFire(i, SkillLevelValues::At(stuns, static_cast<std::size_t>(i)),
                  SkillLevelValues::At(sizes, static_cast<std::size_t>(i)));
        // Played whether or not SpawnFire created anything, so peers without state authority hear
        // the eruption too. The sound sits at the caster, not at the eruption point.
        if (EffectRow() != nullptr)
        {
            PlayAt(EffectRow()->EndSoundId, transform());
        }
    }
}

void RoduraActiveSkill::SpawnFire(int i, float stun, float size)
{
    Platform::Net::NetworkRunner* runner = Runner();
    Core::INetworkObjectPoolManager* pools = Core::VT::NetworkObjectPoolManager();
    if (runner == nullptr || !HasStateAuthority() || EffectRow() == nullptr || pools == nullptr)
    {
        return;
    }
    const auto* row = Data::DataManager::Instance().EffectData().Find(EffectRow()->EndEffectId);
    Platform::GameObject* eruption = row != nullptr && *row ? pools->Get((*row)->EffectPath) : nullptr;
    if (eruption == nullptr)
    {
        return;
    }
    // Copied into locals so that the spawn callback captures these values and does not reach back
    // into this caster.
    const int endEffectId = EffectRow()->EndEffectId;
    const int level = NetworkData.Get().SkillLevel;
    const Data::SkillData* skill = SkillRow();
    // Worked out from the caster's position and facing at this moment, so a caster that has moved
    // or turned since the cast shifts the eruption away from its mark.
    const Platform::Vector3 at = CalcSpawnPos(i);
    runner->Spawn(*eruption, transform().Position(), Platform::Quaternion::Identity(),
                  Object()->InputAuthority(),
                  [=](Platform::Net::NetworkRunner&, Platform::Net::NetworkObject& spawned)
                  {
                      if (auto* fire = spawned.GetComponent<RoduraFireEffect>())
                      {
                          // SetData comes first: the call after it reads the eruption's
                          // NetworkData back, changes Scale alone and writes the record again.
                          fire->SetData(nullptr, endEffectId, 0, level, skill, at);
                          fire->SetStunDurationAndColliderRadius(stun, size);
                      }
                  });
}

} // namespace Vantrel::Engine
