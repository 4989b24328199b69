#pragma once

#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Vantrel::Engine
{
class IPlayer;
} // namespace Vantrel::Engine

namespace Vantrel::UI
{

// One row of the result stage's runner panel: the runner's picture, name, hero level and trophies. The name
// is set without rich text, so a player's name cannot bring markup.
class InGameResultRunnerSlotUI final : public Platform::Cloneable<InGameResultRunnerSlotUI>
{
public:
    void UpdateData(const Engine::IPlayer& player);
    // The world x of the row's centre mark (0 without one).
    float GetCenterPosX() const;

private:
    Platform::Ref<Platform::Image> _runnerImg;
    VANTREL_FIELD(InGameResultRunnerSlotUI, _runnerImg);
    Platform::Ref<Platform::Text> _nickName;
    VANTREL_FIELD(InGameResultRunnerSlotUI, _nickName);
    Platform::Ref<Platform::Text> _runnerLevel;
    VANTREL_FIELD(InGameResultRunnerSlotUI, _runnerLevel);
    Platform::Ref<Platform::Text> _mmr;
    VANTREL_FIELD(InGameResultRunnerSlotUI, _mmr);
    Platform::Ref<Platform::Transform> _centerInfo;
    VANTREL_FIELD(InGameResultRunnerSlotUI, _centerInfo);
};

} // namespace Vantrel::UI
