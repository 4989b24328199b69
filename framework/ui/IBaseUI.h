#pragma once

#include "framework/ui/UILayer.h"
#include "platform/async/Task.h"

namespace Vantrel::Platform
{
class GameObject;
}

namespace Vantrel::Core
{

// The contract of every screen: one component on the screen's object implements it. The members with a body
// have the default behaviour screens usually keep.
class IBaseUI
{
public:
    virtual ~IBaseUI() = default;

    // The screen is kept across scene changes by the screen cache.
    virtual bool IsCache() const { return false; }
    // The screen opens over the current screen without hiding it.
    virtual bool IsOverlay() const { return false; }
    // The layer under which the screen hangs; each screen stores its own value.
    virtual UILayerType LayerType() const = 0;
    virtual void SetLayerType(UILayerType layerType) = 0;

    // Called once by the scene handler right after it created and registered the screen object. The default
    // moves the object under the layer's root as its last child and records the layer.
    virtual void OnLoad(UILayerType layerType, Platform::GameObject& screenObject);
    // The screen fills and animates itself; the manager starts it and does not wait for it.
    virtual Platform::Task<void> OnOpen() { return Platform::Task<void>::CompletedTask(); }
    // Called on the top screen just before another screen is opened.
    virtual void BeforeOtherUIOpen() {}
    // Called when the screen is closed, or hidden because another non-overlay screen covers it.
    virtual void OnClose() {}
    // A redraw request (UIManager::RefreshUI).
    virtual void Refresh() {}
};

} // namespace Vantrel::Core
