#pragma once

#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Text.h"
#include "ui/hud/HudPeer.h"
#include "ui/hud/InGameResultRunnerSlotUI.h"

#include <vector>

namespace Vantrel::UI
{

// The result stage's runner panel: one row per place in the mode's final order (rows past the last runner
// hidden) and the level's name. Hidden when made; the result stage shows it.
class InGameResultRunnerUI final : public Platform::Cloneable<InGameResultRunnerUI>
{
public:
    void UpdateData();
    // The world x of row `index`'s centre (0 for a row the panel does not have).
    float GetWorldPosition(int index) const;
    HudPeer& Peer() { return _peer; }

protected:
    void Awake() override;

private:
    std::vector<Platform::Ref<InGameResultRunnerSlotUI>> _runnerSlotUIs;
    VANTREL_FIELD(InGameResultRunnerUI, _runnerSlotUIs);
    Platform::Ref<Platform::Text> _mapNameTxt;
    VANTREL_FIELD(InGameResultRunnerUI, _mapNameTxt);

    HudPeer _peer;
};

} // namespace Vantrel::UI
