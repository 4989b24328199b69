#pragma once

namespace Vantrel::UI
{

// The lobby's 3D room as the lobby's screens drive it: its camera and the room itself are shown or hidden.
// The room's controller registers itself as the scene's one instance while it lives.
class IRoomController
{
public:
    virtual ~IRoomController() = default;

    virtual void SetCameraVisibility(bool visible) = 0;
    virtual void SetRoomVisibility(bool visible) = 0;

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
