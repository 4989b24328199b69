#pragma once

#include "framework/tools/GenericDictionary.h"
#include "framework/ui/IBaseUI.h"
#include "framework/ui/TypeUIInfo.h"
#include "framework/ui/UILayer.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/toolkit/PersistentNewestSingleton.h"

#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_set>
#include <vector>

namespace Vantrel::Platform
{
class Camera;
}

class ScreenTransitionUI;

namespace Vantrel::Core
{

// The screen manager of a scene: it knows the scene's screens by class, keeps the stack of open screens,
// shows and hides screen objects as screens open and close, hangs each screen under one of three layer
// roots, runs the back key, and carries the cached screens from one scene to the next through UICache.
// The UI root of each scene carries one; the newest manager is the process-wide instance.
//
// A scene sets a manager up before it wakes (SetUILayer, RegisterSceneUI, SetScreenTransitionUI,
// SetUICamera); waking runs the scene-change steps (see Awake). Main thread only.
class UIManager : public Platform::PersistentNewestSingleton<UIManager>
{
public:
    UIManager() = default;
    ~UIManager() override;

    // ---- scene set-up
    void SetUILayer(UILayerType layerType, Platform::Transform& layerRoot);
    // An entry for a screen object placed in the scene (its component is taken on first use).
    void RegisterSceneUI(Platform::GameObject& uiObject);
    void SetScreenTransitionUI(::ScreenTransitionUI* screenTransitionUI);
    void SetUICamera(Platform::Camera* camera);
    // The screen the back key opens when at most one screen is open (the in-game settings).
    template <class T> void SetBackKeyUI() { _backKeyUI = std::type_index(typeid(T)); }

    // ---- screens by class
    template <class T> T* OpenUI() { return As<T>(OpenUI(std::type_index(typeid(T)))); }
    template <class T> bool CloseUI() { return CloseUI(std::type_index(typeid(T))); }
    template <class T> T* GetUI() { return As<T>(GetUI(std::type_index(typeid(T)))); }
    template <class T> T* ActiveUI(bool active)
    {
        return As<T>(ActiveUI(std::type_index(typeid(T)), active));
    }
    template <class T> void RefreshUI() { RefreshUI(std::type_index(typeid(T))); }
    template <class T> bool IsOpenedUI() const { return IsOpenedUI(std::type_index(typeid(T))); }
    template <class T> bool TryFindUI(std::shared_ptr<TypeUIInfo>& typeUIInfo) const
    {
        return TryFindUI(std::type_index(typeid(T)), typeUIInfo);
    }

    // The same by class identity; the entry (its Screen() is the component) or null.
    std::shared_ptr<TypeUIInfo> OpenUI(std::type_index type);
    bool CloseUI(std::type_index type);
    std::shared_ptr<TypeUIInfo> GetUI(std::type_index type);
    std::shared_ptr<TypeUIInfo> ActiveUI(std::type_index type, bool active);
    void RefreshUI(std::type_index type);
    bool IsOpenedUI(std::type_index type) const;
    // The first registry entry whose class is exactly `type` (a subclass does not match).
    bool TryFindUI(std::type_index type, std::shared_ptr<TypeUIInfo>& typeUIInfo) const;

    // Closes the top screen, whatever its kind; no event, no other screen shown (the back key, which calls
    // it, then shows the new top and raises the depth event).
    void CloseLastUI();
    // Closes screens from the top until one is left, shows it and raises the depth event.
    void CloseAllUI();
    // The last entry of the stack (ignoreOverlay: the last non-overlay one).
    bool TryGetLastUI(std::shared_ptr<TypeUIInfo>& typeUIInfo, bool ignoreOverlay) const;

    // Registers a screen object; ignored without an IBaseUI component. A cached screen is also added to the
    // screen cache under its current layer.
    void AddUI(Platform::GameObject& ui);
    // Restores the cached screens as the registry and empties the open stack (scene handlers call it first).
    void ClearUI();

    // The layer's root; std::out_of_range for a layer the scene does not define.
    Platform::Transform& GetUILayer(UILayerType layerType) const;
    bool HasUILayer(UILayerType layerType) const { return _uiLayers.ContainsKey(layerType); }
    // Moves the object under the layer's root (local position kept), as the last child when siblingIndex < 1,
    // keeping its active state. An unknown layer changes nothing.
    void SetParentAndSetSibling(UILayerType layerType, Platform::GameObject& ui, int siblingIndex);
    // Shows the transition overlay (restarting it and dropping queued actions) and queues the action.
    void StartTransition(std::function<void()> action);
    // Whether the scene has a transition overlay (without one StartTransition runs nothing).
    bool HasScreenTransitionUI() const { return _screenTransitionUI.Get() != nullptr; }

    bool IsEscapeLocked() const { return _isEscapeLocked; }
    void SetIsEscapeLocked(bool value) { _isEscapeLocked = value; }
    bool EmptyUIList() const { return CountUIList() < 2; }
    int CountUIList() const { return static_cast<int>(_openedUI.size()); }
    Platform::Camera* UICamera() const;

    // Scene-change steps.
    void PushCache();
    void PopCache();
    void AddOpenedUI();

    // The registry and the open stack, for inspection.
    const std::vector<std::shared_ptr<TypeUIInfo>>& Registry() const { return _uiObjects; }
    const std::vector<std::shared_ptr<TypeUIInfo>>& OpenedUI() const { return _openedUI; }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    template <class T> static T* As(const std::shared_ptr<TypeUIInfo>& entry)
    {
        return entry ? dynamic_cast<T*>(entry->Screen()) : nullptr;
    }
    static bool IsOverlayEntry(const std::shared_ptr<TypeUIInfo>& entry);
    static void SetObjectActive(const std::shared_ptr<TypeUIInfo>& entry, bool active);
    static bool IsObjectActive(const std::shared_ptr<TypeUIInfo>& entry);
    std::shared_ptr<TypeUIInfo> LastNonOverlay() const;
    void RemoveFromStack(const std::shared_ptr<TypeUIInfo>& entry);
    void RaiseDepthChange() const;
    void HandleBackKey();

    Tools::GenericDictionary<UILayerType, Platform::Ref<Platform::Transform>> _uiLayers;
    std::vector<std::shared_ptr<TypeUIInfo>> _uiObjects;
    Platform::Ref<::ScreenTransitionUI> _screenTransitionUI;
    bool _isEscapeLocked = false;
    std::unordered_set<std::type_index> _uiTypeSet;
    std::vector<std::shared_ptr<TypeUIInfo>> _openedUI;
    Platform::Ref<Platform::Camera> _uiCamera;
    std::type_index _backKeyUI = std::type_index(typeid(void));
    Platform::Event<>::SubscriptionId _sceneLoadedSubscription = 0;
};

} // namespace Vantrel::Core
