#pragma once

#include "platform/render/ScriptableRendererFeature.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Vantrel::Platform
{

class Engine;

// The render feature classes a pipeline asset may name, by class name.
class RenderFeatureRegistry
{
public:
    using Factory = std::function<std::unique_ptr<ScriptableRendererFeature>()>;

    // The engine's registry, made on first use.
    static RenderFeatureRegistry& Of(Engine& engine);

    // Registers (or replaces) a class.
    void Register(std::string className, Factory factory);
    template <class F> void Register(std::string className)
    {
        Register(std::move(className), [] { return std::make_unique<F>(); });
    }
    bool Has(std::string_view className) const;
    // A new feature of the class, or null for a class never registered.
    std::unique_ptr<ScriptableRendererFeature> Create(std::string_view className) const;

private:
    std::vector<std::pair<std::string, Factory>> _classes;
};

} // namespace Vantrel::Platform
