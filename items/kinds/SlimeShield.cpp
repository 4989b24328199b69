/*
 * Gives its wearer buffs at spawn and ends when another runner touches it, leaving an explosion
 * behind. An accepted hit moves EffectState to Hit, and OnStateChanged answers Hit or Destroy by
 * removing the SlimeShield status from the owner. Despawned hides the shell, then has the state
 * authority spawn the explosion from the pool before the base cleanup runs.
 */
#include "items/kinds/SlimeShield.h"

#include "data/tables/DataManager.h"
#include "data/tables/EffectData.h"
#include "framework/core/INetworkObjectPoolManager.h"
#include "framework/core/VT.h"
#include "framework/debug/DebugPrint.h"
#include "items/kinds/ItemKindShow.h"
#include "items/kinds/OwnerBuffs.h"
#include "match/core/hero/IAgent.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/net/NetworkObject.h"
#include "platform/net/NetworkRunner.h"
#include "skills/heroes/EffectOwner.h"

#include <string>

namespace Vantrel::Engine
{

void SlimeShield::Spawned()
{
    ShellItemEffect::Spawned();
    ApplyShieldToOwner();
}

void SlimeShield::ApplyShieldToOwner()
{
    _buffData = OwnerBuffs::Apply(*this);
}

// The wearer is ruled out before the base check, which therefore never runs for them. A null
// target skips the wearer test and is left to the base to accept or refuse.
bool SlimeShield::OnHit(Platform::GameObject& obj, IAgent* target)
{
    // Only an opposing runner's touch ends the shell: its own wearer is inside it all along.
    if ((target != nullptr && Object() != nullptr && target->PlayerRef() == Object()->InputAuthority()) ||
        !VTNetworkEffect::OnHit(obj, target))
    {
        return false;
    }
    EffectState = VTEffectState::Hit;
    return true;
}

void SlimeShield::OnStateChanged()
{
    const VTEffectState state = EffectState.Get();
    if (state != VTEffectState::Hit && state != VTEffectState::Destroy)
    {
        return;
    }
    if (IAgent* owner = EffectOwner::Agent(*this))
    {
        owner->RemoveStatusEffect(Data::BuffType::SlimeShield);
    }
}

void SlimeShield::Despawned(Platform::Net::NetworkRunner& runner, bool hasState)
{
    if (Platform::Transform* model = Model())
    {
        model->gameObject().SetActive(false);
    }
    // Has to precede the base Despawned call, since it still needs the runner, the network object
    // and NetworkData.
    SpawnExplosionEffect();
    if (const Data::EffectData* row = EffectRow())
    {
        ItemKindShow::Sound(row->EndSoundId, transform(), Core::SoundManager::SameClipPlayType::MultiPlay);
    }
    VTNetworkEffect::Despawned(runner, hasState);
}

void SlimeShield::SpawnExplosionEffect()
{
    Platform::Net::NetworkRunner* runner = Runner();
    const Data::EffectData* row = EffectRow();
    if (runner == nullptr || !HasStateAuthority() || row == nullptr || Object() == nullptr)
    {
        return;
    }
    const auto* end = Data::DataManager::Instance().EffectData().Find(row->EndEffectId);
    Core::INetworkObjectPoolManager* pools = Core::VT::NetworkObjectPoolManager();
    // A missing effect row, a missing pool manager or a pool with nothing for the path all end up
    // as null here, so one error covers the three cases and the despawn goes on without an
    // explosion.
    Platform::GameObject* explosion =
        end != nullptr && *end && pools != nullptr ? pools->Get((*end)->EffectPath) : nullptr;
    if (explosion == nullptr)
    {
        Core::DebugPrint::LogError("Item", "slime shield of effect row " + std::to_string(row->ID) +
                                               " has no pooled explosion of effect row " +
                                               std::to_string(row->EndEffectId));
        return;
    }
    // Copied into locals so that the spawn callback captures plain values and reads nothing from
    // this effect, which is on its way out.
    const int endEffectId = row->EndEffectId;
    const int level = NetworkData.Get().SkillLevel;
    const Data::SkillData* skill = SkillRow();
    const Platform::Vector3 at = transform().Position();
    // The explosion keeps the shield's input authority, so it belongs to the same player, and
    // takes over the shield's skill level and skill row.
    runner->Spawn(*explosion, at, Platform::Quaternion::Identity(), Object()->InputAuthority(),
                  [=](Platform::Net::NetworkRunner&, Platform::Net::NetworkObject& spawned)
                  {
                      if (auto* effect = spawned.GetComponent<VTNetworkEffect>())
                      {
                          effect->SetData(nullptr, endEffectId, 0, level, skill, at);
                      }
                  });
}

} // namespace Vantrel::Engine
