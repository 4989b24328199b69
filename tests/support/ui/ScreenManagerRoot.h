#pragma once

// A screen manager for screen tests: an overlay canvas "UIRoot" carrying the manager, with its three layers
// stretched over the screen, woken the way a scene wakes its UI root. Screens loaded from prefabs go under a
// layer and are registered with Load, as a scene handler does.

#include "framework/ui/IBaseUI.h"
#include "framework/ui/UIManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PrefabRegistry.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIFactory.h"

#include <stdexcept>
#include <string>

namespace Vantrel::Testing
{

class ScreenManagerRoot
{
public:
    ScreenManagerRoot()
    {
        Platform::Canvas& canvas = Platform::UIFactory::CreateCanvas("UIRoot");
        _root = &canvas.gameObject();
        _root->SetActive(false);
        _manager = &_root->AddComponent<Core::UIManager>();
        for (const auto layer :
             {Core::UILayerType::Bottom, Core::UILayerType::Center, Core::UILayerType::Top})
        {
            Platform::GameObject& layerObject =
                Platform::UIFactory::CreateObject("Layer", &canvas.transform());
            Platform::RectTransform& rect = Platform::UIFactory::RectOf(layerObject);
            rect.SetAnchorMin({0, 0});
            rect.SetAnchorMax({1, 1});
            rect.SetSizeDelta({0, 0});
            _manager->SetUILayer(layer, layerObject.Transform());
        }
        _root->SetActive(true);
    }

    Core::UIManager& Manager() { return *_manager; }
    Platform::Transform& Layer(Core::UILayerType layer) { return _manager->GetUILayer(layer); }

    // Instantiates the registered prefab under the layer, names it `name`, runs its screen's OnLoad and
    // registers it with the manager; the screen component of type T.
    template <class T> T& Load(const std::string& prefab, const std::string& name, Core::UILayerType layer)
    {
        Platform::GameObject* object = Platform::PrefabRegistry::Instantiate(prefab, &Layer(layer));
        if (object == nullptr)
        {
            throw std::runtime_error("no prefab " + prefab);
        }
        object->SetName(name);
        T* screen = object->GetComponent<T>();
        if (screen == nullptr)
        {
            throw std::runtime_error("the prefab " + prefab + " has no such screen");
        }
        screen->OnLoad(layer, *object);
        _manager->AddUI(*object);
        return *screen;
    }

private:
    Platform::GameObject* _root = nullptr;
    Core::UIManager* _manager = nullptr;
};

} // namespace Vantrel::Testing
