/*
 * Drives the daily puzzle panel along two paths that meet in RefreshUI. SetInitUI starts the fetch
 * path: InitDailyPuzzle stores the level and its end time, then starts a countdown which, on
 * reaching zero, fetches again and so starts the next countdown. A scene load starts the reward
 * path: sync the account, read the reward from the tables, claim it when claimable, repaint.
 * Either path may finish first, so RefreshUI copes with a missing level or reward. Coroutines that
 * resume after a wait check a reference to the panel first, since it may have been destroyed
 * meanwhile.
 */
#include "ui/lobby/DailyPuzzleUI.h"

#include "backend/frontend/FrontendServiceClient.h"
#include "data/localization/LocalizationKey.h"
#include "data/localization/LocalizationKeyExtension.h"
#include "data/tables/ContentDetailData.h"
#include "data/tables/DataManager.h"
#include "data/tables/MissionData.h"
#include "data/tables/OtherTaskData.h"
#include "framework/debug/DebugPrint.h"
#include "framework/scene/SceneLoadingHandler.h"
#include "framework/tools/ClassTypeReference.h"
#include "framework/tools/CommandLineUtils.h"
#include "framework/tools/CompositeFormat.h"
#include "framework/tools/TimeUtils.h"
#include "framework/tools/UtilsPopupGuards.h"
#include "framework/tools/UtilsSprites.h"
#include "framework/ui/UIManager.h"
#include "match/core/backend/IFrontendServiceClient.h"
#include "match/core/backend/IUserDataManager.h"
#include "match/core/backend/UserData.h"
#include "platform/async/OperationCanceledException.h"
#include "platform/async/Waits.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "session/assets/MapDownloadManager.h"
#include "ui/levels/LevelDataContainer.h"
#include "ui/levels/LevelSlotData.h"
#include "ui/lobby/IDailyPuzzleLevelInfoUI.h"
#include "ui/rewards/RewardSlotData.h"
#include "ui/shop/CommonRewardPopupUI.h"

#include <exception>
#include <stdexcept>
#include <vector>

namespace Vantrel::UI::Lobby
{
namespace
{

using Engine::Data::ContentType;

// Throws rather than returning null, both when no client is registered and when the registered one
// is of another type, because dynamic_cast gives null in either case. The two callers run under an
// error handler: PopupOnErrorAsync for the fetch, the try block of DailyPuzzleReward for the
// claim.
Engine::FrontendServiceClient& PuzzleClient()
{
    auto* client = dynamic_cast<Engine::FrontendServiceClient*>(Engine::IFrontendServiceClient::Instance());
    if (client == nullptr)
    {
        throw std::runtime_error("no frontend service client");
    }
    return *client;
}

void ShowImage(Platform::Image* image, bool shown)
{
    if (image != nullptr)
    {
        image->gameObject().SetActive(shown);
    }
}

} // namespace

// Copies the widget references and the clock, but no running state: the init flag, level, reward,
// tasks, cancellation source and listener ids keep their defaults. A clone therefore makes its own
// fetch and registrations instead of sharing those of its source.
DailyPuzzleUI::DailyPuzzleUI(const DailyPuzzleUI& other)
    : Cloneable(other), IDailyPuzzleUI(other), _dailyPuzzleBtn(other._dailyPuzzleBtn),
      _dailyPuzzleCheck(other._dailyPuzzleCheck), _dailyPuzzleImage(other._dailyPuzzleImage),
      _dailyPuzzleLabel(other._dailyPuzzleLabel), _dailyPuzzleTime(other._dailyPuzzleTime),
      _dailyPuzzleGold(other._dailyPuzzleGold), _dailyPuzzleExp(other._dailyPuzzleExp),
      _dailyPuzzleGem(other._dailyPuzzleGem), _utcNow(other._utcNow)
{
}

// The copy constructor left these references as the source panel had them; each is exchanged here
// for its counterpart in the map. A new widget field must be added both here and in the copy
// constructor.
void DailyPuzzleUI::OnCloned(const Platform::CloneMap& map)
{
    _dailyPuzzleBtn = map.Map(_dailyPuzzleBtn);
    _dailyPuzzleCheck = map.Map(_dailyPuzzleCheck);
    _dailyPuzzleImage = map.Map(_dailyPuzzleImage);
    _dailyPuzzleLabel = map.Map(_dailyPuzzleLabel);
    _dailyPuzzleTime = map.Map(_dailyPuzzleTime);
    _dailyPuzzleGold = map.Map(_dailyPuzzleGold);
    _dailyPuzzleExp = map.Map(_dailyPuzzleExp);
    _dailyPuzzleGem = map.Map(_dailyPuzzleGem);
}

void DailyPuzzleUI::Awake()
{
    // The callback captures this, so the subscription must not outlive the panel; OnDestroy
    // removes it by the id kept here.
    _sceneLoadedSubscription =
        Core::SceneLoadingHandler::OnEverySceneLoaded().Subscribe([this] { RewardSceneLoaded(); });
    if (Platform::Button* button = _dailyPuzzleBtn.Get())
    {
        _buttonListener = button->OnClick().AddListener([this] { OnClickPuzzleWorld(); });
    }
    IDailyPuzzleUI::SetInstance(this);
}

void DailyPuzzleUI::OnDestroy()
{
    CancelRemainingTime();
    if (Platform::Button* button = _dailyPuzzleBtn.Get())
    {
        button->OnClick().RemoveListener(_buttonListener);
    }
    Core::SceneLoadingHandler::OnEverySceneLoaded().Unsubscribe(_sceneLoadedSubscription);
    _sceneLoadedSubscription = 0;
    // Another panel may have registered itself since, and its entry must survive this one's
    // destruction.
    if (IDailyPuzzleUI::Instance() == this)
    {
        IDailyPuzzleUI::SetInstance(nullptr);
    }
}

std::chrono::system_clock::time_point DailyPuzzleUI::UtcNow() const
{
    return _utcNow ? _utcNow() : std::chrono::system_clock::now();
}

std::string DailyPuzzleUI::TaskId() const
{
    const std::string* taskId = Engine::Data::DataManager::Instance().GameConfigData().Find(kTaskIdKey);
    return taskId != nullptr ? *taskId : std::string();
}

bool DailyPuzzleUI::Cleared() const
{
    const Engine::IUserDataManager* accounts = Engine::IUserDataManager::Instance();
    return accounts != nullptr && accounts->UserData().HasClaimed(TaskId());
}

void DailyPuzzleUI::SetInitUI()
{
    // The flag is set before the fetch starts and is not cleared afterwards, so a second call does
    // nothing, whether the first fetch is still running, has succeeded or has failed.
    if (_dailyPuzzleInit)
    {
        return;
    }
    _dailyPuzzleInit = true;
    _initTask = Tools::Utils::PopupOnErrorAsync([this] { return InitDailyPuzzle(); }, kInitFailedText, {});
}

Platform::Task<void> DailyPuzzleUI::InitDailyPuzzle()
{
    if (Core::CommandLineUtils::IsHeadlessMode())
    {
        co_return;
    }
    // Taken before the first wait, so that the code after it can tell whether the panel still
    // exists before touching a member.
    const Platform::Ref<DailyPuzzleUI> self(this);
    Platform::Task<std::pair<commons::MapEntry, Engine::DateTime>> fetch = PuzzleClient().GetDailyPuzzle();
    const std::pair<commons::MapEntry, Engine::DateTime> puzzle = co_await fetch;
    if (self.Get() == nullptr)
    {
        co_return;
    }
    std::shared_ptr<LevelSlotData> level = LevelDataContainer::BuildLevelData(puzzle.first);
    // A puzzle that yields no level leaves the previous level, end time and countdown source
    // untouched.
    if (level == nullptr)
    {
        co_return;
    }
    _dailyPuzzleEndTime = puzzle.second;
    _dailyPuzzleLevelData = std::move(level);
    // The end time and level are already replaced at this point. The old countdown is stopped
    // before a new source is made, so two countdowns do not write to the same time label.
    CancelRemainingTime();
    _cancellationTokenSource = std::make_shared<Platform::CancellationTokenSource>();
    UpdateRemainingTime(_cancellationTokenSource).Forget();
    // Comes after the new source is in place, because the picture download started by RefreshUI
    // takes its token from it.
    RefreshUI();
}

// Can be called repeatedly or before any countdown exists, as the reset pointer marks that nothing
// is left to cancel. The countdown coroutine holds its own share of the source, so dropping the
// panel's share does not destroy the object it still reads.
void DailyPuzzleUI::CancelRemainingTime()
{
    Core::DebugPrint::Log(kLogTag, "UpdateRemainingTime operation has been cancelled.");
    if (_cancellationTokenSource != nullptr)
    {
        _cancellationTokenSource->Cancel();
        _cancellationTokenSource->Dispose();
        _cancellationTokenSource.reset();
    }
}

Platform::Task<void>
DailyPuzzleUI::UpdateRemainingTime(std::shared_ptr<Platform::CancellationTokenSource> source)
{
    const Platform::Ref<DailyPuzzleUI> self(this);
    const std::string format = Engine::Data::LocalizationKeyExtension::Get(
        Engine::Data::LocalizationKey::DAILY_PUZZLE_REMAINING_TIME);
    const auto remaining = [this]
    { return std::chrono::duration_cast<Tools::TimeUtils::TimeSpan>(_dailyPuzzleEndTime - UtcNow()); };
    try
    {
        // The time left is worked out from the clock on every pass instead of subtracting the
        // interval, so late wake-ups do not add up. If a one-second wait takes 1.3 seconds, the
        // next text is 1.3 seconds lower. An end time already past skips the loop and goes
        // straight to the next fetch.
        for (Tools::TimeUtils::TimeSpan left = remaining(); left > std::chrono::seconds(0);
             left = remaining())
        {
            if (Platform::Text* text = _dailyPuzzleTime.Get())
            {
                text->SetText(
                    Tools::CompositeFormat::Format(format, Tools::TimeUtils::TimeToStringDHMHideZero(left)));
            }
            Platform::Task<void> wait = Platform::Delay(TIMER_UPDATE_INTERVAL, source->Token());
            co_await wait;
            // A wait can also return normally although the panel is gone or the countdown was
            // cancelled. Leaving here keeps a stopped countdown from reaching the fetch below the
            // loop.
            if (self.Get() == nullptr || source->IsCancellationRequested())
            {
                co_return;
            }
        }
    }
    catch (const Platform::OperationCanceledException&)
    {
        co_return;
    }
    // As the first fetch, a failure is logged and shown; the panel keeps the puzzle that ran out.
    Platform::Task<bool> reset =
        Tools::Utils::PopupOnErrorAsync([this] { return ResetDailyPuzzle(); }, kInitFailedText, {});
    co_await reset;
}

Platform::Task<void> DailyPuzzleUI::ResetDailyPuzzle()
{
    const Platform::Ref<DailyPuzzleUI> self(this);
    Platform::Task<void> init = InitDailyPuzzle();
    co_await init;
    // Checked again because InitDailyPuzzle returns normally when the panel was destroyed during
    // its fetch.
    if (self.Get() == nullptr || _dailyPuzzleLevelData == nullptr)
    {
        co_return;
    }
    IDailyPuzzleLevelInfoUI* details = IDailyPuzzleLevelInfoUI::Instance();
    if (details != nullptr && details->IsShown())
    {
        details->OpenDailyPuzzle(_dailyPuzzleLevelData);
        // The reward path may not have read a reward yet; Gold stands in until it has.
        details->SetDailyUI(Cleared(), _dailyPuzzleRewardType.value_or(ContentType::Gold));
    }
}

void DailyPuzzleUI::RefreshUI()
{
    // The reward path can get here before the first puzzle has arrived. InitDailyPuzzle calls
    // again once it has, and then paints the reward already read.
    if (_dailyPuzzleLevelData == nullptr)
    {
        return;
    }
    ShowImage(_dailyPuzzleCheck.Get(), Cleared());
    if (Platform::Text* label = _dailyPuzzleLabel.Get())
    {
        label->SetText(kLabelText);
    }
    _thumbnailTask = UpdateThumbnail(_dailyPuzzleLevelData);
    // An empty optional equals no content type, so all three icons stay hidden until a reward is
    // read, and also for a reward of any other type.
    ShowImage(_dailyPuzzleGold.Get(), _dailyPuzzleRewardType == ContentType::Gold);
    ShowImage(_dailyPuzzleExp.Get(), _dailyPuzzleRewardType == ContentType::AccountExp);
    ShowImage(_dailyPuzzleGem.Get(), _dailyPuzzleRewardType == ContentType::Gem);
}

// The slot data is passed by value so that this coroutine keeps the level alive during the
// download, even if the panel moves on to another puzzle.
Platform::Task<void> DailyPuzzleUI::UpdateThumbnail(std::shared_ptr<LevelSlotData> slotData)
{
    const Platform::Ref<DailyPuzzleUI> self(this);
    Platform::Image* image = _dailyPuzzleImage.Get();
    if (slotData->Thumbnail != nullptr)
    {
        if (image != nullptr)
        {
            image->SetSprite(slotData->Thumbnail);
            ShowImage(image, true);
        }
        co_return;
    }
    if (image != nullptr)
    {
        // Hides the earlier picture first, so that it is not shown for the new puzzle while the
        // download runs or after it fails.
        ShowImage(image, false);
        image->SetSprite(nullptr);
    }
    const Platform::CancellationToken token = _cancellationTokenSource != nullptr
                                                  ? _cancellationTokenSource->Token()
                                                  : Platform::CancellationToken();
    std::vector<std::uint8_t> bytes;
    try
    {
        Platform::Task<std::vector<std::uint8_t>> fetched = Engine::MapDownloadManager::Instance().GetMap(
            slotData->CreatorId, slotData->MapName, "png", token);
        bytes = co_await fetched;
    }
    catch (const std::exception& error)
    {
        // The picture stays hidden.
        Core::DebugPrint::LogWarning(kLogTag,
                                     std::string("no picture for the daily puzzle: ") + error.what());
        co_return;
    }
    if (bytes.empty())
    {
        co_return;
    }
    // Kept on the level itself before the panel is checked, so a later refresh of the same level
    // takes the short branch above without downloading.
    slotData->Thumbnail = Tools::Utils::GetSprite(bytes);
    DailyPuzzleUI* panel = self.Get();
    // Compares pointers: if a new puzzle replaced this level during the download, its picture must
    // not be painted over with the old one.
    if (panel == nullptr || panel->_dailyPuzzleLevelData != slotData || slotData->Thumbnail == nullptr)
    {
        co_return;
    }
    if (Platform::Image* shown = panel->_dailyPuzzleImage.Get())
    {
        shown->SetSprite(slotData->Thumbnail);
        ShowImage(shown, true);
    }
}

void DailyPuzzleUI::OnClickPuzzleWorld()
{
    // Does nothing until both paths have delivered: the level from the fetch, the reward from the
    // tables.
    if (_dailyPuzzleLevelData == nullptr || !_dailyPuzzleRewardData || !_dailyPuzzleRewardType)
    {
        return;
    }
    const bool cleared = Cleared();
    const Tools::ClassTypeReference browser{std::string(kCustomLevelUI)};
    // The browser is opened by this test itself; OpenUI runs last, once the type is found and a
    // manager exists. A failure is logged and the level details are still tried.
    if (browser.Type() == nullptr || !Core::UIManager::HasInstance() ||
        Core::UIManager::Instance().OpenUI(browser.Type()->Index()) == nullptr)
    {
        Core::DebugPrint::LogWarning(kLogTag, "the scene holds no level browser to open");
    }
    if (IDailyPuzzleLevelInfoUI* details = IDailyPuzzleLevelInfoUI::Instance())
    {
        details->OpenDailyPuzzle(_dailyPuzzleLevelData);
        details->SetDailyUI(cleared, *_dailyPuzzleRewardType);
    }
    else
    {
        Core::DebugPrint::LogWarning(kLogTag, "the scene holds no level details to open");
    }
}

void DailyPuzzleUI::RewardSceneLoaded()
{
    if (Core::CommandLineUtils::IsHeadlessMode())
    {
        return;
    }
    // One check at a time: a second load while a claim runs would only ask for the same task again.
    if (_rewardTask.IsValid() && !_rewardTask.IsCompleted())
    {
        return;
    }
    _rewardTask = DailyPuzzleReward();
}

// Leaves the stored reward as it was when the task is in neither table or none of its rewards
// resolves.
void DailyPuzzleUI::ReadReward()
{
    const auto& tables = Engine::Data::DataManager::Instance();
    const std::string taskId = TaskId();
    // The puzzle's task is a daily mission row; the shipped tables keep it among the other tasks.
    const std::vector<std::string>* rewardIds = nullptr;
    if (const auto* mission = tables.DailyMissionData().Find(taskId);
        mission != nullptr && *mission != nullptr)
    {
        rewardIds = &(*mission)->RewardIds;
    }
    else if (const auto* other = tables.OtherTaskData().Find(taskId); other != nullptr && *other != nullptr)
    {
        rewardIds = &(*other)->RewardIds;
    }
    if (rewardIds == nullptr)
    {
        return;
    }
    // Entries without a reward or content row are skipped, and each that resolves overwrites the
    // one before. With three ids of which the third has no content row, the second is kept.
    for (const std::string& rewardId : *rewardIds)
    {
        const auto* reward = tables.RewardData().Find(rewardId);
        if (reward == nullptr || *reward == nullptr)
        {
            continue;
        }
        const auto* content = tables.ContentData().Find((*reward)->ContentId);
        if (content == nullptr || *content == nullptr)
        {
            continue;
        }
        _dailyPuzzleRewardData = **reward;
        _dailyPuzzleRewardType = (*content)->ContentType;
    }
}

Platform::Task<void> DailyPuzzleUI::DailyPuzzleReward()
{
    const Platform::Ref<DailyPuzzleUI> self(this);
    try
    {
        Engine::FrontendServiceClient& client = PuzzleClient();
        Platform::Task<std::shared_ptr<Engine::UserData>> sync = client.Sync();
        co_await sync;
        if (self.Get() == nullptr)
        {
            co_return;
        }
        // Read before the claimable test, so the panel can show the kind of reward even when there
        // is nothing to claim.
        ReadReward();
        const std::string taskId = TaskId();
        const Engine::IUserDataManager* accounts = Engine::IUserDataManager::Instance();
        if (accounts == nullptr || !accounts->UserData().HasClaimable(taskId))
        {
            RefreshUI();
            co_return;
        }
        Platform::Task<std::vector<frontend::TaskClaimEntry>> claim = client.ClaimRewards({taskId});
        co_await claim;
        DailyPuzzleUI* panel = self.Get();
        if (panel == nullptr)
        {
            co_return;
        }
        if (panel->_dailyPuzzleRewardData)
        {
            const auto* content = Engine::Data::DataManager::Instance().ContentData().Find(
                panel->_dailyPuzzleRewardData->ContentId);
            if (content != nullptr && *content != nullptr)
            {
                CommonRewardPopupUI::Open(
                    {Rewards::RewardSlotData(**content, panel->_dailyPuzzleRewardData->Amount)});
            }
        }
        // Repaints after the claim so that the check mark is read afresh from the account data.
        panel->RefreshUI();
    }
    catch (const std::exception& error)
    {
        // The next load of the lobby tries again.
        Core::DebugPrint::LogWarning(kLogTag,
                                     std::string("the daily puzzle reward check ended: ") + error.what());
    }
}

} // namespace Vantrel::UI::Lobby
