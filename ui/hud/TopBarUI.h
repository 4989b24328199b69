#pragma once

#include "match/core/ui/hud/TobBarUIEvent.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"
#include "platform/toolkit/EventListener.h"
#include "platform/ui/Button.h"
#include "ui/hud/HudPeer.h"
#include "ui/hud/RacePositionUI.h"

namespace Vantrel::UI
{

// The HUD's top bar: it shows or hides the race-position strip, refills its markers and reorders them by
// lives as the match asks (TobBarUIEvent), and carries the in-game settings button.
class TopBarUI final : public Platform::Cloneable<TopBarUI>, public Platform::EventListener<TobBarUIEvent>
{
public:
    TopBarUI() = default;
    TopBarUI(const TopBarUI& other);

    RacePositionUI* RacePosition() const { return _racePositionUI.Get(); }
    HudPeer& Peer() { return _peer; }

    void OnEvent(const TobBarUIEvent& e) override;

protected:
    void Awake() override { _peer.Take(); }
    void OnEnable() override;
    void OnDisable() override;

private:
    Platform::Ref<RacePositionUI> _racePositionUI;
    VANTREL_FIELD(TopBarUI, _racePositionUI);
    // The settings screen's button; the screen is not part of the bar.
    Platform::Ref<Platform::Button> _buttonSetting;
    VANTREL_FIELD(TopBarUI, _buttonSetting);
    HudPeer _peer;
};

} // namespace Vantrel::UI
