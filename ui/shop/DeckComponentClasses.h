#pragma once

namespace Vantrel::Platform
{
class ComponentClassRegistry;
}

namespace Vantrel::UI
{

// Registers the component classes of the power-up deck screen, its list and equipped row and the card
// information popup by the names their prefab descriptions give them.
class DeckComponentClasses
{
public:
    DeckComponentClasses() = delete;
    static void Register(Platform::ComponentClassRegistry& registry);
};

} // namespace Vantrel::UI
