#pragma once

#include "match/core/ui/hud/IVTDirectionButton.h"
#include "platform/engine/Cloneable.h"
#include "platform/ui/DirectionButton.h"

#include <optional>

namespace Vantrel::Engine
{

class HeroMovementController;

// The HUD's direction button, with which a touch player turns the auto-running runner around: it turns the
// local player's runner (its movement component's auto-run direction), which reaches the simulation through
// the runner's next input record.
class VTDirectionButton final : public Platform::Cloneable<VTDirectionButton, Platform::DirectionButton>,
                                public IVTDirectionButton
{
public:
    VTDirectionButton() = default;
    VTDirectionButton(const VTDirectionButton& other) : Cloneable(other) {}

    // The movement component of the local player's runner (kept as the last one found); null without a
    // local player or its runner.
    HeroMovementController* NCC();
    bool RunningLeft();
    bool RunningRight();

    Platform::Vector2 Direction() const override { return HeldDirection(); }

protected:
    std::optional<float> RunningX() const override;
    void TurnTo(float x) override;

private:
    HeroMovementController* FindLocal() const;

    HeroMovementController* _ncc = nullptr;
};

} // namespace Vantrel::Engine
