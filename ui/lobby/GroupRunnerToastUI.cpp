/*
 * Shows an invite or request toast, closes it after a delay and passes the player's answer to the
 * party manager. Open reaches the toast through the screen manager, and SetPopup stores the
 * announcement and starts CloseLater; the two click methods then read the stored type, tag and
 * room to choose which answer to send. Awake has to run before SetPopup, as it loads the two
 * messages the label uses. A cancellation source links the current timer to OnClose and OnDestroy,
 * which stop it.
 */
#include "ui/lobby/GroupRunnerToastUI.h"

#include "data/localization/LocalizationManager.h"
#include "framework/ui/UIManager.h"
#include "platform/async/OperationCanceledException.h"
#include "platform/async/Waits.h"
#include "platform/engine/GameObject.h"
#include "platform/services/IAnalytics.h"
#include "ui/lobby/GroupRunnerManager.h"

#include <utility>

namespace Vantrel::UI::Lobby
{

// Carries over the widgets, stay time, layer and analytics. The timer, callbacks, announcement,
// messages and listener ids keep their defaults; the copy gets its messages and listeners in its
// own Awake.
GroupRunnerToastUI::GroupRunnerToastUI(const GroupRunnerToastUI& other)
    : Cloneable(other), Core::IBaseUI(other), _groupRunner(other._groupRunner),
      _groupLabel(other._groupLabel), _groupConfirm(other._groupConfirm), _groupCancel(other._groupCancel),
      _groupMaintainTime(other._groupMaintainTime), _layerType(other._layerType), _analytics(other._analytics)
{
}

void GroupRunnerToastUI::Log(const char* event) const
{
    if (_analytics != nullptr)
    {
        _analytics->LogEvent(event);
    }
}

void GroupRunnerToastUI::Awake()
{
    const Engine::Data::LocalizationManager& texts = Engine::Data::LocalizationManager::Instance();
    _groupInviteMessage = texts.Get(kInviteMessageKey);
    _groupRequestMessage = texts.Get(kRequestMessageKey);
    if (Platform::Button* confirm = _groupConfirm.Get())
    {
        _confirmListener = confirm->OnClick().AddListener([this] { OnClickConfirm(); });
    }
    if (Platform::Button* cancel = _groupCancel.Get())
    {
        _cancelListener = cancel->OnClick().AddListener([this] { OnClickCancel(); });
    }
    gameObject().SetActive(false);
}

void GroupRunnerToastUI::OnDestroy()
{
    if (Platform::Button* confirm = _groupConfirm.Get())
    {
        confirm->OnClick().RemoveListener(_confirmListener);
    }
    if (Platform::Button* cancel = _groupCancel.Get())
    {
        cancel->OnClick().RemoveListener(_cancelListener);
    }
    if (_cancellationTokenSource != nullptr)
    {
        _cancellationTokenSource->Cancel();
    }
}

void GroupRunnerToastUI::Open(GroupRunnerType groupType, const std::string& groupTag,
                              const std::string& groupRoom, Action onConfirm, Action onCancel)
{
    if (!Core::UIManager::HasInstance())
    {
        return;
    }
    Core::UIManager& screens = Core::UIManager::Instance();
    // Checked first, so that OpenUI is not called for a toast the screen manager does not have.
    if (screens.GetUI<GroupRunnerToastUI>() == nullptr)
    {
        return;
    }
    if (GroupRunnerToastUI* toast = screens.OpenUI<GroupRunnerToastUI>())
    {
        toast->SetPopup(groupType, groupTag, groupRoom, std::move(onConfirm), std::move(onCancel));
    }
}

void GroupRunnerToastUI::SetPopup(GroupRunnerType groupType, const std::string& groupTag,
                                  const std::string& groupRoom, Action onConfirm, Action onCancel)
{
    _groupRunnerRoom = groupRoom;
    _groupToastType = groupType;
    _groupRunnerTag = groupTag;
    if (Platform::Text* runner = _groupRunner.Get())
    {
        // The tag is the sender's own choice: it is shown as typed, never read as markup.
        runner->SetSupportRichText(false);
        runner->SetText(groupTag);
    }
    if (Platform::Text* label = _groupLabel.Get())
    {
        // Any type other than Request gets the invite message, matching the branch that
        // OnClickConfirm and OnClickCancel take.
        label->SetText(groupType == GroupRunnerType::Request ? _groupRequestMessage : _groupInviteMessage);
    }
    _onConfirm = std::move(onConfirm);
    _onCancel = std::move(onCancel);
    CloseLater().Forget();
}

Platform::Task<void> GroupRunnerToastUI::CloseLater()
{
    // The local pointer keeps this timer's source alive even after a later SetPopup puts another
    // in the member.
    auto source = std::make_shared<Platform::CancellationTokenSource>();
    _cancellationTokenSource = source;
    try
    {
        Platform::Task<void> stay = Platform::Delay(_groupMaintainTime, source->Token());
        co_await stay;
    }
    catch (const Platform::OperationCanceledException&)
    {
        // Cancelled by OnClose or OnDestroy: the toast is closing or going away already, so
        // CloseToast is skipped.
        co_return;
    }
    CloseToast();
}

void GroupRunnerToastUI::CloseToast()
{
    if (Core::UIManager::HasInstance())
    {
        Core::UIManager::Instance().CloseUI<GroupRunnerToastUI>();
    }
}

void GroupRunnerToastUI::OnClose()
{
    if (_cancellationTokenSource != nullptr)
    {
        _cancellationTokenSource->Cancel();
    }
}

void GroupRunnerToastUI::OnClickConfirm()
{
    GroupRunnerManager& party = GroupRunnerManager::Instance();
    // The callback, and below it the tag or room, are copied before anything closes, so the rest
    // of the method does not depend on members that may change meanwhile.
    const Action onConfirm = _onConfirm;
    if (_groupToastType == GroupRunnerType::Request)
    {
        Log("group_runner_party_accept_friend");
        const std::string tag = _groupRunnerTag;
        CloseToast();
        party.RespondRequestRunner(tag, true).Forget();
    }
    else
    {
        Log("group_runner_party_accept_invite");
        const std::string room = _groupRunnerRoom;
        if (Core::UIManager::HasInstance())
        {
            Core::UIManager::Instance().CloseAllUI();
        }
        party.RespondInviteGroup(room, true).Forget();
    }
    // The answer was started but not awaited, so the callback can run before the party manager has
    // finished with it.
    if (onConfirm)
    {
        onConfirm();
    }
}

void GroupRunnerToastUI::OnClickCancel()
{
    GroupRunnerManager& party = GroupRunnerManager::Instance();
    const Action onCancel = _onCancel;
    const bool request = _groupToastType == GroupRunnerType::Request;
    // The friend event has the same name as the one the request row logs, so both places count
    // together.
    Log(request ? "group_runner_party_reject_friend" : "group_runner_party_reject_invite");
    const std::string tag = _groupRunnerTag;
    const std::string room = _groupRunnerRoom;
    CloseToast();
    if (request)
    {
        party.RespondRequestRunner(tag, false).Forget();
    }
    else
    {
        party.RespondInviteGroup(room, false).Forget();
    }
    if (onCancel)
    {
        onCancel();
    }
}

} // namespace Vantrel::UI::Lobby
