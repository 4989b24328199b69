#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string>

namespace Vantrel::Platform
{

class ScriptableRenderer;
struct RenderingData;

// A render feature of the pipeline: made from its settings (ReadSettings, then Create), it queues its
// passes for each camera's frame while active (AddRenderPasses), and is disposed with the pipeline.
class ScriptableRendererFeature
{
public:
    virtual ~ScriptableRendererFeature() = default;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    bool IsActive() const { return _active; }
    void SetActive(bool active) { _active = active; }

    // Reads the feature's settings from the pipeline asset. A value out of its range throws
    // std::invalid_argument naming the field.
    virtual void ReadSettings(const nlohmann::json& settings);
    virtual void Create() = 0;
    virtual void AddRenderPasses(ScriptableRenderer& renderer, const RenderingData& renderingData) = 0;
    virtual void Dispose(bool disposing);

private:
    std::string _name;
    bool _active = true;
};

} // namespace Vantrel::Platform
