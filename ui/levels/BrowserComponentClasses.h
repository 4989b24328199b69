#pragma once

namespace Vantrel::Platform
{
class ComponentClassRegistry;
}

namespace Vantrel::UI
{

// Registers the component classes of the level browser's screens (its leaderboard popup and rows) by the
// names their prefab descriptions give them.
class BrowserComponentClasses
{
public:
    BrowserComponentClasses() = delete;
    static void Register(Platform::ComponentClassRegistry& registry);
};

} // namespace Vantrel::UI
