#pragma once

#include "platform/net/NetworkRunner.h"
#include "platform/net/RunnerScope.h"
#include "platform/physics/PhysicsPeerScope.h"
#include "platform/physics/PhysicsPeers.h"

#include <optional>

namespace Vantrel::Engine::Testing
{

// Where a test's own code runs while it drives peers of one process: it reads the game's registries of the
// state authority (a scope of its runner), and what it builds itself (floors, walls, the level's tiles)
// belongs to no peer, so every peer's runners stand on it. Each runner still opens its own scope, with its
// own part of the physics world, around what it drives.
class AuthorityScope final
{
public:
    explicit AuthorityScope(Platform::Net::NetworkRunner& authority) : _registries(authority)
    {
        if (Platform::PhysicsPeers* peers = Platform::PhysicsPeers::Current())
        {
            _sharedWorld.emplace(*peers);
        }
    }
    AuthorityScope(const AuthorityScope&) = delete;
    AuthorityScope& operator=(const AuthorityScope&) = delete;

private:
    Platform::Net::RunnerScope _registries;
    // Covers the authority's part of the world opened by its scope; closed first.
    std::optional<Platform::PhysicsPeerScope> _sharedWorld;
};

} // namespace Vantrel::Engine::Testing
