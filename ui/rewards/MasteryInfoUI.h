#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <cstdint>
#include <string>

namespace Vantrel::UI::Rewards
{

// One runner's mastery level, experience bar and red dot on the runners screen, with the button that opens
// the runner's mastery track. A runner the account does not own hides the panel.
class MasteryInfoUI final : public Platform::Behaviour
{
public:
    static constexpr const char* kMaxText = "MAX";

    void ShowMasteryInfo(int32_t heroId);
    // Past the section's size the bar is full and reads MAX; otherwise "current / size" with the size raised
    // to at least 1.
    void SetExpBar(float currentExp, float requireExp);
    void SetAlarm();
    // Some mastery level of the runner has a claimable reward.
    static bool IsRewardAvailable(int32_t heroId);
    void OnClickMasteryLevelRewardButton();

    int32_t SelectedHeroId() const { return _selectedHeroId; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Platform::Ref<Platform::Image> _imgRunnerSymbol;
    VANTREL_FIELD(MasteryInfoUI, _imgRunnerSymbol);
    Platform::Ref<Platform::Image> _imgExpBar;
    VANTREL_FIELD(MasteryInfoUI, _imgExpBar);
    Platform::Ref<Platform::Text> _txtLevel;
    VANTREL_FIELD(MasteryInfoUI, _txtLevel);
    Platform::Ref<Platform::Text> _txtExp;
    VANTREL_FIELD(MasteryInfoUI, _txtExp);
    Platform::Ref<Platform::GameObject> _alarmLayer;
    VANTREL_FIELD(MasteryInfoUI, _alarmLayer);
    Platform::Ref<Platform::Button> _btnOpenMasteryLevelReward;
    VANTREL_FIELD(MasteryInfoUI, _btnOpenMasteryLevelReward);

    int32_t _selectedHeroId = 0;
    Platform::UIEvent<>::ListenerId _openListener{};
};

} // namespace Vantrel::UI::Rewards
