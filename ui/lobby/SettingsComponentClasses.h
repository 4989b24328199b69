#pragma once

namespace Vantrel::Platform
{
class ComponentClassRegistry;
}

namespace Vantrel::UI::Lobby
{

// Registers the rank leaderboard screen, the settings screen and the region choice by the names their prefab
// descriptions give them, and makes the screens the hub opens by class known by name.
class SettingsComponentClasses
{
public:
    SettingsComponentClasses() = delete;
    static void Register(Platform::ComponentClassRegistry& registry);
};

} // namespace Vantrel::UI::Lobby
