/*
 * Keeps one process-wide table from property name to texture, which setting, reading and clearing
 * all reach through Table().
 */
#include "session/assets/ShaderGlobals.h"

namespace Vantrel::Engine
{

std::map<std::string, std::shared_ptr<Platform::Texture2D>, std::less<>>& ShaderGlobals::Table()
{
    // Built on first use, so it is ready even for a call made during static initialization.
    static std::map<std::string, std::shared_ptr<Platform::Texture2D>, std::less<>> table;
    return table;
}

void ShaderGlobals::SetGlobalTexture(const std::string& propertyName,
                                     std::shared_ptr<Platform::Texture2D> texture)
{
    Table()[propertyName] = std::move(texture);
}

std::shared_ptr<Platform::Texture2D> ShaderGlobals::GetGlobalTexture(std::string_view propertyName)
{
    // The std::less<> comparator allows this lookup without building a std::string.
    auto it = Table().find(propertyName);
    return it == Table().end() ? nullptr : it->second;
}

void ShaderGlobals::Clear()
{
    Table().clear();
}

} // namespace Vantrel::Engine
