#pragma once

#include "data/tables/ModeType.h"
#include "framework/ui/VTScrollSlotUIBase.h"
#include "platform/async/CancellationTokenSource.h"
#include "platform/async/Task.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/levels/LevelSlotData.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Vantrel::Platform::Services
{
class IAnalytics;
} // namespace Vantrel::Platform::Services

namespace Vantrel::UI
{

// One row of the level browser's lists: the level's mode icon, preview picture and name, and for the
// player's own levels the publication status with delete and edit buttons, usable while the level is
// Created, Submitted or Rejected (edit also needs the level-creation tutorial to be playing or done).
// Pressing the row opens the details screen. Rows are recycled: each binding cancels the picture fetch of the
// level shown before, so a row never shows another level's picture.
class CustomLevelSlotUI final
    : public Platform::Cloneable<CustomLevelSlotUI, Core::UI::VTScrollSlotUIBase<LevelSlotData>>
{
public:
    static constexpr const char* kSlotTemplateName = "ui/levels/CustomLevelSlotUI";
    static constexpr const char* kClosedContentsKey = "outgame_closed_contents";
    static constexpr const char* kMapEditorContent = "MapEditor";

    CustomLevelSlotUI() = default;
    CustomLevelSlotUI(const CustomLevelSlotUI& other);

    void ApplyData(const std::shared_ptr<Core::UI::ISlotUIData>& data) override;
    void ShowCustomLevelInfo(const std::shared_ptr<LevelSlotData>& level);
    // "mode_" and the mode's name in lower case.
    static std::string GetMapModeIconPath(Engine::Data::ModeType mode);
    // Whether an own level of this status may still be deleted or edited.
    static bool IsChangeable(Engine::LevelPublishStatus status);
    // Hides the edit button when the game configuration closes the map editor.
    void ContentOff();

    // Whether the level-creation tutorial lets the player edit levels: while it plays or once it is done
    // (without a tutorial runner nothing is held back).
    static bool IsLevelCreationUnlocked();

    void OnClickSlot();
    // Asks for a confirmation, then deletes the row's level.
    void OnClickDelete();
    Platform::Task<void> DeleteMap();
    void OnClickEdit();
    // The delete or edit the row's buttons started last.
    const Platform::Task<void>& ActionTask() const { return _actionTask; }
    void SetAnalytics(std::shared_ptr<Platform::Services::IAnalytics> analytics)
    {
        _analytics = std::move(analytics);
    }
    // The picture load of the current binding.
    const Platform::Task<void>& ThumbnailTask() const { return _thumbnailTask; }
    void SetRowSize(const Platform::Vector2& size) { SetPreferredSize(size); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // Shows the level's picture, fetched when the record has none yet; a fetch given up leaves it hidden.
    static Platform::Task<void> UpdateThumbnail(Platform::Ref<CustomLevelSlotUI> self,
                                                std::shared_ptr<LevelSlotData> level,
                                                Platform::CancellationToken token);

    VANTREL_SETTER_FIELD(CustomLevelSlotUI, "preferredSize", SetRowSize);
    Platform::Ref<Platform::Button> _btnSlot;
    VANTREL_FIELD(CustomLevelSlotUI, _btnSlot);
    Platform::Ref<Platform::Button> _btnDelete;
    VANTREL_FIELD(CustomLevelSlotUI, _btnDelete);
    Platform::Ref<Platform::Button> _btnEdit;
    VANTREL_FIELD(CustomLevelSlotUI, _btnEdit);
    Platform::Ref<Platform::Image> _imgModeIcon;
    VANTREL_FIELD(CustomLevelSlotUI, _imgModeIcon);
    Platform::Ref<Platform::Image> _imgThumbnail;
    VANTREL_FIELD(CustomLevelSlotUI, _imgThumbnail);
    Platform::Ref<Platform::Text> _txtMapName;
    VANTREL_FIELD(CustomLevelSlotUI, _txtMapName);
    Platform::Ref<Platform::Text> _txtPublishStatus;
    VANTREL_FIELD(CustomLevelSlotUI, _txtPublishStatus);
    Platform::Ref<Platform::Image> _imgPublishStatus;
    VANTREL_FIELD(CustomLevelSlotUI, _imgPublishStatus);

    // The picture fetch of the bound level, when its picture was not loaded yet.
    std::shared_ptr<Platform::CancellationTokenSource> _cancellationTokenSource;
    // The publication status the status text shows.
    std::optional<Engine::LevelPublishStatus> _shownStatus;
    Platform::Task<void> _thumbnailTask;
    Platform::Task<void> _actionTask;
    std::shared_ptr<Platform::Services::IAnalytics> _analytics;
    bool _wired = false;
    Platform::UIEvent<>::ListenerId _slotListener{};
    Platform::UIEvent<>::ListenerId _deleteListener{};
    Platform::UIEvent<>::ListenerId _editListener{};
};

} // namespace Vantrel::UI
