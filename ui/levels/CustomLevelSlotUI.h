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
#include <string>

namespace Vantrel::UI
{

// One row of the level browser's lists: the level's mode icon, preview picture and name, and for the
// player's own levels the publication status with delete and edit buttons, usable while the level is
// Created, Submitted or Rejected. Pressing the row opens the details screen. Rows are recycled: each binding
// cancels the picture fetch of the level shown before, so a row never shows another level's picture.
class CustomLevelSlotUI final
    : public Platform::Cloneable<CustomLevelSlotUI, Core::UI::VTScrollSlotUIBase<LevelSlotData>>
{
public:
    using LevelAction = std::function<void(const std::shared_ptr<LevelSlotData>&)>;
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

    void OnClickSlot();
    void OnClickDelete();
    void OnClickEdit();
    // What the delete and edit buttons do with the row's level (the browser sets them).
    void SetOnDelete(LevelAction action) { _onDelete = std::move(action); }
    void SetOnEdit(LevelAction action) { _onEdit = std::move(action); }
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

    std::shared_ptr<Platform::CancellationTokenSource> _cancellationTokenSource;
    Platform::Task<void> _thumbnailTask;
    LevelAction _onDelete;
    LevelAction _onEdit;
    bool _wired = false;
    Platform::UIEvent<>::ListenerId _slotListener{};
    Platform::UIEvent<>::ListenerId _deleteListener{};
    Platform::UIEvent<>::ListenerId _editListener{};
};

} // namespace Vantrel::UI
