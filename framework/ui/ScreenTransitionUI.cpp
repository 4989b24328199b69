/*
 * Drives the overlay shown while scenes change. SetVisibility(true) enables the canvas, starts the
 * transition animation and empties the action list; the animation's events then come in through
 * OnAnimationEvent. The first event runs the actions in SceneTransformCallbacks, the second hides
 * the overlay and clears them. Actions for a transition must therefore be added after
 * SetVisibility(true), or they are lost.
 */
#include "framework/ui/ScreenTransitionUI.h"

#include "platform/anim/AnimationEvent.h"
#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"

#include <utility>

ScreenTransitionUI::ScreenTransitionUI()
{
    _canvas = Vantrel::Platform::Ref<Vantrel::Platform::Canvas>(
        gameObject().GetComponent<Vantrel::Platform::Canvas>());
}

void ScreenTransitionUI::SetBlockPanel(Vantrel::Platform::Graphic* blockPanel)
{
    _blockPanel = Vantrel::Platform::Ref<Vantrel::Platform::Graphic>(blockPanel);
}

void ScreenTransitionUI::SetShown(bool state)
{
    // Repeats the constructor's lookup, for a canvas that was not on the object at that time.
    if (!_canvas)
    {
        _canvas = Vantrel::Platform::Ref<Vantrel::Platform::Canvas>(
            gameObject().GetComponent<Vantrel::Platform::Canvas>());
    }
    if (Vantrel::Platform::Canvas* canvas = _canvas.Get())
    {
        canvas->SetEnabled(state);
    }
    if (Vantrel::Platform::Graphic* panel = _blockPanel.Get())
    {
        // The panel is a raycast target just while the overlay is shown, so it does not catch
        // input afterwards.
        panel->SetRaycastTarget(state);
    }
}

void ScreenTransitionUI::SetVisibility(bool state)
{
    SetShown(state);
    // Hiding stops here: the action list and the animator are left as they are.
    if (state)
    {
        if (!_animator)
        {
            _animator = Vantrel::Platform::Ref<Vantrel::Platform::Animator>(
                gameObject().GetComponent<Vantrel::Platform::Animator>());
        }
        if (Vantrel::Platform::Animator* animator = _animator.Get())
        {
            animator->Play(kTransitionState, 0, 0.0f);
        }
        SceneTransformCallbacks.clear();
    }
}

// Returns true for the two event names handled here and false for others, so the caller can tell
// whether the event was taken.
bool ScreenTransitionUI::OnAnimationEvent(const Vantrel::Platform::AnimationEvent& animationEvent)
{
    if (animationEvent.functionName == "OnSceneTransition")
    {
        OnSceneTransition();
        return true;
    }
    if (animationEvent.functionName == "OnSceneTransitionEnded")
    {
        OnSceneTransitionEnded();
        return true;
    }
    return false;
}

void ScreenTransitionUI::OnSceneTransition()
{
    // A copy: an action may queue more (they wait for the next transition).
    const std::vector<std::function<void()>> actions = SceneTransformCallbacks;
    for (const auto& action : actions)
    {
        // Calling an empty std::function would throw and keep the remaining actions from running.
        if (action)
        {
            action();
        }
    }
}

void ScreenTransitionUI::OnSceneTransitionEnded()
{
    SetShown(false);
    SceneTransformCallbacks.clear();
}

bool ScreenTransitionUI::IsVisible() const
{
    // Without a canvas the overlay counts as not visible.
    const Vantrel::Platform::Canvas* canvas = _canvas.Get();
    return canvas != nullptr && canvas->Enabled();
}
