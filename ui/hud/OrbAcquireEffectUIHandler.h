#pragma once

#include "levelobjects/pickups/OrbAcquireEffectUIEvent.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/math/Vector3.h"
#include "platform/toolkit/EventListener.h"

namespace Vantrel::Platform
{
class GameObject;
}

namespace Vantrel::UI
{

// Starts the flight of a taken orb's icon from the pool named after the orb's kind. Each kind's pool holds
// one icon: an orb taken while that icon is still flying is skipped. A kind without a pool is warned about
// ("does not exist <kind>") and shows nothing.
class OrbAcquireEffectUIHandler final
    : public Platform::Cloneable<OrbAcquireEffectUIHandler>,
      public Platform::EventListener<Engine::LevelObjects::OrbAcquireEffectUIEvent>
{
public:
    using Kind = Engine::LevelObjects::OrbAcquireEffectUIEvent::E;

    OrbAcquireEffectUIHandler() = default;
    OrbAcquireEffectUIHandler(const OrbAcquireEffectUIHandler& other)
        : Cloneable(other), Platform::EventListener<Engine::LevelObjects::OrbAcquireEffectUIEvent>()
    {
    }

    // The icon sent flying, or null when none was.
    Platform::GameObject* ShowEffectUIEachType(Kind type, const Platform::Vector3& worldPosition,
                                               float duration);

    void OnEvent(const Engine::LevelObjects::OrbAcquireEffectUIEvent& event) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Vantrel::UI
