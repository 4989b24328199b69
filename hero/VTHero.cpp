/*
 * Binds a hero's skill to the use-skill action, registers its chain and moves the binding along
 * that chain as the skill is used. InitData binds the first skill at once and starts CreateSkills,
 * which goes on over later frames. SkillAction then starts a skill or passes a combo step to
 * UseComboSkill, which calls UpdateNextSkillData, and that calls UseComboSkill again until a step
 * starts or the chain ends. EveryFrame returns the binding to the first skill when the bound
 * cool-down is over. The skill manager keeps the cool-downs; this class keeps only the binding and
 * whether a use was attempted.
 */
#include "hero/VTHero.h"

#include "data/tables/DataManager.h"
#include "data/tables/EffectData.h"
#include "data/tables/HeroData.h"
#include "data/tables/HeroParryData.h"
#include "data/tables/SkillData.h"
#include "data/tables/SkillStateType.h"
#include "framework/core/VT.h"
#include "framework/sound/SoundManager.h"
#include "match/core/hero/INetworked.h"
#include "match/core/levelobjects/model/IObjectAnimEventHandler.h"
#include "match/core/session/assets/IEffectAssets.h"
#include "match/core/skills/ISkillAbility.h"
#include "match/core/skills/ISkillManager.h"
#include "match/core/skills/ISkillTriggerComponent.h"
#include "match/core/ui/hud/ActiveSkillUIEvent.h"
#include "platform/async/Waits.h"
#include "platform/async/WhenAll.h"
#include "platform/engine/Debug.h"
#include "platform/net/NetworkObject.h"

#include <stdexcept>
#include <string>

namespace Vantrel::Engine
{

namespace
{
// Null stands for a missing row as well as for a row that holds no record, so callers need a
// single test.
Data::RecordPtr<Data::SkillData> FindSkill(int skillId)
{
    const auto* row = Data::DataManager::Instance().Skills().Find(skillId);
    return row == nullptr ? nullptr : *row;
}

constexpr std::int32_t ButtonOf(GameplayAction action)
{
    return static_cast<std::int32_t>(action);
}
} // namespace

// Only the base is copied. The binding, the first skill and the use flag start empty, so a clone
// has no skill until its own InitData runs.
VTHero::VTHero(const VTHero& other) : Cloneable(other) {}

void VTHero::PreInitialization()
{
    VTObject::PreInitialization();
    // AddSkillSlot does not overwrite an existing binding, so without this a second initialisation
    // would leave the former hero's skill bound.
    _inputSkillMap.clear();
}

void VTHero::InitData(int heroID)
{
    VTObject::InitData(heroID);
    const Data::HeroData* hero = Data::DataManager::Instance().GetHero(heroID);
    if (hero == nullptr)
    {
        return;
    }
    if (ISkillManager* skills = SkillManager())
    {
        ISkillTriggerComponent* trigger = GetComponentInChildren<ISkillTriggerComponent>(true);
        // A hero without a trigger component still connects, with null in place of the trigger.
        skills->ConnectTrigger(PlayerID(), trigger != nullptr ? &trigger->Trigger() : nullptr);
    }
    AddSkillSlot(hero->SkillId, GameplayAction::UseSkill);
    CreateSkills(hero->SkillId).Forget();
}

void VTHero::AddSkillSlot(int skillID, GameplayAction slotType)
{
    Data::RecordPtr<Data::SkillData> skill = FindSkill(skillID);
    // try_emplace gets a copy of the pointer, which leaves the local one intact for the move below
    // even when the action was already bound.
    _inputSkillMap.try_emplace(slotType, skill);
    _originalSkillData = std::move(skill);
}

Platform::Task<void> VTHero::CreateSkills(int skillId)
{
    // The coroutine can outlive the hero, so it holds a reference that turns null on destruction
    // and tests it after each wait before touching a member.
    Platform::Ref<VTHero> self(this);
    // The handler of the skill's effect rows sits on the runner beside the model (or below it).
    IObjectAnimEventHandler* handler = AnimEventHandler();
    if (handler == nullptr)
    {
        // The hero's own handler wins, then one on a parent, then one below; the first found is
        // initialised with this hero.
        handler = GetComponentInParent<IObjectAnimEventHandler>(true);
    }
    if (handler == nullptr)
    {
        handler = GetComponentInChildren<IObjectAnimEventHandler>(true);
    }
    if (handler != nullptr)
    {
        InitializeAnimationEvent(handler);
        handler->Initialize(*this);
    }
    {
        INetworked* owner = Networked();
        Platform::Net::NetworkObject* netObject = owner == nullptr ? nullptr : owner->NetObject();
        // The button is cleared before the chain below fills it again, and this happens with or
        // without input authority.
        UI::ActiveSkillUIEvent::Trigger(ButtonOf(GameplayAction::UseSkill),
                                        UI::ActiveSkillUIEvent::E::ClearSkillData, PlayerRef(), PlayerID(),
                                        nullptr, netObject == nullptr ? nullptr : netObject->Runner());
    }

    int currentId = skillId;
    // Each poll registers one skill and moves currentId on: for a chain 10 to 11 to 0, the first
    // poll registers 10 and the second 11, which ends the wait. The time limit bounds a chain that
    // never reaches 0. Capturing currentId by reference works because it lives in this coroutine's
    // frame until the wait is over. A destroyed hero also ends the wait.
    Platform::Task<void> chain = Platform::WaitUntil(
        [self, &currentId] { return self.Get() == nullptr || self->CreateSkillStep(currentId); }, {},
        Platform::TimeLimit(kCreateSkillsTimeLimit));
    co_await chain;
    if (self.Get() == nullptr)
    {
        co_return;
    }

    const Data::RecordPtr<Data::SkillData> first = FindSkill(skillId);
    if (!first)
    {
        throw std::out_of_range("Skill " + std::to_string(skillId) + " is not in the skill table");
    }
    // Only the first skill's effects get their sounds preloaded here. The effects go one after
    // another, while the four sounds of one effect load together.
    for (const int effectId : first->EffectIds)
    {
        const auto* effect = Data::DataManager::Instance().EffectData().Find(effectId);
        if (effect == nullptr || !*effect)
        {
            continue;
        }
        Platform::Task<void> sounds = self->LoadEffectSounds(
            {(*effect)->StartSoundId, (*effect)->HitSoundId, (*effect)->EndSoundId, (*effect)->IdleSoundId});
        co_await sounds;
        if (self.Get() == nullptr)
        {
            co_return;
        }
    }
}

bool VTHero::CreateSkillStep(int& currentId)
{
    if (ISkillManager* skills = SkillManager())
    {
        skills->AddSkill(PlayerRef(), currentId);
    }
    const Data::RecordPtr<Data::SkillData> skill = FindSkill(currentId);
    if (!skill)
    {
        throw std::out_of_range("Skill " + std::to_string(currentId) + " is not in the skill table");
    }
    LoadSkillEffects(skill->EffectIds);
    INetworked* owner = Networked();
    Platform::Net::NetworkObject* netObject = owner == nullptr ? nullptr : owner->NetObject();
    // Without a network object the chain stops after this one skill, and currentId is left as it
    // was.
    if (netObject == nullptr)
    {
        return true;
    }
    // Copies without input authority register the same chain but send no button events.
    if (netObject->HasInputAuthority())
    {
        UI::ActiveSkillUIEvent::Trigger(ButtonOf(GameplayAction::UseSkill), UI::ActiveSkillUIEvent::E::Init,
                                        PlayerRef(), PlayerID(), skill.get(), netObject->Runner());
        UI::ActiveSkillUIEvent::Trigger(ButtonOf(GameplayAction::UseSkill),
                                        UI::ActiveSkillUIEvent::E::RefreshBindingKey, PlayerRef(), PlayerID(),
                                        skill.get(), netObject->Runner());
    }
    currentId = skill->NextId;
    return currentId == 0;
}

Platform::Task<void> VTHero::CreateParryEffect(int heroId)
{
    const auto* parry = Data::DataManager::Instance().HeroesParryData().Find(heroId);
    if (parry == nullptr || !*parry)
    {
        co_return;
    }
    Platform::Task<void> loads = LoadParryEffects({(*parry)->EffectId, (*parry)->AdditionalEffectId});
    co_await loads;
}

bool VTHero::SkillAction(GameplayAction action)
{
    const auto it = _inputSkillMap.find(action);
    if (it == _inputSkillMap.end() || !it->second)
    {
        return false;
    }
    // This copy keeps the row alive while UseComboSkill works on a reference to it, since
    // UpdateNextSkillData may replace the map entry meanwhile.
    const Data::RecordPtr<Data::SkillData> skill = it->second;
    // Set before the cool-down is tested, so a refused attempt counts as a use too until
    // UpdateSkillData clears the flag.
    _isSkillAction = true;
    switch (skill->StateType)
    {
    case Data::SkillStateType::Combo:
        return UseComboSkill(action, *skill);
    case Data::SkillStateType::Normal:
        break;
    default:
        // The action counts as handled for other state types, although no cool-down or ability
        // starts here.
        return true;
    }
    ISkillManager* skills = SkillManager();
    // StartCooldown is also the gate: when it refuses, the ability is not reached. Once it
    // succeeds the result is true, even if the hero has no such ability.
    if (skills == nullptr || !skills->StartCooldown(PlayerID(), skill->ID))
    {
        return false;
    }
    if (ISkillAbility* ability = FindAbility<ISkillAbility>())
    {
        ability->Use(skill->ID, 0.0f);
    }
    return true;
}

bool VTHero::UseComboSkill(GameplayAction action, const Data::SkillData& skillData)
{
    ISkillManager* skills = SkillManager();
    if (skills == nullptr)
    {
        return false;
    }
    // A combo step is refused as long as the step after it is not ready.
    if (skillData.StateType == Data::SkillStateType::Combo &&
        !skills->IsSkillReady(PlayerID(), skillData.NextId))
    {
        return false;
    }
    // A step whose cool-down refuses to start hands over to the next one. With 10 bound and 11
    // next, a refusal of 10 binds 11 and tries it within the same call; a step with no successor
    // returns false instead.
    if (!skills->StartComboCooldown(PlayerID(), skillData))
    {
        return UpdateNextSkillData(action, skillData.NextId);
    }
    if (ISkillAbility* ability = FindAbility<ISkillAbility>())
    {
        ability->Use(skillData.ID, 0.0f);
    }
    return true;
}

bool VTHero::UpdateNextSkillData(GameplayAction action, int nextSkillId)
{
    if (nextSkillId == 0)
    {
        return false;
    }
    const Data::RecordPtr<Data::SkillData> next = FindSkill(nextSkillId);
    if (!next)
    {
        return false;
    }
    // The new step is bound before it is tried and stays bound even if that try is refused.
    _inputSkillMap[action] = next;
    // The counter measures nesting, since UseComboSkill may come back here. Depths 0 to 15 go on;
    // at 16 the step is bound but not tried, and the calls unwind with the counter back at 0.
    if (_comboAdvance >= kMaxComboAdvance)
    {
        Platform::Debug::LogError("Skill " + std::to_string(nextSkillId) +
                                  ": the combo chain leads back to itself without a step that starts");
        return true;
    }
    ++_comboAdvance;
    UseComboSkill(action, *next);
    --_comboAdvance;
    if (ISkillManager* skills = SkillManager())
    {
        // Runs whether or not the step started. In a nested advance the deepest step resets its
        // parents first.
        skills->ResetCooldownParentSkillAll(PlayerID(), next->ID);
    }
    return true;
}

bool VTHero::ExpiredSkillData() const
{
    if (!_originalSkillData)
    {
        return false;
    }
    const Data::SkillData* bound = BoundSkill(GameplayAction::UseSkill);
    const ISkillManager* skills = SkillManager();
    // A missing binding or manager counts as expired, which lets UpdateSkillData put the first
    // skill back.
    if (bound == nullptr || skills == nullptr)
    {
        return true;
    }
    const std::optional<Platform::Net::TickTimer> cooldown = skills->GetSkillCooldown(PlayerID(), bound->ID);
    if (!cooldown || !cooldown->IsRunning())
    {
        return true;
    }
    const INetworked* owner = Networked();
    const Platform::Net::NetworkObject* netObject = owner == nullptr ? nullptr : owner->NetObject();
    const Platform::Net::NetworkRunner* runner = netObject == nullptr ? nullptr : netObject->Runner();
    // Without a session clock a running timer cannot be told to have expired.
    return runner != nullptr && cooldown->Expired(*runner);
}

void VTHero::UpdateSkillData()
{
    // False is also the answer without a first skill, so _originalSkillData is not null below this
    // point.
    if (!ExpiredSkillData())
    {
        return;
    }
    if (BoundSkill(GameplayAction::UseSkill) != _originalSkillData.get())
    {
        _inputSkillMap[GameplayAction::UseSkill] = _originalSkillData;
    }
    else if (_isSkillAction && _originalSkillData->NextId > 0)
    {
        // Reached when the first skill itself is bound and was used. If the next skill has
        // CooldownDoneAutoUse it starts now without input; the last skill's cool-down is started
        // in either case.
        const Data::RecordPtr<Data::SkillData> next = FindSkill(_originalSkillData->NextId);
        if (next && next->CooldownDoneAutoUse)
        {
            UpdateNextSkillData(GameplayAction::UseSkill, _originalSkillData->NextId);
        }
        if (ISkillManager* skills = SkillManager())
        {
            skills->StartLastSkillCooldown(PlayerID());
        }
    }
    _isSkillAction = false;
}

void VTHero::EveryFrame()
{
    VTObject::EveryFrame();
    UpdateSkillData();
}

void VTHero::SkillComboAction()
{
    const Data::SkillData* bound = BoundSkill(GameplayAction::UseSkill);
    // A follow-up counts only while the bound skill's cool-down still runs after a use; later the
    // chain begins again from the first skill.
    if (bound != nullptr && !ExpiredSkillData() && _isSkillAction)
    {
        UpdateNextSkillData(GameplayAction::UseSkill, bound->NextId);
    }
}

const Data::SkillData* VTHero::BoundSkill(GameplayAction action) const
{
    const auto it = _inputSkillMap.find(action);
    return it == _inputSkillMap.end() ? nullptr : it->second.get();
}

ISkillManager* VTHero::SkillManager() const
{
    return ISkillManager::Instance();
}

// The content owners are never created from here: without one (a bare test scene) nothing is loaded.
void VTHero::LoadSkillEffects(const std::vector<int>& effectIds)
{
    IEffectAssets* assets = IEffectAssets::Find();
    if (assets == nullptr)
    {
        return;
    }
    // Ids without an effect row are left out: the loader takes every id it is given for a row.
    std::vector<int> known;
    const auto& rows = Data::DataManager::Instance().EffectData();
    for (const int id : effectIds)
    {
        if (rows.ContainsKey(id))
        {
            known.push_back(id);
        }
    }
    if (!known.empty())
    {
        assets->LoadEffects(std::move(known)).Forget();
    }
}

Platform::Task<void> VTHero::LoadEffectSounds(std::vector<int> soundIds)
{
    std::vector<Platform::Task<void>> loads;
    if (Core::SoundManager* sounds = Core::SoundManager::Current())
    {
        for (const int id : soundIds)
        {
            // The loads are all started before the wait, so the total is set by the slowest;
            // without a sound manager the list is empty.
            loads.push_back(sounds->LoadSoundInfos(id));
        }
    }
    Platform::Task<void> all = Platform::WhenAll(std::move(loads));
    co_await all;
}

Platform::Task<void> VTHero::LoadParryEffects(std::vector<int> effectIds)
{
    std::vector<Platform::Task<void>> loads;
    Core::IAssetManager* assets = Core::VT::AssetManager();
    // Loads are waited for only if the asset manager also implements IEffectAssets. With another
    // manager they are merely started, and the returned task can finish before the effects are
    // there.
    auto* manager = dynamic_cast<IEffectAssets*>(assets);
    for (const int id : effectIds)
    {
        const auto* row = Data::DataManager::Instance().EffectData().Find(id);
        if (row == nullptr || !*row)
        {
            continue;
        }
        if (manager != nullptr)
        {
            loads.push_back(manager->LoadEffectAsync(row->get(), {}));
        }
        else if (assets != nullptr)
        {
            assets->LoadEffect(row->get(), {});
        }
    }
    Platform::Task<void> all = Platform::WhenAll(std::move(loads));
    co_await all;
}

} // namespace Vantrel::Engine
