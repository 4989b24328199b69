/*
 * Runs the screen that counts down before a round and holds the runners still meanwhile. Awake
 * measures the animator's clips, records which children are active and hides the screen. Countdown
 * then shows it, fires one of two animator triggers and polls a tick timer every frame, while clip
 * events come in through OnAnimationEvent to write digits and play the sound. The first countdown
 * also calls Set, which fills the level texts and shortens the length reported for later ones.
 * Hiding the screen leads to OnDisable, which puts the recorded states back.
 */
#include "ui/hud/InGameCountDownUI.h"

#include "data/localization/LocalizationManager.h"
#include "framework/debug/DebugPrint.h"
#include "framework/sound/SoundManager.h"
#include "framework/tools/CompositeFormat.h"
#include "match/core/hero/IAgent.h"
#include "match/core/modes/IGameModeManager.h"
#include "match/core/session/game/IGameManager.h"
#include "match/core/skills/AgentManager.h"
#include "platform/anim/AnimationEvent.h"
#include "platform/async/Waits.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/net/NetworkRunner.h"
#include "platform/net/RunnerScope.h"

#include <algorithm>

namespace Vantrel::UI
{

namespace
{

bool Named(const std::vector<std::string>& names, const std::string& name)
{
    return std::find(names.begin(), names.end(), name) != names.end();
}

void SetTextOf(const Platform::Ref<Platform::Text>& ref, const std::string& value)
{
    if (Platform::Text* text = ref.Get())
    {
        text->SetText(value);
    }
}

} // namespace

InGameCountDownUI::InGameCountDownUI()
    : _modeDescKeyMap{{Engine::Data::ModeType::Main, "mode_desc_battle_run"},
                      {Engine::Data::ModeType::TimeAttack, "mode_desc_puzzle"},
                      {Engine::Data::ModeType::FallingSky, "mode_desc_floor_is_lava"}}
{
}

// Copies what is authored; the animator, the recorded children and the peer are left for the
// clone's own Awake to find.
InGameCountDownUI::InGameCountDownUI(const InGameCountDownUI& other)
    : Cloneable(other), IInGameCountDownUI(), IAnimationEventHandler(),
      _modeDescKeyMap(other._modeDescKeyMap), _delayTime(other._delayTime),
      _onlyStartAnims(other._onlyStartAnims), _notPlayAnims(other._notPlayAnims),
      _textMapName(other._textMapName), _textMapCreator(other._textMapCreator),
      _textMapModeDescription(other._textMapModeDescription), _textCountDown(other._textCountDown),
      _go(other._go)
{
}

void InGameCountDownUI::Awake()
{
    _peer.Take();
    _animator = Platform::Ref<Platform::Animator>(gameObject().GetComponent<Platform::Animator>());
    // Needs the animator fetched just above. Clips of 2, 3 and 4 seconds, the last of them never
    // played, and a delay of 0.5 give 4.5.
    _countdownFrom = ClipSeconds(_notPlayAnims, nullptr) - _delayTime;
    _resetObjInfo.clear();
    // Recorded before the screen is first hidden, so that the stored flags are the authored ones.
    RecordChildren(transform());
    gameObject().SetActive(false);
}

void InGameCountDownUI::RecordChildren(Platform::Transform& parent)
{
    for (std::size_t i = 0; i < parent.ChildCount(); ++i)
    {
        Platform::Transform& child = parent.GetChild(i);
        // A child bearing the screen's own name is not recorded, but the walk still goes on into
        // its children.
        if (child.gameObject().Name() != gameObject().Name())
        {
            _resetObjInfo.emplace_back(Platform::Ref<Platform::Transform>(&child),
                                       child.gameObject().ActiveSelf());
        }
        RecordChildren(child);
    }
}

void InGameCountDownUI::OnDisable()
{
    // The next countdown starts from the authored look.
    for (const auto& [child, active] : _resetObjInfo)
    {
        if (Platform::Transform* recorded = child.Get())
        {
            recorded->gameObject().SetActive(active);
        }
    }
}

float InGameCountDownUI::ClipSeconds(const std::vector<std::string>& skipped,
                                     const std::vector<std::string>* alsoSkipped) const
{
    const Platform::Animator* animator = _animator.Get();
    if (animator == nullptr || !animator->Controller())
    {
        return 0.0f;
    }
    float seconds = 0.0f;
    for (const auto& clip : animator->Controller()->Clips())
    {
        if (!Named(skipped, clip->name) && (alsoSkipped == nullptr || !Named(*alsoSkipped, clip->name)))
        {
            seconds += clip->length;
        }
    }
    return seconds;
}

bool InGameCountDownUI::Serves(const Platform::Net::NetworkRunner* peer) const
{
    return _peer.Accepts(peer);
}

void InGameCountDownUI::Set()
{
    _isPlayerInfoSeen = true;
    // The scope must open before the lookups below, since the game and mode managers are to be
    // those of this HUD's peer.
    const HudPeer::Scope scope(_peer);
    if (const Engine::IGameManager* game = Engine::IGameManager::Instance())
    {
        const Engine::NetworkRoomInfo room = game->Room();
        SetTextOf(_textMapName, room.MapName);
        SetTextOf(_textMapCreator, room.MapCreatorTag);
    }
    // Stays empty when the mode has no key or there is no localization manager; the empty text
    // then replaces the old one.
    std::string description;
    if (const Engine::IGameModeManager* modes = Engine::IGameModeManager::Instance())
    {
        const auto key = _modeDescKeyMap.find(modes->Mode());
        if (key != _modeDescKeyMap.end() && Engine::Data::LocalizationManager::HasInstance())
        {
            description = Engine::Data::LocalizationManager::Instance().Get(key->second);
        }
    }
    SetTextOf(_textMapModeDescription, description);
    // If the 2 second clip of the example in Awake is start-only, 4.5 becomes 2.5. The countdown
    // under way keeps the timer it was given.
    _countdownFrom = ClipSeconds(_notPlayAnims, &_onlyStartAnims) - _delayTime;
}

void InGameCountDownUI::PlayCountDownSound()
{
    if (Core::SoundManager* sounds = Core::SoundManager::Current())
    {
        sounds->Play(CountDownSoundId, Core::SoundManager::SameClipPlayType::StopAndPlay);
    }
}

bool InGameCountDownUI::OnAnimationEvent(const Platform::AnimationEvent& animationEvent)
{
    if (animationEvent.functionName == "PlayCountDownSound")
    {
        PlayCountDownSound();
        return true;
    }
    if (animationEvent.functionName == "SetCountDownText")
    {
        WriteDigit(animationEvent.stringParameter);
        return true;
    }
    return false;
}

void InGameCountDownUI::WriteDigit(const std::string& digit)
{
    // The digit and the count advance even when there is no text to show them.
    _digit = digit;
    ++_digitsWritten;
    if (Platform::Text* text = _textCountDown.Get())
    {
        text->SetSupportRichText(false);
        text->SetText(digit);
    }
}

Platform::Task<void> InGameCountDownUI::Countdown(Platform::Net::NetworkRunner& runner,
                                                  Platform::Net::TickTimer timer,
                                                  std::function<void()> onDone)
{
    // A runner that is not running ends the call before anything is shown, and onDone is not
    // called.
    if (!runner.IsRunning())
    {
        co_return;
    }
    // The screen or the runner may go while the coroutine waits for a frame, so the loop reaches
    // both through these references and not through this.
    Platform::Ref<InGameCountDownUI> self(this);
    Platform::Ref<Platform::Net::NetworkRunner> runnerRef(&runner);
    Core::DebugPrint::Log(
        LogTag, Tools::CompositeFormat::Format("start countdown ui at tick {0}", runner.Tick().Raw));
    _digit.clear();
    gameObject().SetActive(true);
    if (Platform::Animator* animator = _animator.Get())
    {
        // The flag is read before Set turns it on; with Set first, even the first countdown would
        // skip the ShowPlayerInfo trigger.
        animator->SetTrigger(_isPlayerInfoSeen ? StartCountDown : ShowPlayerInfo);
    }
    if (!_isPlayerInfoSeen)
    {
        Set();
    }
    while (true)
    {
        InGameCountDownUI* screen = self.Get();
        Platform::Net::NetworkRunner* live = runnerRef.Get();
        // The null tests come first because the timer check dereferences the runner. Hiding the
        // screen from elsewhere also ends the countdown.
        if (screen == nullptr || live == nullptr || timer.ExpiredOrNotRunning(*live) ||
            !screen->gameObject().ActiveSelf())
        {
            if (screen != nullptr)
            {
                Core::DebugPrint::Log(LogTag,
                                      Tools::CompositeFormat::Format("finish countdown ui at tick {0}",
                                                                     live != nullptr ? live->Tick().Raw : 0));
                if (Platform::GameObject* go = screen->_go.Get())
                {
                    go->SetActive(false);
                }
                screen->gameObject().SetActive(false);
            }
            // Called however the wait ended, even when the screen or the runner has gone.
            if (onDone)
            {
                onDone();
            }
            co_return;
        }
        // Repeated each frame, so an agent that appears or is made controllable midway is held
        // again. This routine does not give control back itself.
        for (Engine::IAgent* agent : Engine::AgentManager::AgentsOf(*live))
        {
            if (agent != nullptr)
            {
                agent->SetControllable(false);
            }
        }
        Platform::Task<void> frame = Platform::NextFrame();
        co_await frame;
    }
}

} // namespace Vantrel::UI
