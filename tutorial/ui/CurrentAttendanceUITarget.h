#pragma once

#include "tutorial/ui/UITarget.h"

namespace Vantrel::UI::Tutorial
{

// Today's slot of the welcome attendance page: the child of the page's slot panel at the account's attendance
// point.
class CurrentAttendanceUITarget final : public UITarget
{
public:
    static constexpr const char* PARENT_PATH =
        "TasksUI(Clone)/RightBG/toggleGroup_Options/Page_WelcomeAttendance/scroll/panel";
    static constexpr const char* kLogTag = "HighlightTargetData";

    // Null, with a warning, when the panel or that child is missing.
    Platform::GameObject* GetUIElement() const override;
};

} // namespace Vantrel::UI::Tutorial
