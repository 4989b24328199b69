/*
 * Turns trigger volumes and item events into the gameplay input of a bot's runner. Spawned finds
 * the agent and its Bot, and disables the component when there is none. OnTriggerStay asks the
 * trigger rules whether a volume fires; after the returned delay, Run changes the move direction
 * or caches a press, and item events cache a press in the same way. OnInput later drains the
 * cached presses into the input of the current tick.
 */
#include "hero/bots/BotController.h"

#include "framework/tools/NetworkExtensions.h"
#include "hero/bots/Bot.h"
#include "match/core/hero/IAgent.h"
#include "match/core/levelobjects/model/BotTriggerData.h"
#include "match/core/session/players/PlayerManager.h"
#include "platform/async/Task.h"
#include "platform/async/Waits.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/math/Random.h"
#include "platform/net/NetworkObject.h"
#include "platform/net/NetworkRunner.h"
#include "platform/physics/Collider.h"
#include "platform/toolkit/EventBus.h"

#include <cmath>

namespace Vantrel::Engine
{
namespace
{

// Runs `action` on the controller after `seconds` of game time, unless the controller is gone by then.
template <class Action>
Platform::Task<void> RunLater(Platform::Ref<BotController> controller, float seconds, Action action)
{
    // The reference is resolved after the wait, as the controller may be destroyed in the
    // meantime.
    co_await Platform::Delay(seconds);
    if (BotController* alive = controller.Get())
    {
        action(*alive);
    }
}

} // namespace

// Of the controller's own members the list copies just the random source; Spawned looks up the
// agent and the bot for the copy.
BotController::BotController(const BotController& other)
    : Cloneable(other), Platform::ITriggerHandler(other), Platform::EventListener<Item::ItemManagerEvent>(
                                                              other),
      _random(other._random)
{
}

// ---- lifecycle

void BotController::Spawned()
{
    _agent = GetComponent<IAgent>();
    Bot* bot = nullptr;
    if (_agent != nullptr)
    {
        // The agent's player reference is the key to its record. The cast gives null for a record
        // that is not a Bot, so the component switches itself off on a connected player's runner.
        bot = dynamic_cast<Bot*>(PlayerManager::Get(_agent->PlayerRef()));
    }
    if (bot == nullptr)
    {
        SetEnabled(false);
        return;
    }
    _bot = bot;
    _accuracy = bot->Accuracy;
    // Actions are set up just on the state authority; Press ignores presses while _hasActions is
    // false.
    if (HasStateAuthority())
    {
        _moveDirection = {1.0f, 0.0f};
        if (!_hasActions)
        {
            _hasActions = true;
            _actionStartedCache.fill(false);
        }
    }
    // Keeps a repeated spawn from registering the listener twice.
    if (!IsListening())
    {
        Platform::EventBus::Register<Item::ItemManagerEvent>(*this);
    }
    // Undoes the disabling done by Despawned or by an earlier spawn that found no bot.
    SetEnabled(true);
}

void BotController::Despawned(Platform::Net::NetworkRunner& runner, bool hasState)
{
    NetworkBehaviour::Despawned(runner, hasState);
    // A delayed press that comes due after this is dropped by Press, and clearing the cache keeps
    // old presses out of the next spawn.
    _hasActions = false;
    _actionStartedCache.fill(false);
    if (IsListening())
    {
        Platform::EventBus::Unregister<Item::ItemManagerEvent>(*this);
    }
    SetEnabled(false);
}

// ---- input

bool BotController::MayAct() const
{
    // The order matters: the network object is checked before the authority is asked for, and the
    // agent before it is used.
    return IsActiveAndEnabled() && Tools::NetworkExtensions::IsValid(Object()) && HasStateAuthority() &&
           _agent != nullptr && _agent->NetObject() != nullptr && _agent->State() == NetState::Active;
}

bool BotController::OnInput(GameplayInput& input)
{
    // Returning here leaves the cached presses in place, so one made while the agent is not
    // controllable is delivered with the first input after it becomes so.
    if (!MayAct() || !_agent->Controllable())
    {
        return false;
    }
    Platform::Net::NetworkRunner& runner = *Runner();
    const std::int32_t tick = runner.Tick().Raw;
    if (tick > _nextSkillTick)
    {
        // Rounds down and adds one, so the wait is at least one whole second: a product of 2.7
        // gives 3 seconds. The next tick is set before the chance is drawn, so a failed draw waits
        // out the interval too.
        const float wholeSeconds = std::floor(RandomSource().Value() * kSkillIntervalSpread) + 1.0f;
        _nextSkillTick = Tools::NetworkExtensions::AfterSeconds(tick, runner.DeltaTime(), wholeSeconds);
        if (RandomSource().Value() <= kSkillChance)
        {
            Press(BotInputAction::Skill1);
        }
    }
    _frameworkInput.MoveDirection = _moveDirection;
    if (PressCached(BotInputAction::PlayerReady))
    {
        _frameworkInput.Press(GameplayAction::ToggleReady, tick);
    }
    if (PressCached(BotInputAction::Skill1))
    {
        _frameworkInput.Press(GameplayAction::UseSkill, tick);
    }
    if (PressCached(BotInputAction::Item))
    {
        _frameworkInput.Press(GameplayAction::UseItem, tick);
    }
    if (PressCached(BotInputAction::Jump))
    {
        _frameworkInput.Press(GameplayAction::Jump, tick);
    }
    input = _frameworkInput;
    return true;
}

// Reads and clears the flag in one step, so a press reaches one input, and several presses cached
// before the next input merge into one.
bool BotController::PressCached(BotInputAction action)
{
    bool& pressed = _actionStartedCache[Index(action)];
    const bool was = pressed;
    pressed = false;
    return was;
}

void BotController::Press(BotInputAction action)
{
    if (_hasActions)
    {
        _actionStartedCache[Index(action)] = true;
    }
}

// ---- trigger actions

void BotController::Left()
{
    _moveDirection = {-1.0f, 0.0f};
}

void BotController::Right()
{
    _moveDirection = {1.0f, 0.0f};
}

void BotController::Jump()
{
    Press(BotInputAction::Jump);
}

bool BotController::UnluckyBrokenButton(BotInputAction action)
{
    (void)action;
    return RandomSource().Value() > kBrokenButtonThreshold;
}

// Left and Right set a direction that holds until another action changes it, while Jump leaves a
// single press for the next input.
void BotController::Run(BotTriggerAction action)
{
    switch (action)
    {
    case BotTriggerAction::Left:
        Left();
        break;
    case BotTriggerAction::Right:
        Right();
        break;
    case BotTriggerAction::Jump:
        Jump();
        break;
    }
}

void BotController::OnTriggerStay(Platform::Collider& other)
{
    if (!MayAct())
    {
        return;
    }
    const std::string& tag = other.gameObject().Tag();
    if (!BotTriggerRules::IsBotTriggerTag(tag))
    {
        return;
    }
    // A tag can pass the test above and still name no known action.
    const std::optional<BotTriggerAction> action = BotTriggerRules::ActionOf(tag);
    if (!action)
    {
        Platform::Debug::LogWarning("Unknown BotTrigger");
        return;
    }
    const std::int32_t volumeId = other.InstanceId();
    Platform::Net::NetworkRunner& runner = *Runner();
    const std::int32_t tick = runner.Tick().Raw;
    // Checked before the data lookup and the evaluation, so a volume that is cooling down costs
    // neither a component search nor a random draw here.
    if (_triggerRules.IsCoolingDown(volumeId, tick))
    {
        return;
    }
    const BotTriggerData* data = TriggerDataOf(other);
    if (data == nullptr)
    {
        Platform::Debug::LogWarning("BotTriggerData is null: " + other.gameObject().Name());
        return;
    }
    const Bot* bot = _bot.Get();
    // Difficulty and skip chance are read from the bot each time, while the accuracy is the value
    // copied in Spawned. If the bot is gone, the difficulty falls back to All and the skip chance
    // to 0.
    const BotTriggerRules::Bot settings{bot != nullptr ? bot->Difficulty : BotDifficultyType::All,
                                        bot != nullptr ? bot->ButtonSkipChance : 0.0f, _accuracy};
    const std::optional<BotTriggerRules::Fire> fire =
        _triggerRules.Evaluate(*action, volumeId, *data, settings, tick, runner.TickRate(), RandomSource());
    if (!fire)
    {
        return;
    }
    // The action to run is the one the rules return, not the one read from the tag. It is captured
    // by value because `fire` is gone when the delay ends.
    const BotTriggerAction chosen = fire->action;
    RunLater(Platform::Ref<BotController>(this), fire->delaySeconds,
             [chosen](BotController& controller) { controller.Run(chosen); })
        .Forget();
}

// Looks the volume's data up by instance id and searches the components on a miss. A volume
// without data is not cached, so it is searched again at the next call.
const BotTriggerData* BotController::TriggerDataOf(Platform::Collider& volume)
{
    const std::int32_t id = volume.InstanceId();
    const auto cached = _triggerDataCache.find(id);
    if (cached != _triggerDataCache.end())
    {
        if (const BotTriggerData* data = cached->second.Get())
        {
            return data;
        }
        // The dead entry has to go first, because emplace does not replace an existing key.
        _triggerDataCache.erase(cached);
    }
    BotTriggerData* data = volume.gameObject().GetComponent<BotTriggerData>();
    if (data != nullptr)
    {
        _triggerDataCache.emplace(id, Platform::Ref<BotTriggerData>(data));
    }
    return data;
}

// ---- items

void BotController::OnEvent(const Item::ItemManagerEvent& event)
{
    const Bot* bot = _bot.Get();
    // Reacts to the Ready event of this bot's own player; events for other players are ignored.
    if (event.EventType != Item::ItemManagerEvent::E::Ready || bot == nullptr ||
        event.PlayerRef != bot->PlayerRef() || !Tools::NetworkExtensions::IsValid(Object()))
    {
        return;
    }
    // A draw of 0.5 waits kItemWait plus half of kItemWaitSpread.
    const float wait = kItemWait + RandomSource().Value() * kItemWaitSpread;
    RunLater(Platform::Ref<BotController>(this), wait,
             [](BotController& controller) { controller.Press(BotInputAction::Item); })
        .Forget();
}

// Uses the controller's own source when one is set, otherwise the engine's shared one. In that
// case the number and order of the draws made here shift what other users of the engine's source
// get.
Platform::Random& BotController::RandomSource()
{
    if (_random != nullptr)
    {
        return *_random;
    }
    return Platform::Random::Of(Platform::Engine::Require());
}

} // namespace Vantrel::Engine
