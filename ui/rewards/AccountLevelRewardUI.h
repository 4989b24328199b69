#pragma once

#include "framework/ui/IBaseUI.h"
#include "platform/async/Task.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "ui/rewards/AccountLevelReward.h"
#include "ui/rewards/AccountRewardListUI.h"
#include "ui/rewards/IAccountLevelRewardUI.h"
#include "ui/rewards/LevelProgressBarUI.h"
#include "ui/rewards/StadiumInfoUI.h"
#include "ui/rewards/StadiumLevelBarUI.h"

#include <memory>
#include <vector>

namespace Vantrel::UI::Rewards
{

// The account level reward track: one slot per rewarded account level on a horizontal list with the bar
// under it, the account's experience, and a button that claims every claimable level at once. Every open,
// refresh and claim-all rebuilds the track from the account; it is the hub's account-level reward window.
class AccountLevelRewardUI final : public Platform::Cloneable<AccountLevelRewardUI>,
                                   public Core::IBaseUI,
                                   public IAccountLevelRewardUI
{
public:
    static constexpr const char* kLogTag = "AccountLevelRewardUI";

    AccountLevelRewardUI() = default;
    AccountLevelRewardUI(const AccountLevelRewardUI& other);

    // IAccountLevelRewardUI: opens this screen through the screen manager.
    void Open() override;

    Core::UILayerType LayerType() const override { return _layerType; }
    void SetLayerType(Core::UILayerType layerType) override { _layerType = layerType; }
    // Waits for the list's slot template, then shows the track centred on its current slot.
    Platform::Task<void> OnOpen() override;
    // The track rebuilt from the account; the list keeps its place.
    void Refresh() override;

    void ShowRewards(std::shared_ptr<AccountLevelReward> levelReward, bool moveToCurrentSlot);
    void OnClickClose();
    // Claims every claimable level of the track in one request, with the back key locked.
    Platform::Task<void> OnClickGetRewardAll();

    const AccountLevelReward* LevelReward() const { return _levelReward.get(); }
    AccountRewardListUI* List() const { return _scroll.Get(); }
    // The stadium panel and its bar show the stadium in the middle of the track, the bar starting at the
    // experience of the stadium's first level.
    void ShowStadium(const std::string& stadiumId);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Core::UILayerType _layerType = Core::UILayerType::Center;
    VANTREL_FIELD_NAMED(AccountLevelRewardUI, _layerType, "layerType");
    Platform::Ref<Platform::Button> _btnClose;
    VANTREL_FIELD(AccountLevelRewardUI, _btnClose);
    Platform::Ref<Platform::Button> _btnGetRewardAll;
    VANTREL_FIELD(AccountLevelRewardUI, _btnGetRewardAll);
    std::vector<Platform::Ref<Platform::Text>> _textsCurrentExp;
    VANTREL_FIELD(AccountLevelRewardUI, _textsCurrentExp);
    Platform::Ref<LevelProgressBarUI> _levelProgressBarUI;
    VANTREL_FIELD(AccountLevelRewardUI, _levelProgressBarUI);
    Platform::Ref<AccountRewardListUI> _scroll;
    VANTREL_FIELD(AccountLevelRewardUI, _scroll);
    Platform::Ref<StadiumInfoUI> _stadiumInfoUI;
    VANTREL_FIELD(AccountLevelRewardUI, _stadiumInfoUI);
    Platform::Ref<StadiumLevelBarUI> _stadiumLevelBarUI;
    VANTREL_FIELD(AccountLevelRewardUI, _stadiumLevelBarUI);

    std::shared_ptr<AccountLevelReward> _levelReward;
    Platform::UIEvent<>::ListenerId _closeListener{};
    Platform::UIEvent<>::ListenerId _claimAllListener{};
};

} // namespace Vantrel::UI::Rewards
