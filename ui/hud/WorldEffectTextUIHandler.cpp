/*
 * Listens on the event bus while enabled and turns accepted events into showing or clearing pooled
 * world texts. A copy is taken from the pool, activated and handed the text. The handler keeps no
 * list of its own and asks the pool which copies are out.
 */
#include "ui/hud/WorldEffectTextUIHandler.h"

#include "match/core/session/pools/PoolManager.h"
#include "platform/engine/GameObject.h"
#include "platform/toolkit/EventBus.h"
#include "ui/hud/WorldEffectTextUI.h"

namespace Vantrel::UI
{

void WorldEffectTextUIHandler::OnEnable()
{
    Platform::EventBus::Register<WorldEffectTextUIEvent>(*this);
}

void WorldEffectTextUIHandler::OnDisable()
{
    Platform::EventBus::Unregister<WorldEffectTextUIEvent>(*this);
}

Platform::GameObject* WorldEffectTextUIHandler::Show(const Platform::Vector3& worldPosition,
                                                     const std::string& text, const Platform::Color& color,
                                                     float duration)
{
    Platform::GameObject* copy = Engine::PoolManager::Instance().Get(WorldEffectTextUI::PoolName);
    if (copy == nullptr)
    {
        return nullptr;
    }
    // Activated first, so that the copy is live when Show starts its feedback player.
    copy->SetActive(true);
    if (auto* shown = copy->GetComponent<WorldEffectTextUI>())
    {
        shown->Show(worldPosition, text, color, duration);
    }
    return copy;
}

void WorldEffectTextUIHandler::HideAll()
{
    Engine::PoolManager& pools = Engine::PoolManager::Instance();
    if (!pools.Exist(WorldEffectTextUI::PoolName))
    {
        return;
    }
    const std::vector<Platform::GameObject*>* active = pools.GetActiveObjects(WorldEffectTextUI::PoolName);
    if (active == nullptr)
    {
        return;
    }
    // Walks its own copy of the list, since hiding an object can make the pool change the active
    // list in the middle of the loop.
    const std::vector<Platform::GameObject*> shown = *active;
    for (Platform::GameObject* copy : shown)
    {
        copy->SetActive(false);
    }
}

void WorldEffectTextUIHandler::OnEvent(const WorldEffectTextUIEvent& event)
{
    // Events of other sources also arrive here, and the peer decides which ones count.
    if (!_peer.Accepts(event.Source))
    {
        return;
    }
    if (event.EventType == WorldEffectTextUIEvent::E::Show)
    {
        Show(event.WorldPosition, event.Text, event.Colour, event.Duration);
    }
    else
    {
        // Any type other than Show ends here.
        HideAll();
    }
}

} // namespace Vantrel::UI
