/*
 * Shows the friend rows in a scroll list and refreshes them while the panel opens. OnOpen races a
 * close signal, held in _completionSource, against GroupRunnerManager::AsyncRunnerData, and
 * refills the list if the refresh ends first. OnClose cancels the signal, which ends a pending
 * open without touching the list. AsyncNormal events refill it through the same UpdateData, from
 * Awake until OnDestroy, whether the panel is open or not.
 */
#include "ui/lobby/GroupRunnerPartyUI.h"

#include "framework/ui/UIManager.h"
#include "platform/async/OperationCanceledException.h"
#include "platform/async/WhenAny.h"
#include "platform/engine/GameObject.h"
#include "platform/services/IAnalytics.h"
#include "platform/toolkit/EventBus.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "ui/lobby/GroupRunnerManager.h"
#include "ui/lobby/GroupRunnerType.h"
#include "ui/lobby/GroupRunnerUI.h"

#include <vector>

namespace Vantrel::UI::Lobby
{

// The event listener base is built anew and the listener ids, registration flag and open signal
// are not copied: they belong to the source object, and the copy's own Awake registers it.
GroupRunnerPartyUI::GroupRunnerPartyUI(const GroupRunnerPartyUI& other)
    : Cloneable(other), Core::IBaseUI(other), Platform::EventListener<UI::GroupRunnerEvent>(),
      _groupPartyClose(other._groupPartyClose), _groupPartyAdd(other._groupPartyAdd),
      _groupPartyScroll(other._groupPartyScroll), _layerType(other._layerType), _analytics(other._analytics)
{
}

void GroupRunnerPartyUI::SetWidgets(Platform::Button* close, Platform::Button* add,
                                    Core::UI::VTScrollListUIBase* list)
{
    _groupPartyClose = Platform::Ref<Platform::Button>(close);
    _groupPartyAdd = Platform::Ref<Platform::Button>(add);
    _groupPartyScroll = Platform::Ref<Core::UI::VTScrollListUIBase>(list);
}

void GroupRunnerPartyUI::Awake()
{
    Platform::EventBus::Register<UI::GroupRunnerEvent>(*this);
    _listening = true;
    if (Platform::Button* close = _groupPartyClose.Get())
    {
        _closeListener = close->OnClick().AddListener([this] { OnClickClose(); });
    }
    if (Platform::Button* add = _groupPartyAdd.Get())
    {
        _addListener = add->OnClick().AddListener([this] { OnClickAdd(); });
    }
    gameObject().SetActive(false);
}

void GroupRunnerPartyUI::OnDestroy()
{
    if (Platform::Button* close = _groupPartyClose.Get())
    {
        close->OnClick().RemoveListener(_closeListener);
    }
    if (Platform::Button* add = _groupPartyAdd.Get())
    {
        add->OnClick().RemoveListener(_addListener);
    }
    if (_listening)
    {
        Platform::EventBus::Unregister<UI::GroupRunnerEvent>(*this);
        _listening = false;
    }
    // Cancels an open still waiting, so that it ends in its cancellation branch and does not go on
    // to UpdateData on a destroyed panel.
    OnClose();
}

Platform::Task<void> GroupRunnerPartyUI::OnOpen()
{
    // A second open cancels the first one's signal, so only the newer open goes on to fill the
    // list.
    if (_completionSource != nullptr)
    {
        _completionSource->TrySetCanceled();
    }
    auto source = std::make_shared<Platform::TaskCompletionSource<void>>();
    _completionSource = source;
    try
    {
        Platform::Task<void> closed = source->GetTask();
        Platform::Task<void> refreshed = GroupRunnerManager::Instance().AsyncRunnerData();
        // The index is not needed. During the wait the close signal is only ever cancelled, which
        // throws, so a normal return means the refresh ended. Nothing here stops the refresh
        // itself when the panel closes first.
        Platform::Task<int> first = Platform::WhenAny(std::move(closed), std::move(refreshed));
        co_await first;
    }
    catch (const Platform::OperationCanceledException&)
    {
        co_return; // closed first: the list stays as it was
    }
    catch (...)
    {
        // A failed refresh settles the signal, then passes the error to whoever awaits the open;
        // the rows stay as they were.
        ForgetOpen(source);
        throw;
    }
    ForgetOpen(source);
    UpdateData();
}

void GroupRunnerPartyUI::BeforeOtherUIOpen()
{
    OnClickClose();
}

void GroupRunnerPartyUI::ForgetOpen(const std::shared_ptr<Platform::TaskCompletionSource<void>>& source)
{
    // The refreshes ended the open: completing its close signal ends the wait still watching it.
    source->TrySetResult();
    // A newer open may have stored its own signal by now. Clearing that one would leave OnClose
    // with nothing to cancel.
    if (_completionSource == source)
    {
        _completionSource = nullptr;
    }
}

void GroupRunnerPartyUI::OnClose()
{
    // The field is emptied before the cancel, so code resumed by the cancel finds no open. A
    // further call, such as the one from OnDestroy after a normal close, does nothing.
    if (std::shared_ptr<Platform::TaskCompletionSource<void>> source =
            std::exchange(_completionSource, nullptr))
    {
        source->TrySetCanceled();
    }
}

void GroupRunnerPartyUI::OnEvent(const UI::GroupRunnerEvent& event)
{
    if (event.EventType == UI::GroupRunnerEvent::E::AsyncNormal)
    {
        UpdateData();
    }
}

void GroupRunnerPartyUI::UpdateData()
{
    Core::UI::VTScrollListUIBase* list = _groupPartyScroll.Get();
    if (list != nullptr)
    {
        // Cleared before the rows are read, so an absent or empty friend list leaves no old rows
        // behind. It also lets an event and the end of OnOpen both refill the list without
        // doubling rows.
        list->ClearData(true);
    }
    const std::optional<GroupRunnerManager::Rows> rows = GroupRunnerManager::Instance().GetRunnerData();
    if (list != nullptr && rows.has_value() && !rows->empty())
    {
        // The pointers are converted to the slot base type but still share the same
        // GroupRunnerData objects, so a row's RunnerSend flag is set on the object in rows.
        list->AddData(std::vector<std::shared_ptr<Core::UI::ISlotUIData>>(rows->begin(), rows->end()));
        RefreshUI();
    }
}

void GroupRunnerPartyUI::RefreshUI()
{
    Core::UI::VTScrollListUIBase* list = _groupPartyScroll.Get();
    if (list == nullptr)
    {
        return;
    }
    if (Platform::Button* add = _groupPartyAdd.Get())
    {
        // The add button stands after the friend rows.
        add->transform().SetAsLastSibling();
    }
    if (Platform::ScrollRect* scroll = list->ScrollRect())
    {
        // Position 1 is the top, so a refill brings the view back to the first friends.
        scroll->SetVerticalNormalizedPosition(1.0f);
    }
    if (auto* rect = dynamic_cast<Platform::RectTransform*>(&list->transform()))
    {
        // Rebuilt at once, after the rows and the add button are in their final order.
        Platform::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
    }
}

void GroupRunnerPartyUI::OnClickClose()
{
    if (Core::UIManager::HasInstance())
    {
        (void)Core::UIManager::Instance().CloseUI<GroupRunnerPartyUI>();
    }
}

void GroupRunnerPartyUI::OnClickAdd()
{
    if (_analytics != nullptr)
    {
        _analytics->LogEvent("group_runner_party_add_friend");
    }
    OnClickClose();
    // Tested again because OnClickClose returns silently without a manager. This panel is closed
    // before the friends screen opens, and the tab is chosen only if that screen could be opened.
    if (!Core::UIManager::HasInstance())
    {
        return;
    }
    if (GroupRunnerUI* friends = Core::UIManager::Instance().OpenUI<GroupRunnerUI>())
    {
        friends->SetChoiceToggle(GroupRunnerType::Normal);
    }
}

} // namespace Vantrel::UI::Lobby
