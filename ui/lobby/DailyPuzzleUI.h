#pragma once

#include "data/tables/ContentType.h"
#include "data/tables/RewardData.h"
#include "match/core/backend/DateTime.h"
#include "platform/async/CancellationTokenSource.h"
#include "platform/async/Task.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/lobby/IDailyPuzzleUI.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Vantrel::UI
{
class LevelSlotData;
}

namespace Vantrel::UI::Lobby
{

// The lobby hub's daily puzzle panel. Started once per lobby screen (SetInitUI), it fetches today's puzzle,
// shows its picture, the time left until it changes (fetching the next one when that runs out, and showing
// it again on the level details screen when that is open), the kind of its reward and whether it is cleared;
// its button opens the puzzle in the level browser. After every scene load it syncs the account and, when
// the puzzle's task (game configuration "daily_puzzle_task_id") is claimable, claims it once and shows the
// reward in the reward popup. Nothing runs in the headless build.
class DailyPuzzleUI final : public Platform::Cloneable<DailyPuzzleUI>, public IDailyPuzzleUI
{
public:
    using UtcClock = std::function<std::chrono::system_clock::time_point()>;

    static constexpr float TIMER_UPDATE_INTERVAL = 1.0f;
    static constexpr const char* kTaskIdKey = "daily_puzzle_task_id";
    static constexpr const char* kInitFailedText = "Failed to initialize daily puzzle.";
    static constexpr const char* kLabelText = "Daily Puzzle";
    static constexpr const char* kCustomLevelUI = "Vantrel::UI::CustomLevelUI, Vantrel";
    static constexpr const char* kLogTag = "DailyPuzzle";

    DailyPuzzleUI() = default;
    DailyPuzzleUI(const DailyPuzzleUI& other);

    void SetInitUI() override;
    void OnClickPuzzleWorld();
    void RefreshUI();
    void CancelRemainingTime();
    // After a scene load: the account synced, the reward read, a claimable reward claimed and shown.
    void RewardSceneLoaded();

    // The countdown's current UTC time (the system clock unless set).
    void SetUtcClock(UtcClock clock) { _utcNow = std::move(clock); }

    const std::shared_ptr<LevelSlotData>& LevelData() const { return _dailyPuzzleLevelData; }
    std::optional<Engine::Data::ContentType> RewardType() const { return _dailyPuzzleRewardType; }
    Engine::DateTime EndTime() const { return _dailyPuzzleEndTime; }
    // The running fetch and reward check (each the last one started).
    const Platform::Task<bool>& InitTask() const { return _initTask; }
    const Platform::Task<void>& RewardTask() const { return _rewardTask; }
    const Platform::Task<void>& ThumbnailTask() const { return _thumbnailTask; }

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnCloned(const Platform::CloneMap& map) override;

private:
    Platform::Task<void> InitDailyPuzzle();
    Platform::Task<void> UpdateRemainingTime(std::shared_ptr<Platform::CancellationTokenSource> source);
    Platform::Task<void> ResetDailyPuzzle();
    Platform::Task<void> DailyPuzzleReward();
    Platform::Task<void> UpdateThumbnail(std::shared_ptr<LevelSlotData> slotData);
    void ReadReward();
    std::string TaskId() const;
    bool Cleared() const;
    std::chrono::system_clock::time_point UtcNow() const;

    Platform::Ref<Platform::Button> _dailyPuzzleBtn;
    VANTREL_FIELD(DailyPuzzleUI, _dailyPuzzleBtn);
    Platform::Ref<Platform::Image> _dailyPuzzleCheck;
    VANTREL_FIELD(DailyPuzzleUI, _dailyPuzzleCheck);
    Platform::Ref<Platform::Image> _dailyPuzzleImage;
    VANTREL_FIELD(DailyPuzzleUI, _dailyPuzzleImage);
    Platform::Ref<Platform::Text> _dailyPuzzleLabel;
    VANTREL_FIELD(DailyPuzzleUI, _dailyPuzzleLabel);
    Platform::Ref<Platform::Text> _dailyPuzzleTime;
    VANTREL_FIELD(DailyPuzzleUI, _dailyPuzzleTime);
    Platform::Ref<Platform::Image> _dailyPuzzleGold;
    VANTREL_FIELD(DailyPuzzleUI, _dailyPuzzleGold);
    Platform::Ref<Platform::Image> _dailyPuzzleExp;
    VANTREL_FIELD(DailyPuzzleUI, _dailyPuzzleExp);
    Platform::Ref<Platform::Image> _dailyPuzzleGem;
    VANTREL_FIELD(DailyPuzzleUI, _dailyPuzzleGem);

    bool _dailyPuzzleInit = false;
    std::optional<Engine::Data::RewardData> _dailyPuzzleRewardData;
    std::optional<Engine::Data::ContentType> _dailyPuzzleRewardType;
    std::shared_ptr<LevelSlotData> _dailyPuzzleLevelData;
    std::shared_ptr<Platform::CancellationTokenSource> _cancellationTokenSource;
    Engine::DateTime _dailyPuzzleEndTime{};
    UtcClock _utcNow;
    Platform::Task<bool> _initTask;
    Platform::Task<void> _rewardTask;
    Platform::Task<void> _thumbnailTask;
    std::uint64_t _sceneLoadedSubscription = 0;
    Platform::UIEvent<>::ListenerId _buttonListener{};
};

} // namespace Vantrel::UI::Lobby
