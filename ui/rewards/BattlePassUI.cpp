/*
 * Runs a tabbed window in which the tab toggles decide what is visible. Awake wires the toggles to
 * ShowOnly, so a page change, whether from a click or from SetPage, goes through a toggle's change
 * event and then switches the page objects. The toggle, page and listener lists share one index,
 * the numeric value of the page, and must stay in the same order. Opening and closing hand their
 * work to the screen transition, which may run it after the caller has returned, so those actions
 * check the UI manager again before using it.
 */
#include "ui/rewards/BattlePassUI.h"

#include "framework/ui/UIManager.h"
#include "match/core/ui/ITopFrameUI.h"
#include "match/core/ui/lobby/ILobbyUI.h"
#include "platform/async/Waits.h"
#include "platform/engine/GameObject.h"

#include <functional>

namespace Vantrel::UI::Lobby::BattlePass
{

namespace
{

// Runs the action under the screen transition, or at once in a scene without one.
void UnderTransition(std::function<void()> action)
{
    Core::UIManager& screens = Core::UIManager::Instance();
    if (screens.HasScreenTransitionUI())
    {
        screens.StartTransition(std::move(action));
    }
    else
    {
        action();
    }
}

} // namespace

// The listener ids are left out: they belong to the source window's subscriptions, and a copy gets
// its own when its Awake runs.
BattlePassUI::BattlePassUI(const BattlePassUI& other)
    : Cloneable(other), Core::IBaseUI(other), _layerType(other._layerType), _indicator(other._indicator),
      _pageToggles(other._pageToggles), _tabGroup(other._tabGroup), _pages(other._pages),
      _btnClose(other._btnClose)
{
}

void BattlePassUI::Open(BattlePassPage page)
{
    ITopFrameUI::Active(false);
    if (!Core::UIManager::HasInstance())
    {
        ITopFrameUI::Active(true);
        return;
    }
    UnderTransition(
        [page]
        {
            if (Core::UIManager::HasInstance())
            {
                if (BattlePassUI* window = Core::UIManager::Instance().OpenUI<BattlePassUI>())
                {
                    window->SetPage(page);
                }
            }
            // Outside both checks, so the top frame returns even when the manager has gone or no
            // window was opened.
            ITopFrameUI::Active(true);
        });
}

BattlePassPageUI* BattlePassUI::Page(BattlePassPage page) const
{
    const auto index = static_cast<std::size_t>(page);
    // A page value past the end of the list and an unset reference both give null, so callers need
    // only one check.
    return index < _pages.size() ? _pages[index].Get() : nullptr;
}

Platform::Toggle* BattlePassUI::Tab(BattlePassPage page) const
{
    const auto index = static_cast<std::size_t>(page);
    return index < _pageToggles.size() ? _pageToggles[index].Get() : nullptr;
}

void BattlePassUI::Awake()
{
    if (Platform::Button* close = _btnClose.Get())
    {
        _closeListener = close->OnClick().AddListener([this] { OnClickClose(); });
    }
    if (Platform::ToggleGroup* group = _tabGroup.Get())
    {
        group->SetAllowSwitchOff(false);
        for (const Platform::Ref<Platform::Toggle>& ref : _pageToggles)
        {
            if (Platform::Toggle* toggle = ref.Get())
            {
                toggle->SetGroup(group);
            }
        }
    }
    _tabListeners.clear();
    for (std::size_t i = 0; i < _pageToggles.size(); ++i)
    {
        Platform::Toggle* toggle = _pageToggles[i].Get();
        if (toggle == nullptr)
        {
            // A missing toggle still takes a slot, so the ids stay aligned with _pageToggles: for
            // toggles A, none, C, OnDestroy finds C's id at index 2.
            _tabListeners.emplace_back();
            continue;
        }
        _tabListeners.push_back(toggle->OnValueChanged().AddListener(
            [this, i](bool isOn)
            {
                // The event also reports a tab going off; acting on that would bring back the page
                // being left.
                if (isOn)
                {
                    ShowOnly(i);
                }
            }));
    }
    // The page of the tab that is on is the one shown.
    for (std::size_t i = 0; i < _pageToggles.size(); ++i)
    {
        // A listener hears changes only, so a tab that is already on needs this direct call to
        // bring its page into line.
        if (const Platform::Toggle* toggle = _pageToggles[i].Get(); toggle != nullptr && toggle->IsOn())
        {
            ShowOnly(i);
            break;
        }
    }
    gameObject().SetActive(false);
}

void BattlePassUI::OnDestroy()
{
    if (Platform::Button* close = _btnClose.Get())
    {
        close->OnClick().RemoveListener(_closeListener);
    }
    // Bounded by both lists, since _tabListeners is still empty if Awake has not run.
    for (std::size_t i = 0; i < _tabListeners.size() && i < _pageToggles.size(); ++i)
    {
        if (Platform::Toggle* toggle = _pageToggles[i].Get())
        {
            toggle->OnValueChanged().RemoveListener(_tabListeners[i]);
        }
    }
}

// An index without a page, such as 3 with three pages, hides them all and shows none.
void BattlePassUI::ShowOnly(std::size_t index)
{
    // Hide first: a page's disable hook then sees the state before the shown page's enable hook.
    for (std::size_t i = 0; i < _pages.size(); ++i)
    {
        if (BattlePassPageUI* page = _pages[i].Get(); page != nullptr && i != index)
        {
            page->gameObject().SetActive(false);
        }
    }
    if (index < _pages.size())
    {
        if (BattlePassPageUI* page = _pages[index].Get())
        {
            page->gameObject().SetActive(true);
        }
    }
}

Platform::Task<void> BattlePassUI::OnOpen()
{
    const Platform::Ref<BattlePassUI> self(this);
    if (BattlePassIndicator* indicator = _indicator.Get())
    {
        indicator->ShowProgress();
    }
    ShowAlarm();
    for (const Platform::Ref<BattlePassPageUI>& ref : _pages)
    {
        if (BattlePassPageUI* page = ref.Get())
        {
            page->OnOpen();
        }
    }
    Platform::Task<void> frame = Platform::NextFrame();
    co_await frame;
    (void)self;
}

void BattlePassUI::Refresh()
{
    if (BattlePassIndicator* indicator = _indicator.Get())
    {
        indicator->ShowProgress();
    }
    for (const Platform::Ref<BattlePassPageUI>& ref : _pages)
    {
        if (BattlePassPageUI* page = ref.Get(); page != nullptr && page->Active())
        {
            page->Refresh();
        }
    }
}

void BattlePassUI::SetPage(BattlePassPage page)
{
    // Only the toggle is set here; the listener added in Awake switches the page, which keeps tab
    // and page in step.
    if (Platform::Toggle* toggle = Tab(page))
    {
        toggle->SetIsOn(true);
    }
}

void BattlePassUI::ShowAlarm()
{
    for (const Platform::Ref<BattlePassPageUI>& ref : _pages)
    {
        if (BattlePassPageUI* page = ref.Get())
        {
            page->SetAlarm();
        }
    }
}

void BattlePassUI::OnClickClose()
{
    ITopFrameUI::Active(false);
    if (!Core::UIManager::HasInstance())
    {
        return;
    }
    // Captures nothing, so the action does not depend on this window still existing when it runs.
    UnderTransition(
        []
        {
            ITopFrameUI::Active(true);
            if (Core::UIManager::HasInstance())
            {
                if (ILobbyUI* lobby = ILobbyUI::Instance())
                {
                    lobby->Refresh();
                }
                Core::UIManager::Instance().CloseUI<BattlePassUI>();
            }
        });
    // The pages hear of the close before the transition's action runs.
    for (const Platform::Ref<BattlePassPageUI>& ref : _pages)
    {
        if (BattlePassPageUI* page = ref.Get(); page != nullptr && page->Active())
        {
            page->OnClose();
        }
    }
}

} // namespace Vantrel::UI::Lobby::BattlePass
