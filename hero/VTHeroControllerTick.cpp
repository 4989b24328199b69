/*
 * Runs a runner's network tick and its per-frame render. Outside the loading scene, a tick
 * recovers the gauges, readies the item slot, advances status effects and the object model, turns
 * input into actions and moves the body last, so a press acts in the tick that carries it. The
 * parry gauge, item slot, alive time and ready flag change on the state authority; the skill gauge
 * is also predicted by the peer with input authority. The networked Inputs record links one tick
 * to the next, because presses are found by comparing the new record with the previous one.
 */
#include "hero/VTHeroController.h"

#include "data/tables/StatType.h"
#include "framework/core/IGamePhaseManager.h"
#include "framework/core/VT.h"
#include "hero/IBotController.h"
#include "hero/IInputManager.h"
#include "hero/anim/TurnStateMachineBehaviour.h"
#include "hero/movement/HeroMovementController.h"
#include "match/core/levelobjects/model/StatsStorage.h"
#include "match/core/levelobjects/model/VTObject.h"
#include "match/core/modes/GamePhase.h"
#include "match/core/session/IGameSceneManager.h"
#include "match/core/session/players/IPlayer.h"
#include "match/core/session/players/PlayerManager.h"
#include "match/core/skills/status/IStatusEffect.h"
#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Mathf.h"
#include "platform/net/NetworkObject.h"
#include "platform/net/NetworkRunner.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Vantrel::Engine
{

// Without a runner the step is 0, so time-based gains add nothing.
float VTHeroController::DeltaTime() const
{
    const Platform::Net::NetworkRunner* runner = Runner();
    return runner != nullptr ? runner->DeltaTime() : 0.0f;
}

// Gauges recover in the Running phase, and in the level editor and lobby scenes whatever the
// phase. Without a runner or a phase manager the answer is false even in those scenes.
bool VTHeroController::IsSkillUpdatablePhase() const
{
    const Core::IGamePhaseManager* phases = Core::VT::GamePhaseManager();
    if (Runner() == nullptr || phases == nullptr)
    {
        return false;
    }
    if (phases->CurrentPhase() == GamePhase::Running)
    {
        return true;
    }
    const IGameSceneManager* scenes = IGameSceneManager::Instance();
    const SceneType scene = scenes != nullptr ? scenes->SceneType() : SceneType::NONE;
    return scene == SceneType::LEVEL_EDITOR || scene == SceneType::GAME_LOBBY;
}

void VTHeroController::FixedUpdateNetwork()
{
    const IGameSceneManager* scenes = IGameSceneManager::Instance();
    if (scenes != nullptr && scenes->SceneType() == SceneType::LOADING)
    {
        return;
    }
    const float dt = DeltaTime();
    UpdateGauges(dt);
    UpdateItemReady();
    const bool shouldMove = UpdateStatusEffects();
    if (VTObject* model = Object3D())
    {
        model->EveryFrame();
    }
    UpdateRunAnimation();
    if (shouldMove && !IsStatusInputBlocked() && Controllable())
    {
        ApplyInput();
    }
    else
    {
        // ApplyInput() flips the model itself, so this call covers the ticks that take no input.
        CharacterFlip();
    }
    if (HeroMovementController* cc = NetworkCC())
    {
        cc->Move();
    }
}

void VTHeroController::UpdateGauges(float deltaTime)
{
    StatsStorage* stats = Stats();
    const bool updatable = IsSkillUpdatablePhase();
    if (stats != nullptr && updatable && (HasStateAuthority() || HasInputAuthority()))
    {
        // Recovery is per second: a gauge of 40 with a recovery of 5 and a tick of 0.02 s becomes
        // 40.1. The write passes 0 and the maximum gauge along as bounds.
        const float gauge = stats->GetValue(Data::StatType::SkillGauge) +
                            stats->GetValue(Data::StatType::SkillRecovery) * deltaTime;
        stats->SetValue(Data::StatType::SkillGauge, gauge, 0.0f,
                        stats->GetValue(Data::StatType::SkillMaxGauge));
    }
    if (!HasStateAuthority())
    {
        return;
    }
    if (stats != nullptr && updatable)
    {
        const float maxGauge = stats->GetValue(Data::StatType::ParryMaxGauge);
        // A full gauge is not written again. Below the maximum the sum is clamped: with a maximum
        // of 100, a gauge of 99.9 and a gain of 0.2 gives 100.1, stored as 100.
        if (ParryGauge.Get() < maxGauge)
        {
            const float gauge = ParryGauge.Get() + stats->GetValue(Data::StatType::ParryRecovery) * deltaTime;
            ParryGauge = std::clamp(gauge, 0.0f, maxGauge);
        }
    }
    const Core::IGamePhaseManager* phases = Core::VT::GamePhaseManager();
    // Alive time counts in the Running phase alone, unlike the gauges, which also recover in the
    // lobby and the level editor.
    if (phases != nullptr && phases->CurrentPhase() == GamePhase::Running)
    {
        if (IPlayer* player = PlayerManager::Get(PlayerRef()))
        {
            player->SetAliveTime(player->AliveTime() + deltaTime);
        }
    }
}

void VTHeroController::UpdateItemReady()
{
    if (!HasStateAuthority() || ItemSlots.Count() == 0)
    {
        return;
    }
    // This is a local copy of the slot, so the changed state reaches the networked array only
    // through the Set() at the end.
    Item::NetworkedItemSlot slot = ItemSlots.Get(0);
    if (slot.State != Item::ItemSlotState::CoolDown || !ItemCoolDownTimer.Get().Expired(*Runner()))
    {
        return;
    }
    ItemCoolDownTimer = Platform::Net::TickTimer::None();
    slot.State = Item::ItemSlotState::Activated;
    ItemSlots.Set(0, slot);
}

// One blocking effect is enough to make the result false, but an effect that expires in this tick
// no longer counts. Ids without a matching effect are skipped.
bool VTHeroController::UpdateStatusEffects()
{
    _expiredStatusEffects.clear();
    bool shouldMove = true;
    // The table is read first: an effect's tick may change it.
    std::array<std::int32_t, StatusEffectCapacity> buffIds{};
    const std::size_t count = std::min(_networkStatusEffects.Count(), buffIds.size());
    for (std::size_t i = 0; i < count; ++i)
    {
        buffIds[i] = _networkStatusEffects.KeyAt(i);
    }
    for (std::size_t i = 0; i < count; ++i)
    {
        const std::int32_t buffId = buffIds[i];
        StatusEffect::IStatusEffect* effect = GetStatusEffect(buffId);
        if (effect == nullptr)
        {
            continue;
        }
        effect->FixedUpdateNetwork();
        if (effect->Expired())
        {
            effect->Deactivate();
            _expiredStatusEffects.push_back(buffId);
        }
        else
        {
            shouldMove = shouldMove && effect->ShouldMove();
        }
    }
    // Removal waits until every effect has ticked, and an effect has been deactivated by the time
    // its id is removed.
    for (const std::int32_t buffId : _expiredStatusEffects)
    {
        RemoveStatusEffect(buffId);
    }
    return shouldMove;
}

void VTHeroController::UpdateRunAnimation()
{
    Platform::Animator* animator = Animator();
    if (animator == nullptr || Runner() == nullptr || !Runner()->IsForward())
    {
        return;
    }
    const float speed = Velocity().Magnitude();
    // The speed's place in its range is carried over to the rate range. With speeds from 5 to 15
    // and rates from 1 to 2, a speed of 10 gives t = 0.5 and a rate of 1.5.
    const float t =
        Platform::Mathf::InverseLerp(_minMaxRunAnimationSpeed.x, _minMaxRunAnimationSpeed.y, speed);
    const float rate =
        Platform::Mathf::Lerp(_minMaxRunAnimationSpeedRate.x, _minMaxRunAnimationSpeedRate.y, t);
    animator->SetFloat(_runSpeedMultiplier, rate);
}

void VTHeroController::ApplyInput()
{
    // Copied before Inputs is overwritten, since PreprocessInput() needs the old record to tell a
    // new press from a held button.
    const GameplayInput prev = Inputs.Get();
    if (IsBot())
    {
        if (_botController == nullptr)
        {
            // A bot's controller may be added to the runner after it woke.
            _botController = GetComponent<IBotController>();
        }
        if (_botController != nullptr && _botController->OnInput(_input))
        {
            Inputs = _input;
        }
    }
    else
    {
        GameplayInput input;
        if (GetInput(input))
        {
            Inputs = input;
            // A real record resets the count, so the limit applies to missing ticks in a row. Past
            // HeldOverTicksMax, Inputs is no longer rewritten and keeps its last record.
            HeldOverTicks = 0;
        }
        else if (HeldOverTicks.Get() < HeldOverTicksMax)
        {
            // A tick without the player's record: the buttons held in the last one stay down.
            HeldOverTicks = HeldOverTicks.Get() + 1;
            Inputs = prev.HeldOver(static_cast<std::int32_t>(Runner()->Tick().Raw));
        }
    }
    CharacterFlip();
    PreprocessInput(Inputs.Get(), prev);
}

// The new record comes in by value, so the direction change made for a switch stays out of the
// networked Inputs.
void VTHeroController::PreprocessInput(GameplayInput newInput, const GameplayInput& prevInput)
{
    Platform::Net::NetworkRunner& runner = *Runner();
    HeroMovementController* cc = NetworkCC();
    if (cc != nullptr && _switchDirectionTimer.ExpiredOrNotRunning(runner) &&
        newInput.WasPressed(GameplayAction::SwitchDirection, prevInput) && Flippable())
    {
        _switchDirectionTimer = Platform::Net::TickTimer::CreateFromTicks(runner, PressRepeatTicks);
        // Reverses the run: 1 or 0 becomes -1, and a negative value becomes 1. The new sign also
        // goes into newInput, because the auto-run branch and the final direction below read it
        // and would otherwise undo the switch in the same tick.
        cc->AutoRunDirection = Platform::Vector2(cc->AutoRunDirection.x >= 0.0f ? -1.0f : 1.0f, 0.0f);
        newInput.MoveDirection.x = cc->AutoRunDirection.x;
        Turn(cc->AutoRunDirection);
    }
    if (cc != nullptr && newInput.AutoRun)
    {
        cc->AutoRunDirection = Platform::Vector2(newInput.MoveDirection.x, 0.0f);
        Turn(cc->AutoRunDirection);
    }
    if (newInput.WasPressed(GameplayAction::Jump, prevInput))
    {
        UseJump();
    }
    if (newInput.WasPressed(GameplayAction::Wire, prevInput))
    {
        ShootWire();
    }
    else
    {
        CancelWire(true);
    }
    if (newInput.WasPressed(GameplayAction::UseItem, prevInput))
    {
        UseItem();
    }
    if (newInput.WasPressed(GameplayAction::UseSkill, prevInput))
    {
        UseSkill(GameplayAction::UseSkill);
    }
    if (_toggleReadyTimer.ExpiredOrNotRunning(runner) &&
        newInput.WasPressed(GameplayAction::ToggleReady, prevInput))
    {
        _toggleReadyTimer = Platform::Net::TickTimer::CreateFromTicks(runner, PressRepeatTicks);
        ToggleReady();
    }
    const Platform::Vector2 raw = newInput.MoveDirection;
    // A stick at (3, 4) has length 5 and becomes (0.6, 0.8). A length of 1e-5 or less counts as no
    // direction, which avoids dividing by almost zero.
    const Platform::Vector2 direction = raw.Magnitude() > 1e-5f ? raw.Normalized() : Platform::Vector2();
    // While the wire is being shot or is hooked, Flippable() is false and InputDirection keeps its
    // last value.
    if (cc != nullptr && Flippable())
    {
        CancelWire(false);
        cc->InputDirection = direction;
    }
    const IInputManager* input = IInputManager::Instance();
    if (input == nullptr || !input->IsAutoRunning())
    {
        Turn(direction);
    }
}

void VTHeroController::Turn(const Platform::Vector2& direction)
{
    // A turn needs a direction opposed to the facing: -1 against a forward x of 1 gives -1 and
    // passes, while a zero direction gives 0 and changes nothing.
    if (direction.x * transform().Forward().x >= 0.0f || !IsGrounded() || !Flippable())
    {
        return;
    }
    Platform::Animator* animator = Animator();
    TurnStateMachineBehaviour* turn =
        animator != nullptr ? animator->GetBehaviour<TurnStateMachineBehaviour>() : nullptr;
    if (turn == nullptr)
    {
        return;
    }
    SetMovementState(MovementStates::Turning);
    // The movement state is set in re-run ticks too, but the animation trigger fires in forward
    // ticks alone, so one turn is not played several times.
    if (Runner()->IsForward())
    {
        SetTrigger(GetAnimationHash("Turn"));
    }
    turn->SetDirection(Velocity().x, direction.x);
}

void VTHeroController::CharacterFlip()
{
    if (Platform::Transform* model = NmaTm())
    {
        Platform::Vector3 scale = model->LocalScale();
        // The facing replaces the model's x scale and is not multiplied with it, so repeated calls
        // do not flip it back and forth.
        scale.x = transform().Forward().x;
        model->SetLocalScale(scale);
    }
}

void VTHeroController::UseSkill(GameplayAction action)
{
    if (HasNetworkBuff(Data::BuffType::Silence))
    {
        return;
    }
    // A predicting peer starts the skill once, in its forward tick; the re-run of that tick does not again.
    if (!HasStateAuthority() && Runner()->IsResimulation())
    {
        return;
    }
    VTObject* model = Object3D();
    // The wire is cancelled only when SkillAction() returns true; a refused skill leaves it as it
    // is.
    if (model != nullptr && model->SkillAction(action))
    {
        CancelWire(false);
    }
}

void VTHeroController::ToggleReady()
{
    // The ready flag is the player record's, which only the state authority writes.
    if (!HasStateAuthority())
    {
        return;
    }
    if (IPlayer* player = PlayerManager::Get(PlayerRef()))
    {
        player->SetReady(!player->Ready());
    }
}

void VTHeroController::Render()
{
    // The overhead display keeps facing the camera's way whichever way the runner faces.
    if (Platform::GameObject* canvas = _canvas.Get())
    {
        canvas->Transform().SetRotation(Platform::Quaternion::Identity());
    }
    // A single effect that stops movement also holds back the model's per-frame update. The canvas
    // was handled first, so it keeps its rotation even then.
    for (std::size_t i = 0; i < _networkStatusEffects.Count(); ++i)
    {
        const StatusEffect::IStatusEffect* effect = GetStatusEffect(_networkStatusEffects.KeyAt(i));
        if (effect != nullptr && !effect->ShouldMove())
        {
            return;
        }
    }
    if (VTObject* model = Object3D())
    {
        model->EveryRender();
    }
}

} // namespace Vantrel::Engine
