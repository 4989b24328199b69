#pragma once

#include "levelobjects/build/LevelSpawner.h"
#include "platform/content/ContentSystem.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Transform.h"
#include "platform/net/NetworkPrefabTable.h"
#include "platform/net/NetworkRunner.h"

#include <filesystem>
#include <memory>

namespace Vantrel::Bench
{

// An official level built for a bench as a match builds it: the shipped data prefabs and themes served by a
// content system in a temporary folder of its own, the level file read by the game's level reader and built
// by the real level builder on the server's session. The networked prefabs join the given template table
// (before the session starts).
class BenchLevel
{
public:
    BenchLevel(const std::filesystem::path& contentRoot, Platform::Net::NetworkPrefabTable& templates);
    ~BenchLevel();
    BenchLevel(const BenchLevel&) = delete;
    BenchLevel& operator=(const BenchLevel&) = delete;

    // Builds the level file, stepping the engine until the build ends; std::runtime_error when the file
    // does not read, the build throws or does not end.
    void Build(const std::filesystem::path& levelFile, Platform::Net::NetworkRunner& session,
               Platform::Engine& engine);

    // Where the runners start: the level's first spawn point.
    Platform::Transform& StartingPoint() const;
    // Built tiles, level objects and spawn points, counted once built.
    std::size_t BuiltObjects() const { return _built; }

private:
    std::filesystem::path _root;
    std::unique_ptr<Platform::Content::ContentSystem> _content;
    Engine::UserLevelEditor::LevelSpawner* _spawner = nullptr;
    Platform::Transform* _defaultSpawnPoint = nullptr;
    std::size_t _built = 0;
};

} // namespace Vantrel::Bench
