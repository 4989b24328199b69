/*
 * Keeps a list of references to teleport areas, without duplicates, and updates the live ones on
 * each tick.
 */
#include "levelobjects/area/TeleportAreaManager.h"

#include <algorithm>

namespace Vantrel::Engine::LevelObjects
{

void TeleportAreaManager::AddTeleportArea(VTTeleportArea& area)
{
    const bool listed = std::any_of(_teleportAreas.begin(), _teleportAreas.end(),
                                    [&](const Platform::Ref<VTTeleportArea>& a) { return a.Get() == &area; });
    if (!listed)
    {
        _teleportAreas.emplace_back(area);
    }
}

void TeleportAreaManager::RemoveTeleportArea(VTTeleportArea& area)
{
    std::erase_if(_teleportAreas, [&](const Platform::Ref<VTTeleportArea>& a) { return a.Get() == &area; });
}

void TeleportAreaManager::TickStep()
{
    // UpdateArea must not add or remove areas here, as that would invalidate the loop. A reference
    // that yields null is skipped but stays in Count().
    for (const Platform::Ref<VTTeleportArea>& area : _teleportAreas)
    {
        if (VTTeleportArea* live = area.Get())
        {
            live->UpdateArea();
        }
    }
}

} // namespace Vantrel::Engine::LevelObjects
