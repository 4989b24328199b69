#pragma once

#include "framework/ui/IBaseUI.h"
#include "platform/async/Task.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ShineEffect.h"
#include "platform/ui/Text.h"
#include "ui/rewards/LevelProgressBarUI.h"
#include "ui/rewards/MasteryLevelReward.h"
#include "ui/rewards/MasteryRewardListUI.h"

#include <cstdint>
#include <memory>

namespace Vantrel::UI::Rewards
{

// A runner's mastery reward track, opened over the runners screen: the runner's name, banner and background,
// one slot per rewarded mastery level with the bar under them, and a button that claims every claimable
// level at once (its effect plays, and its cover is hidden, while something can be claimed).
class MasteryLevelRewardUI final : public Platform::Cloneable<MasteryLevelRewardUI>, public Core::IBaseUI
{
public:
    static constexpr const char* kLogTag = "MasteryLevelRewardUI";

    MasteryLevelRewardUI() = default;
    MasteryLevelRewardUI(const MasteryLevelRewardUI& other);

    // Opens the screen and shows the runner's track centred on its current slot.
    static void Open(int32_t heroId);

    bool IsOverlay() const override { return true; }
    Core::UILayerType LayerType() const override { return _layerType; }
    void SetLayerType(Core::UILayerType layerType) override { _layerType = layerType; }
    // The shown runner's track rebuilt from the account; nothing before the list is ready or a runner shown.
    void Refresh() override;

    Platform::Task<void> ShowRewards(int32_t heroId, bool moveToCurrentSlot);
    void OnClickClose();
    Platform::Task<void> OnClickGetRewardAll();

    int32_t SelectedHeroId() const { return _selectedHeroId; }
    const MasteryLevelReward* LevelReward() const { return _levelReward.get(); }
    MasteryRewardListUI* List() const { return _scroll.Get(); }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    Core::UILayerType _layerType = Core::UILayerType::Center;
    VANTREL_FIELD_NAMED(MasteryLevelRewardUI, _layerType, "layerType");
    Platform::Ref<Platform::Text> _textHeroName;
    VANTREL_FIELD(MasteryLevelRewardUI, _textHeroName);
    Platform::Ref<Platform::Image> _imgHeroBanner;
    VANTREL_FIELD(MasteryLevelRewardUI, _imgHeroBanner);
    Platform::Ref<Platform::Image> _imgBG;
    VANTREL_FIELD(MasteryLevelRewardUI, _imgBG);
    Platform::Ref<MasteryRewardListUI> _scroll;
    VANTREL_FIELD(MasteryLevelRewardUI, _scroll);
    Platform::Ref<LevelProgressBarUI> _levelProgressBarUi;
    VANTREL_FIELD(MasteryLevelRewardUI, _levelProgressBarUi);
    Platform::Ref<Platform::Button> _btnClose;
    VANTREL_FIELD(MasteryLevelRewardUI, _btnClose);
    Platform::Ref<Platform::Button> _btnGetRewardAll;
    VANTREL_FIELD(MasteryLevelRewardUI, _btnGetRewardAll);
    Platform::Ref<Platform::GameObject> _btnDeactivateCover;
    VANTREL_FIELD(MasteryLevelRewardUI, _btnDeactivateCover);
    // The claim-all button's shine, played while something can be claimed.
    Platform::Ref<Platform::ShineEffect> _getRewardEffect;
    VANTREL_FIELD(MasteryLevelRewardUI, _getRewardEffect);

    int32_t _selectedHeroId = 0;
    std::shared_ptr<MasteryLevelReward> _levelReward;
    Platform::UIEvent<>::ListenerId _closeListener{};
    Platform::UIEvent<>::ListenerId _claimAllListener{};
};

} // namespace Vantrel::UI::Rewards
