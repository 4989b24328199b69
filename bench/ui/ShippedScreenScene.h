#pragma once

// A scene's screens for the screen benchmarks, headless: a 1920 x 1080 display, an event system, the shipped
// prefabs served by the content set, and a UI root as a scene builds it (no canvas of its own: the shipped
// screens carry theirs) with its screen manager and three layers. Load makes a shipped screen as a scene
// handler does.

#include "app/startup/StartupPrefabs.h"
#include "framework/ui/IBaseUI.h"
#include "framework/ui/UIManager.h"
#include "platform/content/ContentPrefabs.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PrefabRegistry.h"
#include "platform/physics/LayerMask.h"
#include "platform/render/Display.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/UIFactory.h"
#include "tests/support/content/ShippedContent.h"

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace Vantrel::Benchmarks
{

class ShippedScreenScene
{
public:
    explicit ShippedScreenScene(const std::filesystem::path& contentRoot) : _content(contentRoot)
    {
        Platform::Content::ContentPrefabs::Options options;
        options.Classes = Engine::StartupPrefabs::ComponentClasses();
        options.LayerByName = [](std::string_view name) -> std::optional<int>
        {
            const int layer = Platform::LayerMask::NameToLayer(name);
            return layer < 0 ? std::nullopt : std::optional<int>(layer);
        };
        Platform::Content::ContentPrefabs::LoadFolder(_content.System(), contentRoot / "prefabs", options);
        Platform::GameObject& root = Platform::GameObject::Create("UIRoot");
        root.SetActive(false);
        _ui = &root.AddComponent<Core::UIManager>();
        for (const auto& [layer, name] :
             {std::pair{Core::UILayerType::Top, "Top"}, std::pair{Core::UILayerType::Center, "Center"},
              std::pair{Core::UILayerType::Bottom, "Bottom"}})
        {
            _ui->SetUILayer(layer, Platform::GameObject::Create(name, &root.transform()).transform());
        }
        root.SetActive(true);
        engine.Step(0.016f);
    }

    // The shipped screen at the address, under the layer and registered with the screen manager.
    Platform::GameObject& Load(const std::string& address, Core::UILayerType layer)
    {
        Platform::GameObject* object = Platform::PrefabRegistry::Instantiate(address);
        if (object == nullptr)
        {
            throw std::runtime_error("no prefab " + address);
        }
        Core::IBaseUI* screen = object->GetComponent<Core::IBaseUI>();
        if (screen == nullptr)
        {
            throw std::runtime_error("the prefab " + address + " has no screen");
        }
        screen->OnLoad(layer, *object);
        _ui->AddUI(*object);
        return *object;
    }

    Core::UIManager& Screens() { return *_ui; }

    Platform::Engine engine;

private:
    Platform::Display _display{1920, 1080};
    Platform::EventSystem& _eventSystem = Platform::UIFactory::CreateEventSystem();
    Engine::Testing::ShippedContent _content;
    Core::UIManager* _ui = nullptr;
};

} // namespace Vantrel::Benchmarks
