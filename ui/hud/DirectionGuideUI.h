#pragma once

#include "match/core/ui/hud/DirectionGuideUIEvent.h"
#include "platform/anim/Animator.h"
#include "platform/async/CancellationTokenSource.h"
#include "platform/async/Task.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"
#include "platform/toolkit/EventListener.h"
#include "platform/ui/Image.h"
#include "ui/hud/HudPeer.h"

#include <memory>

namespace Vantrel::UI
{

// The guide that shows which way the race runs, once its countdown has ended: it replays its animation, shows
// its image and what is drawn on it (hidden while it waits) and, after its duration, deactivates its own
// object (a deactivated guide shows no more until something activates it again). Deactivated earlier, it
// drops its pending hide.
class DirectionGuideUI final : public Platform::Cloneable<DirectionGuideUI>,
                               public Platform::EventListener<DirectionGuideUIEvent>
{
public:
    DirectionGuideUI() = default;
    DirectionGuideUI(const DirectionGuideUI& other);

    float Duration() const { return _duration; }
    HudPeer& Peer() { return _peer; }
    void OnEvent(const DirectionGuideUIEvent& e) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    // Enables or disables the image and the graphics below it.
    void SetDrawn(bool drawn);
    static Platform::Task<void> HideAfter(Platform::Ref<DirectionGuideUI> guide, float seconds,
                                          Platform::CancellationToken token);

    float _duration = 2.0f;
    VANTREL_FIELD(DirectionGuideUI, _duration);

    Platform::Ref<Platform::Animator> _animator;
    Platform::Ref<Platform::Image> _image;
    std::unique_ptr<Platform::CancellationTokenSource> _cancellationTokenSource;
    HudPeer _peer;
};

} // namespace Vantrel::UI
