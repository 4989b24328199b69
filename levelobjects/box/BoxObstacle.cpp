/*
 * Runs one box through touch, burst and return. On the server a touch or a breaking effect only
 * raises a BoxObstacleEvent with the box's cell; the manager turns it into a call of Hit,
 * Destruction or Respawn on every peer. Those calls change the look everywhere, but the state and
 * the timer move on the server alone: Disabled, Idle, WaitingRespawn, WaitingTrigger, then Idle
 * again. UpdateObstacle has to be called regularly, or a broken box would never ask to come back.
 */
#include "levelobjects/box/BoxObstacle.h"

#include "data/tables/DataManager.h"
#include "framework/sound/SoundManager.h"
#include "levelobjects/box/BoxObstacleEvent.h"
#include "levelobjects/hitbox/VTBlockObstacle.h"
#include "match/core/hero/AgentSession.h"
#include "match/core/levelobjects/model/ShownParts.h"
#include "match/core/skills/AgentManager.h"
#include "match/core/skills/effects/ObjectActionData.h"
#include "match/core/ui/hud/WorldEffectTextUIEvent.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/net/NetworkRunner.h"

#include <vector>

namespace Vantrel::Engine::LevelObjects
{

// The state, timer, runner and destruction data are left at their defaults, so a copy starts
// Disabled and without a session even when its original is in play. The three part references
// still point at the original's parts until OnCloned maps them.
BoxObstacle::BoxObstacle(const BoxObstacle& other)
    : Cloneable(other), IGridObject(other), IInteractionObject(other), IFromInteractionSave(other),
      IDestruction(other), Platform::ITriggerHandler(other), _model(other._model), _effect(other._effect),
      _collider(other._collider), _respawnInterval(other._respawnInterval), _grid(other._grid)
{
}

void BoxObstacle::Awake()
{
    const auto* row = Data::DataManager::Instance().SkillDestructionData().Find(Data::DestructionType::A);
    // A missing row and an empty row both end as null, so GetDestructionData can return null.
    _skillDestructionData = row != nullptr && *row ? row->get() : nullptr;
}

void BoxObstacle::SetRunner(Platform::Net::NetworkRunner* session)
{
    _runner = session;
}

void BoxObstacle::SetUserData(const UserLevelEditor::UserBoxObstacleSave& save)
{
    if (save.Grid)
    {
        _grid = *save.Grid;
    }
}

bool BoxObstacle::IsServer() const
{
    const Platform::Net::NetworkRunner* runner = _runner.Get();
    return runner != nullptr && runner->IsServer();
}

bool BoxObstacle::IsBreakableBlock(const IDestruction& other)
{
    return dynamic_cast<const VTBlockObstacle*>(&other) != nullptr;
}

void BoxObstacle::OnCloned(const Platform::CloneMap& map)
{
    _model = map.Map(_model);
    _effect = map.Map(_effect);
    _collider = map.Map(_collider);
}

bool BoxObstacle::IsShown() const
{
    return ShownParts::IsShown(_model, _collider);
}

void BoxObstacle::Display(bool shown)
{
    ShownParts::Display(_model, _effect, _collider, shown);
}

void BoxObstacle::Burst()
{
    if (Core::SoundManager* sounds = Core::SoundManager::Current())
    {
        sounds->Play(BurstSoundId, &transform(), true, Core::SoundManager::SameClipPlayType::Skip);
    }
    Display(false);
}

void BoxObstacle::StartRespawn()
{
    // Needs a live runner, since it is dereferenced unchecked; callers get here only after
    // IsServer has found one.
    _state = BoxObstacleState::WaitingRespawn;
    _respawnTimer = Platform::Net::TickTimer::CreateFromSeconds(*_runner.Get(), _respawnInterval);
}

void BoxObstacle::Hit(PlayerRef player)
{
    // The burst comes before the server check because each peer has to hide its own box; what
    // follows is the server's work.
    Burst();
    if (!IsServer())
    {
        return;
    }
    IAgent* agent = AgentManager::Get(player);
    if (agent == nullptr)
    {
        // Nobody to stumble, but the box must not stay broken for the rest of the round.
        StartRespawn();
        return;
    }
    const auto* buff = Data::DataManager::Instance().Buffs().Find(HitBuffId);
    if (buff == nullptr || !*buff)
    {
        Platform::Debug::LogError("BoxObstacle: the buff " + std::to_string(HitBuffId) +
                                  " is missing from the buff table; the hit grants nothing");
        return;
    }
    const Platform::Net::NetworkRunner& runner = *_runner.Get();
    ObjectActionData action;
    action.TargetId = agent->NetworkId();
    action.SkillId = HitSkillId;
    action.SkillLevel = HitSkillLevel;
    action.BuffId = HitBuffId;
    action.StartTick = runner.Tick();
    // The effect's end is a tick, not a time: the timer turns 0.5 s from now into the tick at
    // which it would run out.
    action.EndTick = Platform::Net::TickTimer::CreateFromSeconds(runner, HitBuffSeconds).TargetTick();
    agent->ApplyEffects(std::vector<BuffApplication>{{buff->get(), action}});
    StartRespawn();
}

void BoxObstacle::Destruction()
{
    const Platform::Transform* model = _model.Get();
    UI::WorldEffectTextUIEvent::Trigger(UI::WorldEffectTextUIEvent::E::Show,
                                        model != nullptr ? model->Position() : transform().Position(),
                                        "Break!", Platform::Color(1.0f, 0.0f, 0.0f, 1.0f), BreakTextSeconds);
    Burst();
    if (IsServer())
    {
        StartRespawn();
    }
}

void BoxObstacle::Respawn()
{
    Display(true);
    if (IsServer())
    {
        _state = BoxObstacleState::Idle;
    }
}

void BoxObstacle::Reset()
{
    Display(true);
    if (IsServer())
    {
        // Stopping the timer and leaving WaitingRespawn drops a pending return, so a box broken
        // late in one round does not ask for a respawn in the next.
        _respawnTimer = Platform::Net::TickTimer::None();
        _state = BoxObstacleState::Disabled;
    }
}

void BoxObstacle::EnableCollision()
{
    if (IsServer())
    {
        _state = BoxObstacleState::Idle;
    }
}

void BoxObstacle::UpdateObstacle()
{
    const Platform::Net::NetworkRunner* runner = _runner.Get();
    // The state test is needed beside the timer test, because a timer that is not running also
    // passes; without it a Disabled or Idle box would ask for a respawn on each call.
    if (runner == nullptr || _state != BoxObstacleState::WaitingRespawn ||
        !_respawnTimer.ExpiredOrNotRunning(*runner))
    {
        return;
    }
    // Set before the event is raised, so that the next tick does not ask again. If the event is
    // handled before Trigger returns, Respawn has already made the box Idle, and setting the state
    // afterwards would overwrite that.
    _state = BoxObstacleState::WaitingTrigger;
    BoxObstacleEvent::Trigger(BoxObstacleEvent::E::Respawn, _grid);
}

void BoxObstacle::OnDestruction()
{
    if (_state == BoxObstacleState::Idle && IsServer())
    {
        BoxObstacleEvent::Trigger(BoxObstacleEvent::E::Destruction, _grid);
    }
}

void BoxObstacle::OnTriggerEnter(Platform::Collider& other)
{
    // Once a box is broken its state is no longer Idle, so a second runner touching it before the
    // respawn has no effect.
    if (_state != BoxObstacleState::Idle || !IsServer())
    {
        return;
    }
    if (auto* runner = other.GetComponentInParent<IAgent>(true))
    {
        // Only this session's runners count (peers that share a process share one physics world).
        if (SessionOf(*runner) == _runner.Get())
        {
            BoxObstacleEvent::Trigger(BoxObstacleEvent::E::Hit, _grid, runner->PlayerRef());
        }
        // A collider that belongs to a runner ends here even when the session differs, so it is
        // never tried as a destruction source below.
        return;
    }
    auto* destruction = other.GetComponentInParent<IDestruction>(true);
    if (destruction == nullptr || destruction == this || IsBreakableBlock(*destruction))
    {
        return;
    }
    if (GetDestructionResult(*destruction))
    {
        BoxObstacleEvent::Trigger(BoxObstacleEvent::E::Destruction, _grid);
    }
}

} // namespace Vantrel::Engine::LevelObjects
