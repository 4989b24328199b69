/*
 * Opens and closes the friends screen and ties the wait for its data to its being open. OnOpen
 * asks the party manager for friends, invites and requests, then waits until all three are in or
 * the close signal is cancelled, whichever comes first. That signal is kept in _completionSource:
 * OnClose, OnDestroy and a repeated OnOpen cancel it, and ForgetOpen completes it when the
 * refreshes finish or fail.
 */
#include "ui/lobby/GroupRunnerUI.h"

#include "framework/ui/UIManager.h"
#include "match/core/ui/ITopFrameUI.h"
#include "platform/async/OperationCanceledException.h"
#include "platform/async/WhenAll.h"
#include "platform/async/WhenAny.h"
#include "platform/engine/GameObject.h"
#include "ui/lobby/GroupRunnerManager.h"

#include <utility>
#include <vector>

namespace Vantrel::UI::Lobby
{

GroupRunnerUI::GroupRunnerUI(const GroupRunnerUI& other)
    : Cloneable(other), Core::IBaseUI(other), _groupClose(other._groupClose),
      _groupMainToggle(other._groupMainToggle), _layerType(other._layerType)
{
}

void GroupRunnerUI::Awake()
{
    if (Platform::Button* close = _groupClose.Get())
    {
        _closeListener = close->OnClick().AddListener([this] { OnClickClose(); });
    }
    gameObject().SetActive(false);
}

void GroupRunnerUI::OnDestroy()
{
    if (Platform::Button* close = _groupClose.Get())
    {
        close->OnClick().RemoveListener(_closeListener);
    }
    OnClose();
}

Platform::Task<void> GroupRunnerUI::OnOpen()
{
    if (ITopFrameUI* topFrame = ITopFrameUI::Instance())
    {
        topFrame->Refresh();
    }
    // A second open ends the first one's wait before putting its own source in the member.
    if (_completionSource != nullptr)
    {
        _completionSource->TrySetCanceled();
    }
    // Held locally too, since the member may be cleared or replaced during the wait below.
    auto source = std::make_shared<Platform::TaskCompletionSource<void>>();
    _completionSource = source;
    GroupRunnerManager& party = GroupRunnerManager::Instance();
    std::vector<Platform::Task<void>> refreshes;
    refreshes.push_back(party.AsyncRunnerData());
    refreshes.push_back(party.AsyncInvitesData(false));
    refreshes.push_back(party.AsyncRequestsData(false));
    try
    {
        Platform::Task<void> closed = source->GetTask();
        Platform::Task<void> refreshed = Platform::WhenAll(std::move(refreshes));
        Platform::Task<int> first = Platform::WhenAny(std::move(closed), std::move(refreshed));
        co_await first;
    }
    catch (const Platform::OperationCanceledException&)
    {
        co_return; // closed first
    }
    catch (...)
    {
        // A failed refresh ends the open in the same way before the error goes on to the awaiting
        // caller.
        ForgetOpen(source);
        throw;
    }
    ForgetOpen(source);
}

void GroupRunnerUI::ForgetOpen(const std::shared_ptr<Platform::TaskCompletionSource<void>>& source)
{
    // The refreshes ended the open: completing its close signal ends the wait still watching it.
    source->TrySetResult();
    // A newer open may have put its own source here; clearing it unchecked would leave OnClose
    // nothing to cancel for that open.
    if (_completionSource == source)
    {
        _completionSource = nullptr;
    }
}

void GroupRunnerUI::OnClose()
{
    // The member is emptied before cancelling, so code resumed by the cancel finds no open
    // pending, and a second OnClose does nothing.
    if (std::shared_ptr<Platform::TaskCompletionSource<void>> source =
            std::exchange(_completionSource, nullptr))
    {
        source->TrySetCanceled();
    }
}

void GroupRunnerUI::OnClickClose()
{
    if (Core::UIManager::HasInstance())
    {
        (void)Core::UIManager::Instance().CloseUI<GroupRunnerUI>();
    }
}

void GroupRunnerUI::SetChoiceToggle(GroupRunnerType type)
{
    // Types other than Normal leave the chosen tab as it is.
    if (type != GroupRunnerType::Normal)
    {
        return;
    }
    if (Platform::Toggle* toggle = _groupMainToggle.Get())
    {
        // The tab's change handler runs once with the new state, also when the toggle was on already; a
        // toggle switched on turns the other tabs off through their group.
        if (toggle->IsOn())
        {
            toggle->OnValueChanged().Invoke(true);
        }
        else
        {
            toggle->SetIsOn(true);
        }
    }
}

} // namespace Vantrel::UI::Lobby
