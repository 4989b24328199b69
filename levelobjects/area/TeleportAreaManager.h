#pragma once

#include "levelobjects/area/VTTeleportArea.h"
#include "levelobjects/managers/LevelObjectManager.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/Ref.h"

#include <vector>

namespace Vantrel::Engine::LevelObjects
{

// Runs the level's teleport areas once per simulation tick, in the order they were added. It has no remote
// procedures: the server moves the networked objects, and every peer follows their networked transforms.
class TeleportAreaManager final : public Platform::Cloneable<TeleportAreaManager, LevelObjectManager>
{
public:
    TeleportAreaManager() = default;
    TeleportAreaManager(const TeleportAreaManager& other) : Cloneable(other) {}

    // An area already listed is not added again.
    void AddTeleportArea(VTTeleportArea& area);
    void RemoveTeleportArea(VTTeleportArea& area);
    void Clear() { _teleportAreas.clear(); }
    std::size_t Count() const { return _teleportAreas.size(); }

protected:
    void TickStep() override;

private:
    std::vector<Platform::Ref<VTTeleportArea>> _teleportAreas;
};

} // namespace Vantrel::Engine::LevelObjects
