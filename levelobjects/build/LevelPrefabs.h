#pragma once

namespace Vantrel::Platform
{
class ComponentClassRegistry;
}

namespace Vantrel::Engine::UserLevelEditor
{

// Makes the level builder's asset components ("LevelObject", "TileBlock", "WireArea", "JumpArea",
// "Decoration") usable in prefab descriptions.
class LevelPrefabs
{
public:
    LevelPrefabs() = delete;

    static void RegisterComponentClasses(Platform::ComponentClassRegistry& registry);
};

} // namespace Vantrel::Engine::UserLevelEditor
