#pragma once

// The editor's scene object in the shipped editor world, entered as the editor scene does: the hand-off
// preferences of a level, the theme table of the shipped themes and the editor's configuration in the data
// manager, the shipped themes served by address, the world instantiated from its prefab beside the piece
// templates asked for, then the theme preload and the level load stepped to their end.
#include "data/tables/GameConfigData.h"
#include "data/tables/GameDataAsset.h"
#include "data/tables/ThemeData.h"
#include "editor/EditorComponentClasses.h"
#include "editor/UserLevelEditorBehaviour.h"
#include "level/UserThemeFolder.h"
#include "platform/content/ContentSystem.h"
#include "platform/engine/Application.h"
#include "platform/engine/ComponentClassRegistry.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/PrefabLibrary.h"
#include "platform/engine/PrefabLoadOptions.h"
#include "platform/engine/PrefabRegistry.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/PhysicsComponentClasses.h"
#include "platform/render/RenderComponentClasses.h"
#include "session/scenes/IEditorLevelLoading.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace Vantrel::Tests::Editor
{

// The theme table of the shipped themes' first two rows, and the editor's configuration values; an absent
// theme id leaves the key out.
inline void ConvertEditorGameData(std::optional<std::string> themeId)
{
    Vantrel::Engine::Data::GameDataAsset asset;
    for (const auto& [id, name] : {std::pair{1, "Meadow"}, std::pair{2, "Harbour"}})
    {
        auto row = std::make_shared<Vantrel::Engine::Data::ThemeData>();
        row->ID = id;
        row->Name = name;
        row->ThemeDataPath = std::string("Theme/") + name;
        asset.ThemeData.Add(id, row);
    }
    std::vector<std::pair<std::string, std::string>> config{{"level_editor_block_limit", "5000"},
                                                            {"level_editor_interaction_limit", "200"},
                                                            {"level_editor_map_width_limit", "100"},
                                                            {"level_editor_map_height_limit", "40"}};
    if (themeId)
    {
        config.emplace_back("level_editor_theme_id", *themeId);
    }
    for (const auto& [key, value] : config)
    {
        auto row = std::make_shared<Vantrel::Engine::Data::GameConfigData>();
        row->Key = key;
        row->Value = value;
        asset.GameConfigData.push_back(row);
    }
    asset.ConvertToData();
}

inline std::string ShippedPrefabDescription(const std::string& address)
{
    std::ifstream in(std::filesystem::path(VANTREL_CONTENT_DIR) / "prefabs" / (address + ".json"));
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The Meadow theme's piece templates and the spawn point's editor template, beside the editor world.
inline const std::vector<std::string> kMeadowPieceTemplates{
    "Theme/Meadow/TileBlock", "Theme/Meadow/TileGrass", "Theme/Meadow/TileStone",
    "Theme/Meadow/Wire",      "editor/SpawnPoint",      "editor/kinds/SpawnPoint"};

class EditorSceneWorld
{
public:
    EditorSceneWorld()
    {
        std::random_device random;
        _root = std::filesystem::temp_directory_path() / ("vantrel-editor-scene-" + std::to_string(random()));
        std::filesystem::create_directories(_root);
        Platform::Application::SetPersistentDataPath(_root.string());
        Vantrel::Engine::UserLevelEditor::UserThemeFolder::Load(
            _content, std::filesystem::path(VANTREL_CONTENT_DIR) / "themes");
        Platform::PlayerPrefs::SetString(
            Vantrel::Engine::UserLevelEditor::UserLevelEditorBehaviour::kCreatorIdKey, "creator7");
        Platform::PlayerPrefs::SetString(
            Vantrel::Engine::UserLevelEditor::UserLevelEditorBehaviour::kLevelNameKey, "Hill Run");
    }

    ~EditorSceneWorld()
    {
        Platform::PlayerPrefs::DeleteKey(
            Vantrel::Engine::UserLevelEditor::UserLevelEditorBehaviour::kCreatorIdKey);
        Platform::PlayerPrefs::DeleteKey(
            Vantrel::Engine::UserLevelEditor::UserLevelEditorBehaviour::kLevelNameKey);
        Vantrel::Engine::Data::GameDataAsset().ConvertToData(); // the other editor tests run on empty tables
        std::error_code ignored;
        std::filesystem::remove_all(_root, ignored);
    }

    EditorSceneWorld(const EditorSceneWorld&) = delete;
    EditorSceneWorld& operator=(const EditorSceneWorld&) = delete;

    Platform::Engine& GameEngine() { return _engine; }

    // The shipped editor world, awake, in the configuration given.
    Vantrel::Engine::UserLevelEditor::UserLevelEditorBehaviour&
    World(std::optional<std::string> themeId, const std::vector<std::string>& templates = {})
    {
        ConvertEditorGameData(std::move(themeId));
        auto classes = std::make_shared<Platform::ComponentClassRegistry>();
        Platform::RenderComponentClasses::Register(*classes);
        Platform::PhysicsComponentClasses::Register(*classes);
        Vantrel::Engine::UserLevelEditor::EditorComponentClasses::Register(*classes);
        Platform::PrefabLoadOptions options;
        options.Classes = classes;
        options.LayerByName = [](std::string_view name) -> std::optional<int>
        {
            const int layer = Platform::LayerMask::NameToLayer(name);
            return layer < 0 ? std::nullopt : std::optional<int>(layer);
        };
        _library = std::make_unique<Platform::PrefabLibrary>(options);
        _library->Add("scenes/LevelEditorWorld", "scenes/LevelEditorWorld.json",
                      ShippedPrefabDescription("scenes/LevelEditorWorld"));
        for (const std::string& address : templates)
        {
            _library->Add(address, address + ".json", ShippedPrefabDescription(address));
        }
        _library->LoadAndRegister();
        Platform::GameObject* world = Platform::PrefabRegistry::Instantiate("scenes/LevelEditorWorld");
        EXPECT_NE(world, nullptr);
        _engine.Step(1.0f / 60.0f);
        auto* editor =
            world->GetComponentInChildren<Vantrel::Engine::UserLevelEditor::UserLevelEditorBehaviour>();
        EXPECT_NE(editor, nullptr);
        return *editor;
    }

    // Steps frames until the task ends (the content workers read the theme file); rethrows its error.
    void Finish(Platform::Task<void>& task)
    {
        for (int i = 0; i < 20000 && !task.IsCompleted(); ++i)
        {
            _engine.Step(1.0f / 60.0f);
            if (!task.IsCompleted())
            {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
        }
        ASSERT_TRUE(task.IsCompleted());
        task.GetResult();
    }

    // The scene's two steps as the editor scene runs them: the theme, then the level.
    void LoadAsTheSceneDoes(Vantrel::Engine::IEditorLevelLoading& loading)
    {
        Platform::Task<void> theme = loading.LoadThemeDataFromLevelData();
        Finish(theme);
        Platform::Task<void> level = loading.LoadLevel();
        Finish(level);
    }

private:
    std::filesystem::path _root;
    Platform::Engine _engine;
    Platform::Content::ContentSystem _content;
    std::unique_ptr<Platform::PrefabLibrary> _library;
};

} // namespace Vantrel::Tests::Editor
