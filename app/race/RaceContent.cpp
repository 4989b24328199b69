/*
 * Prepares content for a race: data assets go into the process-wide stores, folders are served
 * through the content system, the render pipeline is built, and level files are copied to where
 * the match reads them. Failures are thrown with the path or folder concerned in the text, so that
 * a caller can show them as they are. Official levels are installed first, because
 * InstallLevelFile needs their names to refuse a clash. User and official levels share one folder,
 * given by InstalledPath, and ReadLevelFile applies the same checks before a user's file is copied
 * and when an installed level is read.
 */
#include "app/race/RaceContent.h"

#include "data/localization/LocalizationDataAsset.h"
#include "data/tables/AnimationDataAsset.h"
#include "data/tables/DataManager.h"
#include "data/tables/EnumTraits.h"
#include "data/tables/GameDataAsset.h"
#include "level/LevelFileError.h"
#include "level/LevelFileReader.h"
#include "level/LocalMapServices.h"
#include "level/MapUtils.h"
#include "level/UserLevelData.h"
#include "level/UserThemeFolder.h"
#include "match/core/session/records/NetworkRoomInfo.h"
#include "modes/GameModeManager.h"
#include "platform/content/ContentFolder.h"
#include "platform/engine/Application.h"
#include "platform/engine/AtomicFile.h"
#include "platform/engine/ConsoleText.h"
#include "platform/render/GraphicsSettings.h"
#include "platform/render/RenderFeatureRegistry.h"
#include "platform/render/RenderPipelineAsset.h"
#include "platform/render/features/StandardRenderFeatures.h"

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <optional>
#include <stdexcept>
#include <system_error>

#ifndef VANTREL_DEFAULT_BUILT_CONTENT
// Used when the build defines no folder of its own; being relative, it depends on the working
// directory.
#define VANTREL_DEFAULT_BUILT_CONTENT "content"
#endif

namespace Vantrel::App
{

namespace fs = std::filesystem;
using Engine::UserLevelEditor::LevelFileReader;
using Engine::UserLevelEditor::MapUtils;
using Engine::UserLevelEditor::UserLevelData;

namespace
{

std::string Shown(const fs::path& path)
{
    // A file name may hold control characters, which would otherwise reach the console through an
    // error message.
    return Platform::ConsoleText::EscapeControls(path.string());
}

template <class Asset> void LoadAsset(const fs::path& file)
{
    std::shared_ptr<Asset> asset;
    try
    {
        asset = Asset::Load(file);
    }
    catch (const std::exception& error)
    {
        throw std::runtime_error("the data asset " + Shown(file) + " does not read: " + error.what());
    }
    // A loader can fail by throwing or by returning nothing; both end as a runtime_error that
    // names the file.
    if (!asset)
    {
        throw std::runtime_error("the data asset " + Shown(file) + " does not read");
    }
    // Loading alone changes nothing for the game; this step hands the asset's contents over to the
    // data stores.
    asset->ConvertToData();
}

// The level file through the game's own reader (a regular file within the size limit), whose records read
// without a warning, of a mode that has rules.
std::shared_ptr<UserLevelData> ReadLevelFile(const fs::path& file)
{
    std::vector<std::string> warnings;
    std::optional<UserLevelData> level;
    try
    {
        level = LevelFileReader::Read(file, warnings);
    }
    catch (const Engine::UserLevelEditor::LevelFileError&)
    {
        // Caught ahead of the general handler, so that the reader's own error keeps its type and
        // text instead of being wrapped.
        throw;
    }
    catch (const std::exception& error)
    {
        throw std::runtime_error("the level file " + Shown(file) +
                                 " is not a level file this game reads: " + error.what());
    }
    if (!level)
    {
        // The reader may refuse a file without throwing; its first warning, if there is one, then
        // serves as the reason.
        throw std::runtime_error("the level file " + Shown(file) + " is not a level file this game reads" +
                                 (warnings.empty() ? std::string() : ": " + warnings.front()));
    }
    // A level that was read but gave even one warning is refused, so a partly read level never
    // gets into a race.
    if (!warnings.empty())
    {
        throw std::runtime_error("the level file " + Shown(file) + " is damaged: " + warnings.front());
    }
    if (level->ModeType == Engine::Data::ModeType::Goal || level->ModeType == Engine::Data::ModeType::All)
    {
        throw std::runtime_error("the level file " + Shown(file) + " is of the mode " +
                                 std::string(Engine::Data::EnumName(level->ModeType)) +
                                 ", which has no race rules");
    }
    // Both a missing list and an empty one are refused.
    if (!level->SpawnPointSaves || level->SpawnPointSaves->empty())
    {
        throw std::runtime_error("the level file " + Shown(file) + " has no spawn point");
    }
    return std::make_shared<UserLevelData>(std::move(*level));
}

} // namespace

fs::path RaceContent::BuiltFolder()
{
    const char* folder = std::getenv("VANTREL_BUILT_CONTENT_DIR");
    // A variable that is set but empty counts as unset.
    return folder != nullptr && folder[0] != '\0' ? fs::path(folder)
                                                  : fs::path(VANTREL_DEFAULT_BUILT_CONTENT);
}

Platform::Content::ContentSettings RaceContent::ContentSettings()
{
    Platform::Content::ContentSettings settings;
    // Made absolute here, so that a later change of the working directory does not move the
    // catalog.
    settings.BuiltInCatalog = fs::absolute(BuiltFolder() / BuiltCatalog).string();
    return settings;
}

void RaceContent::LoadData()
{
    const fs::path data = BuiltFolder() / "data";
    LoadAsset<Engine::Data::GameDataAsset>(data / "gamedata.asset");
    LoadAsset<Engine::Data::AnimationDataAsset>(data / "animationdata.asset");
    LoadAsset<Engine::Data::LocalizationDataAsset>(data / "localization.asset");
}

void RaceContent::LoadThemes(Platform::Content::ContentSystem& content)
{
    const fs::path root = Platform::Application::ContentPath();
    Engine::UserLevelEditor::UserThemeFolder::Load(content, root / "themes");
    // The level objects' materials (the shooters' bodies and panels), at "material/<name>".
    try
    {
        Platform::Content::ContentFolder::Serve(content, root / "materials", "material/");
    }
    catch (const std::invalid_argument& error)
    {
        // The prefix tells which of the folders failed, since materials and data are served by the
        // same call.
        throw std::invalid_argument(std::string("materials: ") + error.what());
    }
    // The match's data files read through the content system (the vibration and camera-shake table), at
    // their names.
    try
    {
        // With the empty prefix, files are addressed by their bare names, without a leading folder
        // as for the materials.
        Platform::Content::ContentFolder::Serve(content, root / "data", "");
    }
    catch (const std::invalid_argument& error)
    {
        throw std::invalid_argument(std::string("data: ") + error.what());
    }
}

void RaceContent::LoadRenderPipeline(Platform::Engine& engine)
{
    const fs::path file = fs::path(Platform::Application::ContentPath()) / "render" / "pipeline.json";
    const Platform::RenderPipelineAsset asset = Platform::RenderPipelineAsset::Load(file);
    Platform::RenderFeatureRegistry& registry = Platform::RenderFeatureRegistry::Of(engine);
    // The features must be in the registry before the pipeline is created from it.
    RenderFeatures::RegisterStandardRenderFeatures(registry);
    std::vector<std::string> errors;
    std::unique_ptr<Platform::RenderPipeline> pipeline = asset.CreatePipeline(registry, errors);
    // The errors collected while creating the pipeline travel with it, so a feature that failed
    // does not stop the start.
    Platform::GraphicsSettings::Of(engine).SetRenderPipeline(std::move(pipeline), std::move(errors));
}

std::vector<std::string> RaceContent::InstallOfficialLevels()
{
    const fs::path folder = BuiltFolder() / "levels";
    std::error_code error;
    // The error code form does not throw, so a missing folder and an unreadable one both end in
    // the message below.
    if (!fs::is_directory(folder, error))
    {
        throw std::runtime_error("no built official levels at " + Shown(folder));
    }
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error))
    {
        // The extension is compared exactly: "dusk.km" is listed as "dusk", while "dusk.KM" is
        // passed over.
        if (entry.is_regular_file() && entry.path().extension() == ".km")
        {
            names.push_back(entry.path().stem().string());
        }
    }
    // Directory order is unspecified; sorting gives the same list on every machine.
    std::sort(names.begin(), names.end());
    for (const std::string& name : names)
    {
        const fs::path target = InstalledPath(name);
        fs::create_directories(target.parent_path());
        // Written only when it differs: a read-only data folder holding the current levels starts.
        Platform::AtomicFile::CopyIfChanged(folder / (name + ".km"), target);
    }
    return names;
}

void RaceContent::InstallLevelFile(const fs::path& file, const std::string& name,
                                   const std::vector<std::string>& officialLevels)
{
    // The limit counts bytes, not letters: 31 pass and 32 are refused, and a letter outside ASCII
    // takes several in UTF-8.
    if (!MapUtils::IsSafePathComponent(name) || name.size() >= 32)
    {
        throw std::runtime_error(
            "the level file " + Shown(file) +
            " needs a name of at most 31 bytes without path separators or control characters");
    }
    if (std::find(officialLevels.begin(), officialLevels.end(), name) != officialLevels.end())
    {
        std::error_code error;
        // The installed official file itself may be given under its own name. A failed comparison,
        // such as for a file that does not exist, yields false and is refused too.
        if (!fs::equivalent(file, InstalledPath(name), error))
        {
            throw std::runtime_error("the level file " + Shown(file) + " is named like the official level '" +
                                     name + "': rename it");
        }
    }
    // Called only for its checks, and the result is dropped. It throws before the target is
    // touched, so a refused file leaves the installed one as it was.
    ReadLevelFile(file);
    const fs::path target = InstalledPath(name);
    fs::create_directories(target.parent_path());
    Platform::AtomicFile::Copy(file, target);
}

std::shared_ptr<UserLevelData> RaceContent::ReadInstalled(const std::string& name)
{
    return ReadLevelFile(InstalledPath(name));
}

void RaceContent::UseLocalMapServices()
{
    MapUtils::SetServices(std::make_shared<Engine::UserLevelEditor::LocalMapServices>(
        fs::path(Platform::Application::PersistentDataPath()) / "storage",
        Engine::UserLevelEditor::LocalMapServices::DefaultBucketUrl,
        [](const std::shared_ptr<UserLevelData>& built)
        {
            // The callback looks up the mode manager when a level has been built, not when the
            // services are set, so the manager may be created later. Without a manager or a level
            // it does nothing.
            if (Engine::GameModeManager* modes = Engine::GameModeManager::Current();
                modes != nullptr && built)
            {
                modes->SetLevelMode(*built);
            }
        }));
}

fs::path RaceContent::InstalledPath(const std::string& name)
{
    // Every installed level is filed under the official creator's id, a user's too, which is why
    // names must not clash.
    return MapUtils::MapLocalPath(Engine::NetworkRoomInfo::OfficialCreatorId, name + ".km");
}

} // namespace Vantrel::App
