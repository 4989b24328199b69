#pragma once

#include "platform/engine/Behaviour.h"
#include "session/assets/ShaderProperty.h"

#include <vector>

namespace Vantrel::Engine
{

// Carried by the object template "shaderglobaltexture": when an instance wakes, each of its properties, in
// list order, becomes a global shader texture.
class ShaderGlobalTexture : public Platform::Behaviour
{
public:
    // Set on the template by its builder.
    void SetShaderProperties(std::vector<ShaderProperty> properties)
    {
        _shaderProperties = std::move(properties);
    }
    const std::vector<ShaderProperty>& ShaderProperties() const { return _shaderProperties; }

protected:
    void Awake() override;

private:
    std::vector<ShaderProperty> _shaderProperties;
};

} // namespace Vantrel::Engine
