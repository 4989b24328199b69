#pragma once

#include "platform/anim/IAnimationEventHandler.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

#include <functional>
#include <vector>

namespace Vantrel::Platform
{
class Canvas;
class Graphic;
class Animator;
} // namespace Vantrel::Platform

// The full-screen transition overlay: it plays its "Transition" animation and runs the queued actions when
// the animation reaches its transition event. Its canvas and animator are taken from its own object when it
// is created; the blocking panel is set by the scene.
class ScreenTransitionUI : public Vantrel::Platform::Behaviour,
                           public Vantrel::Platform::IAnimationEventHandler
{
public:
    static constexpr const char* kTransitionState = "Transition";

    ScreenTransitionUI();

    // The actions to run at the transition event, in queue order.
    std::vector<std::function<void()>> SceneTransformCallbacks;

    void SetBlockPanel(Vantrel::Platform::Graphic* blockPanel);

    // Enables or disables the canvas and the panel's input blocking; showing also restarts the animation at
    // "Transition" (layer 0, normalised time 0) and empties the queue.
    void SetVisibility(bool state);
    // Animation event: runs the queued actions in order, skipping empty ones; a failing action ends the run
    // and its exception propagates.
    void OnSceneTransition();
    // Animation event: hides the overlay, unblocks input and empties the queue.
    void OnSceneTransitionEnded();

    bool IsVisible() const;

    // The clip's two events, "OnSceneTransition" and "OnSceneTransitionEnded".
    bool OnAnimationEvent(const Vantrel::Platform::AnimationEvent& animationEvent) override;

private:
    void SetShown(bool state);

    Vantrel::Platform::Ref<Vantrel::Platform::Graphic> _blockPanel;
    Vantrel::Platform::Ref<Vantrel::Platform::Canvas> _canvas;
    Vantrel::Platform::Ref<Vantrel::Platform::Animator> _animator;
};
