#pragma once

#include "platform/anim/Animator.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"
#include "platform/toolkit/EventListener.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "ui/hud/HudPeer.h"
#include "ui/hud/InGameOutroUIEvent.h"

namespace Vantrel::UI
{

// The outro panel: the match's first-ranked player's name and runner name over an animation. Closed when
// made; opened and closed by its event.
class InGameOutroUI final : public Platform::Cloneable<InGameOutroUI>,
                            public Platform::EventListener<InGameOutroUIEvent>
{
public:
    InGameOutroUI() = default;
    InGameOutroUI(const InGameOutroUI& other);

    // The names of the first player in the mode's rank order (nothing changes without one).
    void SetPlayer();
    HudPeer& Peer() { return _peer; }
    void OnEvent(const InGameOutroUIEvent& e) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Platform::Ref<Platform::Canvas> _canvas;
    VANTREL_FIELD(InGameOutroUI, _canvas);
    Platform::Ref<Platform::Animator> _animator;
    VANTREL_FIELD(InGameOutroUI, _animator);
    Platform::Ref<Platform::Text> _textUserName;
    VANTREL_FIELD(InGameOutroUI, _textUserName);
    Platform::Ref<Platform::Text> _textCharacterName;
    VANTREL_FIELD(InGameOutroUI, _textCharacterName);
    HudPeer _peer;
};

} // namespace Vantrel::UI
