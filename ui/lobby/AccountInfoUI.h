#pragma once

#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"
#include "platform/engine/math/Color.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <string>

namespace Vantrel::UI::Lobby
{

// The account summary of the lobby: level, runner tag (its code in the tag colour), experience bar and the
// red dot of an account-level reward ready to claim. The name button copies the tag to the clipboard.
class AccountInfoUI final : public Platform::Cloneable<AccountInfoUI>
{
public:
    static constexpr const char* kLogTag = "AccountInfoUI";

    AccountInfoUI() = default;
    AccountInfoUI(const AccountInfoUI& other);

    // Does nothing without an account.
    void RefreshAccountInfo();
    void SetPlayerName(const std::string& playerTag);
    // Past the required experience: a full bar and "MAX"; otherwise current over max(required, 1).
    void SetExpBar(float currentExp, float requireExp);
    void SetAlarm();
    // Some account level with a reward has its task among the account's claimable tasks.
    static bool IsRewardAvailable();
    void SetAccountProfileThumbnail(int profileThumbnailId) { (void)profileThumbnailId; }
    void OnClickAccountLevelRewardButton();
    void OnClickPlayerNameButton();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Platform::Ref<Platform::Image> _imgAccountProfile;
    VANTREL_FIELD(AccountInfoUI, _imgAccountProfile);
    Platform::Ref<Platform::Image> _imgExpBar;
    VANTREL_FIELD(AccountInfoUI, _imgExpBar);
    Platform::Ref<Platform::Text> _txtPlayerName;
    VANTREL_FIELD(AccountInfoUI, _txtPlayerName);
    Platform::Ref<Platform::Text> _txtLevel;
    VANTREL_FIELD(AccountInfoUI, _txtLevel);
    Platform::Ref<Platform::Text> _txtExp;
    VANTREL_FIELD(AccountInfoUI, _txtExp);
    Platform::Ref<Platform::GameObject> _alarmLayer;
    VANTREL_FIELD(AccountInfoUI, _alarmLayer);
    Platform::Ref<Platform::Button> _btnOpenAccountLevelReward;
    VANTREL_FIELD(AccountInfoUI, _btnOpenAccountLevelReward);
    Platform::Ref<Platform::Button> _btnPlayerName;
    VANTREL_FIELD(AccountInfoUI, _btnPlayerName);
    Platform::Color _tagColor{0.6f, 0.6f, 0.6f, 1.0f};
    VANTREL_FIELD(AccountInfoUI, _tagColor);

    Platform::UIEvent<>::ListenerId _rewardListener{};
    Platform::UIEvent<>::ListenerId _nameListener{};
};

} // namespace Vantrel::UI::Lobby
