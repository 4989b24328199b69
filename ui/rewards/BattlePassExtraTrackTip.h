#pragma once

#include "platform/engine/Behaviour.h"

namespace Vantrel::UI::Lobby::BattlePass
{

// The tip about the track's repeatable last step: once shown it stays until the player presses on some other
// UI element (a press inside the tip, or where no UI element is hit, leaves it open). It looks at the press
// once a frame, after the frame's updates.
class BattlePassExtraTrackTip final : public Platform::Behaviour
{
protected:
    void LateUpdate() override;
};

} // namespace Vantrel::UI::Lobby::BattlePass
