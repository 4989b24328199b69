#pragma once

namespace Vantrel::Platform
{
class ComponentClassRegistry;
}

namespace Vantrel::Engine
{

// The race presentation classes that prefab descriptions name: the off-screen indicators, the match sticks
// (with the toolkit's stick, tween and feedbacks they build on), the aim marker and the visibility notifier
// the indicators listen to.
struct PresentationComponentClasses
{
    static void Register(Platform::ComponentClassRegistry& registry);
};

} // namespace Vantrel::Engine
