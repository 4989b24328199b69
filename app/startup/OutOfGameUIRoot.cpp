/*
 * Builds in code the UI tree that the scenes outside a match start from, and the lobby's camera.
 * Build assembles the tree while its root is inactive and wakes it last. SceneBuilders wraps this
 * in one callback per scene name, so nothing is made until a scene runs its builder.
 */
#include "app/startup/OutOfGameUIRoot.h"

#include "framework/ui/UIManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/math/Color.h"
#include "platform/render/Camera.h"
#include "platform/render/CameraClearFlags.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIFactory.h"

#include <utility>

namespace Vantrel::Engine
{

Core::UIManager& OutOfGameUIRoot::Build()
{
    Platform::Canvas& canvas = Platform::UIFactory::CreateCanvas(RootName);
    Platform::GameObject& root = canvas.gameObject();
    // Woken once whole, as a scene's root is: the manager finds its layers when it wakes.
    root.SetActive(false);
    auto& manager = root.AddComponent<Core::UIManager>();
    // Later siblings draw over earlier ones: the top layer comes last.
    for (const auto& [layer, name] :
         {std::pair{Core::UILayerType::Bottom, "Bottom"}, std::pair{Core::UILayerType::Center, "Center"},
          std::pair{Core::UILayerType::Top, "Top"}})
    {
        Platform::GameObject& layerObject = Platform::UIFactory::CreateObject(name, &canvas.transform());
        Platform::UIFactory::Stretch(Platform::UIFactory::RectOf(layerObject));
        manager.SetUILayer(layer, layerObject.Transform());
    }
    // A child of the canvas, so it wakes with the root and goes with it.
    Platform::GameObject::Create(EventSystemName, &canvas.transform()).AddComponent<Platform::EventSystem>();
    root.SetActive(true);
    return manager;
}

Platform::Camera& OutOfGameUIRoot::BuildLobbyCamera()
{
    Platform::GameObject& object = Platform::GameObject::Create(LobbyCameraName);
    object.SetTag(Platform::Camera::kMainCameraTag);
    auto& camera = object.AddComponent<Platform::Camera>();
    // The colour below is used because of this mode. Its bytes are divided by 255 to reach the
    // range 0 to 1: 0x14 is 20, which gives about 0.078.
    camera.SetClearFlags(Platform::CameraClearFlags::SolidColor);
    // The hub's ground (#141826).
    camera.SetBackgroundColor(Platform::Color(0x14 / 255.0f, 0x18 / 255.0f, 0x26 / 255.0f, 1.0f));
    return camera;
}

std::map<std::string, Platform::SceneManager::Builder> OutOfGameUIRoot::SceneBuilders()
{
    std::map<std::string, Platform::SceneManager::Builder> builders;
    for (const char* name : SceneNames)
    {
        builders[name] = [](Platform::Scene) { Build(); };
    }
    // "Lobby" is in SceneNames too, so the loop has already given it the plain builder. This
    // assignment replaces that one and must stay after the loop, or the lobby loses its camera.
    builders["Lobby"] = [](Platform::Scene)
    {
        Build();
        BuildLobbyCamera();
    };
    return builders;
}

} // namespace Vantrel::Engine
