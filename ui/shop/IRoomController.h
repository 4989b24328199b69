#pragma once

#include <cstdint>
#include <span>

namespace Vantrel::UI
{

// The lobby's 3D room as the lobby's screens drive it: its camera and the room itself are shown or hidden,
// the room model follows the room's level and the placed runners stand in it. The room's controller registers
// itself as the scene's one instance while it lives.
class IRoomController
{
public:
    virtual ~IRoomController() = default;

    virtual void SetCameraVisibility(bool visible) = 0;
    virtual void SetRoomVisibility(bool visible) = 0;
    // Shows the model of that room level (loading it the first time).
    virtual void SetRoomLevel(int level) = 0;
    // Shows exactly the runners of the places (0: an empty place), each in its first owned skin.
    virtual void SetHeroIDs(std::span<const std::int32_t> heroIDs) = 0;

    // The scene's room, or null when the scene has none.
    static IRoomController* Instance() { return Slot(); }
    static void SetInstance(IRoomController* instance) { Slot() = instance; }

private:
    static IRoomController*& Slot()
    {
        static IRoomController* instance = nullptr;
        return instance;
    }
};

} // namespace Vantrel::UI
