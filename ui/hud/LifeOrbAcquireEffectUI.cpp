/*
 * Finds the flight's end point through a chain of lookups: the HUD's top layer, the race-position
 * strip, the local player, then the marker with the same player reference. A break anywhere in the
 * chain gives the zero vector. Nothing is cached, so each call reads the marker's current
 * position.
 */
#include "ui/hud/LifeOrbAcquireEffectUI.h"

#include "framework/core/IPlayerManager.h"
#include "framework/core/VT.h"
#include "framework/ui/UIManager.h"
#include "match/core/session/players/IPlayer.h"
#include "platform/engine/Transform.h"
#include "ui/hud/RacePositionPlayerUI.h"

namespace Vantrel::UI
{

Platform::Vector2 LifeOrbAcquireEffectUI::EndPoint()
{
    Core::UIManager* screens = Core::UIManager::Current();
    if (screens == nullptr)
    {
        return {};
    }
    const Platform::Transform& top = screens->GetUILayer(Core::UILayerType::Top);
    const Platform::Transform* strip = top.Find(RACE_POSITION_UI_PATH);
    if (strip == nullptr)
    {
        // Tried only when the plain path finds nothing, for a bar whose object name carries the
        // "(Clone)" suffix.
        strip = top.Find("TopBarUI(Clone)/RacePositionUI");
    }
    if (strip == nullptr)
    {
        return {};
    }
    const HudPeer::Scope scope(Peer());
    Core::IPlayerManager* players = Core::VT::PlayerManager();
    const Engine::IPlayer* local = players != nullptr ? players->Local() : nullptr;
    if (local == nullptr)
    {
        return {};
    }
    for (const RacePositionPlayerUI* marker : strip->GetComponentsInChildren<RacePositionPlayerUI>(false))
    {
        if (marker->PlayerRef() == local->PlayerRef())
        {
            const Platform::Vector3 at = marker->transform().Position();
            return Platform::Vector2(at.x, at.y);
        }
    }
    return {};
}

} // namespace Vantrel::UI
