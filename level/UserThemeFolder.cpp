/*
 * Lists a folder's theme files under the "Theme/" address prefix by way of ContentFolder, and
 * rethrows its std::invalid_argument with "themes: " in front so that the message tells which
 * content failed.
 */
#include "level/UserThemeFolder.h"

#include "platform/content/ContentFolder.h"

#include <stdexcept>
#include <string>

namespace Vantrel::Engine::UserLevelEditor
{

std::vector<std::string> UserThemeFolder::Load(Platform::Content::ContentSystem& system,
                                               const std::filesystem::path& folder)
{
    try
    {
        return Platform::Content::ContentFolder::Serve(system, folder, "Theme/");
    }
    catch (const std::invalid_argument& error)
    {
        throw std::invalid_argument(std::string("themes: ") + error.what());
    }
}

} // namespace Vantrel::Engine::UserLevelEditor
