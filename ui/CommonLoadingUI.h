#pragma once

#include "framework/ui/IBaseUI.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/ui/RectTransform.h"
#include "ui/CommonLoadingOpener.h"

namespace Vantrel::UI
{

// The full-screen loading overlay shown around backend calls and other waits. A cached overlay screen that
// keeps no count: one Close undoes any number of Opens, and the next completed scene switch closes it by
// itself.
class CommonLoadingUI final : public Platform::Cloneable<CommonLoadingUI>, public Core::IBaseUI
{
public:
    CommonLoadingUI() = default;
    CommonLoadingUI(const CommonLoadingUI& other);

    // Opens the overlay of the current scene's screen manager and arranges one Close at the next completed
    // scene switch.
    static void Open();
    // Closes the overlay and drops the arranged Close.
    static void Close();

    bool IsCache() const override { return true; }
    bool IsOverlay() const override { return true; }
    Core::UILayerType LayerType() const override { return _layerType; }
    void SetLayerType(Core::UILayerType layerType) override { _layerType = layerType; }
    // Hangs under the layer, hidden until opened.
    void OnLoad(Core::UILayerType layerType, Platform::GameObject& screenObject) override;

    // Whether a Close is arranged for the next completed scene switch.
    bool ClosesAtSceneSwitch() const { return _sceneLoadedHook != 0; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    static CommonLoadingUI* Find();
    void HookSceneSwitch();
    void UnhookSceneSwitch();

    Core::UILayerType _layerType = Core::UILayerType::Top;
    Platform::Ref<Platform::RectTransform> _rect;
    Platform::Event<>::SubscriptionId _sceneLoadedHook = 0;
    CommonLoadingOpener _opener;
};

} // namespace Vantrel::UI
