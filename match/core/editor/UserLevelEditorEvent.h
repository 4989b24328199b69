#pragma once

#include "platform/toolkit/BusEvent.h"

#include <cstdint>

namespace Vantrel::Engine::UserLevelEditor
{

// The level editor's respawn request: its controller puts the play-test runners back at their start.
struct UserLevelEditorEvent : Platform::BusEvent<UserLevelEditorEvent>
{
    enum class E : std::int32_t
    {
        Respawn = 0,
    };

    E EventType{};

    static void Trigger(E eventType)
    {
        UserLevelEditorEvent& e = Instance();
        e.EventType = eventType;
        Raise();
    }
};

} // namespace Vantrel::Engine::UserLevelEditor
