#pragma once

#include "platform/content/ContentSettings.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace Vantrel::Platform
{
class Engine;
}

namespace Vantrel::Platform::Content
{
class ContentSystem;
}

namespace Vantrel::Engine::UserLevelEditor
{
class UserLevelData;
}

namespace Vantrel::App
{

// What a race needs before its session starts, all from the program's content: the data tables and texts
// (the build's data assets), the themes served by address, and the official levels installed where the
// game reads them (<persistent data>/maps/Vantrel/<name>.km), each checked as every level file is.
class RaceContent
{
public:
    // The build's content folder (data assets and level files): $VANTREL_BUILT_CONTENT_DIR, else the one
    // this program was built with.
    static std::filesystem::path BuiltFolder();
    // The content system's settings of the programs: the built-in catalog is the one the build writes into
    // its content folder (BuiltCatalog), which lists the data assets and the official levels.
    static Platform::Content::ContentSettings ContentSettings();
    static constexpr const char* BuiltCatalog = "catalog_vantrel.json";

    // Loads the data tables, the animation data and the texts into the process-wide stores. Throws
    // std::runtime_error naming the asset that does not read.
    static void LoadData();
    // Lists the themes of <content>/themes and the level objects' materials of <content>/materials with the
    // content system. Throws std::invalid_argument when either folder is missing.
    static void LoadThemes(Platform::Content::ContentSystem& content);
    // Makes the engine's render pipeline from <content>/render/pipeline.json, the screen blur and grab
    // features registered; a feature the asset configures out of range stays off, with an error logged.
    // Throws std::runtime_error or std::invalid_argument when the asset does not read.
    static void LoadRenderPipeline(Platform::Engine& engine);
    // Copies every built official level into the game's level folder; returns their names in order.
    // Throws std::runtime_error when the built levels are missing or a copy fails.
    static std::vector<std::string> InstallOfficialLevels();
    // Installs the user's level file under `name`, beside the official levels, after the same checks the
    // game's level reader makes. Throws std::runtime_error with the reason when the file is refused.
    static void InstallLevelFile(const std::filesystem::path& file, const std::string& name,
                                 const std::vector<std::string>& officialLevels);
    // Reads an installed level as the match will (the level reader's checks and limits); throws
    // std::runtime_error with the reader's reason when it does not read.
    static std::shared_ptr<Engine::UserLevelEditor::UserLevelData> ReadInstalled(const std::string& name);
    // The level storage of a race: user levels in a local folder until the storage service comes, and the
    // built level's mode handed to the match's mode rules.
    static void UseLocalMapServices();
    // Where an installed level lies.
    static std::filesystem::path InstalledPath(const std::string& name);
};

} // namespace Vantrel::App
