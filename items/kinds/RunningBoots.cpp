/*
 * Raises the user's ground top speed a little each network tick up to the level's cap, and takes
 * the whole bonus back at despawn. Spawned caches the controller and stats storage, reads the
 * level values and hooks the controller's damage and buff callbacks. Each tick then adds a step to
 * the storage and copies the resulting total to the runner's motion. The callbacks only move
 * EffectState to Hit; undoing the bonus is left to ResetBuff, which needs both cached pointers
 * still set.
 */
#include "items/kinds/RunningBoots.h"

#include "data/tables/BuffData.h"
#include "data/tables/DataManager.h"
#include "data/tables/EffectData.h"
#include "framework/tools/JsonValueExtension.h"
#include "framework/tools/StringExtensions.h"
#include "hero/VTNetworkObjectController.h"
#include "items/kinds/ItemKindShow.h"
#include "match/core/hero/IRunnerMotion.h"
#include "match/core/levelobjects/model/StatsStorage.h"
#include "match/core/modes/StatsManager.h"
#include "platform/net/NetworkObject.h"
#include "platform/net/NetworkRunner.h"
#include "skills/heroes/EffectOwner.h"
#include "skills/heroes/SkillBuffList.h"
#include "skills/heroes/SkillLevelValues.h"

#include <algorithm>
#include <string>

namespace Vantrel::Engine::Item
{
// Only the base is copied, so a clone starts with no controller, no bonus and _attached false, and
// its Detach can't clear handlers set by its source.
RunningBoots::RunningBoots(const RunningBoots& other) : Cloneable(other) {}

bool RunningBoots::IsActivated() const
{
    return EffectState.Get() == VTEffectState::Spawned;
}

void RunningBoots::Spawned()
{
    VTNetworkEffect::Spawned();
    if (const Data::EffectData* row = EffectRow())
    {
        ItemKindShow::Sound(row->StartSoundId, transform(), Core::SoundManager::SameClipPlayType::MultiPlay);
    }
    _controller = EffectOwner::Controller(*this);
    ReadLevel();
    _statsStorage = StatsManager::HasInstance() && Object() != nullptr
                        ? StatsManager::Instance().Get(Object()->InputAuthority())
                        : nullptr;
    _increasedGroundMaxSpeed = 0.0f;
    // The callbacks are hooked after this call, so statuses added during it don't reach this
    // item's own OnAddBuffAction and can't cancel it.
    ApplyBuffs(_controller);
    Attach();
}

void RunningBoots::ReadLevel()
{
    const nlohmann::json* level = SkillLevelData();
    _targetMaxSpeed = SkillLevelValues::Float(level, "ground_max_speed");
    _increaseSpeed = SkillLevelValues::Float(level, "increase_speed");
    _isCancellationOnDamage = Tools::JsonValueExtension::Get<bool>(level, "cancellation_on_damage",
                                                                   &Tools::StringExtensions::TryParseBool);
    _cancellationBuffType = LevelBuffTypes("cancellation_buff_type");
}

void RunningBoots::ApplyBuffs(VTNetworkObjectController* controller)
{
    _buffData.clear();
    Platform::Net::NetworkRunner* runner = Runner();
    if (controller == nullptr || runner == nullptr || !HasStateAuthority())
    {
        return;
    }
    _buffData = SkillBuffList::For(SkillLevelData(), SkillBuffList::Target, NetworkData.Get(),
                                   controller->NetworkId(), *runner);
    if (!_buffData.empty())
    {
        controller->ApplyEffects(_buffData);
    }
}

void RunningBoots::Attach()
{
    if (_controller == nullptr)
    {
        return;
    }
    // Both lambdas capture this, so Detach has to clear them before the effect goes away, or the
    // controller would call into a dead object.
    _controller->OnDamageAction = [this](float damage) { OnDamageAction(damage); };
    _controller->OnAddBuffAction = [this](std::int32_t buffId) { OnAddBuffAction(buffId); };
    _attached = true;
}

void RunningBoots::Detach()
{
    if (_controller != nullptr && _attached)
    {
        _controller->OnDamageAction = nullptr;
        _controller->OnAddBuffAction = nullptr;
    }
    _attached = false;
}

void RunningBoots::OnFixedUpdateNetwork(float floatTick)
{
    (void)floatTick;
    Platform::Net::NetworkRunner* runner = Runner();
    if (!HasStateAuthority() || runner == nullptr || _statsStorage == nullptr ||
        _increasedGroundMaxSpeed >= _targetMaxSpeed)
    {
        return;
    }
    float step = runner->DeltaTime() * _increaseSpeed;
    _increasedGroundMaxSpeed += step;
    // With a cap of 1.0, 0.98 already given and a step of 0.04, the sum 1.02 overshoots by 0.02,
    // so only 0.02 is added and the total ends at 1.0.
    if (_increasedGroundMaxSpeed >= _targetMaxSpeed)
    {
        // The last step is cut so that the bonus ends exactly at the cap.
        step -= _increasedGroundMaxSpeed - _targetMaxSpeed;
        _increasedGroundMaxSpeed = _targetMaxSpeed;
    }
    // The storage gets just this tick's step, so _increasedGroundMaxSpeed stays the sum of all
    // steps and a single RemoveBuffStat can undo them.
    _statsStorage->AddBuffStat(Data::StatType::GroundMaxSpeed, step);
    WriteGroundMaxSpeed();
}

// Copies the storage's whole value, not the bonus, so it has to run after the stat changes for the
// motion to follow.
void RunningBoots::WriteGroundMaxSpeed() const
{
    IRunnerMotion* motion = _controller != nullptr ? _controller->Motion() : nullptr;
    if (motion != nullptr && _statsStorage != nullptr)
    {
        motion->SetGroundMaxSpeed(_statsStorage->GetValue(Data::StatType::GroundMaxSpeed));
    }
}

void RunningBoots::OnDamageAction(float damage)
{
    const VTEffectState state = EffectState.Get();
    if (HasStateAuthority() && state != VTEffectState::Hit && state != VTEffectState::Destroy &&
        damage > 0.0f && _isCancellationOnDamage)
    {
        EffectState = VTEffectState::Hit;
    }
}

void RunningBoots::OnAddBuffAction(std::int32_t buffId)
{
    const VTEffectState state = EffectState.Get();
    if (!HasStateAuthority() || state == VTEffectState::Hit || state == VTEffectState::Destroy || buffId == 0)
    {
        return;
    }
    const auto* row = Data::DataManager::Instance().Buffs().Find(buffId);
    if (row != nullptr && *row &&
        std::find(_cancellationBuffType.begin(), _cancellationBuffType.end(), (*row)->Type) !=
            _cancellationBuffType.end())
    {
        EffectState = VTEffectState::Hit;
    }
}

// A repeated call removes nothing, because the bonus is zeroed after the first removal; it just
// rewrites the current speed.
void RunningBoots::ResetBuff()
{
    if (_statsStorage != nullptr && _increasedGroundMaxSpeed != 0.0f)
    {
        _statsStorage->RemoveBuffStat(Data::StatType::GroundMaxSpeed, _increasedGroundMaxSpeed);
    }
    WriteGroundMaxSpeed();
    _increasedGroundMaxSpeed = 0.0f;
    Detach();
}

void RunningBoots::Despawned(Platform::Net::NetworkRunner& runner, bool hasState)
{
    VTNetworkEffect::Despawned(runner, hasState);
    // ResetBuff works from the cached pointers, so it can follow the base call but must come
    // before they are cleared.
    ResetBuff();
    _statsStorage = nullptr;
    _controller = nullptr;
}

} // namespace Vantrel::Engine::Item
