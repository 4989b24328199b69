#pragma once

#include "data/localization/LocalizationKey.h"
#include "framework/tools/LevelPublishStatus.h"
#include "platform/async/Task.h"

#include <functional>
#include <memory>

namespace Vantrel::Platform::Services
{
class IAnalytics;
} // namespace Vantrel::Platform::Services

namespace Vantrel::UI
{

class LevelSlotData;

// What the details screen and a browser row both do with one of the player's own levels: delete it (from the
// backend, then its local files, then its cloud objects) and open it in the level editor. Each operation
// runs under the loading overlay and closes it in every outcome.
class LevelActions
{
public:
    static constexpr const char* kLogTag = "CustomLevelInfoUI";
    static constexpr const char* kEditEvent = "user_level_edit";
    static constexpr const char* kEditorRoomName = "Editor";

    enum class DeleteOrigin
    {
        // The details screen: the own list is built again only after a whole delete, then the screen closes.
        Details,
        // A browser row: the own list is built again after every outcome, quietly.
        Row,
    };

    LevelActions() = delete;

    // A published or featured level cannot be deleted or submitted any more.
    static bool IsPublishedOrFeatured(Engine::LevelPublishStatus status);
    // The confirm dialog of a delete; confirming runs the action.
    static void ConfirmDelete(std::function<void()> onConfirm);
    // closeDetails runs, for the details screen, after the own list was built again and before the success
    // message.
    static Platform::Task<void> DeleteMap(std::shared_ptr<LevelSlotData> level, DeleteOrigin origin,
                                          std::function<void()> closeDetails = {});
    // The hand-off preferences of the level editor, then the editor room in single-player mode.
    static Platform::Task<void> EditMap(std::shared_ptr<LevelSlotData> level,
                                        std::shared_ptr<Platform::Services::IAnalytics> analytics);
    // The message popup with the key's text.
    static void ShowMessage(Engine::Data::LocalizationKey key);
};

} // namespace Vantrel::UI
