/*
 * Runs the tasks window: opening it on a page, switching pages by tab, refreshing red dots and
 * closing. Open and OnClickClose run their work under the screen transition, with the top frame
 * hidden until it is done. A tab that is turned on calls SetPage through the listeners added in
 * Awake, and OnDestroy removes these again. Pages, tabs and listeners share one index, the numeric
 * value of TaskPageType.
 */
#include "ui/rewards/TasksUI.h"

#include "framework/ui/UIManager.h"
#include "match/core/ui/ITopFrameUI.h"
#include "platform/engine/GameObject.h"
#include "ui/rewards/IWelcomeAttendanceUI.h"
#include "ui/rewards/TasksClosedContents.h"
#include "ui/rewards/WelcomeAttendanceUI.h"

namespace Vantrel::UI::Lobby
{

namespace
{

// Must stay in the order of the enum values, since Awake fills _tabListeners in this order and
// OnDestroy reads them by value.
constexpr TaskPageType kPageOrder[] = {TaskPageType::Attendance, TaskPageType::Mission, TaskPageType::Ads};

void HideToggle(Platform::Toggle* toggle)
{
    if (toggle != nullptr)
    {
        toggle->gameObject().SetActive(false);
    }
}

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

// Copies only the references set in the prefab. Listener ids and the attendance seam belong to one
// window, and a copy gets its own in Awake.
TasksUI::TasksUI(const TasksUI& other)
    : Cloneable(other), Core::IBaseUI(other), Rewards::ITasksUI(other), _layerType(other._layerType),
      _btnClose(other._btnClose), _pageToggles(other._pageToggles), _pages(other._pages)
{
}

void TasksUI::Open(TaskPageType pageType)
{
    ITopFrameUI::Active(false);
    if (!Core::UIManager::HasInstance())
    {
        // No transition will run, so the top frame is brought back here.
        ITopFrameUI::Active(true);
        return;
    }
    UnderTransition(
        [pageType]
        {
            // Checked again because the transition may run this later, when the manager could be
            // gone.
            if (Core::UIManager::HasInstance())
            {
                if (TasksUI* window = Core::UIManager::Instance().OpenUI<TasksUI>())
                {
                    window->SetPage(pageType);
                }
            }
            // Outside the checks, so the top frame returns even when the window did not open.
            ITopFrameUI::Active(true);
        });
}

void TasksUI::Open(Rewards::TasksTab tab)
{
    switch (tab)
    {
    case Rewards::TasksTab::Attendance:
        Open(TaskPageType::Attendance);
        break;
    case Rewards::TasksTab::Mission:
        Open(TaskPageType::Mission);
        break;
    case Rewards::TasksTab::Challenge:
        // The two enums differ in their third entry: Challenge leads to the Ads page.
        Open(TaskPageType::Ads);
        break;
    }
}

TaskPageUI* TasksUI::Page(TaskPageType pageType) const
{
    const auto index = static_cast<std::size_t>(pageType);
    // Guards against a prefab that lists fewer pages than the enum has.
    return index < _pages.size() ? _pages[index].Get() : nullptr;
}

Platform::Toggle* TasksUI::Tab(TaskPageType pageType) const
{
    const auto index = static_cast<std::size_t>(pageType);
    return index < _pageToggles.size() ? _pageToggles[index].Get() : nullptr;
}

void TasksUI::Awake()
{
    Rewards::ITasksUI::SetInstance(this);
    if (Platform::Button* close = _btnClose.Get())
    {
        _closeListener = close->OnClick().AddListener([this] { OnClickClose(); });
    }
    _tabListeners.clear();
    for (const TaskPageType pageType : kPageOrder)
    {
        Platform::Toggle* toggle = Tab(pageType);
        if (toggle == nullptr)
        {
            // An empty id holds the place of a missing tab. Without it, a missing Attendance tab
            // would shift Mission's id from index 1 to 0.
            _tabListeners.emplace_back();
            continue;
        }
        // A page follows its tab when the tab is turned on.
        _tabListeners.push_back(toggle->OnValueChanged().AddListener(
            [this, pageType](bool isOn)
            {
                if (isOn)
                {
                    SetPage(pageType);
                }
            }));
    }
    // The page under the hidden window may never wake, nor then see its own destruction: the window both
    // hands it the seam and takes the seam back.
    _attendanceSeam = dynamic_cast<WelcomeAttendanceUI*>(Page(TaskPageType::Attendance));
    if (_attendanceSeam != nullptr)
    {
        _attendanceSeam->RegisterInstance();
    }
    // The window starts hidden and is shown through Open.
    gameObject().SetActive(false);
    ContentOff();
    // These two tabs are hidden whatever the configuration says, so here ContentOff makes a
    // difference only for Attendance.
    HideToggle(Tab(TaskPageType::Ads));
    HideToggle(Tab(TaskPageType::Mission));
    WelcomeAttendanceUI::RegisterAttendanceCheck();
}

void TasksUI::OnDestroy()
{
    // Clears the shared instance only while it is still this window, so one that has registered
    // since keeps its place.
    if (Rewards::ITasksUI::Instance() == this)
    {
        Rewards::ITasksUI::SetInstance(nullptr);
    }
    // The same rule for the attendance page: a newer registration is left alone.
    if (_attendanceSeam != nullptr && Rewards::IWelcomeAttendanceUI::Instance() == _attendanceSeam)
    {
        Rewards::IWelcomeAttendanceUI::SetInstance(nullptr);
    }
    _attendanceSeam = nullptr;
    if (Platform::Button* close = _btnClose.Get())
    {
        close->OnClick().RemoveListener(_closeListener);
    }
    for (std::size_t i = 0; i < _tabListeners.size(); ++i)
    {
        if (Platform::Toggle* toggle = Tab(static_cast<TaskPageType>(i)))
        {
            toggle->OnValueChanged().RemoveListener(_tabListeners[i]);
        }
    }
}

TaskPageType TasksUI::CurrentPage() const
{
    // The first tab that is on wins; with none on, Attendance is the answer.
    for (const TaskPageType pageType : kPageOrder)
    {
        const Platform::Toggle* toggle = Tab(pageType);
        if (toggle != nullptr && toggle->IsOn())
        {
            return pageType;
        }
    }
    return TaskPageType::Attendance;
}

void TasksUI::ChangePage(TaskPageType pageType)
{
    if (Platform::Toggle* toggle = Tab(pageType))
    {
        // Only the toggle is set here. The page itself follows through the listener from Awake,
        // which calls SetPage.
        toggle->SetIsOn(true);
    }
}

void TasksUI::SetPage(TaskPageType pageType)
{
    for (const TaskPageType other : kPageOrder)
    {
        TaskPageUI* page = Page(other);
        // The other pages are hidden first, so two are not shown together. This happens even when
        // the requested page is missing.
        if (other != pageType && page != nullptr)
        {
            page->SetActivate(false);
        }
    }
    TaskPageUI* page = Page(pageType);
    if (page == nullptr)
    {
        return;
    }
    page->SetActivate(true);
    // Rebuilt on each switch, after the page is active, so it shows the current account state. The
    // red dots of all pages follow.
    page->UpdateData();
    SetAlarm();
}

void TasksUI::SetAlarm()
{
    for (const TaskPageType pageType : kPageOrder)
    {
        if (TaskPageUI* page = Page(pageType))
        {
            page->SetAlarmLayer();
        }
    }
}

void TasksUI::Refresh()
{
    SetAlarm();
    // Only the page of the selected tab is rebuilt, while the dots are renewed for each page.
    if (TaskPageUI* page = Page(CurrentPage()))
    {
        page->UpdateData();
    }
}

void TasksUI::ContentOff()
{
    for (const TaskPageType closed : TasksClosedContents::FromGameConfig())
    {
        // Only hides: a tab that the configuration no longer closes is not shown again by this
        // call.
        HideToggle(Tab(closed));
    }
}

void TasksUI::OnClickClose()
{
    Platform::Button* close = _btnClose.Get();
    if (close != nullptr)
    {
        // Blocks a second click while the transition runs; the action below enables the button
        // again.
        close->SetInteractable(false);
    }
    ITopFrameUI::Active(false);
    if (!Core::UIManager::HasInstance())
    {
        return;
    }
    // The action captures a copy of the reference instead of this, so it does not touch the
    // window's members after CloseUI.
    Platform::Ref<Platform::Button> button = _btnClose;
    UnderTransition(
        [button]
        {
            if (Core::UIManager::HasInstance())
            {
                Core::UIManager::Instance().CloseUI<TasksUI>();
            }
            ITopFrameUI::Active(true);
            if (Platform::Button* again = button.Get())
            {
                again->SetInteractable(true);
            }
        });
}

} // namespace Vantrel::UI::Lobby
