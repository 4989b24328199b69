#pragma once

namespace Vantrel::Platform
{
class ComponentClassRegistry;
}

namespace Vantrel::Engine::UserLevelEditor
{

// Registers the level editor's component classes by the names its prefab descriptions give them.
class EditorComponentClasses
{
public:
    EditorComponentClasses() = delete;
    static void Register(Platform::ComponentClassRegistry& registry);
};

} // namespace Vantrel::Engine::UserLevelEditor
