/*
 * Drives one skill button by polling. Init records the owner and appends skills to the chain in
 * _skillData, and Update then picks the skill whose cooldown counts and switches the button
 * between a loading and a full look. _isOnCooldown remembers the loading state between frames, so
 * that the change to ready is handled once. The network runner from _peer is the clock for the
 * timers, and without it or without a chain Update leaves the button as it is. Parts of the button
 * that are not set are skipped.
 */
#include "ui/hud/ActiveSkillUI.h"

#include "data/tables/BuffType.h"
#include "data/tables/DataManager.h"
#include "data/tables/SkillData.h"
#include "data/tables/SkillStateType.h"
#include "data/tables/StatType.h"
#include "framework/core/IGamePhaseManager.h"
#include "framework/core/VT.h"
#include "framework/display/AtlasManager.h"
#include "framework/sound/SoundManager.h"
#include "hero/VTNetworkObjectController.h"
#include "hero/layouts/VTInputManager.h"
#include "match/core/hero/movement/GameplayAction.h"
#include "match/core/levelobjects/model/StatsStorage.h"
#include "match/core/modes/GamePhase.h"
#include "match/core/modes/StatsManager.h"
#include "match/core/skills/AgentManager.h"
#include "match/core/skills/ISkillManager.h"
#include "platform/engine/math/Mathf.h"
#include "platform/net/NetworkRunner.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace Vantrel::UI
{

namespace
{
// An empty name leaves the present sprite in place, so a skill row without a path does not blank
// the image.
void SetSprite(const Platform::Ref<Platform::Image>& image, const std::string& name)
{
    Platform::Image* target = image.Get();
    const Core::AtlasManager* atlases = Core::AtlasManager::Current();
    if (target != nullptr && atlases != nullptr && !name.empty())
    {
        target->SetSprite(atlases->GetSprite(name));
    }
}
} // namespace

// Copies the declared fields only. The chain, owner, cooldown state and peer of the new button
// start at their defaults, and Awake looks up the animator and screen button on its own object. A
// new declared field must be added to this list, or copies will lose its value.
ActiveSkillUI::ActiveSkillUI(const ActiveSkillUI& other)
    : Cloneable(other), _action(other._action), _uibox(other._uibox), _loadingRingBG(other._loadingRingBG),
      _chargedGlow(other._chargedGlow), _uiboxFull(other._uiboxFull), _iconBG(other._iconBG),
      _loadingRing(other._loadingRing), _skillIcon(other._skillIcon), _skillFrameIcon(other._skillFrameIcon),
      _skillGlowIcon(other._skillGlowIcon), _disabledIcon(other._disabledIcon),
      _cooldownText(other._cooldownText), _bindingKey(other._bindingKey),
      _loadingRingNormalColor(other._loadingRingNormalColor),
      _loadingRingComboColor(other._loadingRingComboColor)
{
}

void ActiveSkillUI::Awake()
{
    _peer.Take();
    _animator = Platform::Ref<Platform::Animator>(gameObject().GetComponent<Platform::Animator>());
    _screenButton =
        Platform::Ref<Platform::OnScreenButton>(gameObject().GetComponent<Platform::OnScreenButton>());
    EnableScreenButton(true);
}

void ActiveSkillUI::EnableScreenButton(bool enabled)
{
    if (Platform::OnScreenButton* button = _screenButton.Get();
        button != nullptr && button->Enabled() != enabled)
    {
        button->SetEnabled(enabled);
    }
}

// Called once per skill of the chain, in chain order, since later calls append. The owner and
// controller are stored even when skillData is null, in which case the chain and the icons stay as
// they were.
void ActiveSkillUI::Init(Platform::Net::PlayerRef playerRef, const std::string& guid,
                         const Engine::Data::SkillData* skillData)
{
    _guid = guid;
    _playerRef = playerRef;
    {
        const HudPeer::Scope scope(_peer);
        _heroController = Platform::Ref<Engine::VTNetworkObjectController>(
            dynamic_cast<Engine::VTNetworkObjectController*>(Engine::AgentManager::Get(playerRef)));
    }
    if (skillData == nullptr)
    {
        return;
    }
    // Compared by ID, so a repeated Init with the same skill does not lengthen the chain.
    const bool known = std::any_of(_skillData.begin(), _skillData.end(),
                                   [&](const Engine::Data::SkillData* s) { return s->ID == skillData->ID; });
    if (!known)
    {
        _skillData.push_back(skillData);
        _lastSkillId = skillData->ID;
    }
    // The icon stays that of the first skill in the chain, while frame and glow follow the skill
    // just passed in: after Init with A and then B, the button shows A's icon with B's frame and
    // glow.
    SetSprite(_skillIcon, _skillData.front()->IconPath);
    SetSprite(_skillFrameIcon, skillData->IconFramePath);
    SetSprite(_skillGlowIcon, skillData->IconGlowPath);
}

// Both the player and the guid must match the last Init, so a late clear for an earlier owner does
// not empty the present chain. Once it is empty, Update returns early until another skill is
// added.
void ActiveSkillUI::ClearSkillData(Platform::Net::PlayerRef playerRef, const std::string& guid)
{
    if (playerRef == _playerRef && guid == _guid)
    {
        _skillData.clear();
    }
}

// An action other than UseSkill or Jump leaves the label empty, and then the text and its
// visibility stay unchanged. The same holds when no key name is found.
void ActiveSkillUI::RefreshBindingKey(std::int32_t action)
{
    using Engine::GameplayAction;
    std::string label;
    if (action == static_cast<std::int32_t>(GameplayAction::UseSkill))
    {
        label = Engine::VTInputManager::GetBindingKey(
            "Skill1", Engine::VTInputManager::VTInputControllerType::KeyBoard);
    }
    else if (action == static_cast<std::int32_t>(GameplayAction::Jump))
    {
        label = Engine::VTInputManager::GetBindingKey(
            "Jump", Engine::VTInputManager::VTInputControllerType::KeyBoard);
    }
    Platform::Text* key = _bindingKey.Get();
    if (key != nullptr && !label.empty())
    {
        key->SetText(label);
        key->gameObject().SetActive(true);
    }
}

// Returns the first skill in chain order whose cooldown is still running, with its timer. If there
// is none it falls back to the last skill and whatever timer that has, possibly none. The chain
// must not be empty, because back() would then be undefined; Update checks this first.
const Engine::Data::SkillData*
ActiveSkillUI::CurrentSkill(std::optional<Platform::Net::TickTimer>& timer) const
{
    const Engine::ISkillManager* skills = Engine::ISkillManager::Instance();
    const Platform::Net::NetworkRunner* runner = _peer.Peer();
    for (const Engine::Data::SkillData* skill : _skillData)
    {
        const auto cooldown = skills != nullptr ? skills->GetSkillCooldown(_guid, skill->ID) : std::nullopt;
        if (cooldown && runner != nullptr && cooldown->IsRunning() && !cooldown->Expired(*runner))
        {
            timer = cooldown;
            return skill;
        }
    }
    timer = skills != nullptr ? skills->GetSkillCooldown(_guid, _skillData.back()->ID) : std::nullopt;
    return _skillData.back();
}

// Returns true when the last skill of the chain is no longer cooling down, despite the name. With
// one skill the answer is simply true, as Update has by then tested that skill's own timer.
bool ActiveSkillUI::IsLastSkillCooldown() const
{
    if (_skillData.size() == 1)
    {
        return true;
    }
    const Engine::ISkillManager* skills = Engine::ISkillManager::Instance();
    const Platform::Net::NetworkRunner* runner = _peer.Peer();
    const auto last = skills != nullptr ? skills->GetSkillCooldown(_guid, _lastSkillId) : std::nullopt;
    return !last || runner == nullptr || last->ExpiredOrNotRunning(*runner);
}

void ActiveSkillUI::Update()
{
    const Platform::Net::NetworkRunner* runner = _peer.Peer();
    if (_skillData.empty() || runner == nullptr)
    {
        return;
    }
    const HudPeer::Scope scope(_peer);
    const Core::IGamePhaseManager* phases = Core::VT::GamePhaseManager();
    // The countdown overrides any cooldown: the loading look with an empty ring at 0 and the
    // button off. _isOnCooldown is left alone, so the countdown by itself causes no ready trigger
    // afterwards.
    if (phases != nullptr && phases->CurrentPhase() == Engine::GamePhase::Countdown)
    {
        ActiveLoadingUI();
        SetRing(0.0f, false);
        EnableScreenButton(false);
        SetPercent(0);
        Show(_disabledIcon, Silenced());
        return;
    }
    std::optional<Platform::Net::TickTimer> timer;
    const Engine::Data::SkillData* skill = CurrentSkill(timer);
    // A skill without a timer counts as ready.
    const bool done = !timer || timer->ExpiredOrNotRunning(*runner);
    if (done && IsLastSkillCooldown())
    {
        // Entered only on the first ready frame after a loading one; later ready frames just keep
        // the full look.
        if (_isOnCooldown)
        {
            if (Platform::Animator* animator = _animator.Get())
            {
                animator->SetTrigger(CooldownEndTrigger);
            }
            _isOnCooldown = false;
            // Sound and count need a timer that ran out. If the timer has gone or is not running,
            // the trigger above fires alone.
            if (timer && timer->IsRunning() && timer->Expired(*runner))
            {
                ++_cooldownEnds;
                if (Core::SoundManager* sounds = Core::SoundManager::Current())
                {
                    sounds->Play(ReadySoundId, Core::SoundManager::SameClipPlayType::StopAndPlay);
                }
            }
        }
        EnableScreenButton(true);
        SkillFullUI();
    }
    else
    {
        _isOnCooldown = true;
        if (timer)
        {
            SkillLoadingUI(*timer, *skill);
        }
    }
    Show(_disabledIcon, Silenced());
}

bool ActiveSkillUI::Silenced() const
{
    // The network object is tested before the buff is queried, so a controller without one counts
    // as not silenced.
    const Engine::VTNetworkObjectController* controller = _heroController.Get();
    return controller != nullptr && controller->Object() != nullptr &&
           controller->HasNetworkBuff(Engine::Data::BuffType::Silence);
}

// Shows the progress of one recharge. The timer gives only the time left, so the full length comes
// from the owner's stats: the combo cooldown for a combo skill, otherwise cost divided by
// recovery. A cost of 100 at a recovery of 20 gives 5 seconds.
void ActiveSkillUI::SkillLoadingUI(const Platform::Net::TickTimer& timer,
                                   const Engine::Data::SkillData& skill)
{
    const Platform::Net::NetworkRunner* runner = _peer.Peer();
    const float remaining = runner != nullptr ? timer.RemainingTime(*runner).value_or(0.0f) : 0.0f;
    const Engine::StatsStorage* stats =
        Engine::StatsManager::HasInstance() ? Engine::StatsManager::Instance().Get(_playerRef) : nullptr;
    const bool combo = skill.StateType == Engine::Data::SkillStateType::Combo;
    // A combo window with a next skill keeps the button on, so the touch can go on with the combo.
    if (!combo || skill.NextId == 0)
    {
        EnableScreenButton(false);
    }
    float total = 0.0f;
    if (stats != nullptr)
    {
        if (combo)
        {
            total = stats->GetValue(Engine::Data::StatType::SkillComboCooldown);
        }
        else
        {
            const float recovery = stats->GetValue(Engine::Data::StatType::SkillRecovery);
            total = recovery > 0.0f ? stats->GetValue(Engine::Data::StatType::SkillCost) / recovery : 0.0f;
        }
    }
    // Written as a negated comparison so that NaN is caught too; infinity is caught by the second
    // test.
    if (!(total > 0.0f) || !std::isfinite(total))
    {
        // Without a positive total there is nothing to divide by: an empty ring at 0.
        SetRing(0.0f, combo);
        SetPercent(0);
    }
    else
    {
        // A normal ring fills and a combo ring drains: with 2 of 5 seconds left, part is 0.4, so
        // the normal fill is 0.6 and the combo fill 0.4. The percentage counts up in both cases,
        // here to 60, and is rounded up, so 33.3 shows as 34.
        const float part = std::clamp(remaining / total, 0.0f, 1.0f);
        SetRing(combo ? part : 1.0f - part, combo);
        SetPercent(static_cast<int>(std::ceil((total - remaining) * 100.0f / total)));
    }
    ActiveLoadingUI();
}

void ActiveSkillUI::SetRing(float fill, bool combo)
{
    if (Platform::Image* ring = _loadingRing.Get())
    {
        ring->SetColor(combo ? _loadingRingComboColor : _loadingRingNormalColor);
        ring->SetFillClockwise(!combo);
        ring->SetFillAmount(fill);
    }
}

// The text is rewritten only when the number changes. _shownPercent starts at -1, so a first value
// of 0 is still written.
void ActiveSkillUI::SetPercent(int percent)
{
    Platform::Text* text = _cooldownText.Get();
    if (text != nullptr && percent != _shownPercent)
    {
        _shownPercent = percent;
        text->SetText(std::to_string(percent));
    }
}

// Compares the object's own active flag, not its state in the hierarchy, so a hidden parent does
// not cause repeated SetActive calls each frame.
void ActiveSkillUI::Show(const Platform::Ref<Platform::GameObject>& part, bool shown)
{
    if (Platform::GameObject* object = part.Get(); object != nullptr && object->ActiveSelf() != shown)
    {
        object->SetActive(shown);
    }
}

// Counterpart of SkillFullUI. The two must set the same parts, since either may follow the other
// and a part set in just one would keep its old state. _uiboxFull is on in both looks.
void ActiveSkillUI::ActiveLoadingUI()
{
    Show(_uibox, true);
    if (Platform::Image* ring = _loadingRing.Get())
    {
        Show(Platform::Ref<Platform::GameObject>(&ring->gameObject()), true);
    }
    Show(_loadingRingBG, true);
    if (Platform::Text* text = _cooldownText.Get())
    {
        Show(Platform::Ref<Platform::GameObject>(&text->gameObject()), true);
    }
    Show(_chargedGlow, false);
    Show(_uiboxFull, true);
    Show(_iconBG, false);
    if (Platform::Image* icon = _skillIcon.Get())
    {
        Show(Platform::Ref<Platform::GameObject>(&icon->gameObject()), false);
    }
}

// Hides the percentage object but keeps its string, so _shownPercent still matches the text when
// the loading look returns.
void ActiveSkillUI::SkillFullUI()
{
    Show(_uibox, false);
    if (Platform::Image* ring = _loadingRing.Get())
    {
        Show(Platform::Ref<Platform::GameObject>(&ring->gameObject()), false);
    }
    Show(_loadingRingBG, false);
    if (Platform::Text* text = _cooldownText.Get())
    {
        Show(Platform::Ref<Platform::GameObject>(&text->gameObject()), false);
    }
    Show(_chargedGlow, true);
    Show(_uiboxFull, true);
    Show(_iconBG, true);
    if (Platform::Image* icon = _skillIcon.Get())
    {
        Show(Platform::Ref<Platform::GameObject>(&icon->gameObject()), true);
    }
}

} // namespace Vantrel::UI
