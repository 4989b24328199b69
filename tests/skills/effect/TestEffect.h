#pragma once

#include "match/core/hero/IAgent.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/GameObject.h"
#include "skills/effect/VTNetworkEffect.h"

namespace Vantrel::Engine::Testing
{

// A kind of effect as small as the base allows: activation and friendliness set by the test, hits counted,
// each accepted hit remembered for the mission records.
class TestEffect final : public Platform::Cloneable<TestEffect, VTNetworkEffect>
{
public:
    bool activated = true;
    int offered = 0;
    int accepted = 0;
    TestEffect() = default;
    TestEffect(const TestEffect& other) : Cloneable(other), activated(other.activated) {}
    bool IsActivated() const override { return activated; }
    bool OnHit(Platform::GameObject& obj, IAgent* target) override
    {
        ++offered;
        if (!VTNetworkEffect::OnHit(obj, target))
        {
            return false;
        }
        ++accepted;
        if (target != nullptr)
        {
            _hitPlayerRefs.insert(target->PlayerRef());
        }
        return true;
    }
    void KeepBuff(const BuffApplication& buff) { _buffData.push_back(buff); }
};

} // namespace Vantrel::Engine::Testing
