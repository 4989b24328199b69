/*
 * Builds the match scene's canvas with its screen manager, three stretched layers and an event
 * system, then wakes the whole tree at once. The root stays inactive from before the manager is
 * added until the last child is in place, so new steps belong between the two SetActive calls.
 */
#include "session/scenes/MatchUIRoot.h"

#include "framework/ui/UIManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIFactory.h"

namespace Vantrel::Engine
{

Core::UIManager& MatchUIRoot::Build(Platform::Scene scene)
{
    Platform::Canvas& canvas = Platform::UIFactory::CreateCanvas(ManagerName);
    Platform::GameObject& root = canvas.gameObject();
    // Woken once whole, as a scene's root is: the manager finds its layers when it wakes.
    root.SetActive(false);
    // With an invalid scene the root is not moved and the rest is built all the same.
    if (scene.IsValid())
    {
        Platform::SceneManager::MoveGameObjectToScene(root, scene);
    }
    auto& manager = root.AddComponent<Core::UIManager>();
    Platform::GameObject& layers = Platform::UIFactory::CreateObject(LayersName, &canvas.transform());
    Platform::UIFactory::Stretch(Platform::UIFactory::RectOf(layers));
    // Paired by index with LayerNames, so both lists must change together, in the same order.
    constexpr Core::UILayerType kTypes[] = {Core::UILayerType::Bottom, Core::UILayerType::Center,
                                            Core::UILayerType::Top};
    // Later siblings draw over earlier ones: the top layer comes last.
    for (std::size_t i = 0; i < LayerNames.size(); ++i)
    {
        Platform::GameObject& layer = Platform::UIFactory::CreateObject(LayerNames[i], &layers.transform());
        Platform::UIFactory::Stretch(Platform::UIFactory::RectOf(layer));
        manager.SetUILayer(kTypes[i], layer.Transform());
    }
    Platform::GameObject::Create(EventSystemName, &canvas.transform()).AddComponent<Platform::EventSystem>();
    root.SetActive(true);
    return manager;
}

} // namespace Vantrel::Engine
