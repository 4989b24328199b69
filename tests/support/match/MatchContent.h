#pragma once

// The content a match loads, served from the source content folder: the shipped data prefabs (runners,
// match managers, level objects, themes' assets) through a content system of its own in a fresh temporary
// folder, the themes by their "Theme/<Name>" addresses, the level objects' materials (the shooters' bodies
// and panels) at "material/<name>" as the game serves them, the runners' animator controller and the level
// objects' controllers (served first, since the prefabs name them, and kept loaded). The networked
// prefabs are registered by address in the test's template table. Lives for one test.

#include "app/startup/StartupPrefabs.h"
#include "hero/RunnerPrefabs.h"
#include "level/UserThemeFolder.h"
#include "platform/content/ContentFolder.h"
#include "platform/content/ContentPrefabs.h"
#include "platform/content/ContentSettings.h"
#include "platform/content/ContentSystem.h"
#include "platform/net/NetworkPrefabTable.h"
#include "platform/physics/LayerMask.h"
#include "tests/support/content/ShippedControllers.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <string_view>

namespace Vantrel::Engine::Testing
{

class MatchContent final
{
public:
    MatchContent(const std::filesystem::path& contentRoot, Platform::Net::NetworkPrefabTable& templates)
    {
        std::random_device random;
        _root = std::filesystem::temp_directory_path() /
                ("vantrel-match-" + std::to_string(random()) + "-" + std::to_string(random()));
        std::filesystem::create_directories(_root / "content/Android");
        nlohmann::json catalog;
        catalog["locations"] = nlohmann::json::array();
        std::ofstream(_root / "content/Android/catalog_vantrel.json") << catalog.dump();
        Platform::Content::ContentSettings settings;
        settings.RuntimePath = (_root / "content").string();
        settings.CacheFolder = (_root / "cache").string();
        settings.RetryDelaySeconds = 0.0f;
        _system = std::make_unique<Platform::Content::ContentSystem>(settings);
        _controllers = std::make_unique<ShippedControllers>(*_system, contentRoot);

        Platform::Content::ContentPrefabs::Options options;
        options.Classes = StartupPrefabs::ComponentClasses();
        options.LayerByName = [](std::string_view name) -> std::optional<int>
        {
            const int layer = Platform::LayerMask::NameToLayer(name);
            return layer < 0 ? std::nullopt : std::optional<int>(layer);
        };
        Platform::Content::ContentPrefabs::LoadFolder(*_system, contentRoot / "prefabs", options);
        RunnerPrefabs::LoadRunnerController(contentRoot);
        UserLevelEditor::UserThemeFolder::Load(*_system, contentRoot / "themes");
        Platform::Content::ContentFolder::Serve(*_system, contentRoot / "materials", "material/");
        templates.RegisterNetworkedPrefabs();
    }

    ~MatchContent()
    {
        RunnerPrefabs::SetRunnerController(nullptr);
        _controllers.reset();
        _system.reset();
        std::error_code ignored;
        std::filesystem::remove_all(_root, ignored);
    }

    MatchContent(const MatchContent&) = delete;
    MatchContent& operator=(const MatchContent&) = delete;

    Platform::Content::ContentSystem& System() { return *_system; }
    // The test's own temporary folder (level files go here).
    const std::filesystem::path& Folder() const { return _root; }

private:
    std::filesystem::path _root;
    std::unique_ptr<Platform::Content::ContentSystem> _system;
    std::unique_ptr<ShippedControllers> _controllers;
};

} // namespace Vantrel::Engine::Testing
