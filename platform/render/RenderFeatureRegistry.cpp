/*
 * Maps class names to factories in a vector searched from the front. Register keeps each name
 * unique, so Has and Create have at most one entry to find.
 */
#include "platform/render/RenderFeatureRegistry.h"

#include "platform/engine/Engine.h"

namespace Vantrel::Platform
{

RenderFeatureRegistry& RenderFeatureRegistry::Of(Engine& engine)
{
    return engine.Services().GetOr<RenderFeatureRegistry>(
        [] { return std::make_unique<RenderFeatureRegistry>(); });
}

void RenderFeatureRegistry::Register(std::string className, Factory factory)
{
    for (auto& [name, existing] : _classes)
    {
        if (name == className)
        {
            // Replaced in place: later Create calls use the new factory, while features already
            // built stay as they are.
            existing = std::move(factory);
            return;
        }
    }
    _classes.emplace_back(std::move(className), std::move(factory));
}

bool RenderFeatureRegistry::Has(std::string_view className) const
{
    for (const auto& [name, factory] : _classes)
    {
        if (name == className)
        {
            return true;
        }
    }
    return false;
}

std::unique_ptr<ScriptableRendererFeature> RenderFeatureRegistry::Create(std::string_view className) const
{
    for (const auto& [name, factory] : _classes)
    {
        if (name == className)
        {
            // The factory runs anew on every call, and the caller owns what it returns.
            return factory();
        }
    }
    return nullptr;
}

} // namespace Vantrel::Platform
