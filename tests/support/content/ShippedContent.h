#pragma once

// A content system of its own, in a fresh temporary folder, that serves the content set's animator
// controllers (kept loaded, ShippedControllers), against whose catalogs shipped prefab descriptions are
// checked. For tests and benchmarks that build the shipped prefabs outside the match fixture. Lives for one
// test, inside its engine.

#include "app/startup/StartupPrefabs.h"
#include "platform/content/ContentPrefabs.h"
#include "platform/content/ContentSettings.h"
#include "platform/content/ContentSystem.h"
#include "tests/support/content/ShippedControllers.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <string_view>

namespace Vantrel::Engine::Testing
{

class ShippedContent final
{
public:
    explicit ShippedContent(const std::filesystem::path& contentRoot)
    {
        std::random_device random;
        _root = std::filesystem::temp_directory_path() /
                ("vantrel-content-" + std::to_string(random()) + "-" + std::to_string(random()));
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
    }

    ~ShippedContent()
    {
        _controllers.reset();
        _system.reset();
        std::error_code ignored;
        std::filesystem::remove_all(_root, ignored);
    }

    ShippedContent(const ShippedContent&) = delete;
    ShippedContent& operator=(const ShippedContent&) = delete;

    Platform::Content::ContentSystem& System() { return *_system; }

    // The address check for a prefab library that loads shipped descriptions itself
    // (PrefabLoadOptions::AddressExists): the system's catalogs, the controllers included.
    std::function<bool(Platform::AssetKind, std::string_view)> AddressCheck()
    {
        return Platform::Content::ContentPrefabs::AddressCheck(*_system);
    }

private:
    std::filesystem::path _root;
    std::unique_ptr<Platform::Content::ContentSystem> _system;
    std::unique_ptr<ShippedControllers> _controllers;
};

} // namespace Vantrel::Engine::Testing
