#pragma once

#include "framework/ui/IBaseUI.h"
#include "platform/async/CancellationTokenSource.h"
#include "platform/async/Task.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/levels/ICustomLevelInfoUI.h"
#include "ui/levels/LeaderboardData.h"

#include <memory>
#include <optional>

namespace Vantrel::UI
{

class LevelSlotData;

// The details screen of one user level (the browser's variant): picture, name, creator, the publication
// status of an own level, the best time-attack record, and the buttons the level allows. The record is
// fetched when a time-attack level is the player's own or published; each showing cancels the fetch of the
// level shown before, which then shows nothing. Closing cancels the running fetch.
class CustomLevelInfoUI final : public Platform::Cloneable<CustomLevelInfoUI>,
                                public Core::IBaseUI,
                                public ICustomLevelInfoUI
{
public:
    static constexpr const char* kLoadFailedText = "Failed to load leaderboard";
    static constexpr const char* kNoRecorderText = "  -";
    static constexpr const char* kNoRecordTimeText = "--:--.--";
    static constexpr const char* kClosedContentsKey = "outgame_closed_contents";

    CustomLevelInfoUI() = default;
    CustomLevelInfoUI(const CustomLevelInfoUI& other);

    bool IsOverlay() const override { return true; }
    Core::UILayerType LayerType() const override { return _layerType; }
    void SetLayerType(Core::UILayerType layerType) override { _layerType = layerType; }

    // Fills and opens the registered screen; without one nothing happens.
    static void Open(const std::shared_ptr<LevelSlotData>& level);
    // Fills the screen with the level and opens it when it is closed (a refresh keeps it open).
    void ShowLevelInfo(std::shared_ptr<LevelSlotData> level) override;
    // Whether the level's best record is shown and fetched.
    static bool HasRecord(const LevelSlotData& level);
    // Hides host and play when the game configuration closes hosting or challenges.
    void ContentOff();
    void CancelTask();

    void OnClickClose();
    void OnClickLeaderboard();

    const std::optional<LeaderboardData>& Leaderboard() const { return _leaderboardData; }
    // The record fetch of the last showing.
    const Platform::Task<void>& RecordTask() const { return _recordTask; }

protected:
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    static Platform::Task<void> GetLeaderboard(Platform::Ref<CustomLevelInfoUI> self,
                                               std::shared_ptr<LevelSlotData> level,
                                               Platform::CancellationToken token);
    static Platform::Task<void> UpdateThumbnail(Platform::Ref<CustomLevelInfoUI> self,
                                                std::shared_ptr<LevelSlotData> level);

    Core::UILayerType _layerType{};
    Platform::Ref<Platform::Image> _imgLevelThumbnail;
    VANTREL_FIELD(CustomLevelInfoUI, _imgLevelThumbnail);
    Platform::Ref<Platform::Text> _txtMapName;
    VANTREL_FIELD(CustomLevelInfoUI, _txtMapName);
    Platform::Ref<Platform::Text> _txtMapAuthor;
    VANTREL_FIELD(CustomLevelInfoUI, _txtMapAuthor);
    Platform::Ref<Platform::Text> _txtPublishStatus;
    VANTREL_FIELD(CustomLevelInfoUI, _txtPublishStatus);
    Platform::Ref<Platform::Image> _imgPublishStatus;
    VANTREL_FIELD(CustomLevelInfoUI, _imgPublishStatus);
    Platform::Ref<Platform::Text> _txtBestRecorder;
    VANTREL_FIELD(CustomLevelInfoUI, _txtBestRecorder);
    Platform::Ref<Platform::Text> _txtBestRecordTime;
    VANTREL_FIELD(CustomLevelInfoUI, _txtBestRecordTime);
    Platform::Ref<Platform::RectTransform> _layerBestRecord;
    VANTREL_FIELD(CustomLevelInfoUI, _layerBestRecord);
    Platform::Ref<Platform::Button> _btnClose;
    VANTREL_FIELD(CustomLevelInfoUI, _btnClose);
    Platform::Ref<Platform::Button> _btnLeaderboard;
    VANTREL_FIELD(CustomLevelInfoUI, _btnLeaderboard);
    Platform::Ref<Platform::Button> _btnHost;
    VANTREL_FIELD(CustomLevelInfoUI, _btnHost);
    Platform::Ref<Platform::Button> _btnPlay;
    VANTREL_FIELD(CustomLevelInfoUI, _btnPlay);
    Platform::Ref<Platform::Button> _btnCopy;
    VANTREL_FIELD(CustomLevelInfoUI, _btnCopy);
    Platform::Ref<Platform::Button> _btnSubmit;
    VANTREL_FIELD(CustomLevelInfoUI, _btnSubmit);
    Platform::Ref<Platform::Button> _btnDelete;
    VANTREL_FIELD(CustomLevelInfoUI, _btnDelete);
    Platform::Ref<Platform::Button> _btnEdit;
    VANTREL_FIELD(CustomLevelInfoUI, _btnEdit);
    Platform::Ref<Platform::Button> _btnSingleWithBot;
    VANTREL_FIELD(CustomLevelInfoUI, _btnSingleWithBot);

    std::shared_ptr<LevelSlotData> _slotData;
    std::optional<LeaderboardData> _leaderboardData;
    std::unique_ptr<Platform::CancellationTokenSource> _cancellationTokenSource;
    Platform::Task<void> _recordTask;
    Platform::Task<void> _thumbnailTask;
    bool _wired = false;
    Platform::UIEvent<>::ListenerId _closeListener{};
    Platform::UIEvent<>::ListenerId _leaderboardListener{};
};

} // namespace Vantrel::UI
