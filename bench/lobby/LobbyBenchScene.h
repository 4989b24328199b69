#pragma once

// A lobby scene for the screens' benchmarks, headless: an engine with a 1920 × 1080 display and an event
// system, the content set's tables and texts, a stored account, the shipped prefabs with the game's component
// classes, and a screen manager with the layers asked for. Screens are loaded from their prefabs as a scene's
// list loads them.

#include "app/startup/StartupPrefabs.h"
#include "backend/account/UserDataManager.h"
#include "data/localization/LocalizationDataAsset.h"
#include "data/localization/LocalizationManager.h"
#include "data/tables/DataManager.h"
#include "data/tables/GameDataAsset.h"
#include "data/tables/HeroData.h"
#include "framework/ui/UIManager.h"
#include "match/core/backend/UserData.h"
#include "platform/content/ContentPrefabs.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PrefabRegistry.h"
#include "platform/physics/LayerMask.h"
#include "platform/render/Display.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/UIFactory.h"
#include "tests/support/content/ShippedContent.h"

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Vantrel::Bench
{

struct LobbyBenchScene
{
    Platform::Engine engine;
    Platform::Display display{1920, 1080};
    Platform::EventSystem& eventSystem = Platform::UIFactory::CreateEventSystem();
    Engine::Testing::ShippedContent content{VANTREL_CONTENT_DIR};
    Engine::UserDataManager accounts;
    Core::UIManager* ui = nullptr;

    // An account that has chosen the first playable runner.
    static std::shared_ptr<Engine::UserData> PlayableAccount()
    {
        auto account = std::make_shared<Engine::UserData>();
        for (const auto& [id, hero] : Engine::Data::DataManager::Instance().Heroes())
        {
            if (hero != nullptr && hero->Playable)
            {
                account->SetSelectedHeroId(id);
                break;
            }
        }
        return account;
    }

    // `account` is made once the tables are in, so it may read them.
    template <class MakeAccount>
    LobbyBenchScene(std::initializer_list<Core::UILayerType> layers, MakeAccount&& account)
    {
        auto tables = Engine::Data::GameDataAsset::Load(VANTREL_GAME_DATA_ASSET);
        Engine::Data::DataManager::Instance().ConvertToData(*tables);
        auto texts = Engine::Data::LocalizationDataAsset::Load(VANTREL_LOCALIZATION_ASSET);
        Engine::Data::LocalizationManager::Instance().ConvertToData(*texts);
        accounts.SetUserData(account());

        Platform::Content::ContentPrefabs::Options options;
        options.Classes = Engine::StartupPrefabs::ComponentClasses();
        options.LayerByName = [](std::string_view name) -> std::optional<int>
        {
            const int layer = Platform::LayerMask::NameToLayer(name);
            return layer < 0 ? std::nullopt : std::optional<int>(layer);
        };
        Platform::Content::ContentPrefabs::LoadFolder(
            content.System(), std::filesystem::path(VANTREL_CONTENT_DIR) / "prefabs", options);
        Platform::Canvas& canvas = Platform::UIFactory::CreateCanvas("UIRoot");
        canvas.gameObject().SetActive(false);
        ui = &canvas.gameObject().AddComponent<Core::UIManager>();
        for (const Core::UILayerType layer : layers)
        {
            ui->SetUILayer(
                layer, Platform::UIFactory::CreateObject(LayerName(layer), &canvas.transform()).transform());
        }
        canvas.gameObject().SetActive(true);
        engine.Step(0.016f);
    }

    // The prefab's screen, instantiated under its layer, named as its screen class (as a scene's list names
    // it) and handed to the screen manager; throws when the prefab has no such screen.
    template <class T> T& Load(const char* prefab, Core::UILayerType layer)
    {
        Platform::GameObject* object = Platform::PrefabRegistry::Instantiate(prefab, &ui->GetUILayer(layer));
        T* screen = object != nullptr ? object->GetComponent<T>() : nullptr;
        if (screen == nullptr)
        {
            throw std::runtime_error(std::string("no screen prefab ") + prefab);
        }
        const std::string path = prefab;
        object->SetName(path.substr(path.rfind('/') + 1));
        screen->OnLoad(layer, *object);
        ui->AddUI(*object);
        return *screen;
    }

private:
    static const char* LayerName(Core::UILayerType layer)
    {
        switch (layer)
        {
        case Core::UILayerType::Top:
            return "Top";
        case Core::UILayerType::Center:
            return "Center";
        case Core::UILayerType::Bottom:
            return "Bottom";
        }
        return "Layer";
    }
};

} // namespace Vantrel::Bench
