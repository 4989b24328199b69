#pragma once

#include "platform/engine/Cloneable.h"
#include "ui/levels/LevelNamePopupUIBase.h"

#include <memory>

namespace Vantrel::Platform::Services
{
class IAnalytics;
} // namespace Vantrel::Platform::Services

namespace Vantrel::UI
{

// The new level popup of the level browser: confirm leads into the level editor with an empty level of the
// name. It stays open when the name is taken or the way into the editor fails; the editor scene replaces it.
class CreateLevelPopupUI final : public Platform::Cloneable<CreateLevelPopupUI, LevelNamePopupUIBase>
{
public:
    static constexpr const char* kCreateEvent = "user_level_create";
    static constexpr const char* kLogTag = "CreateLevelPopupUI";
    static constexpr const char* kEditorRoomName = "Editor";

    CreateLevelPopupUI() = default;
    CreateLevelPopupUI(const CreateLevelPopupUI& other);

    void OnClickClose() override;
    void OnClickConfirm() override;
    // The way into the editor that confirm starts: the loading overlay over it, the name trimmed and checked
    // against the player's own levels, the hand-off preferences, then the editor room in single-player mode.
    Platform::Task<void> EnterEditor();
    // The task the last confirm started.
    const Platform::Task<void>& ConfirmTask() const { return _confirm; }

    void SetAnalytics(std::shared_ptr<Platform::Services::IAnalytics> analytics)
    {
        _analytics = std::move(analytics);
    }

private:
    std::shared_ptr<Platform::Services::IAnalytics> _analytics;
    Platform::Task<void> _confirm;
};

} // namespace Vantrel::UI
