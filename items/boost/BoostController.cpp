/*
 * Starts a boost on a runner and gives it its effects and sound. Depending on the boost kind,
 * StartBoost passes a direction or velocity to the agent's motion, adds entries to the movement
 * controller's BoostEffectParam and plays a sound; on a forward tick it also starts a wait that
 * later empties that list. Slope dust takes a path of its own: it is placed straight from the
 * effect pool, with no entry and no sound.
 */
#include "items/boost/BoostController.h"

#include "framework/core/IEffectPoolManager.h"
#include "framework/core/VT.h"
#include "framework/sound/SoundManager.h"
#include "framework/tools/NetworkExtensions.h"
#include "hero/VTNetworkObjectController.h"
#include "hero/movement/HeroMovementController.h"
#include "items/boost/BoostTrigger.h"
#include "match/core/hero/IRunnerMotion.h"
#include "platform/async/Waits.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Vector2.h"
#include "platform/net/NetworkObject.h"
#include "platform/net/NetworkRunner.h"
#include "platform/render/ParticleSystem.h"

#include <cmath>
#include <numbers>

namespace Vantrel::Engine::Item
{

namespace
{

constexpr const char* kSlopeDust = "VP_vfx_movedust_06_sliding";

// Reduces a cosine to right (1), left (-1) or neither (0). In single precision the cosine of 90
// degrees is not exactly 0; the band around 0 exists so that such a remainder does not count as a
// side.
float DirectionX(float cosine)
{
    if (cosine > BoostController::BoostDirectionTolerance)
    {
        return 1.0f;
    }
    if (cosine < -BoostController::BoostDirectionTolerance)
    {
        return -1.0f;
    }
    return 0.0f;
}

} // namespace

// Turns the angle from degrees into a unit vector in the x-y plane: 0 gives (1, 0, 0), 90 gives up
// to rounding (0, 1, 0), and 180 points to negative x.
Platform::Vector3 BoostController::CalcDir(const Param& param)
{
    const float radians = param.Angle() * std::numbers::pi_v<float> / 180.0f;
    return Platform::Vector3(std::cos(radians), std::sin(radians), 0.0f);
}

void BoostController::StartBoost(const Param& param)
{
    IAgent* agent = param.Agent();
    HeroMovementController* cc = agent != nullptr ? agent->NetworkCC() : nullptr;
    IRunnerMotion* motion = agent != nullptr ? agent->Motion() : nullptr;
    // Both parts are needed, so a missing one ends the boost before any motion, entry or sound.
    if (cc == nullptr || motion == nullptr)
    {
        return;
    }
    const Platform::Vector3 direction = CalcDir(param);
    // Carries only the horizontal side, at full length: at 180 degrees it is (-1, 0), and straight
    // up it is (0, 0), while the other vector keeps the exact angle.
    const Platform::Vector2 instantDirection(DirectionX(direction.x), 0.0f);
    switch (param.Kind())
    {
    case KindType::Instant:
        motion->LaunchBoost(instantDirection, direction);
        // An instant boost adds two entries: this one turned with the boost angle (180 for an
        // angle of 0, 90 for 90), the next one unrotated.
        AddEffect(*cc, KindType::Instant, Platform::Vector3(180.0f - param.Angle(), 90.0f, 90.0f));
        AddEffect(*cc, KindType::Instant, Platform::Vector3());
        PlaySound(*agent, BoostSoundId, false);
        break;
    // No motion, entry or sound for this kind, but it still reaches the clearing wait below, as
    // does Wind, which adds no entry either.
    case KindType::Timing:
        break;
    case KindType::Buff:
        motion->BuffBoost();
        AddEffect(*cc, KindType::Buff, Platform::Vector3());
        break;
    case KindType::WireBoost:
        motion->BoostBy(param.Velocity());
        AddEffect(*cc, KindType::WireBoost, Platform::Vector3());
        PlaySound(*agent, BoostSoundId, false);
        break;
    case KindType::Wind:
        motion->LaunchWindBoost(instantDirection, direction);
        break;
    case KindType::SmallBoost:
        motion->BoostAt(param.Velocity());
        PlaySound(*agent, SmallBoostSoundId, true);
        break;
    }
    // One clearing wait per boost; a re-run of the tick has started its own already.
    const Platform::Net::NetworkRunner* runner = cc->Runner();
    if (runner == nullptr || runner->IsForward())
    {
        // Nobody awaits the task, so it gets a reference it can check later instead of a plain
        // pointer to the controller.
        ClearBoostEffectParam(Platform::Ref<HeroMovementController>(cc)).Forget();
    }
}

void BoostController::AddEffect(HeroMovementController& cc, KindType kind, const Platform::Vector3& angle)
{
    // A full list drops the entry; the rest of the boost still happens.
    cc.BoostEffectParam.Add(EffectParam{kind, angle});
}

void BoostController::PlaySound(IAgent& agent, int soundId, bool skipSameClip)
{
    // Sounds belong to forward ticks: a tick run again has been heard already.
    const Platform::Net::NetworkObject* object = agent.NetObject();
    // An agent without a network object or runner has no ticks that run again, so its sound plays.
    const Platform::Net::NetworkRunner* runner = object != nullptr ? object->Runner() : nullptr;
    Core::SoundManager* sound = Core::SoundManager::Current();
    if (sound == nullptr || (runner != nullptr && !runner->IsForward()))
    {
        return;
    }
    // The sound is placed at the model's transform when the agent has one, otherwise at the
    // agent's own.
    const auto* controller = dynamic_cast<const VTNetworkObjectController*>(&agent);
    Platform::Transform* model = controller != nullptr ? controller->NmaTm() : nullptr;
    Platform::Transform* at = model != nullptr ? model : &agent.AgentTransform();
    sound->Play(soundId, at, true,
                skipSameClip ? Core::SoundManager::SameClipPlayType::Skip
                             : Core::SoundManager::SameClipPlayType::StopAndPlay);
}

Platform::Task<void> BoostController::ClearBoostEffectParam(Platform::Ref<HeroMovementController> cc)
{
    Platform::Task<void> wait = Platform::Delay(EffectEntrySeconds);
    co_await wait;
    // The controller may have gone during the wait, or its network object or state may no longer
    // be usable. All three are checked after the wait and before the list is touched.
    HeroMovementController* alive = cc.Get();
    if (alive == nullptr || !Tools::NetworkExtensions::IsValid(alive->Object()) || !alive->HasState())
    {
        co_return;
    }
    alive->BoostEffectParam.Clear();
}

void BoostController::TrySlopeEffect(VTNetworkObjectController& controller)
{
    HeroMovementController* cc = controller.NetworkCC();
    Platform::Transform* model = controller.NmaTm();
    if (cc == nullptr || model == nullptr || !BoostTrigger::SlopeCondition(*cc))
    {
        return;
    }
    // With all three flags off, the effect keeps its own loop settings and the rotation it came
    // with; only position and scale are set.
    ShowEffect(*model, kSlopeDust, false, false, false);
}

Platform::GameObject* BoostController::ShowEffect(const Platform::Transform& tm,
                                                  const std::string& effectPath, bool modifyFx, bool fxLoop,
                                                  bool setParentRotation)
{
    if (effectPath.empty())
    {
        return nullptr;
    }
    Core::IEffectPoolManager* pools = Core::VT::EffectPoolManager();
    Platform::GameObject* obj = pools != nullptr ? pools->Get(effectPath) : nullptr;
    if (obj == nullptr)
    {
        return nullptr;
    }
    // The object is named, placed and scaled before it is activated, so it does not show up first
    // where it was last used.
    obj->SetName(effectPath);
    Platform::Transform& placed = obj->transform();
    if (setParentRotation)
    {
        placed.SetEulerAngles(tm.EulerAngles());
    }
    placed.SetPosition(tm.Position());
    // A pooled object may still have another scale from an earlier use, so it is set each time.
    placed.SetLocalScale(Platform::Vector3(1.0f, 1.0f, 1.0f));
    obj->SetActive(true);
    // The loop value counts only with this flag; otherwise the particle systems are left as they
    // are.
    if (modifyFx)
    {
        for (Platform::ParticleSystem* particles :
             obj->GetComponentsInChildren<Platform::ParticleSystem>(true))
        {
            particles->SetLoop(fxLoop);
        }
    }
    return obj;
}

} // namespace Vantrel::Engine::Item
