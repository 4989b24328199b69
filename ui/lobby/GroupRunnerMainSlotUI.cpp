/*
 * Draws one friend or search row and runs its invite, request and remove buttons. ApplyData takes
 * in a row's data and RefreshUI derives every widget's visibility from it, so a handler changes
 * the data first and then refreshes. The handlers call GroupRunnerManager and wait for it. During
 * a wait the slot may be destroyed or given another row, so they hold the data by shared pointer
 * and the slot by Ref, and check both before drawing where it matters.
 */
#include "ui/lobby/GroupRunnerMainSlotUI.h"

#include "data/localization/LocalizationManager.h"
#include "platform/engine/GameObject.h"
#include "platform/services/IAnalytics.h"
#include "ui/CommonDialogUI.h"
#include "ui/lobby/GroupRunnerManager.h"
#include "ui/lobby/GroupRunnerRowText.h"

namespace Vantrel::UI::Lobby
{

namespace
{
template <class W> void ShowWidget(const Platform::Ref<W>& widget, bool shown)
{
    // A layout may leave a widget out; it is then skipped.
    if (W* w = widget.Get())
    {
        w->gameObject().SetActive(shown);
    }
}
} // namespace

void GroupRunnerMainSlotUI::SetWidgets(const Widgets& widgets)
{
    _groupSlotName = Platform::Ref<Platform::Text>(widgets.name);
    _groupSlotStatus = Platform::Ref<Platform::Text>(widgets.status);
    _groupSlotTag = Platform::Ref<Platform::Text>(widgets.tag);
    _groupSlotRemove = Platform::Ref<Platform::Button>(widgets.remove);
    _groupSlotRequest = Platform::Ref<Platform::Button>(widgets.request);
    _groupSlotInvite = Platform::Ref<Platform::Button>(widgets.invite);
    _groupSlotUnInvite = Platform::Ref<Platform::Button>(widgets.unInvite);
    _groupSlotSend = Platform::Ref<Platform::Button>(widgets.send);
}

void GroupRunnerMainSlotUI::Awake()
{
    // Fetched once at waking; OnClickRemove joins it with the player's name.
    _runnerRemoveMessage = Engine::Data::LocalizationManager::Instance().Get(kRemoveMessageKey);
    if (Platform::Button* request = _groupSlotRequest.Get())
    {
        _requestListener = request->OnClick().AddListener([this] { OnClickRequest().Forget(); });
    }
    if (Platform::Button* invite = _groupSlotInvite.Get())
    {
        _inviteListener = invite->OnClick().AddListener([this] { OnClickInvite().Forget(); });
    }
    if (Platform::Button* remove = _groupSlotRemove.Get())
    {
        _removeListener = remove->OnClick().AddListener([this] { OnClickRemove(); });
    }
    _listening = true;
}

void GroupRunnerMainSlotUI::OnDestroy()
{
    // Without a completed Awake there are no listener ids to remove.
    if (!_listening)
    {
        return;
    }
    if (Platform::Button* request = _groupSlotRequest.Get())
    {
        request->OnClick().RemoveListener(_requestListener);
    }
    if (Platform::Button* invite = _groupSlotInvite.Get())
    {
        invite->OnClick().RemoveListener(_inviteListener);
    }
    if (Platform::Button* remove = _groupSlotRemove.Get())
    {
        remove->OnClick().RemoveListener(_removeListener);
    }
    _listening = false;
}

void GroupRunnerMainSlotUI::Log(const char* event) const
{
    if (_analytics != nullptr)
    {
        _analytics->LogEvent(event);
    }
}

void GroupRunnerMainSlotUI::ApplyData(const std::shared_ptr<Core::UI::ISlotUIData>& data)
{
    // RefreshUI reads the slot's data, so the base has to take it in first.
    VTScrollSlotUIBase::ApplyData(data);
    RefreshUI();
}

bool GroupRunnerMainSlotUI::IsSameGroup() const
{
    const GroupRunnerManager& party = GroupRunnerManager::Instance();
    const GroupRunnerData* data = Data();
    // The GroupEnable test matters: with no party the name is empty and would match a friend whose
    // room is empty.
    return data != nullptr && party.GroupEnable() && data->RunnerRoom == party.GroupName();
}

void GroupRunnerMainSlotUI::RefreshUI()
{
    const GroupRunnerData* data = Data();
    if (data == nullptr)
    {
        return;
    }
    const bool sameGroup = IsSameGroup();
    const bool offline = data->RunnerStatus == frontend::PING_OFFLINE;
    const std::string nameLine = GroupRunnerRowText::NameLine(*data, _groupNameColor, _groupCodeColor);
    if (Platform::Text* name = _groupSlotName.Get())
    {
        name->SetText(nameLine);
    }
    if (Platform::Text* tag = _groupSlotTag.Get())
    {
        tag->SetText(nameLine);
    }
    if (Platform::Text* status = _groupSlotStatus.Get())
    {
        status->SetText(GroupRunnerRowText::StatusLine(*data, sameGroup, GroupRunnerRowText::RowKind::Friend,
                                                       _groupEnableColor, _groupDisableColor));
    }
    // RunnerEnable decides between the friend layout and the search result layout. A friend online
    // in another room with nothing sent shows name, status, invite and remove; once sent, the send
    // marker replaces invite. A player who is no friend shows only the tag line with either
    // request or the send marker.
    const bool isFriend = data->RunnerEnable;
    const bool sent = data->RunnerSend;
    ShowWidget(_groupSlotName, isFriend);
    ShowWidget(_groupSlotStatus, isFriend);
    ShowWidget(_groupSlotTag, !isFriend);
    ShowWidget(_groupSlotRequest, !isFriend && !sent);
    ShowWidget(_groupSlotInvite, isFriend && !sent && !offline && !sameGroup);
    // Exact counterpart of the invite condition, so an unsent friend row shows one of the two
    // buttons and not both.
    ShowWidget(_groupSlotUnInvite, isFriend && !sent && (offline || sameGroup));
    ShowWidget(_groupSlotRemove, isFriend);
    ShowWidget(_groupSlotSend, sent);
}

Platform::Task<void> GroupRunnerMainSlotUI::OnClickInvite()
{
    const std::shared_ptr<GroupRunnerData> data = SlotData();
    if (data == nullptr || IsSameGroup())
    {
        co_return;
    }
    Log("group_runner_party_send_invite");
    // Marked before the wait so the invite button disappears at once and cannot be pressed again
    // meanwhile; a false answer takes the mark back.
    data->RunnerSend = true;
    RefreshUI();
    Platform::Ref<GroupRunnerMainSlotUI> self(this);
    Platform::Task<bool> invited = GroupRunnerManager::Instance().InviteGroup(data->RunnerTag);
    const bool sent = co_await invited;
    if (!sent)
    {
        data->RunnerSend = false;
        // The mark belongs to the data and is reset even if the slot has moved on; drawing needs
        // the slot alive and still on the same row. The Ref is tested first because SlotData()
        // reads this object.
        if (self.Get() != nullptr && SlotData() == data)
        {
            RefreshUI();
        }
    }
}

Platform::Task<void> GroupRunnerMainSlotUI::OnClickRequest()
{
    const std::shared_ptr<GroupRunnerData> data = SlotData();
    if (data == nullptr)
    {
        co_return;
    }
    Log("group_runner_party_request_friend");
    Platform::Ref<GroupRunnerMainSlotUI> self(this);
    Platform::Task<void> requested = GroupRunnerManager::Instance().RequestRunner(data->RunnerTag);
    co_await requested;
    // Unlike an invite, a request is marked only after the wait, so there is no mark to take back.
    data->RunnerSend = true;
    if (self.Get() != nullptr && SlotData() == data)
    {
        RefreshUI();
    }
}

void GroupRunnerMainSlotUI::OnClickRemove()
{
    const GroupRunnerData* data = Data();
    if (data == nullptr)
    {
        return;
    }
    const std::string message = _runnerRemoveMessage + " \"" + data->RunnerName + "\" ";
    // The dialog can outlive the row, so the callback holds a Ref instead of this.
    Platform::Ref<GroupRunnerMainSlotUI> self(this);
    CommonDialogUI::Open(message,
                         [self]
                         {
                             if (GroupRunnerMainSlotUI* row = self.Get())
                             {
                                 row->Remove().Forget();
                             }
                         },
                         {});
}

Platform::Task<void> GroupRunnerMainSlotUI::Remove()
{
    const std::shared_ptr<GroupRunnerData> data = SlotData();
    if (data == nullptr)
    {
        co_return;
    }
    Log("group_runner_party_remove_friend");
    Platform::Ref<GroupRunnerMainSlotUI> self(this);
    Platform::Task<void> removed = GroupRunnerManager::Instance().RemoveRunner(data->RunnerTag);
    co_await removed;
    // RemoveRunner also reloads the friends, so the slot may hold other data by now; RefreshUI
    // draws whatever is there and returns on none.
    if (self.Get() != nullptr)
    {
        RefreshUI();
    }
}

} // namespace Vantrel::UI::Lobby
