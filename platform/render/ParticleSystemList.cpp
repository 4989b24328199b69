/*
 * Keeps one list of particle systems per engine, stored among the engine's services. Of creates
 * the list when it is missing, while Find only looks it up.
 */
#include "platform/render/ParticleSystemList.h"

#include "platform/engine/Engine.h"

#include <algorithm>
#include <memory>

namespace Vantrel::Platform
{

ParticleSystemList& ParticleSystemList::Of(Engine& engine)
{
    return engine.Services().GetOr<ParticleSystemList>([] { return std::make_unique<ParticleSystemList>(); });
}

ParticleSystemList* ParticleSystemList::Find(Engine& engine)
{
    return engine.Services().Find<ParticleSystemList>();
}

void ParticleSystemList::Add(ParticleSystem& system)
{
    // Adding a system twice keeps its first place, so it is listed once.
    if (std::find(_systems.begin(), _systems.end(), &system) == _systems.end())
    {
        _systems.push_back(&system);
    }
}

void ParticleSystemList::Remove(const ParticleSystem& system)
{
    std::erase(_systems, &system);
}

} // namespace Vantrel::Platform
