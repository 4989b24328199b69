/*
 * Sets up a complete level build in a temporary folder and gives tests the means to run it and
 * inspect the outcome. The fixture writes prefabs and a theme that point to the doubles, loads
 * them, and makes spawners wired to recording services and to the kinds from DoubleKinds. Build
 * steps the engine until the task ends and returns its error as text; Dump, Logged, the services
 * and the manager double then show what happened. The order in the constructor matters: component
 * classes are registered and files written before the folders are loaded.
 */
#pragma once

#include "LevelObjectDoubles.h"

#include "framework/debug/DebugPrint.h"
#include "level/UserLevelSerializer.h"
#include "level/UserThemeFolder.h"
#include "levelobjects/build/ILevelBuildServices.h"
#include "levelobjects/build/LevelPrefabs.h"
#include "levelobjects/build/LevelSpawner.h"
#include "platform/content/ContentPrefabs.h"
#include "platform/content/ContentSystem.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/PhysicsComponentClasses.h"
#include "platform/render/RenderComponentClasses.h"
#include "tests/hero/model/ContentTables.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace Vantrel::Engine::Testing
{

// The environment variable wins over the folder compiled in, so the same binary can run against
// another source tree.
inline std::filesystem::path SourceContent()
{
    if (const char* source = std::getenv("VANTREL_SOURCE_DIR"))
    {
        return std::filesystem::path(source) / "content";
    }
    return std::filesystem::path(VANTREL_CONTENT_DIR);
}

// Creates missing parent folders and replaces an existing file. Binary mode keeps the line ends as
// given on every platform.
inline void WriteText(const std::filesystem::path& path, const std::string& text)
{
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

// What the builder handed to the rest of the match.
class RecordingBuildServices final : public ILevelBuildServices
{
public:
    void SetLevelMode(const std::shared_ptr<UserLevelData>& level) override { LevelModes.push_back(level); }
    Data::ModeType Mode() const override { return ModeType; }
    void SetCameraSpawnPoint(const Platform::Vector3& position) override { CameraPoints.push_back(position); }
    bool SetCheckPoints(const std::vector<Platform::Transform*>& checkPoints) override
    {
        CheckPoints.push_back(checkPoints);
        // A test sets HasCheckPointManager to false to play a match without a checkpoint manager;
        // the points are recorded either way.
        return HasCheckPointManager;
    }
    Platform::Transform* GetSpawnPoint(std::int32_t playerId, std::uint8_t rank, Platform::Transform* pool,
                                       Platform::Transform* startingPoint,
                                       Platform::Transform* fallback) override
    {
        (void)playerId;
        (void)pool;
        (void)fallback;
        // Without sub-points the starting point itself is the answer, and without a starting point
        // the fallback is.
        if (startingPoint == nullptr || startingPoint->ChildCount() == 0)
        {
            return startingPoint != nullptr ? startingPoint : fallback;
        }
        // Wraps round when the rank exceeds the sub-points: with 4 children, rank 5 gives child 5
        // % 4 = 1. The check above keeps the divisor from being 0.
        return &startingPoint->GetChild(rank % startingPoint->ChildCount());
    }

    Data::ModeType ModeType = Data::ModeType::Main;
    bool HasCheckPointManager = true;
    std::vector<std::shared_ptr<UserLevelData>> LevelModes;
    std::vector<Platform::Vector3> CameraPoints;
    std::vector<std::vector<Platform::Transform*>> CheckPoints;
};

// An engine with the content tables, a content system serving the game's theme prefabs and a test theme at
// "Theme/Meadow" (the game's Meadow with entries for the level-object doubles and one decoration), all in a
// fresh temporary folder; the logger keeps its history.
class LevelSpawnerTest : public ::testing::Test
{
protected:
    LevelSpawnerTest()
    {
        // Two random numbers keep test processes that run at the same time out of each other's
        // folders.
        std::random_device random;
        root = std::filesystem::temp_directory_path() /
               ("vantrel-level-spawner-" + std::to_string(random()) + "-" + std::to_string(random()));
        std::filesystem::create_directories(root / "content");
        Platform::Application::SetContentPath((root / "content").string());
        auto& logger = Core::DebugPrint::Instance();
        logger.Init(true, true);
        logger.IsSaveFile = false;
        // The history may already hold messages from before this test, so Logged starts reading at
        // this index.
        historyStart = Core::DebugPrint::History().size();
        LoadContentTables();
        content = std::make_unique<Platform::Content::ContentSystem>();
        WritePrefabs();
        Platform::Content::ContentPrefabs::Options options;
        // Prefabs name their components by class, so the engine's classes, the builder's and the
        // doubles must be in this registry before LoadFolder reads the JSON.
        auto classes = std::make_shared<Platform::ComponentClassRegistry>();
        Platform::PhysicsComponentClasses::Register(*classes);
        Platform::RenderComponentClasses::Register(*classes);
        LevelPrefabs::RegisterComponentClasses(*classes);
        RegisterDoubleClasses(*classes);
        options.Classes = classes;
        // Turns the negative result for an unknown layer name into an empty optional. Layer 0 is
        // valid and passes through.
        options.LayerByName = [](std::string_view name) -> std::optional<int>
        {
            const int layer = Platform::LayerMask::NameToLayer(name);
            return layer >= 0 ? std::optional<int>(layer) : std::nullopt;
        };
        Platform::Content::ContentPrefabs::LoadFolder(*content, root / "prefabs", options);
        WriteTheme();
        UserThemeFolder::Load(*content, root / "themes");
        // One object carries all the manager interfaces. The pointer does not own it; tests use it
        // to read the log.
        managers = &Platform::GameObject::Create("Managers").AddComponent<ManagerDouble>();
    }

    ~LevelSpawnerTest() override
    {
        // Releases the content system while the engine member still exists and before its files
        // are deleted.
        content.reset();
        Core::DebugPrint::Destroy();
        // With an error code remove_all reports file errors instead of throwing them, and an
        // exception leaving a destructor would end the whole test program.
        std::error_code ignored;
        std::filesystem::remove_all(root, ignored);
    }

    void WritePrefabs()
    {
        // Creates prefabs along with prefabs/level, since both copies below need their parent
        // folder to exist.
        std::filesystem::create_directories(root / "prefabs" / "level");
        std::filesystem::copy(SourceContent() / "prefabs" / "Theme", root / "prefabs" / "Theme",
                              std::filesystem::copy_options::recursive);
        std::filesystem::copy_file(SourceContent() / "prefabs" / "level" / "Checkpoint.json",
                                   root / "prefabs" / "level" / "Checkpoint.json");
        for (const char* kind :
             {"ItemBox", "ManaOrb", "TouchDropBlock", "Windmill", "GoalArea", "Rail", "ConveyorBelt",
              "Teleport", "Platform", "PathBlocker", "PathBlockerLine", "Shooter"})
        {
            // For ItemBox the file names the object "ItemBox" and gives it one component of class
            // "ItemBoxDouble", the name used in RegisterDoubleClasses.
            WriteText(root / "prefabs" / "Test" / (std::string(kind) + ".json"),
                      std::string(R"({"root": {"name": ")") + kind + R"(", "components": [{"class": ")" +
                          kind + R"(Double"}]}})");
        }
        // The effect-table row 111's effect, which the item boxes and mana orbs play.
        WriteText(root / "prefabs" / "VP_vfx_vuva_shove_hit.json", R"({"root": {"name": "ShoveHit"}})");
        // The size of 2 by 3 is repeated in the decoration entry WriteTheme adds, so the two
        // should be changed together.
        WriteText(
            root / "prefabs" / "Test" / "Bush.json",
            R"({"root": {"name": "Bush", "components": [{"class": "Decoration", "fields": {"size": [2, 3]}}]}})");
    }

    void WriteTheme()
    {
        // Reads the game's theme but writes the changed copy to the temporary folder, so the
        // source file stays as it is.
        std::ifstream in(SourceContent() / "themes" / "Meadow.json");
        nlohmann::json theme = nlohmann::json::parse(in);
        // The number is the Type of the theme entry to replace, and the name is the prefab under
        // Test that takes over. PathBlockerLine is not listed because the theme refers to it by a
        // key of its own, set further down.
        const std::pair<int, const char*> kinds[] = {
            {4, "ItemBox"},   {29, "ManaOrb"},    {7, "TouchDropBlock"}, {19, "Windmill"},
            {14, "GoalArea"}, {23, "Rail"},       {21, "ConveyorBelt"},  {15, "Teleport"},
            {10, "Platform"}, {8, "PathBlocker"}, {12, "Shooter"}};
        for (const auto& [type, name] : kinds)
        {
            // Item boxes and mana orbs share an effect; 0 and an id the effect table lacks load nothing.
            const bool plays = type == 4 || type == 29;
            nlohmann::json effects = nlohmann::json::array();
            if (plays)
            {
                effects = nlohmann::json::array({111, 0, 99999});
            }
            // The test's double takes the place of the theme's own entry of the kind.
            auto& entries = theme["InteractionData"];
            // erase returns the entry after the removed one, so the iterator steps forward by
            // itself only when nothing was removed. end() is read anew each round because an erase
            // moves it.
            for (auto entry = entries.begin(); entry != entries.end();)
            {
                entry = (*entry)["Type"] == type ? entries.erase(entry) : entry + 1;
            }
            theme["InteractionData"].push_back({{"Type", type},
                                                {"PrefabReference", std::string("Test/") + name},
                                                {"EffectIds", effects},
                                                {"SoundIds", nlohmann::json::array()}});
        }
        theme["PathBlockerLineReference"] = "Test/PathBlockerLine";
        // The fault tests rely on ID 7 being in the theme and on 99 being absent.
        theme["DecorationData"].push_back({{"ID", 7}, {"Size", {2, 3}}, {"PrefabReference", "Test/Bush"}});
        WriteText(root / "themes" / "Meadow.json", theme.dump(2));
    }

    // Frames have a fixed length, so 60 of them advance the engine by one second however long they
    // really take.
    void Step(int frames = 1)
    {
        for (int i = 0; i < frames; ++i)
        {
            engine.Step(1.0f / 60.0f);
        }
    }

    // Steps frames, letting the content workers run between them, until the task ends.
    template <class Task> void StepUntilDone(Task& task, int limit = 20000)
    {
        // Gives up after 20000 frames, which with a pause of 1 ms each is at least 20 seconds. The
        // pause gives the workers real time, which fast stepping alone would not.
        for (int i = 0; i < limit && !task.IsCompleted(); ++i)
        {
            engine.Step(1.0f / 60.0f);
            if (!task.IsCompleted())
            {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
        }
        // ASSERT_TRUE returns from the function it stands in, which must therefore be void, so
        // this check could not stand in Build. A timeout marks the test as failed but does not
        // stop the caller.
        ASSERT_TRUE(task.IsCompleted()) << "the build did not finish";
    }

    // Makes a spawner that is ready for Build, on an object of its own. Services and kinds belong
    // to the fixture, so the records of two spawners in one test end up in the same lists.
    LevelSpawner& MakeSpawner(const std::string& name = "LevelSpawner")
    {
        Platform::GameObject& object = Platform::GameObject::Create(name);
        LevelSpawner& spawner = object.AddComponent<LevelSpawner>();
        Platform::GameObject& spawnPoint = Platform::GameObject::Create("DefaultSpawnPoint");
        // Negative coordinates set the default point apart from the cells of the fault tests, none
        // of which is below 0.
        spawnPoint.transform().SetPosition(Platform::Vector3(-5, -5, 0));
        spawner.SetSceneObjects(&spawnPoint.transform(), nullptr, nullptr, nullptr);
        spawner.SetServices(services);
        spawner.SetInteractionKinds(kinds);
        return spawner;
    }

    // Builds the level in the in-match order and returns the step's error ("" when it succeeded).
    std::string Build(LevelSpawner& spawner, const UserLevelData& level)
    {
        // The task gets its own copy, so the level object the caller passed in is not the one the
        // build holds.
        auto task = spawner.BuildLevel(std::make_shared<UserLevelData>(level));
        StepUntilDone(task);
        Step(1); // the end-of-frame removals
        try
        {
            // GetResult throws the error that ended the task, and its message is what the tests
            // compare.
            task.GetResult();
        }
        catch (const std::exception& error)
        {
            return error.what();
        }
        return "";
    }

    // The spawner's tree: path, layer, tag, world position, the registration of a level object.
    static std::vector<std::string> Dump(const Platform::GameObject& root)
    {
        std::vector<Platform::GameObject*> objects;
        root.CollectHierarchy(objects, true);
        std::vector<std::string> lines;
        for (const Platform::GameObject* object : objects)
        {
            // Objects waiting for removal can still be in the hierarchy and would show up as
            // leftovers.
            if (object->IsDestroyRequested())
            {
                continue;
            }
            // Built from the object upwards and stopped below the root, so a box under a pool
            // reads "Pool/ItemBox" without the root's name.
            std::string path = object->Name();
            for (auto* parent = object->ParentObject(); parent != nullptr && parent != &root;
                 parent = parent->ParentObject())
            {
                path = parent->Name() + "/" + path;
            }
            const Platform::Vector3 p = object->transform().Position();
            char at[96];
            // Three decimals hide small rounding differences in the float positions, so the lines
            // can be compared as text.
            std::snprintf(at, sizeof(at), "(%.3f, %.3f, %.3f)", p.x, p.y, p.z);
            std::string line =
                path + " layer " + std::to_string(object->Layer()) + " tag " + object->Tag() + " at " + at;
            // Asking for the common base finds the doubles derived from KindDouble with one
            // lookup. Those registered without a manager have an empty Registration and get no
            // suffix.
            if (const auto* kind = object->GetComponent<KindDoubleBase>();
                kind != nullptr && !kind->Registration.empty())
            {
                line += " " + kind->Registration;
            }
            lines.push_back(std::move(line));
        }
        return lines;
    }

    static UserLevelData ReadBuiltLevel(const std::string& name)
    {
        const std::filesystem::path path = std::filesystem::path(VANTREL_BUILT_LEVELS) / (name + ".km");
        std::ifstream in(path, std::ios::binary);
        // The extra parentheses keep this from being read as a function declaration. A file that
        // cannot be opened gives no bytes here and raises no error by itself.
        std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                        std::istreambuf_iterator<char>());
        auto level = UserLevelSerializer::DeserializeLevel(bytes);
        // Throws instead of returning an empty level, so a test cannot pass on a level that was
        // never read.
        if (!level)
        {
            throw std::runtime_error("level " + path.string() + " does not read");
        }
        return *level;
    }

    bool Logged(Core::eLogType type, std::string_view text) const
    {
        const auto& history = Core::DebugPrint::History();
        // Entries from before the fixture's setup are skipped. The type must match exactly, while
        // text may be any part of the message.
        for (std::size_t i = historyStart; i < history.size(); ++i)
        {
            if (history[i].LogType == type && history[i].LogMsg.find(text) != std::string::npos)
            {
                return true;
            }
        }
        return false;
    }

    std::filesystem::path root;
    std::size_t historyStart = 0;
    // Members are destroyed in reverse order, so the engine outlives the content system, services
    // and kinds declared after it. It also exists before the constructor body creates its first
    // object.
    Platform::Engine engine;
    std::unique_ptr<Platform::Content::ContentSystem> content;
    std::shared_ptr<RecordingBuildServices> services = std::make_shared<RecordingBuildServices>();
    std::shared_ptr<InteractionKindRegistry> kinds = DoubleKinds();
    ManagerDouble* managers = nullptr;
};

} // namespace Vantrel::Engine::Testing
