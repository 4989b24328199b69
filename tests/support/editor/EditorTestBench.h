#pragma once

#include "editor/UserLevelEditorController.h"
#include "level/UserThemeData.h"
#include "tests/support/editor/RecordingEditorUI.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

namespace Vantrel::Tests::Editor
{

// A shipped theme's JSON document (content/themes/<name>.json).
inline nlohmann::json ShippedThemeDocument(const std::string& name)
{
    std::ifstream in(std::filesystem::path(VANTREL_CONTENT_DIR) / "themes" / (name + ".json"));
    std::stringstream text;
    text << in.rdbuf();
    return nlohmann::json::parse(text.str());
}

inline std::shared_ptr<const Engine::UserLevelEditor::UserThemeData> ShippedTheme(const std::string& name)
{
    return Engine::UserLevelEditor::UserThemeData::FromJson(ShippedThemeDocument(name));
}

// An editor controller in the shipped Meadow theme with a map limit of 50 x 25 cells, generous block and
// object limits and theme id 3, reporting to a recording HUD; the spawn sub-points differ per mode.
struct EditorTestBench
{
    RecordingEditorUI Ui;
    Engine::UserLevelEditor::EditorConfig Config;
    std::unique_ptr<Engine::UserLevelEditor::UserLevelEditorController> Controller;

    explicit EditorTestBench(int blockLimit = 100000, Platform::Vector2Int mapLimit = {50, 25})
    {
        Config.Set("level_editor_block_limit", std::to_string(blockLimit));
        Config.Set("level_editor_interaction_limit", "300");
        Config.Set("level_editor_map_width_limit", std::to_string(mapLimit.x));
        Config.Set("level_editor_map_height_limit", std::to_string(mapLimit.y));
        Config.Set("level_editor_theme_id", "3");
        Make();
    }

    // The bench's scene settings, for a controller of a test's own reporting to another HUD.
    static Engine::UserLevelEditor::UserLevelEditorController::Settings BenchSettings()
    {
        Engine::UserLevelEditor::UserLevelEditorController::Settings settings;
        settings.ModeSubPoints = {{{{{0, 0}, {1, 0}, {2, 0}, {3, 0}}},
                                   {{{0, 0}, {0, 0}, {0, 0}, {0, 0}}},
                                   {{{0, 0}, {-1, 0}, {1, 0}, {2, 0}}}}};
        settings.FloorStartGrid = {-5, -1};
        settings.FloorEndGrid = {5, -1};
        return settings;
    }

    void Make()
    {
        Controller = std::make_unique<Engine::UserLevelEditor::UserLevelEditorController>(
            Config, BenchSettings(), &Ui);
        Controller->SetTheme(ShippedTheme("Meadow"));
    }

    Engine::UserLevelEditor::UserLevelEditorController& operator*() { return *Controller; }
    Engine::UserLevelEditor::UserLevelEditorController* operator->() { return Controller.get(); }
};

} // namespace Vantrel::Tests::Editor
