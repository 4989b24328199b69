#pragma once

namespace Vantrel::Platform
{
class ComponentClassRegistry;
}

namespace Vantrel::UI::Rewards
{

// Registers the reward popup, its reward views and the loot-box opening by the names their prefab
// descriptions give them.
class RewardsComponentClasses
{
public:
    RewardsComponentClasses() = delete;
    static void Register(Platform::ComponentClassRegistry& registry);
};

} // namespace Vantrel::UI::Rewards
