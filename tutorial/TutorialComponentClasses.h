#pragma once

#include "platform/engine/ComponentClassRegistry.h"

namespace Vantrel::Engine::Tutorial
{

// Registers the tutorial's component classes for the prefab descriptions: its screens and the runner.
class TutorialComponentClasses
{
public:
    TutorialComponentClasses() = delete;
    static void Register(Platform::ComponentClassRegistry& registry);
};

} // namespace Vantrel::Engine::Tutorial
