/*
 * Plays the runner's short-lived feedback and runs its delayed state changes: material blinks,
 * fever time, the hit action text and the time-attack respawn. Blinks and fever time are
 * coroutines tied to a cancellation source held by the runner; starting one again renews its
 * source, which ends the run before it. After each wait they look the runner up through a weak
 * reference before touching it. The respawn is static and finds the new runner by its player,
 * since the old one is not kept across the wait.
 */
#include "hero/VTHeroController.h"

#include "data/localization/LocalizationManager.h"
#include "data/tables/DataManager.h"
#include "data/tables/HeroData.h"
#include "data/tables/SystemConstData.h"
#include "framework/sound/SoundManager.h"
#include "hero/CameraShakeEvent.h"
#include "hero/RunnerLook.h"
#include "hero/movement/HeroMovementController.h"
#include "hero/ui/IEmojiUI.h"
#include "match/core/session/spawn/VTHeroSpawnEvent.h"
#include "match/core/skills/AgentManager.h"
#include "match/core/ui/hud/RoundTimerUIEvent.h"
#include "match/core/ui/hud/WorldEffectTextUIEvent.h"
#include "platform/async/OperationCanceledException.h"
#include "platform/async/Waits.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/net/NetworkRunner.h"
#include "platform/ui/Text.h"

#include <exception>
#include <string>
#include <utility>

namespace Vantrel::Engine
{

namespace
{

constexpr int HitActionSoundId = 13;

// Cancels whatever still waits on the old source, then puts a fresh one in its place. A cancelled
// source cannot be used again, so a caller must renew first and take its token afterwards. An
// empty pointer is fine and simply gets its first source.
void Renew(std::unique_ptr<Platform::CancellationTokenSource>& source)
{
    if (source)
    {
        source->Cancel();
    }
    source = std::make_unique<Platform::CancellationTokenSource>();
}

} // namespace

// Stops the hit and orb blinks but leaves a pending fever time start running, as that has its own
// source.
void VTHeroController::CancelTimedEffects()
{
    Renew(_hitBlinkEffectCancellationToken);
    Renew(_orbBlinkEffectCancellationToken);
}

void VTHeroController::Hide(bool on)
{
    _look->Hide(on);
    // On the own runner only the look changes; its name and HP bar keep their state.
    if (!IsOwnRunner())
    {
        if (Platform::Text* name = _playerNameText.Get())
        {
            name->gameObject().SetActive(!on);
        }
        ShowHpUI(!on);
    }
}

void VTHeroController::SetBuffMaterial(Data::BuffType buffType, bool on)
{
    _look->SetBuffMaterial(buffType, on);
}

void VTHeroController::SetBuffsMaterial(bool on, const std::vector<Data::BuffType>& buffTypes)
{
    for (const Data::BuffType type : buffTypes)
    {
        _look->SetBuffMaterial(type, on);
    }
}

// Sets a material property to 1, waits, then sets it back to 0. The property name is taken by
// value because the coroutine outlives the caller's string.
Platform::Task<void> VTHeroController::Blink(std::string property, float seconds,
                                             Platform::CancellationToken token, bool afterOneFrame)
{
    // The runner may be gone when the blink resumes: it is held weakly.
    Platform::Ref<VTHeroController> self(this);
    try
    {
        if (afterOneFrame)
        {
            Platform::Task<void> frame = Platform::NextFrame(token);
            co_await frame;
        }
        // With afterOneFrame set, a frame has passed by now, so the runner is checked before its
        // look is used.
        if (self.Get() == nullptr)
        {
            co_return;
        }
        self->_look->SetFloat(property, 1.0f);
        Platform::Task<void> wait = Platform::Delay(seconds, token);
        co_await wait;
    }
    catch (const Platform::OperationCanceledException&)
    {
        // A newer blink took over; it switches the property off.
        co_return;
    }
    if (VTHeroController* live = self.Get())
    {
        live->_look->SetFloat(property, 0.0f);
    }
}

Platform::Task<void> VTHeroController::HitEffect()
{
    if (IsOwnRunner())
    {
        CameraShakeEvent::Trigger(_damageShakeDuration, _damageShakeAmplitude, _damageShakeFrequency);
    }
    Renew(_hitBlinkEffectCancellationToken);
    return Blink(std::string(RunnerLook::HitBlink), _blinkEffectDuration,
                 _hitBlinkEffectCancellationToken->Token(), true);
}

// Life and mana orbs share one source, so picking up either kind ends the blink of the other.
void VTHeroController::OrbAcquisition(const char* property)
{
    Renew(_orbBlinkEffectCancellationToken);
    Platform::Task<void> blink =
        Blink(property, _blinkEffectDuration, _orbBlinkEffectCancellationToken->Token(), false);
    (void)blink;
}

void VTHeroController::LifeOrbAcquisitionEffect()
{
    // The mana blink cancelled below leaves its property at 1, so it is cleared here; otherwise
    // both orb colours could stay lit.
    _look->SetFloat(RunnerLook::GetManaOrb, 0.0f);
    OrbAcquisition(RunnerLook::GetLifeOrb.data());
}

void VTHeroController::ManaOrbAcquisitionEffect()
{
    _look->SetFloat(RunnerLook::GetLifeOrb, 0.0f);
    OrbAcquisition(RunnerLook::GetManaOrb.data());
}

void VTHeroController::OnEvent(const UI::FeverTimeEvent& event)
{
    // Other event types are ignored, so they neither end a running fever time nor stop a pending
    // one.
    if (event.EventType != UI::FeverTimeEvent::E::On)
    {
        return;
    }
    Renew(_feverTimeCancellationTokenSource);
    // A repeated On event starts over: the flag drops and rises again only after the full delay.
    _feverTime = false;
    Platform::Task<void> fever = FeverTimeOn(_feverTimeCancellationTokenSource->Token());
    (void)fever;
}

Platform::Task<void> VTHeroController::FeverTimeOn(Platform::CancellationToken token)
{
    Platform::Ref<VTHeroController> self(this);
    const Data::SystemConstData* constants = Data::DataManager::Instance().SystemConsts();
    // Without the constants table the delay is zero.
    const float delay = constants != nullptr ? constants->FeverTimeDelay : 0.0f;
    try
    {
        Platform::Task<void> wait = Platform::Delay(delay, token);
        co_await wait;
    }
    catch (const Platform::OperationCanceledException&)
    {
        // Cancelled before the delay ran out, so the flag is left untouched.
        co_return;
    }
    if (VTHeroController* live = self.Get())
    {
        live->_feverTime = true;
    }
}

void VTHeroController::OnEvent(const UI::HitActionEvent& event)
{
    // The event must name this runner's player and this peer must own the runner, so the text
    // shows on one peer only.
    if (event.EventType == UI::HitActionEvent::E::On && event.Player == PlayerRef() && IsOwnRunner())
    {
        ShowHitAction();
    }
}

void VTHeroController::ShowHitAction()
{
    const Data::HeroData* hero = Data::DataManager::Instance().GetHero(DataID.Get());
    if (hero == nullptr)
    {
        return;
    }
    const std::string& action = hero->HitActionText;
    const std::size_t bar = action.find('|');
    // The text holds a localization key and an optional colour, split at the first bar:
    // "HIT_A|#FF0000" gives key "HIT_A" and red. With no bar, find returns npos and substr takes
    // the whole string as the key.
    const std::string key = action.substr(0, bar);
    Platform::Color colour(0, 0, 0, 0);
    if (bar != std::string::npos && !Platform::Color::TryParseHtmlString(action.substr(bar + 1), colour))
    {
        // Drops anything a failed parse may have written, so a bad colour gives the same result as
        // none.
        colour = Platform::Color(0, 0, 0, 0);
    }
    const std::string text = Data::LocalizationManager::Instance().Get(key);
    Core::SoundManager::Instance().Play(HitActionSoundId, Core::SoundManager::SameClipPlayType::StopAndPlay);
    const Platform::Vector3 at =
        (NetworkCC() != nullptr ? NetworkCC()->transform().Position() : transform().Position()) +
        Platform::Vector3(0, 2, 0);
    UI::WorldEffectTextUIEvent::Trigger(UI::WorldEffectTextUIEvent::E::Show, at, text, colour, 1.0f);
    if (_emojiUI != nullptr)
    {
        _emojiUI->SetHitAction(true);
    }
}

Platform::Task<void> VTHeroController::DelayRespawned(Platform::Net::PlayerRef player, std::int32_t heroId,
                                                      std::int32_t skinId, float time,
                                                      const Platform::Net::NetworkRunner* source)
{
    // The source is only compared with a HUD's peer, never used: the runner may be gone after the wait.
    Platform::Task<void> first = Platform::Delay(time);
    co_await first;
    VTHeroSpawnEvent::Trigger(VTHeroSpawnEvent::E::Spawn, heroId, skinId, player, nullptr);
    Platform::Task<void> second = Platform::Delay(0.1f);
    co_await second;
    // Looked up only after the second wait, which gives the spawn time to register the new runner.
    // If the player has no agent by then, neither control nor the timer is started.
    if (IAgent* agent = AgentManager::Get(player))
    {
        agent->SetControllable(true);
        UI::RoundTimerUIEvent::Trigger(UI::RoundTimerUIEvent::E::StartIncreaseTimer, 0.0f, source);
    }
}

} // namespace Vantrel::Engine
