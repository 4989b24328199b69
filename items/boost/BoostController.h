#pragma once

#include "match/core/items/BoostEffectParam.h"
#include "match/core/items/BoostKindType.h"
#include "platform/async/Task.h"
#include "platform/engine/Ref.h"
#include "platform/engine/math/Vector3.h"

#include <string>

namespace Vantrel::Platform
{
class GameObject;
class Transform;
} // namespace Vantrel::Platform

namespace Vantrel::Engine
{
class HeroMovementController;
class IAgent;
class VTNetworkObjectController;
} // namespace Vantrel::Engine

namespace Vantrel::Engine::Item
{

// Pushes a runner by the kind of boost: changes its velocity, starts its movement's boost timers, asks for
// the boost visuals (the networked effect entries every peer shows) and plays the boost sound. Every boost
// of the race goes through the one instance BoostTrigger holds.
class BoostController
{
public:
    using KindType = BoostKindType;
    using EffectParam = BoostEffectParam;

    // One boost request. Angle is in degrees in the level's plane, from +x towards +y (Instant, Wind);
    // Velocity is added (WireBoost) or set (SmallBoost).
    class Param
    {
    public:
        Param(KindType kind, IAgent* agent, const Platform::Vector3& velocity, float angle)
            : _kind(kind), _agent(agent), _angle(angle), _velocity(velocity)
        {
        }

        KindType Kind() const { return _kind; }
        // The runner boosted.
        IAgent* Agent() const { return _agent; }
        float Angle() const { return _angle; }
        const Platform::Vector3& Velocity() const { return _velocity; }

    private:
        KindType _kind;
        IAgent* _agent;
        float _angle;
        Platform::Vector3 _velocity;
    };

    // The share of the direction's x below which an angled boost keeps no horizontal direction.
    static constexpr float BoostDirectionTolerance = 0.1f;
    // The sound of the instant and wire boosts, and of the small boosts.
    static constexpr int BoostSoundId = 12;
    static constexpr int SmallBoostSoundId = 48;
    // How long a visual entry stays in the runner's list.
    static constexpr float EffectEntrySeconds = 1.0f;

    // Applies the boost to the runner's movement; a request without a runner or movement does nothing.
    void StartBoost(const Param& param);
    // (cos Angle, sin Angle, 0).
    static Platform::Vector3 CalcDir(const Param& param);
    // After one second of scaled game time, empties the runner's visual entries (when it still exists).
    static Platform::Task<void> ClearBoostEffectParam(Platform::Ref<HeroMovementController> cc);
    // The slide dust at the runner while it runs fast down a slope.
    void TrySlopeEffect(VTNetworkObjectController& controller);
    // A pooled visual effect shown at the transform: none for an empty path or an effect without a pool.
    static Platform::GameObject* ShowEffect(const Platform::Transform& tm, const std::string& effectPath,
                                            bool modifyFx, bool fxLoop, bool setParentRotation);

private:
    // Appends a visual entry while the list has room; a full list drops it.
    static void AddEffect(HeroMovementController& cc, KindType kind, const Platform::Vector3& angle);
    // At the runner's model when it has one, else at the runner.
    static void PlaySound(IAgent& agent, int soundId, bool skipSameClip);
};

} // namespace Vantrel::Engine::Item
