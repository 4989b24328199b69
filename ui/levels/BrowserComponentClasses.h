#pragma once

namespace Vantrel::Platform
{
class ComponentClassRegistry;
}

namespace Vantrel::UI
{

// Registers the component classes of the level browser's screens (the browser with its list, the details
// screen, the leaderboard popup and its rows) by the names their prefab descriptions give them.
class BrowserComponentClasses
{
public:
    BrowserComponentClasses() = delete;
    static void Register(Platform::ComponentClassRegistry& registry);
};

} // namespace Vantrel::UI
