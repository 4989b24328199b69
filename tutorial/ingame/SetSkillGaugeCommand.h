#pragma once

#include "tutorial/TutorialCommand.h"

namespace Vantrel::Engine::Tutorial::InGame
{

// Sets the local runner's skill gauge and restarts its skill's cool-down to match: the time the gauge needs
// to reach the cost. A combo skill keeps its gauge and is ready at once. Completes at once.
class SetSkillGaugeCommand final : public TutorialCommand
{
public:
    static constexpr const char* kLogTag = "SetSkillGaugeCommand";

    float SkillGaugeToSet() const { return _skillGaugeToSet; }
    void SetSkillGaugeToSet(float gauge) { _skillGaugeToSet = gauge; }

    void Execute() override;

private:
    float _skillGaugeToSet = 0.0f;
};

} // namespace Vantrel::Engine::Tutorial::InGame
