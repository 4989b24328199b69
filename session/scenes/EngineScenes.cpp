/*
 * Registers scene builders by name with the scene manager and reads a scene handler's contents
 * from its JSON file. Register checks the caller's builders against Names, then registers the
 * empty scene, the loading scene and the named ones, so Names decides both what is accepted and
 * what gets registered. The loading scene's builder assembles its canvas in code and hands the
 * parts to the SceneLoadingHandler on the canvas root. LoadContents does not depend on that
 * registration.
 */
#include "session/scenes/EngineScenes.h"

#include "framework/scene/SceneLoadingHandler.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PrefabRegistry.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>

namespace Vantrel::Engine
{

const std::vector<std::string>& EngineScenes::Names()
{
    static const std::vector<std::string> names{"TitleScene", "Lobby",    "GameLobby",
                                                "Level",      "TestRoom", "LevelEditor"};
    return names;
}

void EngineScenes::Register(const std::map<std::string, Platform::SceneManager::Builder>& builders)
{
    // The names are checked in a pass of their own before anything is registered, so a bad name
    // throws with no scene registered by this call. The match is exact: "GameLobby" passes,
    // "gamelobby" throws.
    for (const auto& [name, builder] : builders)
    {
        if (std::find(Names().begin(), Names().end(), name) == Names().end())
        {
            throw std::invalid_argument("'" + name + "' is not one of the game's scenes");
        }
    }
    Platform::SceneManager::RegisterScene(Core::SceneLoadingHandler::kEmptyScene, [](Platform::Scene) {});
    Platform::SceneManager::RegisterScene(Core::SceneLoadingHandler::kLoadingScene,
                                          [](Platform::Scene) { BuildLoadingScene(); });
    for (const std::string& name : Names())
    {
        const auto it = builders.find(name);
        // A name mapped to an empty function is treated like a name that is absent: both get the
        // do-nothing builder, so no uncallable builder is registered.
        Platform::SceneManager::RegisterScene(name,
                                              it != builders.end() && it->second
                                                  ? it->second
                                                  : Platform::SceneManager::Builder([](Platform::Scene) {}));
    }
}

void EngineScenes::BuildLoadingScene()
{
    Platform::GameObject& root = Platform::GameObject::CreateWith<Platform::RectTransform>("LoadingCanvas");
    root.AddComponent<Platform::Canvas>();
    auto& handler = root.AddComponent<Core::SceneLoadingHandler>();
    Platform::GameObject& panel =
        Platform::GameObject::CreateWith<Platform::RectTransform>("LoadingUI", &root.Transform());
    Platform::GameObject& label =
        Platform::GameObject::CreateWith<Platform::RectTransform>("Text", &panel.Transform());
    auto& text = label.AddComponent<Platform::Text>();
    Platform::GameObject& bar =
        Platform::GameObject::CreateWith<Platform::RectTransform>("Bar", &panel.Transform());
    auto& fill = bar.AddComponent<Platform::Image>();
    fill.SetFillAmount(0.0f);
    handler.SetLoadingUI(&panel, &text, &fill, {});

    // The match panel, shown by the sequence only while the match scene loads.
    if (!Platform::PrefabRegistry::Contains(kLoadingGameInfoPanel))
    {
        // Without the prefab the handler keeps just the plain text and bar set above.
        return;
    }
    Platform::GameObject* matchPanel =
        Platform::PrefabRegistry::Instantiate(kLoadingGameInfoPanel, &root.Transform());
    // A failed instantiation and a panel without the component both end as a null info, so the one
    // check below covers them.
    auto* info = matchPanel != nullptr ? matchPanel->GetComponent<Core::ILoadingGameInfoUI>() : nullptr;
    if (info == nullptr)
    {
        Platform::Debug::LogError(std::string("The loading panel '") + kLoadingGameInfoPanel +
                                  "' has no component that fills it");
        return;
    }
    matchPanel->SetActive(false);
    Platform::Transform* progress = matchPanel->Transform().Find("Progress");
    Platform::Transform* progressBar = matchPanel->Transform().Find("ProgressBar");
    // The two progress elements are optional: a child that is not found is passed on as null while
    // the panel itself is still handed over.
    handler.SetLoadingGameInfoUI(
        info, progress != nullptr ? progress->gameObject().GetComponent<Platform::Text>() : nullptr,
        progressBar != nullptr ? progressBar->gameObject().GetComponent<Platform::Image>() : nullptr, {});
}

SceneHandlerContents EngineScenes::LoadContents(const std::string& contentFolder,
                                                const std::string& sceneName)
{
    const std::filesystem::path path =
        std::filesystem::path(contentFolder) / "scenes" / (sceneName + ".json");
    if (!std::filesystem::exists(path))
    {
        return {};
    }
    return SceneHandlerContents::FromFile(path.string());
}

} // namespace Vantrel::Engine
