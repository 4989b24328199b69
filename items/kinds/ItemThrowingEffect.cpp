/*
 * Flies a thrown item through its networked record: spawning sets the launch velocity, each tick
 * probes the ground and advances the record, and despawning turns a carrier that hit ground into
 * its end effect. The state authority alone writes the record and the effect state, while all
 * peers place their transform from the record. The probe uses the box sized at spawn, so the row
 * has to be read before the first tick.
 */
#include "items/kinds/ItemThrowingEffect.h"

#include "data/tables/EffectData.h"
#include "items/kinds/ItemGroundProbe.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/net/NetworkRunner.h"
#include "platform/physics/BoxCollider.h"
#include "skills/effect/EffectFlight.h"
#include "skills/heroes/SkillLevelValues.h"

namespace Vantrel::Engine::Item
{

// Only the model reference is copied; the gravity and falling flag are set anew in Spawned.
ItemThrowingEffect::ItemThrowingEffect(const ItemThrowingEffect& other)
    : Cloneable(other), _model(other._model)
{
}

// The copied reference still names the source's model, so it is mapped to the clone's own;
// otherwise the clone would show and hide the wrong object.
void ItemThrowingEffect::OnCloned(const Platform::CloneMap& map)
{
    VTNetworkEffect::OnCloned(map);
    _model = map.Map(_model);
}

void ItemThrowingEffect::Awake()
{
    VTNetworkEffect::Awake();
    if (Platform::Transform* model = _model.Get())
    {
        model->gameObject().SetActive(false);
    }
}

void ItemThrowingEffect::Spawned()
{
    ItemEffect::Spawned();
    if (Platform::Transform* model = _model.Get())
    {
        model->gameObject().SetActive(true);
    }
    // Cleared on each spawn, or a reused carrier would skip the check that stops its next throw.
    _isFalling = false;
    InitializeOnSpawn();
    SetNetworkSpeedAndPosition();
}

void ItemThrowingEffect::InitializeOnSpawn()
{
    const Data::EffectData* row = EffectRow();
    if (row == nullptr)
    {
        return;
    }
    if (auto* box = GetComponentInChildren<Platform::BoxCollider>(true))
    {
        box->SetSize(row->Size);
    }
    _downforce = SkillLevelValues::Float(SkillLevelData(), "gravity");
}

void ItemThrowingEffect::SetNetworkSpeedAndPosition()
{
    const Data::EffectData* row = EffectRow();
    if (row == nullptr)
    {
        return;
    }
    if (HasStateAuthority())
    {
        SetFlightSpeed(row->MoveSpeed);
    }
    transform().SetLocalPosition(NetworkData.Get().Position);
}

bool ItemThrowingEffect::IsGroundOnPosition(const Platform::Vector3& position) const
{
    return ItemGroundProbe::IsGroundOnPosition(*this, position);
}

void ItemThrowingEffect::OnFixedUpdateNetwork(float floatTick)
{
    (void)floatTick;
    Platform::Net::NetworkRunner* runner = Runner();
    if (runner == nullptr || EffectRow() == nullptr)
    {
        return;
    }
    VTEffectData data = NetworkData.Get();
    if (HasStateAuthority())
    {
        // Rest is tested at the current place before any movement, so the carrier ends where it
        // was last put and takes no further step.
        if (IsGroundOnPosition(data.Position))
        {
            // It rests on ground: the base despawns it, and its end effect follows.
            if (EffectState.Get() == VTEffectState::Spawned)
            {
                EffectState = VTEffectState::Hit;
            }
            return;
        }
        const float dt = runner->DeltaTime();
        // The flag lets the stop happen once per throw. Without it, the last step of the drop,
        // which also enters ground, would zero the falling speed again.
        if (!_isFalling && IsGroundOnPosition(EffectFlight::Advance(data.Position, data.InitialSpeed, dt)))
        {
            _isFalling = true;
            data.InitialSpeed = Platform::Vector3::Zero();
        }
        // A stop leaves zero velocity, and this step starts the drop in the same tick: with a
        // gravity of -0.5 the up speed goes 0, -0.5, -1, -1.5 over three ticks.
        EffectFlight::StepArc(data.Position, data.InitialSpeed, Platform::Vector3(0.0f, _downforce, 0.0f),
                              dt);
        NetworkData = data;
    }
    transform().SetPosition(data.Position);
}

void ItemThrowingEffect::Despawned(Platform::Net::NetworkRunner& runner, bool hasState)
{
    // Only a carrier that rests on ground turns into its end effect.
    if (hasState && HasStateAuthority() && EffectState.Get() == VTEffectState::Hit)
    {
        SpawnEndEffect(runner, transform().Rotation(), ItemId(), "thrown carrier");
    }
    if (Platform::Transform* model = _model.Get())
    {
        model->gameObject().SetActive(false);
    }
    VTNetworkEffect::Despawned(runner, hasState);
}

} // namespace Vantrel::Engine::Item
