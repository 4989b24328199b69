#pragma once

#include "framework/ui/IBaseUI.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Toggle.h"
#include "ui/rewards/ITasksUI.h"
#include "ui/rewards/TaskPageType.h"
#include "ui/rewards/TaskPageUI.h"

#include <vector>

namespace Vantrel::UI::Lobby
{

class WelcomeAttendanceUI;

// The lobby's tasks window: a row of tab toggles and one page per TaskPageType (both lists indexed by the
// page type, which is also the order every walk over them takes). Only the attendance tab is offered in the
// toggle row; the mission and ads pages are reached through Open. The page on show is the last SetPage's;
// CurrentPage, and so Refresh, follow the toggles.
class TasksUI final : public Platform::Cloneable<TasksUI>, public Core::IBaseUI, public Rewards::ITasksUI
{
public:
    static constexpr const char* kLogTag = "TasksUI";

    TasksUI() = default;
    TasksUI(const TasksUI& other);

    // Hides the top frame and, under the screen transition, opens the window on the page and shows the top
    // frame again.
    static void Open(TaskPageType pageType);
    void Open(Rewards::TasksTab tab) override;

    Core::UILayerType LayerType() const override { return _layerType; }
    void SetLayerType(Core::UILayerType layerType) override { _layerType = layerType; }
    // The red dots of every page, then the page of CurrentPage rebuilt.
    void Refresh() override;

    // The first page, in page order, whose tab toggle is on; Attendance when none is.
    TaskPageType CurrentPage() const;
    // Turns the page's tab toggle on; the page follows from the toggle's handler.
    void ChangePage(TaskPageType pageType);
    void OpenWelcomeAttendance() { SetPage(TaskPageType::Attendance); }
    void OpenMission() { SetPage(TaskPageType::Mission); }
    void OpenAds() { SetPage(TaskPageType::Ads); }
    // Hides every other page, shows this one, rebuilds it and redraws the red dots. The toggles stay as they
    // are.
    void SetPage(TaskPageType pageType);
    void SetAlarm();
    // Hides the tab toggles of the contents the game configuration closes.
    void ContentOff();
    void OnClickClose();

    TaskPageUI* Page(TaskPageType pageType) const;
    Platform::Toggle* Tab(TaskPageType pageType) const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static constexpr int kPageCount = 3;

    Core::UILayerType _layerType = Core::UILayerType::Center;
    VANTREL_FIELD_NAMED(TasksUI, _layerType, "layerType");
    Platform::Ref<Platform::Button> _btnClose;
    VANTREL_FIELD(TasksUI, _btnClose);
    // Indexed by TaskPageType.
    std::vector<Platform::Ref<Platform::Toggle>> _pageToggles;
    VANTREL_FIELD(TasksUI, _pageToggles);
    std::vector<Platform::Ref<TaskPageUI>> _pages;
    VANTREL_FIELD(TasksUI, _pages);

    Platform::UIEvent<>::ListenerId _closeListener{};
    std::vector<Platform::UIEvent<bool>::ListenerId> _tabListeners;
    // The attendance page this window gave the lobby's attendance seam (not owned).
    WelcomeAttendanceUI* _attendanceSeam = nullptr;
};

} // namespace Vantrel::UI::Lobby
