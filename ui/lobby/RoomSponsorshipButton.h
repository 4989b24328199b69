#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <cstdint>
#include <string>

namespace Vantrel::UI
{

// The room's sponsorship button: empty, or the sponsorship under way with its name, icon, the reward tiers
// the total performance reaches, the gauge and percentage of its progress and the time left at the current
// performance; finished, it shows its complete panel.
class RoomSponsorshipButton final : public Platform::Behaviour
{
public:
    static constexpr const char* kNoRemainingTime = "--:--:--";

    void SetSlot(std::int32_t id);
    void UpdatePerformance(float totalPerformance);
    void UpdateRemainTime();
    void UpdateProgress(float currentProgress, float targetProgress);
    void Clear();

    std::int32_t SponsorshipID() const { return _sponsorshipID; }

    // "hh:mm:ss" for the progress left at that total performance (a tenth of it per second), hours taking
    // more digits when needed; "--:--:--" when no progress accrues.
    static std::string RemainingTimeText(float currentProgress, float targetProgress, float totalPerformance);
    // The progress as a whole percentage, truncated: "99%".
    static std::string PercentageText(float currentProgress, float targetProgress);
    // How many of the sponsorship's reward tiers the total reaches, or -1 when it reaches every one.
    static int ReachedTiers(std::int32_t sponsorshipID, float totalPerformance);

private:
    Platform::Ref<Platform::GameObject> _panelProgress;
    VANTREL_FIELD(RoomSponsorshipButton, _panelProgress);
    Platform::Ref<Platform::GameObject> _panelComplete;
    VANTREL_FIELD(RoomSponsorshipButton, _panelComplete);
    Platform::Ref<Platform::Image> _imageSponsorship;
    VANTREL_FIELD(RoomSponsorshipButton, _imageSponsorship);
    Platform::Ref<Platform::Text> _textName;
    VANTREL_FIELD(RoomSponsorshipButton, _textName);
    Platform::Ref<Platform::Text> _textTier;
    VANTREL_FIELD(RoomSponsorshipButton, _textTier);
    Platform::Ref<Platform::Text> _textRemainingTime;
    VANTREL_FIELD(RoomSponsorshipButton, _textRemainingTime);
    Platform::Ref<Platform::Image> _imageGauge;
    VANTREL_FIELD(RoomSponsorshipButton, _imageGauge);
    Platform::Ref<Platform::Text> _textPercentage;
    VANTREL_FIELD(RoomSponsorshipButton, _textPercentage);

    std::int32_t _sponsorshipID = 0;
    float _currentProgress = 0.0f;
    float _targetProgress = 0.0f;
    float _totalPerformance = 0.0f;
};

} // namespace Vantrel::UI
