#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/toolkit/ProgressBar.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/rewards/ILevelReward.h"

#include <cstdint>
#include <vector>

namespace Vantrel::UI::Rewards
{

// A bar over the reward slots of one stadium: N slots divide it into N + 1 sectors, the first slot's centre
// standing a margin and half a slot from its start. Below the stadium's first experience it is empty, with
// the marker's start-of-bar look.
class StadiumLevelBarUI final : public Platform::Behaviour
{
public:
    void SetBar(const ILevelReward& levelReward, float minExp);

    // 1 once every slot is reached, else the reached slots and the progress in the current level, each in
    // sectors.
    static float CalculateProgress(int32_t entireTaskCount, int32_t reachedTaskCount, float additiveProgress);
    float CalculateVisualProgress(int32_t entireTaskCount, int32_t reachedTaskCount, float additiveProgress,
                                  float actualProgress) const;

    void SetSectorMargin(float value) { _sectorMargin = value; }
    void SetSectorWidth(float value) { _sectorWidth = value; }
    void SetElementWidth(float value) { _elementWidth = value; }

private:
    float _sectorMargin = 0.0f;
    VANTREL_FIELD(StadiumLevelBarUI, _sectorMargin);
    float _sectorWidth = 0.0f;
    VANTREL_FIELD(StadiumLevelBarUI, _sectorWidth);
    float _elementWidth = 0.0f;
    VANTREL_FIELD(StadiumLevelBarUI, _elementWidth);
    Platform::Ref<Platform::RectTransform> _transformCurrentExp;
    VANTREL_FIELD(StadiumLevelBarUI, _transformCurrentExp);
    Platform::Ref<Platform::RectTransform> _transformExpBg;
    VANTREL_FIELD(StadiumLevelBarUI, _transformExpBg);
    std::vector<Platform::Ref<Platform::Text>> _textCurrentExps;
    VANTREL_FIELD(StadiumLevelBarUI, _textCurrentExps);
    Platform::Ref<Platform::GameObject> _layerCurrentExpOnLeft;
    VANTREL_FIELD(StadiumLevelBarUI, _layerCurrentExpOnLeft);
    Platform::Ref<Platform::GameObject> _layerCurrentExpCommon;
    VANTREL_FIELD(StadiumLevelBarUI, _layerCurrentExpCommon);
    Platform::Ref<Platform::ProgressBar> _progressBar;
    VANTREL_FIELD(StadiumLevelBarUI, _progressBar);
};

} // namespace Vantrel::UI::Rewards
