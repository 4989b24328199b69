/*
 * Measures how long LevelSpawner takes to build a large generated level. BenchWorld prepares a
 * temporary content folder in which three object kinds are replaced by test doubles, loads it, and
 * owns the engine that drives the asynchronous work. BenchLevel generates the level data once, and
 * BM_BuildLevel reuses it for each iteration with a fresh spawner. Theme loading and cleanup
 * happen while the timer is paused, so the measured span covers the build steps and the frame that
 * follows them.
 */
#include "data/tables/DataManager.h"
#include "data/tables/GameDataAsset.h"
#include "framework/debug/DebugPrint.h"
#include "level/UserLevelData.h"
#include "level/UserThemeFolder.h"
#include "levelobjects/build/LevelPrefabs.h"
#include "levelobjects/build/LevelSpawner.h"
#include "platform/async/WhenAll.h"
#include "platform/content/ContentPrefabs.h"
#include "platform/content/ContentSystem.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/PhysicsComponentClasses.h"
#include "platform/render/RenderComponentClasses.h"
#include "tests/levelobjects/build/LevelObjectDoubles.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <thread>

namespace Vantrel::Engine::Testing
{
namespace
{

namespace fs = std::filesystem;

void WriteText(const fs::path& path, const std::string& text)
{
    // The target folder may not exist yet, as with the Test prefabs and the themes, and opening a
    // file does not create its folders.
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

// 5,000 tiles in 20 chunks of 250 (three styles), and 300 level objects of three kinds above them.
UserLevelData BenchLevel()
{
    UserLevelData level;
    level.ThemeID = 1;
    // The list is created here because the loop below adds to it through an arrow, which needs a
    // value to be present.
    level.ChunkSaves = std::vector<ChunkSave>{};
    for (int chunk = 0; chunk < 20; ++chunk)
    {
        ChunkSave save;
        save.ChunkGrid = Grid(chunk, 0);
        for (int y = 0; y < 10; ++y)
        {
            for (int x = 0; x < 25; ++x)
            {
                TileSave tile;
                tile.ID = (x + y) % 3;
                // Tile positions are counted over the whole level, not within the chunk: column 4
                // of chunk 3 is 79. The chunks join without gaps into 500 columns by 10 rows.
                tile.Grid = Grid(chunk * 25 + x, y);
                save.TileSaves->push_back(tile);
            }
        }
        level.ChunkSaves->push_back(std::move(save));
    }
    for (int i = 0; i < 100; ++i)
    {
        UserItemBoxSave box;
        // Objects sit in every fifth column from 0 to 495, in rows 12, 14 and 16. The tiles end at
        // row 9, so nothing overlaps them.
        box.Grid = Grid(i * 5, 12);
        level.ItemBoxSaves->push_back(box);
        UserTouchDropBlockSave block;
        block.Grid = Grid(i * 5, 14);
        level.TouchDropBlockSaves->push_back(block);
        UserConveyorBeltSave belt;
        belt.Grid = Grid(i * 5, 16);
        level.ConveyorBeltSaves->push_back(belt);
    }
    UserSpawnPointSave start;
    // Row 10 is directly above the top row of tiles. The checkpoint below uses the same row at
    // column 250, half way along the level.
    start.Grid = Grid(1, 10);
    start.SubPoints = GridArray{Grid(1, 0), Grid(2, 0), Grid(3, 0), Grid(4, 0)};
    level.SpawnPointSaves->push_back(start);
    UserCheckPointSave checkpoint;
    checkpoint.Grid = Grid(250, 10);
    level.CheckPointSaves->push_back(checkpoint);
    return level;
}

// The game's theme prefabs and its Meadow theme with entries for the doubles, in a temporary folder.
class BenchWorld
{
public:
    BenchWorld()
    {
        std::random_device random;
        // The random suffix keeps runs that happen at the same time out of each other's folder,
        // which the destructor deletes.
        _root = fs::temp_directory_path() / ("vantrel-bench-level-" + std::to_string(random()));
        const fs::path source = VANTREL_CONTENT_DIR;
        fs::create_directories(_root / "prefabs" / "level");
        // The whole temporary prefab folder is loaded later, so just the prefabs this level needs
        // are copied into it.
        fs::copy(source / "prefabs" / "Theme", _root / "prefabs" / "Theme", fs::copy_options::recursive);
        fs::copy_file(source / "prefabs" / "level" / "Checkpoint.json",
                      _root / "prefabs" / "level" / "Checkpoint.json");
        std::ifstream themeIn(source / "themes" / "Meadow.json");
        nlohmann::json theme = nlohmann::json::parse(themeIn);
        for (const auto& [type, name] : std::vector<std::pair<int, std::string>>{
                 {4, "ItemBox"}, {7, "TouchDropBlock"}, {21, "ConveyorBelt"}})
        {
            // For ItemBox this writes a prefab whose root is named ItemBox and has one component
            // of class ItemBoxDouble. That class name has to match one registered by
            // RegisterDoubleClasses.
            WriteText(_root / "prefabs" / "Test" / (name + ".json"), R"({"root": {"name": ")" + name +
                                                                         R"(", "components": [{"class": ")" +
                                                                         name + R"(Double"}]}})");
            // The double takes the place of the theme's own entry for its kind.
            auto& entries = theme["InteractionData"];
            for (auto entry = entries.begin(); entry != entries.end();)
            {
                // Erasing invalidates the iterator, so the loop continues from the one erase
                // returns and steps forward itself only when the entry is kept.
                entry = (*entry)["Type"] == type ? entries.erase(entry) : entry + 1;
            }
            // The nested braces form one JSON object with two keys, appended to the array. The
            // reference is the path under the prefabs folder without its extension, such as
            // Test/ItemBox.
            entries.push_back({{"Type", type}, {"PrefabReference", "Test/" + name}});
        }
        WriteText(_root / "themes" / "Meadow.json", theme.dump());

        // Log messages are dropped, so printing them does not count towards the measured time.
        Platform::Debug::SetSink([](Platform::LogType, std::string_view) {});
        Platform::Application::SetContentPath((_root / "content").string());
        std::ifstream data(VANTREL_GAME_DATA);
        std::stringstream text;
        text << data.rdbuf();
        Data::DataManager::Instance().ConvertToData(*Data::GameDataAsset::Parse(text.str()));
        _content = std::make_unique<Platform::Content::ContentSystem>();
        // The registry is filled before LoadFolder runs, because the prefab files name their
        // components by class. The doubles are added beside the real level classes.
        auto classes = std::make_shared<Platform::ComponentClassRegistry>();
        Platform::PhysicsComponentClasses::Register(*classes);
        Platform::RenderComponentClasses::Register(*classes);
        LevelPrefabs::RegisterComponentClasses(*classes);
        RegisterDoubleClasses(*classes);
        Platform::Content::ContentPrefabs::Options options;
        options.Classes = classes;
        options.LayerByName = [](std::string_view name) -> std::optional<int>
        {
            const int layer = Platform::LayerMask::NameToLayer(name);
            return layer >= 0 ? std::optional<int>(layer) : std::nullopt;
        };
        // Prefabs are loaded before the themes, whose entries refer to them.
        Platform::Content::ContentPrefabs::LoadFolder(*_content, _root / "prefabs", options);
        UserThemeFolder::Load(*_content, _root / "themes");
        // The benchmark finds this object by type after each build and empties its records.
        Platform::GameObject::Create("Managers").AddComponent<ManagerDouble>();
    }

    ~BenchWorld()
    {
        // The content system is released before the folder it was loaded from is deleted.
        _content.reset();
        std::error_code ignored;
        // The overload with an error code reports a failed deletion without throwing, which
        // matters inside a destructor.
        fs::remove_all(_root, ignored);
    }

    // Being a template, it accepts a single task as well as the combined one from WhenAll. A task
    // that is already complete costs no engine frame.
    template <class Task> void Finish(Task& task)
    {
        while (!task.IsCompleted())
        {
            _engine.Step(1.0f / 60.0f);
            // Checked again after the frame, so the thread is given up only while work is pending.
            // That lets other threads run without adding a yield after the last frame.
            if (!task.IsCompleted())
            {
                std::this_thread::yield();
            }
        }
        task.GetResult();
    }

    void Step() { _engine.Step(1.0f / 60.0f); }

private:
    fs::path _root;
    // Declared before _content, so the engine exists when the constructor body creates the content
    // system and outlives it on destruction.
    Platform::Engine _engine;
    std::unique_ptr<Platform::Content::ContentSystem> _content;
};

// One build of the level after its theme is loaded: background, tiles merged per chunk and material,
// checkpoints, level objects (doubles for the kinds), decorations, spawn points, bot triggers.
void BM_BuildLevel(benchmark::State& state)
{
    BenchWorld world;
    // Generated once outside the loop and shared by the iterations, so producing the data is not
    // part of the timing.
    auto level = std::make_shared<UserLevelData>(BenchLevel());
    auto kinds = DoubleKinds();
    for (auto _ : state)
    {
        state.PauseTiming();
        auto& spawner = Platform::GameObject::Create("LevelSpawner").AddComponent<LevelSpawner>();
        spawner.SetInteractionKinds(kinds);
        // The theme has to be finished before the build steps start, and loading it here keeps
        // file work out of the result.
        auto theme = spawner.LoadThemeData(level);
        world.Finish(theme);
        state.ResumeTiming();

        // The seven steps are started one after another without waiting in between, then awaited
        // together. The measured time therefore runs until the last of them is done, including the
        // engine frames that Finish steps meanwhile.
        std::vector<Platform::Task<void>> steps;
        steps.push_back(spawner.SpawnBackGround(level));
        steps.push_back(spawner.SpawnLevel(level));
        steps.push_back(spawner.SpawnCheckPoint(level));
        steps.push_back(spawner.SpawnInteraction(level));
        steps.push_back(spawner.SpawnDecoration(level));
        steps.push_back(spawner.SpawnSpawnPoint(level));
        steps.push_back(spawner.SpawnBotTrigger(level));
        auto all = Platform::WhenAll(std::move(steps));
        world.Finish(all);
        world.Step(); // the merged tiles' meshes and objects leave at the end of the frame

        state.PauseTiming();
        Platform::Object::Destroy(spawner.gameObject());
        if (auto* managers = Platform::Object::FindObjectOfType<ManagerDouble>())
        {
            // Without clearing, the records would grow with each iteration and later builds would
            // carry the entries of earlier ones.
            managers->Log.clear();
            managers->Counts.clear();
        }
        // Runs one more frame so the destroyed spawner is gone before the next iteration creates
        // its own, still outside the measured time.
        world.Step();
        state.ResumeTiming();
    }
    // Fixed numbers that mirror BenchLevel: 20 chunks of 250 tiles, and 100 of each of three
    // kinds. Change them together with the generator.
    state.counters["tiles"] = 5000;
    state.counters["objects"] = 300;
}
BENCHMARK(BM_BuildLevel)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace
} // namespace Vantrel::Engine::Testing
