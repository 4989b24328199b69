#pragma once

#include <vector>

namespace Vantrel::Platform
{

class Engine;
class ParticleSystem;

// The engine's enabled particle systems, in the order they were enabled: what a renderer draws.
class ParticleSystemList
{
public:
    static ParticleSystemList& Of(Engine& engine);
    // Null when no system was ever enabled in the engine (or its services are gone).
    static ParticleSystemList* Find(Engine& engine);

    void Add(ParticleSystem& system);
    void Remove(const ParticleSystem& system);
    const std::vector<ParticleSystem*>& All() const { return _systems; }

private:
    std::vector<ParticleSystem*> _systems;
};

} // namespace Vantrel::Platform
