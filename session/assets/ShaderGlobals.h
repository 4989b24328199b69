#pragma once

#include "platform/render/Texture2D.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace Vantrel::Engine
{

// The textures every shader can read by property name (the renderer's global shader textures). Main thread.
class ShaderGlobals
{
public:
    ShaderGlobals() = delete;

    static void SetGlobalTexture(const std::string& propertyName,
                                 std::shared_ptr<Platform::Texture2D> texture);
    // Null when the property was never set.
    static std::shared_ptr<Platform::Texture2D> GetGlobalTexture(std::string_view propertyName);
    static void Clear();

private:
    static std::map<std::string, std::shared_ptr<Platform::Texture2D>, std::less<>>& Table();
};

} // namespace Vantrel::Engine
