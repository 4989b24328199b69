/*
 * Turns orb events into icon flights while the component is enabled. An event goes straight to
 * ShowEffectUIEachType, which takes the kind's icon from its pool and hands it the position and
 * duration; from there the icon runs and puts itself away.
 */
#include "ui/hud/OrbAcquireEffectUIHandler.h"

#include "match/core/session/pools/PoolManager.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/toolkit/EventBus.h"
#include "ui/hud/OrbAcquireEffectUI.h"

namespace Vantrel::UI
{

void OrbAcquireEffectUIHandler::OnEnable()
{
    Platform::EventBus::Register<Engine::LevelObjects::OrbAcquireEffectUIEvent>(*this);
}

// Mirrors OnEnable, so a disabled handler starts no flights and enabling it again does not leave
// it registered twice.
void OrbAcquireEffectUIHandler::OnDisable()
{
    Platform::EventBus::Unregister<Engine::LevelObjects::OrbAcquireEffectUIEvent>(*this);
}

Platform::GameObject* OrbAcquireEffectUIHandler::ShowEffectUIEachType(Kind type,
                                                                      const Platform::Vector3& worldPosition,
                                                                      float duration)
{
    Engine::PoolManager& pools = Engine::PoolManager::Instance();
    const std::string pool = OrbAcquireEffectUI::PoolName(type);
    if (!pools.Exist(pool))
    {
        Platform::Debug::LogWarning("does not exist " + pool);
        return nullptr;
    }
    // A null list counts as no active icon, the same as an empty one.
    const std::vector<Platform::GameObject*>* flying = pools.GetActiveObjects(pool);
    if (flying != nullptr && !flying->empty())
    {
        // The kind's one icon is on its way: the pool has no free icon for this orb.
        return nullptr;
    }
    Platform::GameObject* icon = pools.Get(pool);
    if (icon == nullptr)
    {
        return nullptr;
    }
    // Activation must come before Show: with a duration of zero or less Show deactivates the icon
    // again, and the reverse order would leave it visible without a flight. The icon is still
    // returned in that case.
    icon->SetActive(true);
    if (auto* effect = icon->GetComponent<OrbAcquireEffectUI>())
    {
        effect->Show(worldPosition, duration);
    }
    return icon;
}

void OrbAcquireEffectUIHandler::OnEvent(const Engine::LevelObjects::OrbAcquireEffectUIEvent& event)
{
    ShowEffectUIEachType(event.EventType, event.WorldPosition, event.Duration);
}

} // namespace Vantrel::UI
