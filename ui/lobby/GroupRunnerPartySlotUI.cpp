/*
 * Binds one friend's data to a row and runs the timed hold that follows a sent invite. ApplyData
 * ends the former data's hold, hands the new data to the base class and redraws. A tap goes
 * through OnClickInvite, which awaits GroupRunnerManager::InviteGroup and then starts ResendWait
 * unawaited. The hold lives in two places: RunnerSend on the shared data, and the start time and
 * cancellation source on the row.
 */
#include "ui/lobby/GroupRunnerPartySlotUI.h"

#include "data/localization/LocalizationManager.h"
#include "framework/tools/CompositeFormat.h"
#include "framework/ui/UIManager.h"
#include "platform/async/OperationCanceledException.h"
#include "platform/async/Waits.h"
#include "platform/engine/Time.h"
#include "platform/services/IAnalytics.h"
#include "ui/lobby/GroupRunnerAlertUI.h"
#include "ui/lobby/GroupRunnerManager.h"
#include "ui/lobby/GroupRunnerRowText.h"

#include <cmath>
#include <exception>

namespace Vantrel::UI::Lobby
{

void GroupRunnerPartySlotUI::SetWidgets(Platform::Text* name, Platform::Text* code, Platform::Text* status,
                                        Platform::Button* invite)
{
    _groupSlotName = Platform::Ref<Platform::Text>(name);
    _groupSlotCode = Platform::Ref<Platform::Text>(code);
    _groupSlotStatus = Platform::Ref<Platform::Text>(status);
    _groupSlotInvite = Platform::Ref<Platform::Button>(invite);
}

void GroupRunnerPartySlotUI::Awake()
{
    _runnerTimeMessage = Engine::Data::LocalizationManager::Instance().Get(kTimeMessageKey);
    if (Platform::Button* invite = _groupSlotInvite.Get())
    {
        // The listener captures this, so its id is kept for OnDestroy to remove it; _listening
        // tells whether that id was ever set.
        _inviteListener = invite->OnClick().AddListener([this] { OnClickInvite().Forget(); });
        _listening = true;
    }
}

void GroupRunnerPartySlotUI::OnDestroy()
{
    if (_listening)
    {
        if (Platform::Button* invite = _groupSlotInvite.Get())
        {
            invite->OnClick().RemoveListener(_inviteListener);
        }
        _listening = false;
    }
    if (_runnerCancellationToken != nullptr)
    {
        _runnerCancellationToken->Cancel();
        _runnerCancellationToken.reset();
    }
}

void GroupRunnerPartySlotUI::ApplyData(const std::shared_ptr<Core::UI::ISlotUIData>& data)
{
    // A running resend wait belongs to the row's former data. The source goes with it, so that the next
    // invite waits on a fresh one.
    if (_runnerCancellationToken != nullptr)
    {
        _runnerCancellationToken->Cancel();
        _runnerCancellationToken.reset();
    }
    VTScrollSlotUIBase::ApplyData(data);
    RefreshUI();
}

bool GroupRunnerPartySlotUI::IsSameGroup() const
{
    // GroupEnable is tested first because the party name is empty outside a party, and a friend
    // with an empty room would otherwise match it.
    const GroupRunnerManager& party = GroupRunnerManager::Instance();
    const GroupRunnerData* data = Data();
    return data != nullptr && party.GroupEnable() && data->RunnerRoom == party.GroupName();
}

void GroupRunnerPartySlotUI::RefreshUI()
{
    const GroupRunnerData* data = Data();
    if (data == nullptr)
    {
        return;
    }
    if (Platform::Text* name = _groupSlotName.Get())
    {
        // Rich text is off for the name and code so that tags typed into them show as plain
        // characters. The status widget keeps its setting, as its line is built with the two
        // colours.
        name->SetSupportRichText(false);
        name->SetText(data->RunnerName);
    }
    if (Platform::Text* code = _groupSlotCode.Get())
    {
        code->SetSupportRichText(false);
        code->SetText(data->RunnerCode);
    }
    if (Platform::Text* status = _groupSlotStatus.Get())
    {
        status->SetText(GroupRunnerRowText::StatusLine(
            *data, IsSameGroup(), GroupRunnerRowText::RowKind::Party, _groupEnableColor, _groupDisableColor));
    }
}

Platform::Task<void> GroupRunnerPartySlotUI::OnClickInvite()
{
    if (_analytics != nullptr)
    {
        // Logged before the checks below, so it counts taps, not invites sent.
        _analytics->LogEvent("group_runner_party_invite_friend");
    }
    const std::shared_ptr<GroupRunnerData> data = SlotData();
    if (data == nullptr || IsSameGroup() || data->RunnerStatus == frontend::PING_OFFLINE)
    {
        co_return;
    }
    const double now = Platform::Time::RealtimeSinceStartup();
    // Whole seconds left, cut towards zero: with 10 seconds, an invite at 100.0 and a tap at 103.4
    // leave 6.6, so 6. Before a first invite the start time is 0 and the result says nothing,
    // which is why RunnerSend is tested too.
    const auto left = static_cast<std::int32_t>(std::trunc(_groupResendTime - (now - _runnerStartTime)));
    _runnerElapsedTime = left;
    if (data->RunnerSend && left >= 1)
    {
        // A second tap at 103.9 also gives 6 and opens no new alert. ResendWait resets the
        // remembered second to 0, which a left of at least 1 cannot equal, so the first tap of a
        // hold does alert.
        if (left != _runnerSendTime)
        {
            _runnerSendTime = left;
            if (Core::UIManager::HasInstance())
            {
                if (auto* alert = Core::UIManager::Instance().OpenUI<GroupRunnerAlertUI>())
                {
                    alert->SetAlert(
                        Tools::CompositeFormat::Format(_runnerTimeMessage, data->RunnerName, left));
                }
            }
        }
        co_return;
    }
    Platform::Ref<GroupRunnerPartySlotUI> self(this);
    Platform::Task<bool> invited = GroupRunnerManager::Instance().InviteGroup(data->RunnerTag);
    const bool sent = co_await invited;
    // The row may be destroyed or given another friend during the call. self is tested before
    // SlotData(), which reads the row itself; comparing the data keeps the hold off a different
    // friend.
    if (!sent || self.Get() == nullptr || SlotData() != data)
    {
        co_return;
    }
    if (_runnerCancellationToken == nullptr)
    {
        _runnerCancellationToken = std::make_shared<Platform::CancellationTokenSource>();
    }
    ResendWait(data).Forget();
}

Platform::Task<void> GroupRunnerPartySlotUI::ResendWait(std::shared_ptr<GroupRunnerData> data)
{
    data->RunnerSend = true;
    _runnerStartTime = Platform::Time::RealtimeSinceStartup();
    _runnerSendTime = 0;
    // The local copy keeps the source alive when ApplyData or OnDestroy cancels it and drops the
    // row's pointer.
    const std::shared_ptr<Platform::CancellationTokenSource> source = _runnerCancellationToken;
    try
    {
        Platform::Task<void> wait =
            Platform::Delay(_groupResendTime, Platform::DelayType::Realtime, source->Token());
        co_await wait;
    }
    catch (const Platform::OperationCanceledException&)
    {
        co_return;
    }
    // Reached only when the full time ran out; a cancelled wait returns above with the flag still
    // set. Nothing but data is touched after the wait, so the row need not exist any more.
    data->RunnerSend = false;
}

} // namespace Vantrel::UI::Lobby
