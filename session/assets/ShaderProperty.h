#pragma once

#include "platform/render/Texture2D.h"

#include <memory>
#include <string>

namespace Vantrel::Engine
{

// One global shader texture: the shader property's name and the texture it is set to.
struct ShaderProperty
{
    std::string PropertyName;
    std::shared_ptr<Platform::Texture2D> Texture;
};

} // namespace Vantrel::Engine
