#pragma once

namespace Vantrel::Platform
{

class GameObject;

// What a press lands on: the UI objects under the primary pointer (the left mouse button, or else the first
// touch), as the current event system's raycast of all hits orders them.
class PointerRaycast
{
public:
    PointerRaycast() = delete;

    // The topmost UI object under the primary pointer while it is held; null while it is not, when nothing
    // is hit, or without an event system.
    static GameObject* FirstHitWhileHeld();
};

} // namespace Vantrel::Platform
