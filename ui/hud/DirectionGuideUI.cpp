/*
 * Waits undrawn but active for an event its peer accepts, then draws itself, restarts its
 * animation and starts a timed hide. The hide runs as a detached task that holds a reference to
 * the guide and a cancellation token. When the time is up it deactivates the object, which leads
 * back through OnDisable and so ends the event registration too.
 */
#include "ui/hud/DirectionGuideUI.h"

#include "platform/async/OperationCanceledException.h"
#include "platform/async/Waits.h"
#include "platform/engine/GameObject.h"
#include "platform/toolkit/EventBus.h"
#include "platform/ui/Graphic.h"

namespace Vantrel::UI
{

DirectionGuideUI::DirectionGuideUI(const DirectionGuideUI& other)
    : Cloneable(other), EventListener<DirectionGuideUIEvent>(other), _duration(other._duration)
{
}

void DirectionGuideUI::Awake()
{
    _peer.Take();
    _animator = Platform::Ref<Platform::Animator>(gameObject().GetComponent<Platform::Animator>());
    _image = Platform::Ref<Platform::Image>(gameObject().GetComponent<Platform::Image>());
}

void DirectionGuideUI::OnEnable()
{
    // Only the graphics are switched off: deactivating the object would run OnDisable, and the
    // guide would no longer hear the event it waits for.
    SetDrawn(false);
    Platform::EventBus::Register<DirectionGuideUIEvent>(*this);
}

void DirectionGuideUI::SetDrawn(bool drawn)
{
    // The guide's look is its image and what is drawn on it (the arrow's text).
    for (Platform::Graphic* graphic : GetComponentsInChildren<Platform::Graphic>(true))
    {
        graphic->SetEnabled(drawn);
    }
}

void DirectionGuideUI::OnDisable()
{
    Platform::EventBus::Unregister<DirectionGuideUIEvent>(*this);
    if (_cancellationTokenSource)
    {
        // Cancelling makes the pending delay throw, so HideAfter ends without touching the object.
        // Otherwise a guide enabled again soon after could be hidden by the old timer.
        _cancellationTokenSource->Cancel();
        _cancellationTokenSource.reset();
    }
}

void DirectionGuideUI::OnEvent(const DirectionGuideUIEvent& e)
{
    if (!_peer.Accepts(e.Source))
    {
        return;
    }
    if (Platform::Animator* animator = _animator.Get())
    {
        // Playing the current state again at time 0 restarts it, whichever state the animator is
        // in.
        animator->Play(animator->GetCurrentAnimatorStateInfo(0).fullPathHash, 0, 0.0f);
    }
    SetDrawn(true);
    // A later event does not cancel the earlier hide: that one still hides the guide at its own time.
    _cancellationTokenSource = std::make_unique<Platform::CancellationTokenSource>();
    HideAfter(Platform::Ref<DirectionGuideUI>(this), _duration, _cancellationTokenSource->Token()).Forget();
}

Platform::Task<void> DirectionGuideUI::HideAfter(Platform::Ref<DirectionGuideUI> guide, float seconds,
                                                 Platform::CancellationToken token)
{
    try
    {
        Platform::Task<void> wait = Platform::Delay(seconds, token);
        co_await wait;
    }
    catch (const Platform::OperationCanceledException&)
    {
        co_return;
    }
    // The guide may have been destroyed during the wait; its reference then gives null and nothing
    // is done.
    if (DirectionGuideUI* shown = guide.Get())
    {
        shown->gameObject().SetActive(false);
    }
}

} // namespace Vantrel::UI
