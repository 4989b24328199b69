/*
 * Joins a fixed opening, the path with its control characters escaped, and a reason into the
 * error's message.
 */
#include "level/LevelFileError.h"

#include "platform/engine/ConsoleText.h"

namespace Vantrel::Engine::UserLevelEditor
{

LevelFileError::LevelFileError(const std::filesystem::path& file, const std::string& reason)
    : std::runtime_error("the level file " + Platform::ConsoleText::EscapeControls(file.string()) + " " +
                         reason)
{
}

} // namespace Vantrel::Engine::UserLevelEditor
