/*
 * Opens, closes and finds screens by class, and hands cached ones from one scene's manager to the
 * next. A lookup goes through the registry, _uiObjects; opened entries go on the stack _openedUI,
 * with their classes mirrored in _uiTypeSet, and the two must change together. The stack mixes
 * pages and overlays: a new page hides the page below it, while an overlay leaves that page
 * showing. Awake swaps the registry for the cached screens, and once a scene has loaded
 * AddOpenedUI puts those still active back on the stack. Stack changes made by opening and closing
 * are announced through RaiseDepthChange.
 */
#include "framework/ui/UIManager.h"

#include "framework/debug/DebugPrint.h"
#include "framework/scene/SceneLoadingHandler.h"
#include "framework/tools/SystemType.h"
#include "framework/ui/ScreenTransitionUI.h"
#include "framework/ui/UICache.h"
#include "framework/ui/UIDepthChangeEvent.h"
#include "platform/engine/Debug.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"

#include <algorithm>
#include <exception>

namespace Vantrel::Core
{

using Platform::GameObject;

UIManager::~UIManager() = default;

// ---- helpers ----------------------------------------------------------------------------------------------

bool UIManager::IsOverlayEntry(const std::shared_ptr<TypeUIInfo>& entry)
{
    // A null entry, or one without a component, counts as a page and not an overlay, so
    // LastNonOverlay can return it.
    IBaseUI* screen = entry ? entry->Screen() : nullptr;
    return screen != nullptr && screen->IsOverlay();
}

void UIManager::SetObjectActive(const std::shared_ptr<TypeUIInfo>& entry, bool active)
{
    if (entry)
    {
        if (GameObject* object = entry->UIObject.Get())
        {
            object->SetActive(active);
        }
    }
}

bool UIManager::IsObjectActive(const std::shared_ptr<TypeUIInfo>& entry)
{
    GameObject* object = entry ? entry->UIObject.Get() : nullptr;
    // An object under an inactive parent counts as inactive too, even if it is switched on itself.
    return object != nullptr && object->ActiveInHierarchy();
}

std::shared_ptr<TypeUIInfo> UIManager::LastNonOverlay() const
{
    for (auto it = _openedUI.rbegin(); it != _openedUI.rend(); ++it)
    {
        if (!IsOverlayEntry(*it))
        {
            return *it;
        }
    }
    return nullptr;
}

void UIManager::RemoveFromStack(const std::shared_ptr<TypeUIInfo>& entry)
{
    // Compares shared pointers, so it finds this very entry and not another one of the same class.
    auto it = std::find(_openedUI.begin(), _openedUI.end(), entry);
    if (it != _openedUI.end())
    {
        _openedUI.erase(it);
    }
}

void UIManager::RaiseDepthChange() const
{
    Engine::UIDepthChangeEvent::Trigger(_openedUI.empty() ? nullptr : _openedUI.back(), CountUIList());
}

// ---- scene set-up -----------------------------------------------------------------------------------------

void UIManager::SetUILayer(UILayerType layerType, Platform::Transform& layerRoot)
{
    _uiLayers.Set(layerType, Platform::Ref<Platform::Transform>(layerRoot));
}

void UIManager::RegisterSceneUI(GameObject& uiObject)
{
    IBaseUI* screen = uiObject.GetComponent<IBaseUI>();
    // typeid of the dereferenced pointer gives the run-time class, which the exact lookups in
    // TryFindUI depend on. An object without a component is filed under void*, so a lookup by a
    // screen class passes it over.
    const Tools::SystemType type =
        screen != nullptr ? Tools::SystemType::FromRuntime(typeid(*screen)) : Tools::SystemType::Of<void*>();
    // The component is filled in on first use, as for an entry stored with the scene.
    _uiObjects.push_back(std::make_shared<TypeUIInfo>(type, &uiObject, nullptr));
}

void UIManager::SetScreenTransitionUI(::ScreenTransitionUI* screenTransitionUI)
{
    _screenTransitionUI = Platform::Ref<::ScreenTransitionUI>(screenTransitionUI);
}

void UIManager::SetUICamera(Platform::Camera* camera)
{
    _uiCamera = Platform::Ref<Platform::Camera>(camera);
}

Platform::Camera* UIManager::UICamera() const
{
    return _uiCamera.Get();
}

// ---- opening and closing ----------------------------------------------------------------------------------

std::shared_ptr<TypeUIInfo> UIManager::OpenUI(std::type_index type)
{
    // The top screen hears of the opening before the lookup, so also when the class is not registered.
    if (!_openedUI.empty() && IsObjectActive(_openedUI.back()))
    {
        if (IBaseUI* top = _openedUI.back()->Screen())
        {
            top->BeforeOtherUIOpen();
        }
    }

    std::shared_ptr<TypeUIInfo> entry;
    if (!TryFindUI(type, entry))
    {
        return nullptr;
    }
    IBaseUI* screen = entry->Screen();
    // Runs before the early return below, so asking for the top page again shows it if it was
    // hidden, but calls no OnOpen and raises no event.
    SetObjectActive(entry, true);

    if (const std::shared_ptr<TypeUIInfo> page = LastNonOverlay())
    {
        if (page == entry)
        {
            return entry; // already the top page
        }
        // Takes out any older position so that the entry is on the stack once. With pages [A, B],
        // opening A removes it, closes and hides B, and leaves [B, A].
        RemoveFromStack(entry);
        if (IsOverlayEntry(entry))
        {
            if (GameObject* object = entry->UIObject.Get())
            {
                // Draws the overlay above its siblings under the same layer root; its position
                // among the other layers does not change.
                object->Transform().SetAsLastSibling();
            }
        }
        else
        {
            if (IBaseUI* covered = page->Screen())
            {
                covered->OnClose();
            }
            // The covered page is hidden but stays on the stack, which is how CloseUI can find it
            // and show it again.
            SetObjectActive(page, false);
        }
    }
    else
    {
        RemoveFromStack(entry); // an overlay opened again over overlays only
    }

    _uiTypeSet.insert(type);
    _openedUI.push_back(entry);

    if (screen != nullptr)
    {
        // The opening runs on by itself; its failures go to the unobserved-failure report.
        try
        {
            // The try block catches what OnOpen throws before it hands back its task. Either way
            // the screen stays open and the depth event below is still raised.
            screen->OnOpen().Forget();
        }
        catch (const std::exception& e)
        {
            Platform::Debug::LogException(e);
        }
    }
    RaiseDepthChange();
    return entry;
}

bool UIManager::CloseUI(std::type_index type)
{
    // The class set decides whether the screen is open, so closing one that is not open stops here
    // without an event.
    if (_uiTypeSet.erase(type) == 0)
    {
        return false;
    }
    auto it = std::find_if(_openedUI.begin(), _openedUI.end(),
                           [type](const std::shared_ptr<TypeUIInfo>& e) { return e->ClassIndex() == type; });
    if (it != _openedUI.end())
    {
        // Holds its own reference, because the erase below destroys the stack's element and the
        // entry is still needed for OnClose and hiding.
        const std::shared_ptr<TypeUIInfo> entry = *it;
        _openedUI.erase(it);
        if (IBaseUI* screen = entry->Screen())
        {
            screen->OnClose();
        }
        SetObjectActive(entry, false);
    }
    // Shows the topmost remaining page. With [A, B], closing B brings A back; closing A leaves B
    // as it was. The page that returns gets no OnOpen call.
    if (const std::shared_ptr<TypeUIInfo> page = LastNonOverlay())
    {
        SetObjectActive(page, true);
    }
    RaiseDepthChange();
    return true;
}

void UIManager::CloseLastUI()
{
    if (_openedUI.empty())
    {
        DebugPrint::LogWarning("UIManager", "No UI to close");
        return;
    }
    // A copy, so the entry outlives the pop at the end. During OnClose the screen is still on the
    // stack here, whereas CloseUI removes it first.
    const std::shared_ptr<TypeUIInfo> entry = _openedUI.back();
    if (_uiTypeSet.erase(entry->ClassIndex()) == 0)
    {
        return;
    }
    if (IBaseUI* screen = entry->Screen())
    {
        screen->OnClose();
    }
    SetObjectActive(entry, false);
    _openedUI.pop_back();
}

void UIManager::CloseAllUI()
{
    // With [A, B, C] this closes C, then B, and leaves A. CloseLastUI raises no event itself, so
    // listeners get a single one for the whole run, carrying A and a depth of 1.
    while (CountUIList() > 1)
    {
        const int before = CountUIList();
        CloseLastUI();
        if (CountUIList() == before)
        {
            break; // cannot happen while the open set matches the stack; never loop forever
        }
    }
    if (!_openedUI.empty())
    {
        SetObjectActive(_openedUI.back(), true);
    }
    RaiseDepthChange();
}

void UIManager::HandleBackKey()
{
    // With just [A] open, the first press opens the back-key screen S, giving [A, S]. The second
    // press finds two screens and closes S. If S is the sole open screen, the set check makes the
    // press close it instead of opening it again.
    if (CountUIList() <= 1 && !_uiTypeSet.contains(_backKeyUI))
    {
        OpenUI(_backKeyUI);
        return;
    }
    const int before = CountUIList();
    CloseLastUI();
    if (!_openedUI.empty())
    {
        SetObjectActive(_openedUI.back(), true);
    }
    // The screens that follow the stack (the lobby's top frame) hear of the new top, as after any close.
    if (CountUIList() != before)
    {
        RaiseDepthChange();
    }
}

void UIManager::Update()
{
    if (!Platform::Input::GetKeyDown(Platform::KeyCode::Escape) || _isEscapeLocked)
    {
        return;
    }
    // The key is ignored while a loading scene is up, so the stack does not change in the middle
    // of a scene change.
    if (SceneLoadingHandler::Services().IsLoadingSceneType())
    {
        return;
    }
    HandleBackKey();
}

// ---- lookups ----------------------------------------------------------------------------------------------

bool UIManager::TryFindUI(std::type_index type, std::shared_ptr<TypeUIInfo>& typeUIInfo) const
{
    for (const auto& entry : _uiObjects)
    {
        if (entry->ClassIndex() == type)
        {
            typeUIInfo = entry;
            return true;
        }
    }
    // Clears the caller's pointer on a miss, so a value left from an earlier lookup cannot be
    // taken for a result.
    typeUIInfo = nullptr;
    return false;
}

std::shared_ptr<TypeUIInfo> UIManager::GetUI(std::type_index type)
{
    std::shared_ptr<TypeUIInfo> entry;
    if (!TryFindUI(type, entry))
    {
        return nullptr;
    }
    // Called for its side effect: it fills BaseUI, so the returned entry already carries its
    // component if the object has one.
    entry->Screen();
    return entry;
}

std::shared_ptr<TypeUIInfo> UIManager::ActiveUI(std::type_index type, bool active)
{
    std::shared_ptr<TypeUIInfo> entry = GetUI(type);
    if (entry)
    {
        SetObjectActive(entry, active);
    }
    return entry;
}

void UIManager::RefreshUI(std::type_index type)
{
    if (std::shared_ptr<TypeUIInfo> entry = GetUI(type))
    {
        if (IBaseUI* screen = entry->Screen())
        {
            screen->Refresh();
        }
    }
}

bool UIManager::IsOpenedUI(std::type_index type) const
{
    // Being on the stack is not enough. With pages [A, B], A is covered and hidden, so this is
    // false for A until B closes.
    return std::any_of(_openedUI.begin(), _openedUI.end(),
                       [type](const std::shared_ptr<TypeUIInfo>& e)
                       { return e->ClassIndex() == type && IsObjectActive(e); });
}

bool UIManager::TryGetLastUI(std::shared_ptr<TypeUIInfo>& typeUIInfo, bool ignoreOverlay) const
{
    typeUIInfo = nullptr;
    if (!ignoreOverlay)
    {
        if (!_openedUI.empty())
        {
            typeUIInfo = _openedUI.back();
        }
    }
    else
    {
        typeUIInfo = LastNonOverlay();
    }
    return typeUIInfo != nullptr;
}

// ---- registry ---------------------------------------------------------------------------------------------

void UIManager::AddUI(GameObject& ui)
{
    IBaseUI* screen = ui.GetComponent<IBaseUI>();
    if (screen == nullptr)
    {
        return;
    }
    auto entry = std::make_shared<TypeUIInfo>(Tools::SystemType::FromRuntime(typeid(*screen)), &ui, screen);
    // Appended without a check for duplicates; if the class is registered twice, lookups return
    // the earlier entry.
    _uiObjects.push_back(entry);
    if (screen->IsCache())
    {
        UICache::Instance().Add({screen->LayerType(), entry});
    }
}

void UIManager::ClearUI()
{
    // Overlays that were active stay visible through this, but they are off the stack until
    // AddOpenedUI lists them again.
    PopCache();
    _uiTypeSet.clear();
    _openedUI.clear();
}

Platform::Transform& UIManager::GetUILayer(UILayerType layerType) const
{
    Platform::Transform* root = _uiLayers[layerType].Get();
    if (root == nullptr)
    {
        throw std::out_of_range("The layer root has been destroyed.");
    }
    return *root;
}

void UIManager::SetParentAndSetSibling(UILayerType layerType, GameObject& ui, int siblingIndex)
{
    const Platform::Ref<Platform::Transform>* layer = _uiLayers.Find(layerType);
    if (layer == nullptr || !*layer)
    {
        return;
    }
    const bool wasActive = ui.ActiveInHierarchy();
    ui.SetActive(false);
    ui.Transform().SetParent(layer->Get(), false);
    // An index of 0 also means last, so the first child position cannot be requested; 1 is the
    // lowest explicit index.
    if (siblingIndex < 1)
    {
        ui.Transform().SetAsLastSibling();
    }
    else
    {
        ui.Transform().SetSiblingIndex(siblingIndex);
    }
    ui.SetActive(wasActive);
}

void UIManager::StartTransition(std::function<void()> action)
{
    ::ScreenTransitionUI* overlay = _screenTransitionUI.Get();
    if (overlay == nullptr)
    {
        return;
    }
    // Must come before the push, because showing the overlay empties its queue. For the same
    // reason a second call made before the transition event replaces the first call's action.
    overlay->SetVisibility(true);
    if (action)
    {
        overlay->SceneTransformCallbacks.push_back(std::move(action));
    }
}

// ---- scene change -----------------------------------------------------------------------------------------

void UIManager::Awake()
{
    if (IsDestroyRequested())
    {
        return; // a newer manager already exists
    }
    UICache& cache = UICache::Instance();
    // The cached copy of a screen wins over the copy placed in the new scene.
    std::erase_if(_uiObjects,
                  [&cache](const std::shared_ptr<TypeUIInfo>& entry)
                  {
                      // Has to run before PushCache, which would otherwise add the new scene's
                      // copy to the cache as a second entry of the same class.
                      if (!cache.IsCachedUI(entry->ClassIndex()))
                      {
                          return false;
                      }
                      if (GameObject* object = entry->UIObject.Get())
                      {
                          Object::Destroy(*object);
                      }
                      return true;
                  });
    // PushCache collects this scene's own cached screens first, so that PopCache can hang them,
    // together with those carried over, under this scene's layer roots.
    PushCache();
    PopCache();
    // The callback captures this, so OnDestroy must unsubscribe it before the manager goes away.
    _sceneLoadedSubscription = SceneLoadingHandler::OnEverySceneLoaded().Subscribe([this] { AddOpenedUI(); });
}

void UIManager::OnDestroy()
{
    // Zero means no subscription, as for a manager whose Awake returned early.
    if (_sceneLoadedSubscription != 0)
    {
        SceneLoadingHandler::OnEverySceneLoaded().Unsubscribe(_sceneLoadedSubscription);
        _sceneLoadedSubscription = 0;
    }
}

void UIManager::PushCache()
{
    UICache& cache = UICache::Instance();
    for (const auto& entry : _uiObjects)
    {
        GameObject* object = entry->UIObject.Get();
        IBaseUI* screen = object != nullptr ? entry->Screen() : nullptr;
        if (screen == nullptr || !screen->IsCache())
        {
            continue;
        }
        const GameObject* parent = object->ParentObject();
        // Copied before Add moves the object under the cache, so later passes of the loop still
        // compare the original parent's name. A screen that is not a direct child of a layer root
        // matches nothing and is not cached.
        const std::string parentName = parent != nullptr ? parent->Name() : std::string();
        for (const auto& [layerType, root] : _uiLayers)
        {
            if (root && root->gameObject().Name() == parentName)
            {
                cache.Add({layerType, entry});
            }
        }
    }
}

void UIManager::PopCache()
{
    // The registry is rebuilt from the cache alone; uncached screens drop out and have to come
    // back through AddUI.
    _uiObjects.clear();
    UICache& cache = UICache::Instance();
    for (const auto& [layerType, entry] : cache.Cache())
    {
        GameObject* object = entry ? entry->UIObject.Get() : nullptr;
        if (object == nullptr)
        {
            continue;
        }
        // Read before the object is switched off for the move. Pages come back hidden; an overlay
        // that was showing is switched on again.
        const bool activeOverlay = object->ActiveInHierarchy() && IsOverlayEntry(entry);
        object->SetActive(false);
        if (const Platform::Ref<Platform::Transform>* layer = _uiLayers.Find(layerType);
            layer != nullptr && *layer)
        {
            object->Transform().SetParent(layer->Get(), true);
        }
        if (activeOverlay)
        {
            object->SetActive(true);
        }
        Platform::Vector3 local = object->Transform().LocalPosition();
        // The move kept the world position, which can leave a depth offset relative to the new
        // root, so local z is flattened.
        local.z = 0.0f;
        object->Transform().SetLocalPosition(local);
        _uiObjects.push_back(entry);
    }
}

void UIManager::AddOpenedUI()
{
    for (const auto& [layerType, entry] : UICache::Instance().Cache())
    {
        (void)layerType;
        // PopCache leaves just the active overlays on, so hidden pages are passed over here.
        // Entries join in cache order, not in their former stack order, and get no OnOpen call.
        if (!IsObjectActive(entry))
        {
            continue;
        }
        const std::type_index type = entry->ClassIndex();
        // The insert fails for a class that is already open, which keeps a screen opened during
        // loading from being listed twice.
        if (_uiTypeSet.insert(type).second)
        {
            _openedUI.push_back(entry);
        }
    }
}

} // namespace Vantrel::Core
