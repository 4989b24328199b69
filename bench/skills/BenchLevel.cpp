/*
 * Gives a bench a real level to run in: game content is served from a throwaway content system,
 * then one level file is built on a server session and the objects it produced are counted. The
 * constructor loads prefabs and themes and adds the networked prefabs to the caller's table, so it
 * has to run before the session starts. Build needs that session already running and steps the
 * caller's engine itself until the build task ends. The folder, the content system and the shared
 * runner controller last as long as the object.
 */
#include "BenchLevel.h"

#include "BenchLevelServices.h"

#include "app/startup/StartupPrefabs.h"
#include "hero/RunnerPrefabs.h"
#include "level/UserLevelSerializer.h"
#include "level/UserThemeFolder.h"
#include "platform/content/ContentPrefabs.h"
#include "platform/content/ContentSettings.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/LayerMask.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <fstream>
#include <iterator>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace Vantrel::Bench
{
namespace
{

// Counts direct children only, and a pool that does not exist counts as zero.
std::size_t ChildrenOf(const Platform::GameObject* pool)
{
    return pool != nullptr ? pool->transform().ChildCount() : 0;
}

} // namespace

BenchLevel::BenchLevel(const std::filesystem::path& contentRoot, Platform::Net::NetworkPrefabTable& templates)
{
    std::random_device random;
    // Two random numbers in the name keep benches running side by side from sharing, and on exit
    // deleting, one folder.
    _root = std::filesystem::temp_directory_path() /
            ("vantrel-bench-" + std::to_string(random()) + "-" + std::to_string(random()));
    std::filesystem::create_directories(_root / "content/Android");
    nlohmann::json catalog;
    // The catalogue names no locations, since the loaders below take prefabs and themes straight
    // from contentRoot.
    catalog["locations"] = nlohmann::json::array();
    std::ofstream(_root / "content/Android/catalog_vantrel.json") << catalog.dump();
    Platform::Content::ContentSettings settings;
    settings.RuntimePath = (_root / "content").string();
    settings.CacheFolder = (_root / "cache").string();
    settings.RetryDelaySeconds = 0.0f;
    _content = std::make_unique<Platform::Content::ContentSystem>(settings);

    Platform::Content::ContentPrefabs::Options options;
    options.Classes = Engine::StartupPrefabs::ComponentClasses();
    options.LayerByName = [](std::string_view name) -> std::optional<int>
    {
        // A negative index means an unknown layer name and becomes an empty optional, so -1 is not
        // taken for a layer.
        const int layer = Platform::LayerMask::NameToLayer(name);
        return layer < 0 ? std::nullopt : std::optional<int>(layer);
    };
    Engine::StartupPrefabs::ServeAnimatorControllers(*_content, contentRoot);
    Platform::Content::ContentPrefabs::LoadFolder(*_content, contentRoot / "prefabs", options);
    Engine::RunnerPrefabs::LoadRunnerController(contentRoot);
    Engine::UserLevelEditor::UserThemeFolder::Load(*_content, contentRoot / "themes");
    templates.RegisterNetworkedPrefabs();
}

BenchLevel::~BenchLevel()
{
    // The controller is held outside this object, so it is cleared by hand before the content
    // system goes. The folder is removed last because the content system's paths lie inside it,
    // and the error code keeps a failed removal from throwing out of the destructor.
    Engine::RunnerPrefabs::SetRunnerController(nullptr);
    _content.reset();
    std::error_code ignored;
    std::filesystem::remove_all(_root, ignored);
}

void BenchLevel::Build(const std::filesystem::path& levelFile, Platform::Net::NetworkRunner& session,
                       Platform::Engine& engine)
{
    std::ifstream in(levelFile, std::ios::binary);
    // A file that cannot be opened throws nothing here; it leaves the bytes empty for the reader
    // below to judge.
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                          std::istreambuf_iterator<char>());
    auto read = Engine::UserLevelEditor::UserLevelSerializer::DeserializeLevel(bytes);
    if (!read)
    {
        throw std::runtime_error("the level file " + levelFile.string() + " does not read");
    }
    auto level = std::make_shared<Engine::UserLevelEditor::UserLevelData>(std::move(*read));

    Platform::GameObject& defaultPoint = Platform::GameObject::Create("DefaultSpawnPoint");
    _defaultSpawnPoint = &defaultPoint.transform();
    Platform::GameObject& holder = Platform::GameObject::Create("LevelSpawner");
    _spawner = &holder.AddComponent<Engine::UserLevelEditor::LevelSpawner>();
    _spawner->SetServices(std::make_shared<BenchLevelServices>());
    _spawner->SetSession(&session);
    _spawner->SetSceneObjects(_defaultSpawnPoint, nullptr, nullptr, nullptr);
    Platform::Task<void> build = _spawner->BuildLevel(level);
    // The limit of 20000 steps is about 333 simulated seconds, and with the sleeps at least 4 real
    // ones.
    for (int i = 0; i < 20000 && !build.IsCompleted(); ++i)
    {
        engine.Step(1.0f / 60.0f);
        // The content workers read the theme and the level's templates meanwhile.
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    if (!build.IsCompleted())
    {
        throw std::runtime_error("the level build did not end");
    }
    // Passes on an exception that ended the build, so counting starts only after a build that
    // succeeded.
    build.GetResult();
    _built = ChildrenOf(_spawner->LevelPool()) + ChildrenOf(_spawner->InteractionPool()) +
             ChildrenOf(_spawner->SpawnPointPool());
}

Platform::Transform& BenchLevel::StartingPoint() const
{
    // Call after Build, which creates the default point used when the level has no starting point.
    Platform::Transform* start = _spawner != nullptr ? _spawner->StartingPoint() : nullptr;
    return start != nullptr ? *start : *_defaultSpawnPoint;
}

} // namespace Vantrel::Bench
