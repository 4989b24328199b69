/*
 * Collects networked objects that touch an entrance and moves them to the linked exit in a later
 * step. OnTriggerEnter plays the sound on whichever peer sees the touch, but queues the object on
 * the server alone. UpdateArea then empties that queue, teleporting each object and showing the
 * arrival effect. The link, set by SetConnection, and the match phase gate both steps, so an exit
 * or a closed area neither queues nor sends.
 */
#include "levelobjects/area/VTTeleportArea.h"

#include "data/tables/DataManager.h"
#include "framework/core/IEffectPoolManager.h"
#include "framework/core/VT.h"
#include "framework/sound/SoundManager.h"
#include "levelobjects/area/AreaTouch.h"
#include "match/core/hero/IAgent.h"
#include "match/core/hero/IRunnerMotion.h"
#include "platform/engine/Transform.h"
#include "platform/net/NetworkObject.h"
#include "platform/physics/Collider.h"
#include "platform/toolkit/EventBus.h"
#include "platform/toolkit/PoolableObject.h"

namespace Vantrel::Engine::LevelObjects
{

// The link is copied with the asset's fields, but not the session, the queue, the counter or the
// enabled flag. The effect record is not copied either; Awake finds it again by its id.
VTTeleportArea::VTTeleportArea(const VTTeleportArea& other)
    : Cloneable(other), IGridObject(),
      IInteractionObject(), IFromInteractionSave<UserLevelEditor::UserTeleportAreaSave>(),
      ITeleportLink(), Platform::ITriggerHandler(), Platform::EventListener<GamePhaseChangedEvent>(),
      _grid(other._grid), _isExit(other._isExit), _targetPosition(other._targetPosition),
      _teleportStart(other._teleportStart), _teleportEnd(other._teleportEnd), _effectId(other._effectId),
      _teleportSoundId(other._teleportSoundId)
{
}

VTTeleportArea::~VTTeleportArea()
{
    Platform::EventBus::Unregister<GamePhaseChangedEvent>(*this);
}

// Without this, SetTeleport on a clone would switch the looks of its source.
void VTTeleportArea::OnCloned(const Platform::CloneMap& map)
{
    _teleportStart = map.Map(_teleportStart);
    _teleportEnd = map.Map(_teleportEnd);
}

void VTTeleportArea::Awake()
{
    // Both the lookup result and what it holds can be empty. The row is copied, so later arrivals
    // need no lookup; without a row no effect is shown.
    const auto* record = Data::DataManager::Instance().EffectData().Find(_effectId);
    if (record != nullptr && *record)
    {
        _effectData = **record;
    }
    else
    {
        _effectData.reset();
    }
}

void VTTeleportArea::OnEnable()
{
    Platform::EventBus::Register<GamePhaseChangedEvent>(*this);
}

void VTTeleportArea::OnDisable()
{
    Platform::EventBus::Unregister<GamePhaseChangedEvent>(*this);
}

void VTTeleportArea::SetConnection(const Platform::Vector3& position)
{
    _isExit = false;
    _targetPosition = position;
    SetTeleport(false);
}

// The old target position stays stored but is not used while the area is an exit.
void VTTeleportArea::RemoveConnection()
{
    _isExit = true;
    SetTeleport(true);
}

void VTTeleportArea::SetTeleport(bool isExit)
{
    if (Platform::GameObject* start = _teleportStart.Get())
    {
        start->SetActive(!isExit);
    }
    // The two looks get opposite states, so one is shown at a time when both are set.
    if (Platform::GameObject* end = _teleportEnd.Get())
    {
        end->SetActive(isExit);
    }
}

void VTTeleportArea::OnEvent(const GamePhaseChangedEvent& event)
{
    if (!AreaTouch::Concerns(event, _runner.Get()))
    {
        return;
    }
    if (event.Phase == GamePhase::Running)
    {
        _isTeleportAreaEnabled = true;
    }
    else if (event.Phase == GamePhase::RoundResult)
    {
        _isTeleportAreaEnabled = false;
    }
}

void VTTeleportArea::OnTriggerEnter(Platform::Collider& other)
{
    const Platform::Net::NetworkRunner* session = _runner.Get();
    if (_isExit || !_isTeleportAreaEnabled || session == nullptr)
    {
        return;
    }
    // Peers that share a process share one physics world: only this session's objects count.
    const auto* networked = other.GetComponentInParent<Platform::Net::NetworkObject>(true);
    // An object with no network parent passes this test and can still sound, but it is queued only
    // if it carries a networked transform.
    if (networked != nullptr && networked->Runner() != session)
    {
        return;
    }
    // Placed before the server test so that clients hear it too. A sound id of 0 means silence.
    if ((AreaTouch::IsOnLayer(other, "Player") || AreaTouch::IsOnLayer(other, "Effect")) &&
        _teleportSoundId != 0)
    {
        if (Core::SoundManager* sounds = Core::SoundManager::Current())
        {
            sounds->Play(_teleportSoundId, transform().Position(), true,
                         Core::SoundManager::SameClipPlayType::MultiPlay);
        }
    }
    if (!session->IsServer())
    {
        return;
    }
    // Looks on the collider's own object only, so a child collider does not queue its parent.
    auto* moved = other.gameObject().GetComponent<Platform::Net::NetworkTransform>();
    if (moved == nullptr || moved->Object() == nullptr)
    {
        return;
    }
    // An object can enter more than once before the next UpdateArea; a second entry would teleport
    // it, count it and show the effect twice.
    for (const auto& waiting : _networkTransforms)
    {
        if (waiting.Get() == moved)
        {
            return;
        }
    }
    _networkTransforms.emplace_back(*moved);
}

// The search starts at the parent, so a runner's own root does not count as hanging below itself
// and is still teleported.
bool VTTeleportArea::IsBelowRunner(const Platform::Transform& transform)
{
    const Platform::Transform* parent = transform.Parent();
    return parent != nullptr && parent->gameObject().GetComponentInParent<IAgent>(true) != nullptr;
}

void VTTeleportArea::UpdateArea()
{
    const Platform::Net::NetworkRunner* session = _runner.Get();
    if (_isExit || !_isTeleportAreaEnabled || !AreaTouch::IsServer(session))
    {
        return;
    }
    for (const auto& waiting : _networkTransforms)
    {
        Platform::Net::NetworkTransform* moved = waiting.Get();
        // The object may have gone since it was queued. One carried by a runner is passed over
        // here, as moving it too would tear it from the runner.
        if (moved == nullptr || moved->Object() == nullptr || IsBelowRunner(moved->transform()))
        {
            continue;
        }
        // A runner is moved by its own motion; anything else networked (a thrown item, an effect) directly.
        if (auto* runner = dynamic_cast<IRunnerMotion*>(moved))
        {
            runner->TeleportTo(_targetPosition);
        }
        else
        {
            moved->Teleport(_targetPosition);
        }
        ++_teleported;
        ShowArrivalEffect();
    }
    // Drops the passed-over objects as well; they must enter again to be considered.
    _networkTransforms.clear();
}

// Called once per object sent, so two arrivals in one tick take two copies from the pool.
void VTTeleportArea::ShowArrivalEffect()
{
    Core::IEffectPoolManager* pools = Core::VT::EffectPoolManager();
    if (!_effectData || _effectData->EffectPath.empty() || pools == nullptr)
    {
        return;
    }
    if (Platform::GameObject* effect = pools->Get(_effectData->EffectPath))
    {
        // The row's life time gives the copy back to its pool; without it every arrival would stay shown.
        Platform::PoolableObject* poolable = effect->GetComponent<Platform::PoolableObject>();
        // Added to a copy that lacks it, so that its life time can be set below.
        if (poolable == nullptr)
        {
            poolable = &effect->AddComponent<Platform::PoolableObject>();
        }
        poolable->LifeTime = _effectData->LifeTime;
        // Placed before it is activated, so a reused copy does not appear where it was last shown.
        effect->transform().SetPositionAndRotation(_targetPosition, Platform::Quaternion::Identity());
        effect->SetActive(true);
    }
}

} // namespace Vantrel::Engine::LevelObjects
