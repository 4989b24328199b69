/*
 * Passes a touching agent to the boost starter. The touch counts even when no starter exists, so
 * Collide turns the trigger off either way.
 */
#include "levelobjects/hitbox/VTBuffBoostArea.h"

#include "match/core/items/boost/IBoostStarter.h"

namespace Vantrel::Engine::LevelObjects
{

bool VTBuffBoostArea::OnHit(Platform::GameObject& object)
{
    IAgent* agent = AgentOf(object);
    if (agent == nullptr)
    {
        return false;
    }
    if (Item::IBoostStarter* boosts = Item::IBoostStarter::Instance())
    {
        boosts->StartBoost(*agent, Item::BoostKindType::Buff, Platform::Vector3(), 0.0f);
    }
    return true;
}

} // namespace Vantrel::Engine::LevelObjects
