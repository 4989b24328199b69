#pragma once

namespace Vantrel::Platform
{
class ComponentClassRegistry;
}

namespace Vantrel::UI::Lobby::BattlePass
{

// Registers the battle-pass window's components by the names their prefab descriptions give them.
class BattlePassComponentClasses
{
public:
    BattlePassComponentClasses() = delete;
    static void Register(Platform::ComponentClassRegistry& registry);
};

} // namespace Vantrel::UI::Lobby::BattlePass
