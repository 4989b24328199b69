#pragma once

#include "data/tables/ContentType.h"
#include "definition/common.pb.h"
#include "framework/display/UILayoutGroupRebuild.h"
#include "framework/ui/IBaseUI.h"
#include "match/core/session/records/MatchType.h"
#include "match/core/session/records/NetworkRoomInfo.h"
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
#include "ui/lobby/IDailyPuzzleLevelInfoUI.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Vantrel::Platform::Services
{
class IAnalytics;
} // namespace Vantrel::Platform::Services

namespace Vantrel::Engine::UserLevelEditor
{
class UserLevelData;
} // namespace Vantrel::Engine::UserLevelEditor

namespace Vantrel::UI
{

class LevelSlotData;

// The details screen of one user level: picture, name, creator, the publication status of an own level, the
// best time-attack record, and the buttons the level allows. It has two variants: the browser's (any mode
// but DAILY_PUZZLE) and the daily puzzle's, which shows the date line, the day's reward and whether the
// puzzle is solved, and offers no hosting and no changes to the level. The record is fetched when a
// time-attack level is the player's own or published, or for the daily puzzle; each showing cancels the
// fetch of the level shown before, which then shows nothing. Closing cancels the running fetch (not the
// daily puzzle's, which takes no token).
//
// Play starts a single-player run of the level (a time attack, or the day's puzzle), host a private room on
// it; copy, submit, delete and edit work on the player's own levels.
class CustomLevelInfoUI final : public Platform::Cloneable<CustomLevelInfoUI>,
                                public Core::IBaseUI,
                                public ICustomLevelInfoUI,
                                public Lobby::IDailyPuzzleLevelInfoUI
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

    static constexpr const char* kDailyKey = "custom_level_daily_key";
    static constexpr const char* kLogTag = "CustomLevelInfoUI";
    static constexpr const char* kPlaySingleEvent = "play_single_timeattack";
    static constexpr const char* kPlayDailyEvent = "play_daily_puzzle";
    static constexpr const char* kPlayWithBotsEvent = "play_single_battlerun";
    static constexpr const char* kPlayTimeAttackEvent = "play_timeattack";
    static constexpr const char* kDedicatedTimeoutEvent = "timeattack_dedi_timeout";
    // The matched time attack's limits: from the search to a room, and from the room to a ready session.
    static constexpr float kMatchTimeoutSeconds = 5.0f;
    static constexpr float kDedicatedTimeoutSeconds = 15.0f;
    // How long a single-player start waits for its session's world and local player.
    static constexpr float kWorldWaitSeconds = 60.0f;
    static constexpr const char* kSubmitEvent = "user_level_submit";
    static constexpr const char* kMapNameParameter = "map_name";
    static constexpr int kHostRoomNameDigits = 5;

    // Fills and opens the registered screen; without one nothing happens.
    static void Open(const std::shared_ptr<LevelSlotData>& level, commons::GameMode levelMode);
    // Fills the screen with the level and opens it when it is closed (a refresh keeps it open).
    void ShowLevelInfo(std::shared_ptr<LevelSlotData> level, commons::GameMode levelMode) override;
    // The daily puzzle variant's marks: solved, and the reward's kind (gold, account experience or gems).
    // The level's own buttons (copy, submit, delete, edit) are hidden.
    void SetDailyUI(bool puzzleClear, Engine::Data::ContentType puzzleContent) override;
    // The daily puzzle panel's way in: the level in the daily-puzzle mode.
    void OpenDailyPuzzle(std::shared_ptr<LevelSlotData> level) override;
    bool IsShown() const override;
    void ResetDailyUI();
    // Whether the level's best record is shown and fetched.
    static bool HasRecord(const LevelSlotData& level, bool daily);
    // "year/month/day" of the local date, without leading zeros.
    static std::string DailyDateText(int year, unsigned month, unsigned day, const std::string& dailyText);
    // Hides host and play when the game configuration closes hosting or challenges.
    void ContentOff();
    void CancelTask();

    void OnClickClose();
    void OnClickLeaderboard();

    // ---- playing the level
    void OnClickPlay();
    // Reports the attempt, opens the player's own single-player lobby on the level and starts the game once
    // the session's world and local player exist. The wait ends with the screen's work, when the lobby
    // cannot be opened (the launcher says so) or after kWorldWaitSeconds (the join error), and starts only
    // the session it opened.
    Platform::Task<void> PlaySingle(Engine::MatchType matchType);
    // The hidden button's road: a single-player game on the level's own mode, with bots, without an
    // attempt report.
    void OnClickSingleWithBot();
    Platform::Task<void> PlaySingleWithBot();
    // The matched time attack on the level through the backend's matchmaking: no room within
    // kMatchTimeoutSeconds shows the time-attack error; a room locks the back key until its session is ready,
    // and one not ready within kDedicatedTimeoutSeconds ends the session and returns to the lobby with the
    // join error. Closing the screen ends it silently; the back key is given back in every outcome.
    Platform::Task<void> PlayTimeAttack();
    // A match session in a game scene with a valid phase manager.
    static bool IsNetworkSessionReady();
    void OnClickHost();
    // The room descriptions of play, play with bots and host.
    static Engine::NetworkRoomInfo SingleRoom(const LevelSlotData& level, Engine::MatchType matchType);
    static Engine::NetworkRoomInfo SingleWithBotRoom(const LevelSlotData& level);
    static Engine::NetworkRoomInfo HostRoom(const LevelSlotData& level);
    // "<creator id>-<map name>"
    static std::string MapKey(const LevelSlotData& level);

    // ---- the player's own level
    void OnClickCopy();
    Platform::Task<void> CopyMap(std::string mapName);
    // The copy's files: the source's level data (downloaded when it is not local), renamed for the new
    // creator, its metadata and a copy of the source's picture, written locally and then uploaded. None when
    // the source file holds no level.
    static Platform::Task<std::shared_ptr<Engine::UserLevelEditor::UserLevelData>>
    CopyUserLevel(std::string srcCreatorId, std::string srcMapName, std::string creatorId,
                  std::string creatorTag, std::string mapName);
    void OnClickSubmit();
    Platform::Task<void> SubmitMap();
    void OnClickDelete();
    Platform::Task<void> DeleteMap();
    void OnClickEdit();

    commons::GameMode LevelGameMode() const { return _levelGameMode; }
    const std::shared_ptr<LevelSlotData>& ShownLevel() const { return _slotData; }
    // The play, host, copy, submit, delete or edit the screen's buttons started last.
    const Platform::Task<void>& ActionTask() const { return _actionTask; }
    void SetAnalytics(std::shared_ptr<Platform::Services::IAnalytics> analytics)
    {
        _analytics = std::move(analytics);
    }

    const std::optional<LeaderboardData>& Leaderboard() const { return _leaderboardData; }
    // The record fetch of the last showing.
    const Platform::Task<void>& RecordTask() const { return _recordTask; }

protected:
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    static Platform::Task<void> GetLeaderboard(Platform::Ref<CustomLevelInfoUI> self,
                                               std::shared_ptr<LevelSlotData> level, bool daily,
                                               Platform::CancellationToken token);
    void LogEvent(const char* name, const std::string& mapName) const;
    // The single-player roads' common end: the session opened on the room, the wait for its world and the
    // start (with bots or without).
    static Platform::Task<void> StartSingle(Engine::NetworkRoomInfo room, bool withBots,
                                            Platform::CancellationToken token);
    // The matched time attack's shared state and its two time-outs.
    struct TimeAttackState;
    static Platform::Task<void> HandleMatchTimeout(std::shared_ptr<TimeAttackState> state,
                                                   Platform::CancellationToken token);
    static Platform::Task<void> OnDedicatedTimeout(std::shared_ptr<Platform::Services::IAnalytics> analytics,
                                                   Platform::CancellationToken token);
    void SetEscapeLocked(bool locked);
    void RebuildLayouts();
    bool IsDaily() const { return _levelGameMode == commons::DAILY_PUZZLE; }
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
    std::vector<Platform::Ref<Core::UILayoutGroupRebuild>> _layoutGroupRebuilders;
    VANTREL_FIELD(CustomLevelInfoUI, _layoutGroupRebuilders);
    Platform::Ref<Platform::Text> _dailyPuzzleDate;
    VANTREL_FIELD(CustomLevelInfoUI, _dailyPuzzleDate);
    Platform::Ref<Platform::RectTransform> _dailyPuzzleCheck;
    VANTREL_FIELD(CustomLevelInfoUI, _dailyPuzzleCheck);
    Platform::Ref<Platform::RectTransform> _dailyPuzzleGold;
    VANTREL_FIELD(CustomLevelInfoUI, _dailyPuzzleGold);
    Platform::Ref<Platform::RectTransform> _dailyPuzzleExp;
    VANTREL_FIELD(CustomLevelInfoUI, _dailyPuzzleExp);
    Platform::Ref<Platform::RectTransform> _dailyPuzzleGem;
    VANTREL_FIELD(CustomLevelInfoUI, _dailyPuzzleGem);

    std::shared_ptr<LevelSlotData> _slotData;
    std::optional<LeaderboardData> _leaderboardData;
    std::unique_ptr<Platform::CancellationTokenSource> _cancellationTokenSource;
    Platform::Task<void> _recordTask;
    Platform::Task<void> _thumbnailTask;
    Platform::Task<void> _actionTask;
    commons::GameMode _levelGameMode = commons::TIMEATTACK;
    std::shared_ptr<Platform::Services::IAnalytics> _analytics;
    // The matched time attack's join wait; ended by CancelTask.
    Platform::Task<void> _dedicatedTimeoutTask;
    // Whether this screen holds the back key locked (a matched time attack's room).
    bool _escapeLocked = false;
    bool _wired = false;
    // Indexed as the buttons are bound in Awake.
    std::vector<Platform::UIEvent<>::ListenerId> _buttonListeners;
};

} // namespace Vantrel::UI
