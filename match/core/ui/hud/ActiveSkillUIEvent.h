#pragma once

#include "platform/net/PlayerRef.h"
#include "platform/toolkit/BusEvent.h"

#include <cstdint>
#include <string>

namespace Vantrel::Platform::Net
{
class NetworkRunner;
}
namespace Vantrel::Engine::Data
{
struct SkillData;
}

namespace Vantrel::UI
{

// Drives a skill button of the match screen: binds a player's skill to the button of a gameplay action,
// refreshes the key shown on it, or clears it.
struct ActiveSkillUIEvent : Platform::BusEvent<ActiveSkillUIEvent>
{
    enum class E : std::int32_t
    {
        Init = 0,
        RefreshBindingKey = 1,
        ClearSkillData = 2,
    };

    E EventType{};
    // The gameplay action whose button is meant (the use-skill action).
    std::int32_t Button = 0;
    Platform::Net::PlayerRef PlayerRef;
    // The text of the player reference.
    std::string Guid;
    // The skill bound to the button (null for none); valid while the data tables are.
    const Engine::Data::SkillData* SkillData = nullptr;
    // The peer whose runner raised it (null: any); a HUD of another peer of the same process ignores it.
    const Platform::Net::NetworkRunner* Source = nullptr;

    static void Trigger(std::int32_t button, E eventType, Platform::Net::PlayerRef playerRef,
                        std::string guid, const Engine::Data::SkillData* skillData,
                        const Platform::Net::NetworkRunner* source = nullptr)
    {
        ActiveSkillUIEvent& e = Instance();
        e.Source = source;
        e.Button = button;
        e.EventType = eventType;
        e.PlayerRef = playerRef;
        e.Guid = std::move(guid);
        e.SkillData = skillData;
        Raise();
    }
    static void Trigger(E eventType)
    {
        ActiveSkillUIEvent& e = Instance();
        e.EventType = eventType;
        e.Source = nullptr;
        Raise();
    }
};

} // namespace Vantrel::UI
