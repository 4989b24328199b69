#pragma once

namespace Vantrel::Platform
{
class ComponentClassRegistry;
}

namespace Vantrel::UI::Rewards
{

// Registers the level reward tracks' components by the names their prefab descriptions give them.
class LevelRewardComponentClasses
{
public:
    LevelRewardComponentClasses() = delete;
    static void Register(Platform::ComponentClassRegistry& registry);
};

} // namespace Vantrel::UI::Rewards
