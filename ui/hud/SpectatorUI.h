#pragma once

#include "match/core/ui/hud/SpectatorUIEvent.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"
#include "platform/toolkit/EventListener.h"
#include "platform/ui/Canvas.h"
#include "ui/hud/HudPeer.h"

namespace Vantrel::UI
{

// The overlay shown while the own runner is dead and its player watches the others: its canvas is on after
// the runner's death, off at its spawn and at the game result.
class SpectatorUI final : public Platform::Cloneable<SpectatorUI>,
                          public Platform::EventListener<SpectatorUIEvent>
{
public:
    SpectatorUI() = default;
    SpectatorUI(const SpectatorUI& other);

    HudPeer& Peer() { return _peer; }
    void OnEvent(const SpectatorUIEvent& e) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Platform::Ref<Platform::Canvas> _canvas;
    VANTREL_FIELD(SpectatorUI, _canvas);
    HudPeer _peer;
};

} // namespace Vantrel::UI
