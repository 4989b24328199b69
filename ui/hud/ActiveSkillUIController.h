#pragma once

#include "match/core/ui/hud/ActiveSkillUIEvent.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"
#include "platform/toolkit/EventListener.h"
#include "ui/hud/ActiveSkillUI.h"
#include "ui/hud/HudPeer.h"

#include <cstdint>
#include <vector>

namespace Vantrel::UI
{

// Routes the skill-button events to the button of their gameplay action (each button names its own), for
// the local player of this HUD's peer only; when enabled it binds the local runner's skill to its buttons.
// It listens from its first enabling to its destruction.
class ActiveSkillUIController final : public Platform::Cloneable<ActiveSkillUIController>,
                                      public Platform::EventListener<ActiveSkillUIEvent>
{
public:
    ActiveSkillUIController() = default;
    ActiveSkillUIController(const ActiveSkillUIController& other);

    // Raises Init for the action's button with the local player and its hero's skill (nothing without one).
    void RefreshButton(std::int32_t action);
    void RefreshBinding();
    ActiveSkillUI* ButtonFor(std::int32_t action) const;
    HudPeer& Peer() { return _peer; }

    void OnEvent(const ActiveSkillUIEvent& e) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    std::vector<Platform::Ref<ActiveSkillUI>> _activeSkillUI;
    VANTREL_FIELD(ActiveSkillUIController, _activeSkillUI);
    bool _listening = false;
    HudPeer _peer;
};

} // namespace Vantrel::UI
