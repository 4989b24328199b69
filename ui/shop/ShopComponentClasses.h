#pragma once

namespace Vantrel::Platform
{
class ComponentClassRegistry;
}

namespace Vantrel::UI
{

// Registers the shop screen's components (the screen, its sections and their cards) by the names their
// prefab descriptions give them.
class ShopComponentClasses
{
public:
    ShopComponentClasses() = delete;
    static void Register(Platform::ComponentClassRegistry& registry);
};

} // namespace Vantrel::UI
