/*
 * Throws a ball on an arc and leaves an end effect where it stops. Spawned loads speed and
 * gravity, the state authority integrates the arc into the networked record, and both the fixed
 * step and Render place the body from that record, one tick ahead. Ground contact or OnHit ends
 * the flight, and Despawned spawns the end effect before it clears the position.
 */
#include "items/kinds/FireBallThrowingEffect.h"

#include "data/tables/EffectData.h"
#include "items/kinds/ItemKindShow.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/net/NetworkRunner.h"
#include "platform/physics/Collider.h"
#include "platform/physics/LayerMask.h"
#include "skills/effect/EffectFlight.h"
#include "skills/heroes/SkillLevelValues.h"

namespace Vantrel::Engine
{

FireBallThrowingEffect::FireBallThrowingEffect(const FireBallThrowingEffect& other)
    : Cloneable(other), _model(other._model)
{
}

void FireBallThrowingEffect::OnCloned(const Platform::CloneMap& map)
{
    VTNetworkEffect::OnCloned(map);
    _model = map.Map(_model);
}

void FireBallThrowingEffect::Awake()
{
    VTNetworkEffect::Awake();
    if (Platform::Transform* model = _model.Get())
    {
        model->gameObject().SetActive(false);
    }
}

void FireBallThrowingEffect::Spawned()
{
    ItemEffect::Spawned();
    if (Platform::Transform* model = _model.Get())
    {
        model->gameObject().SetActive(true);
    }
    _moveSpeed = SkillLevelValues::Float(SkillLevelData(), "move_speed");
    // The level's value goes on the y axis with its own sign, so a negative one bends the path
    // downward.
    _effectDownforceSpeed =
        Platform::Vector3(0.0f, SkillLevelValues::Float(SkillLevelData(), "gravity"), 0.0f);
    if (HasStateAuthority())
    {
        // The flight velocity is networked state, so only the authority sets it; other peers read
        // it from the record.
        SetFlightSpeed(_moveSpeed);
    }
    if (const Data::EffectData* row = EffectRow())
    {
        ItemKindShow::Sound(row->StartSoundId, transform(), Core::SoundManager::SameClipPlayType::MultiPlay);
    }
}

void FireBallThrowingEffect::OnFixedUpdateNetwork(float floatTick)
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
        // Changes both Position and InitialSpeed in the local copy. Despite its name, InitialSpeed
        // therefore holds the current velocity, which the next tick continues from, and both must
        // be written back together.
        EffectFlight::StepArc(data.Position, data.InitialSpeed, _effectDownforceSpeed, runner->DeltaTime());
        NetworkData = data;
    }
    // The body runs one tick ahead of the networked position; placed here as well as in the frame so that
    // a peer that draws nothing still meets what the ball flies into.
    transform().SetPosition(EffectFlight::Advance(data.Position, data.InitialSpeed, runner->DeltaTime()));
}

void FireBallThrowingEffect::Render()
{
    const Platform::Net::NetworkRunner* runner = Runner();
    if (runner == nullptr || EffectRow() == nullptr || !HasState())
    {
        return;
    }
    const VTEffectData& data = NetworkData.Get();
    // Uses the same one-tick lead as the fixed step, so the body does not jump between the two: at
    // z 5 with velocity 10 and a tick of 0.02 s both place it at z 5.2.
    transform().SetPosition(EffectFlight::Advance(data.Position, data.InitialSpeed, runner->DeltaTime()));
}

void FireBallThrowingEffect::OnTriggerEnter(Platform::Collider& other)
{
    // Ground contact only changes the state, and only on the authority; runners are handled in
    // OnHit.
    if (HasStateAuthority() && IsValidEffect() &&
        other.gameObject().Layer() == Platform::LayerMask::NameToLayer("Ground"))
    {
        EffectState = VTEffectState::Hit;
    }
}

// Any contact passed in ends the flight, whoever made it, as neither argument is looked at. Hiding
// the model also works as a latch: a second contact finds it inactive and returns false, even
// before the state has changed.
bool FireBallThrowingEffect::OnHit(Platform::GameObject& obj, IAgent* target)
{
    (void)obj;
    (void)target;
    Platform::Transform* model = _model.Get();
    if ((model != nullptr && !model->gameObject().ActiveSelf()) || EffectState.Get() == VTEffectState::Hit)
    {
        return false;
    }
    if (model != nullptr)
    {
        model->gameObject().SetActive(false);
    }
    HitWhereItIs();
    return true;
}

void FireBallThrowingEffect::Despawned(Platform::Net::NetworkRunner& runner, bool hasState)
{
    // Whatever ended it (a runner, the ground, its lifetime), the blast follows where it was.
    if (hasState && HasStateAuthority())
    {
        // Has to run before the position is zeroed below, or the end effect would appear at the
        // origin.
        SpawnEndEffect(runner, Platform::Quaternion::Identity(), 0, "fire ball");
    }
    if (hasState)
    {
        // Called on each peer that has state, while the record itself is reset by the authority
        // alone.
        WriteItemHit(EffectState.Get() == VTEffectState::Hit);
        if (HasStateAuthority())
        {
            VTEffectData data = NetworkData.Get();
            data.Position = Platform::Vector3();
            NetworkData = data;
        }
    }
    transform().SetPosition(Platform::Vector3());
    if (Platform::Transform* model = _model.Get())
    {
        model->gameObject().SetActive(false);
    }
    VTNetworkEffect::Despawned(runner, hasState);
}

} // namespace Vantrel::Engine
