/*
 * Prepares the shipped game content for a benchmark: data tables first, then the prefab
 * descriptions, then the runner controller. The content object is returned to the caller because
 * the prefab loading options take their address check from it.
 */
#include "BenchContent.h"

#include "app/startup/StartupPrefabs.h"
#include "data/tables/GameDataAsset.h"
#include "hero/RunnerPrefabs.h"
#include "platform/engine/Debug.h"
#include "platform/engine/PrefabLibrary.h"
#include "platform/physics/LayerMask.h"

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string_view>

namespace Vantrel::Bench
{

std::unique_ptr<Engine::Testing::ShippedContent> LoadGameContent()
{
    Platform::Debug::SetSink([](Platform::LogType, std::string_view) {});
    std::ifstream file(VANTREL_GAME_DATA);
    std::stringstream text;
    text << file.rdbuf();
    Engine::Data::GameDataAsset::Parse(text.str())->ConvertToData();

    Platform::PrefabLoadOptions options;
    options.Classes = Engine::StartupPrefabs::ComponentClasses();
    options.LayerByName = [](std::string_view name) -> std::optional<int>
    {
        const int layer = Platform::LayerMask::NameToLayer(name);
        // Layer 0 is a valid layer, so a negative result alone becomes "no such layer".
        return layer < 0 ? std::nullopt : std::optional<int>(layer);
    };
    auto content = std::make_unique<Engine::Testing::ShippedContent>(
        std::filesystem::path(VANTREL_PREFABS_DIR).parent_path());
    // Must be set before the library is constructed, since the library receives the options there.
    options.AddressExists = content->AddressCheck();
    Platform::PrefabLibrary library(options);
    library.AddFolder(VANTREL_PREFABS_DIR);
    library.LoadAndRegister();
    Engine::RunnerPrefabs::LoadRunnerController(std::filesystem::path(VANTREL_PREFABS_DIR).parent_path());
    return content;
}

} // namespace Vantrel::Bench
