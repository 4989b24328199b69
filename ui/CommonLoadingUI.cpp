/*
 * Shows a loading overlay that goes away by itself: Open also subscribes to the scene-loaded
 * event, whose handler calls Close. Both reach the overlay through the UIManager current at the
 * time of the call. The id _sceneLoadedHook is nonzero only while subscribed. Awake publishes
 * _opener under both loading interfaces, and OnDestroy withdraws it.
 */
#include "ui/CommonLoadingUI.h"

#include "framework/scene/SceneLoadingHandler.h"
#include "framework/ui/UIManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"

namespace Vantrel::UI
{

// The hook id is not copied, so a copy never unsubscribes its source's handler.
CommonLoadingUI::CommonLoadingUI(const CommonLoadingUI& other)
    : Cloneable(other), Core::IBaseUI(other), _layerType(other._layerType)
{
}

CommonLoadingUI* CommonLoadingUI::Find()
{
    Core::UIManager* ui = Core::UIManager::Current();
    return ui != nullptr ? ui->GetUI<CommonLoadingUI>() : nullptr;
}

void CommonLoadingUI::Open()
{
    Core::UIManager* ui = Core::UIManager::Current();
    CommonLoadingUI* overlay = ui != nullptr ? ui->OpenUI<CommonLoadingUI>() : nullptr;
    if (overlay != nullptr)
    {
        overlay->HookSceneSwitch();
    }
}

void CommonLoadingUI::Close()
{
    Core::UIManager* ui = Core::UIManager::Current();
    // Looked up before CloseUI, since the overlay is needed afterwards for hiding and unhooking.
    CommonLoadingUI* overlay = Find();
    if (ui != nullptr && !ui->CloseUI<CommonLoadingUI>() && overlay != nullptr)
    {
        // Not on the manager's stack: the switch that carried it into this scene left it showing.
        overlay->gameObject().SetActive(false);
    }
    // Done on either path, so after a close by hand no later scene load calls Close again.
    if (overlay != nullptr)
    {
        overlay->UnhookSceneSwitch();
    }
}

void CommonLoadingUI::HookSceneSwitch()
{
    // Exactly one hook, however often the overlay is opened.
    UnhookSceneSwitch();
    // The handler captures no overlay; the static Close looks it up once the new scene is loaded.
    _sceneLoadedHook =
        Core::SceneLoadingHandler::OnEverySceneLoaded().Subscribe([] { CommonLoadingUI::Close(); });
}

void CommonLoadingUI::UnhookSceneSwitch()
{
    if (_sceneLoadedHook != 0)
    {
        // When the event's handler called Close, this removes that handler while it is running, so
        // the event must allow removal during its own call.
        Core::SceneLoadingHandler::OnEverySceneLoaded().Unsubscribe(_sceneLoadedHook);
        _sceneLoadedHook = 0;
    }
}

void CommonLoadingUI::Awake()
{
    _rect = Platform::Ref<Platform::RectTransform>(gameObject().GetComponent<Platform::RectTransform>());
    ICommonLoadingUI::SetInstance(&_opener);
    Engine::ICommonLoadingUI::SetInstance(&_opener);
}

void CommonLoadingUI::OnEnable()
{
    if (Platform::RectTransform* rect = _rect.Get())
    {
        rect->SetOffsetMin(Platform::Vector2(0.0f, 0.0f));
        rect->SetOffsetMax(Platform::Vector2(0.0f, 0.0f));
        rect->SetLocalScale(Platform::Vector3(1.0f, 1.0f, 1.0f));
    }
}

void CommonLoadingUI::OnDestroy()
{
    UnhookSceneSwitch();
    // The two instances are checked one by one, as another opener may have replaced just one of
    // them.
    if (ICommonLoadingUI::Instance() == &_opener)
    {
        ICommonLoadingUI::SetInstance(nullptr);
    }
    if (Engine::ICommonLoadingUI::Instance() == &_opener)
    {
        Engine::ICommonLoadingUI::SetInstance(nullptr);
    }
}

void CommonLoadingUI::OnLoad(Core::UILayerType layerType, Platform::GameObject& screenObject)
{
    Core::IBaseUI::OnLoad(layerType, screenObject);
    screenObject.SetActive(false);
}

} // namespace Vantrel::UI
