/*
 * Fills the details screen of one level and decides which buttons it offers. ShowLevelInfo is the
 * centre: it stores the level in _slotData, sets the texts and buttons, starts the fetches for
 * thumbnail and record, and opens the screen last. Both fetches compare their own level with
 * _slotData after waiting, so a late answer for an earlier level leaves the screen alone.
 * Disabling or destroying the screen cancels the record fetch but not the thumbnail's.
 */
#include "ui/levels/CustomLevelInfoUI.h"

#include "backend/frontend/FrontendServiceClient.h"
#include "data/localization/LocalizationManager.h"
#include "data/tables/DataManager.h"
#include "definition/common.pb.h"
#include "framework/debug/DebugPrint.h"
#include "framework/tools/EnumExtensions.h"
#include "framework/tools/UtilsText.h"
#include "framework/ui/UIManager.h"
#include "match/core/backend/IFrontendServiceClient.h"
#include "platform/async/OperationCanceledException.h"
#include "platform/engine/GameObject.h"
#include "session/assets/MapDownloadManager.h"
#include "ui/AnnouncementUI.h"
#include "ui/levels/LevelSlotData.h"
#include "ui/levels/LobbyLeaderboardUI.h"
#include "ui/levels/PublishStatusText.h"

#include "framework/tools/UtilsSprites.h"
#include "platform/services/AnalyticsParameter.h"
#include "platform/services/IAnalytics.h"

#include <array>
#include <charconv>
#include <chrono>
#include <ctime>
#include <exception>
#include <functional>
#include <stdexcept>
#include <string_view>
#include <utility>

namespace Vantrel::UI
{

namespace
{

// The closed contents this screen reacts to, by their values (their names are in kContentNames).
constexpr int kHostGameValue = 9;
constexpr int kChallengeValue = 6;
// A name's index, counted from 0, is its value, so the order must stay: "Challenge" sits at 6 and
// "HostGame" at 9, matching the constants above.
constexpr std::array<std::string_view, 10> kContentNames = {
    "Shop",   "MyRoom",    "Attendance", "Mission",    "Advertisement",
    "Social", "Challenge", "MapEditor",  "BattlePass", "HostGame"};

// The value a closed-contents piece names; -1 when it names none.
int ContentValue(std::string_view piece)
{
    // Names are tried before numbers, so "HostGame" and "9" both give 9. The match is exact in
    // case and blanks.
    for (std::size_t i = 0; i < kContentNames.size(); ++i)
    {
        if (piece == kContentNames[i])
        {
            return static_cast<int>(i);
        }
    }
    int value = -1;
    const auto [at, error] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
    // The whole piece has to be a number: "6x" stops before its end and gives -1, and so does "
    // 6", because from_chars skips no blanks.
    return piece.empty() || error != std::errc() || at != piece.data() + piece.size() ? -1 : value;
}

void ShowObject(Platform::Component* component, bool shown)
{
    if (component != nullptr)
    {
        component->gameObject().SetActive(shown);
    }
}

// Visibility and usability are separate, so a button can stand on the screen greyed out.
void ShowButton(Platform::Button* button, bool shown, bool usable)
{
    if (button != nullptr)
    {
        button->gameObject().SetActive(shown);
        button->SetInteractable(usable);
    }
}

// Published and Featured fall outside, which blocks Delete and Edit for such levels.
bool IsChangeable(Engine::LevelPublishStatus status)
{
    return status == Engine::LevelPublishStatus::Created || status == Engine::LevelPublishStatus::Submitted ||
           status == Engine::LevelPublishStatus::Rejected;
}

} // namespace

// Copies the prefab references and the analytics service. The shown level, its record, the tasks
// and the button listeners belong to one instance, so a copy starts without them and wires its own
// buttons in Awake.
CustomLevelInfoUI::CustomLevelInfoUI(const CustomLevelInfoUI& other)
    : Cloneable(other), Core::IBaseUI(other), ICustomLevelInfoUI(other), _layerType(other._layerType),
      _imgLevelThumbnail(other._imgLevelThumbnail), _txtMapName(other._txtMapName),
      _txtMapAuthor(other._txtMapAuthor), _txtPublishStatus(other._txtPublishStatus),
      _imgPublishStatus(other._imgPublishStatus), _txtBestRecorder(other._txtBestRecorder),
      _txtBestRecordTime(other._txtBestRecordTime), _layerBestRecord(other._layerBestRecord),
      _btnClose(other._btnClose), _btnLeaderboard(other._btnLeaderboard), _btnHost(other._btnHost),
      _btnPlay(other._btnPlay), _btnCopy(other._btnCopy), _btnSubmit(other._btnSubmit),
      _btnDelete(other._btnDelete), _btnEdit(other._btnEdit), _btnSingleWithBot(other._btnSingleWithBot),
      _layoutGroupRebuilders(other._layoutGroupRebuilders), _dailyPuzzleDate(other._dailyPuzzleDate),
      _dailyPuzzleCheck(other._dailyPuzzleCheck), _dailyPuzzleGold(other._dailyPuzzleGold),
      _dailyPuzzleExp(other._dailyPuzzleExp), _dailyPuzzleGem(other._dailyPuzzleGem),
      _analytics(other._analytics)
{
}

void CustomLevelInfoUI::Awake()
{
    gameObject().SetActive(false);
    const std::pair<Platform::Button*, std::function<void()>> bindings[] = {
        {_btnClose.Get(), [this] { OnClickClose(); }},
        {_btnLeaderboard.Get(), [this] { OnClickLeaderboard(); }},
        {_btnHost.Get(), [this] { OnClickHost(); }},
        {_btnPlay.Get(), [this] { OnClickPlay(); }},
        {_btnCopy.Get(), [this] { OnClickCopy(); }},
        {_btnSubmit.Get(), [this] { OnClickSubmit(); }},
        {_btnDelete.Get(), [this] { OnClickDelete(); }},
        {_btnEdit.Get(), [this] { OnClickEdit(); }},
        {_btnSingleWithBot.Get(), [this] { OnClickSingleWithBot(); }},
    };
    _buttonListeners.clear();
    for (const auto& [button, handler] : bindings)
    {
        // A missing button still gets an empty id, so that an index means the same button here and
        // in OnDestroy.
        _buttonListeners.push_back(button != nullptr ? button->OnClick().AddListener(handler)
                                                     : Platform::UIEvent<>::ListenerId{});
    }
    ShowButton(_btnSingleWithBot.Get(), false, false);
    ICustomLevelInfoUI::SetInstance(this);
    Lobby::IDailyPuzzleLevelInfoUI::SetInstance(this);
    _wired = true;
}

void CustomLevelInfoUI::OnDisable()
{
    CancelTask();
}

void CustomLevelInfoUI::OnDestroy()
{
    CancelTask();
    // Cleared only while it still points here; another instance may have taken the place since.
    if (ICustomLevelInfoUI::Instance() == this)
    {
        ICustomLevelInfoUI::SetInstance(nullptr);
    }
    if (Lobby::IDailyPuzzleLevelInfoUI::Instance() == this)
    {
        Lobby::IDailyPuzzleLevelInfoUI::SetInstance(nullptr);
    }
    // Without a finished Awake there are no listeners to remove.
    if (!_wired)
    {
        return;
    }
    // The order has to match the bindings in Awake, because listeners are removed by index.
    Platform::Button* const buttons[] = {_btnClose.Get(),  _btnLeaderboard.Get(), _btnHost.Get(),
                                         _btnPlay.Get(),   _btnCopy.Get(),        _btnSubmit.Get(),
                                         _btnDelete.Get(), _btnEdit.Get(),        _btnSingleWithBot.Get()};
    for (std::size_t i = 0; i < std::size(buttons) && i < _buttonListeners.size(); ++i)
    {
        if (buttons[i] != nullptr)
        {
            buttons[i]->OnClick().RemoveListener(_buttonListeners[i]);
        }
    }
    _buttonListeners.clear();
    _wired = false;
}

void CustomLevelInfoUI::Open(const std::shared_ptr<LevelSlotData>& level, commons::GameMode levelMode)
{
    Core::UIManager* screens = Core::UIManager::Current();
    if (screens == nullptr || level == nullptr)
    {
        return;
    }
    // Only finds the screen; ShowLevelInfo fills it and opens it when needed.
    if (CustomLevelInfoUI* screen = screens->GetUI<CustomLevelInfoUI>())
    {
        screen->ShowLevelInfo(level, levelMode);
    }
}

void CustomLevelInfoUI::OpenDailyPuzzle(std::shared_ptr<LevelSlotData> level)
{
    if (level != nullptr)
    {
        ShowLevelInfo(std::move(level), commons::DAILY_PUZZLE);
    }
}

bool CustomLevelInfoUI::IsShown() const
{
    const Core::UIManager* screens = Core::UIManager::Current();
    return screens != nullptr && screens->IsOpenedUI<CustomLevelInfoUI>();
}

bool CustomLevelInfoUI::HasRecord(const LevelSlotData& level, bool daily)
{
    const Engine::LevelPublishStatus status = level.PublishStatus();
    // The daily puzzle counts whatever its mode. Otherwise another player's time attack counts
    // when Published but not when Submitted, while the player's own counts in any status.
    return daily || (level.Mode == Engine::Data::ModeType::TimeAttack &&
                     (level.IsMyMap || status == Engine::LevelPublishStatus::Published ||
                      status == Engine::LevelPublishStatus::Featured));
}

std::string CustomLevelInfoUI::DailyDateText(int year, unsigned month, unsigned day,
                                             const std::string& dailyText)
{
    // Month and day get no leading zeros: a 3 stays "3".
    return std::to_string(year) + "/" + std::to_string(month) + "/" + std::to_string(day) + " " + dailyText;
}

void CustomLevelInfoUI::ShowLevelInfo(std::shared_ptr<LevelSlotData> level, commons::GameMode levelMode)
{
    if (level == nullptr)
    {
        return;
    }
    // Stored before the fetches start, since they use _slotData to tell whether their answer is
    // still wanted.
    _slotData = std::move(level);
    const LevelSlotData& shown = *_slotData;
    if (Platform::Text* name = _txtMapName.Get())
    {
        name->SetText(shown.MapName);
    }
    if (Platform::Text* author = _txtMapAuthor.Get())
    {
        author->SetText(
            Tools::Utils::RunnerTagToRichText(shown.CreatorTag, Platform::Color(1.0f, 0.8f, 0.2f, 1.0f)));
    }
    const Engine::LevelPublishStatus status = shown.PublishStatus();
    if (Platform::Text* statusText = _txtPublishStatus.Get())
    {
        if (Platform::Transform* group = statusText->gameObject().Transform().Parent())
        {
            // Hides the text's whole parent group, so nothing of the status is left standing on
            // another player's level.
            group->gameObject().SetActive(shown.IsMyMap);
        }
        statusText->SetText(PublishStatusText(status));
    }
    if (Platform::Image* statusImage = _imgPublishStatus.Get())
    {
        statusImage->SetColor(Tools::EnumExtensions::StatusColor(status));
    }
    // Takes no cancellation token; the level check in UpdateThumbnail turns away a late picture.
    _thumbnailTask = UpdateThumbnail(Platform::Ref<CustomLevelInfoUI>(this), _slotData);

    _levelGameMode = levelMode;
    const bool daily = IsDaily();
    if (!daily)
    {
        ResetDailyUI();
    }
    if (Platform::Text* date = _dailyPuzzleDate.Get())
    {
        if (daily)
        {
            const auto now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
            std::tm local{};
            localtime_r(&now, &local);
            // std::tm counts years from 1900 and months from 0, so a tm_year of 100 becomes 2000
            // and a tm_mon of 0 becomes 1.
            date->SetText(DailyDateText(local.tm_year + 1900, static_cast<unsigned>(local.tm_mon + 1),
                                        static_cast<unsigned>(local.tm_mday),
                                        Engine::Data::LocalizationManager::Instance().Get(kDailyKey)));
        }
        else
        {
            date->SetText("");
        }
    }

    const bool own = shown.IsMyMap;
    const bool timeAttack = shown.Mode == Engine::Data::ModeType::TimeAttack;
    const bool record = HasRecord(shown, daily);
    ShowButton(_btnHost.Get(), !daily && shown.IsSupportHostMode(), true);
    ShowButton(_btnPlay.Get(), timeAttack, true);
    // Shown for any time attack but usable only with a record: another player's Submitted level
    // has the button greyed.
    ShowButton(_btnLeaderboard.Get(), timeAttack, record);
    if (Platform::RectTransform* group = _layerBestRecord.Get())
    {
        group->gameObject().SetActive(record);
    }
    ShowButton(_btnCopy.Get(), own, true);
    // Submitting works from Created only, while a level already Submitted can still be edited and
    // deleted.
    ShowButton(_btnSubmit.Get(), own, own && status == Engine::LevelPublishStatus::Created);
    ShowButton(_btnDelete.Get(), own, own && IsChangeable(status));
    ShowButton(_btnEdit.Get(), own, own && IsChangeable(status));
    ShowButton(_btnSingleWithBot.Get(), false, false);
    // Has to follow the button setup, because it only takes Host and Play away and the calls above
    // would bring them back.
    ContentOff();

    // The fetch of the level shown before is given up: it shows nothing.
    CancelTask();
    if (record)
    {
        // Made only for a level with a record; otherwise the source stays null after CancelTask.
        _cancellationTokenSource = std::make_unique<Platform::CancellationTokenSource>();
        _recordTask = GetLeaderboard(Platform::Ref<CustomLevelInfoUI>(this), _slotData, daily,
                                     _cancellationTokenSource->Token());
    }
    // A row's press reaches the screen through its seam: the showing opens the screen when it is closed.
    if (Core::UIManager* screens = Core::UIManager::Current();
        screens != nullptr && !screens->IsOpenedUI<CustomLevelInfoUI>())
    {
        (void)screens->OpenUI<CustomLevelInfoUI>();
    }
}

// Shows at most one reward icon: Gem shows the gem and hides gold and exp, and a content without
// an icon hides all three. ShowLevelInfo sets the copy, submit, delete and edit buttons anew, so
// their hiding lasts only when this runs after it.
void CustomLevelInfoUI::SetDailyUI(bool puzzleClear, Engine::Data::ContentType puzzleContent)
{
    ShowObject(_dailyPuzzleCheck.Get(), puzzleClear);
    ShowObject(_dailyPuzzleGold.Get(), puzzleContent == Engine::Data::ContentType::Gold);
    ShowObject(_dailyPuzzleExp.Get(), puzzleContent == Engine::Data::ContentType::AccountExp);
    ShowObject(_dailyPuzzleGem.Get(), puzzleContent == Engine::Data::ContentType::Gem);
    for (Platform::Button* button :
         {_btnSingleWithBot.Get(), _btnCopy.Get(), _btnSubmit.Get(), _btnDelete.Get(), _btnEdit.Get()})
    {
        ShowObject(button, false);
    }
}

// Leaves the copy, submit, delete and edit buttons alone, because ShowLevelInfo sets them itself
// after this call.
void CustomLevelInfoUI::ResetDailyUI()
{
    ShowObject(_dailyPuzzleCheck.Get(), false);
    ShowObject(_dailyPuzzleGold.Get(), false);
    ShowObject(_dailyPuzzleExp.Get(), false);
    ShowObject(_dailyPuzzleGem.Get(), false);
    ShowObject(_btnSingleWithBot.Get(), false);
}

void CustomLevelInfoUI::ContentOff()
{
    // Without loaded tables no content counts as closed.
    if (!Engine::Data::DataManager::HasInstance())
    {
        return;
    }
    const std::string* closed =
        Engine::Data::DataManager::Instance().GameConfigData().Find(kClosedContentsKey);
    if (closed == nullptr || closed->empty())
    {
        return;
    }
    // Walks the list piece by piece: in "Shop,HostGame" the first piece gives 0 and changes
    // nothing, the second gives 9 and hides Host.
    std::string_view rest = *closed;
    for (;;)
    {
        const auto comma = rest.find(',');
        // For the last piece comma is npos, and substr then returns all that is left.
        const int value = ContentValue(rest.substr(0, comma));
        if (value == kHostGameValue)
        {
            // Passes the button's present usability back in, so that only its visibility changes.
            ShowButton(_btnHost.Get(), false, _btnHost.Get() != nullptr && _btnHost->Interactable());
        }
        else if (value == kChallengeValue)
        {
            ShowButton(_btnPlay.Get(), false, _btnPlay.Get() != nullptr && _btnPlay->Interactable());
        }
        if (comma == std::string_view::npos)
        {
            return;
        }
        rest.remove_prefix(comma + 1);
    }
}

void CustomLevelInfoUI::CancelTask()
{
    // Cancelled before it is dropped: the fetch holds just a token, and nothing could reach it
    // once the source is gone.
    if (_cancellationTokenSource != nullptr && !_cancellationTokenSource->IsCancellationRequested())
    {
        _cancellationTokenSource->Cancel();
    }
    // A null source also tells GetLeaderboard that no newer fetch has replaced it.
    _cancellationTokenSource.reset();
    // A matched time attack's room held the back key; whatever ended the work gives it back.
    SetEscapeLocked(false);
}

void CustomLevelInfoUI::OnClickClose()
{
    if (Core::UIManager* screens = Core::UIManager::Current())
    {
        (void)screens->CloseUI<CustomLevelInfoUI>();
    }
}

void CustomLevelInfoUI::OnClickLeaderboard()
{
    // Without a delivered board the press does nothing.
    if (_leaderboardData.has_value())
    {
        LobbyLeaderboardUI::Open(*_leaderboardData);
    }
}

Platform::Task<void> CustomLevelInfoUI::GetLeaderboard(Platform::Ref<CustomLevelInfoUI> self,
                                                       std::shared_ptr<LevelSlotData> level, bool daily,
                                                       Platform::CancellationToken token)
{
    // The placeholders come first, so the previous level's record is not seen during the wait.
    // They remain when the fetch fails or brings no rows.
    if (CustomLevelInfoUI* screen = self.Get())
    {
        if (Platform::Text* holder = screen->_txtBestRecorder.Get())
        {
            holder->SetText(kNoRecorderText);
        }
        if (Platform::Text* time = screen->_txtBestRecordTime.Get())
        {
            time->SetText(kNoRecordTimeText);
        }
    }
    std::optional<commons::MapEntry> entry;
    std::optional<LeaderboardData> board;
    bool failed = false;
    try
    {
        // The calls below need the concrete client. Another implementation of the interface gives
        // null here, just as a missing one does, and is treated as a failed fetch.
        auto* client =
            dynamic_cast<Engine::FrontendServiceClient*>(Engine::IFrontendServiceClient::Instance());
        if (client == nullptr)
        {
            throw std::runtime_error("no frontend client to ask for the level's record");
        }
        if (daily)
        {
            // The day's puzzle is not given up when the screen closes.
            Platform::Task<std::pair<commons::MapEntry, Engine::DateTime>> call = client->GetDailyPuzzle();
            // Only the map entry is used; the DateTime that comes with it is dropped.
            entry = (co_await call).first;
        }
        else
        {
            Platform::Task<std::optional<commons::MapEntry>> call =
                client->GetMap(level->CreatorId, level->MapName, token);
            entry = co_await call;
        }
        if (entry.has_value())
        {
            // Built inside the try, so that an entry that cannot be turned into a board is
            // reported like a failed call.
            board.emplace(*entry);
        }
    }
    catch (const std::exception& e)
    {
        Core::DebugPrint::LogError(CustomLevelInfoUI::kLogTag,
                                   std::string("Get leaderboard error: ") + e.what());
        // Just a flag for now: the player is told only after the check below finds that this fetch
        // still counts.
        failed = true;
    }
    // Looked up again, because the screen may have been destroyed during the wait. A cancelled
    // token alone does not end the method: with a null source the screen was closed and nothing
    // newer runs, so the steps below still apply. With a source present, the same level was shown
    // again and the newer fetch fills the screen.
    CustomLevelInfoUI* screen = self.Get();
    // Given up for a newer showing: the screen belongs to another level now.
    if (screen == nullptr || screen->_slotData != level ||
        (token.IsCancellationRequested() && screen->_cancellationTokenSource != nullptr))
    {
        co_return;
    }
    if (failed)
    {
        AnnouncementUI::Open(kLoadFailedText).Forget();
        co_return;
    }
    if (!board.has_value())
    {
        // A level the backend has no entry for is no error, so it ends without a message.
        co_return;
    }
    // From here on OnClickLeaderboard has a board to open, even one without rows.
    screen->_leaderboardData = std::move(board);
    // The rows come in the backend's order: the first is the best.
    if (!screen->_leaderboardData->LeaderboardSlot.empty())
    {
        const LeaderboardSlotData& best = screen->_leaderboardData->LeaderboardSlot.front();
        if (Platform::Text* holder = screen->_txtBestRecorder.Get())
        {
            // A runner's name may contain text that looks like markup; with rich text off it
            // appears as written.
            holder->SetSupportRichText(false);
            holder->SetText("  " + best.Name);
        }
        if (Platform::Text* time = screen->_txtBestRecordTime.Get())
        {
            time->SetText(best.ClearTimeString());
        }
    }
    // Comes after the texts are set, so that the layouts are computed with the new ones.
    screen->RebuildLayouts();
}

void CustomLevelInfoUI::RebuildLayouts()
{
    for (const Platform::Ref<Core::UILayoutGroupRebuild>& rebuilder : _layoutGroupRebuilders)
    {
        if (Core::UILayoutGroupRebuild* layout = rebuilder.Get())
        {
            layout->Rebuild();
        }
    }
}

void CustomLevelInfoUI::LogEvent(const char* name, const std::string& mapName) const
{
    if (_analytics == nullptr)
    {
        return;
    }
    // Without a map name the event goes out with no parameter rather than with an empty one.
    if (mapName.empty())
    {
        _analytics->LogEvent(name);
    }
    else
    {
        _analytics->LogEvent(name, {Platform::Services::AnalyticsParameter(kMapNameParameter, mapName)});
    }
}

Platform::Task<void> CustomLevelInfoUI::UpdateThumbnail(Platform::Ref<CustomLevelInfoUI> self,
                                                        std::shared_ptr<LevelSlotData> level)
{
    if (CustomLevelInfoUI* screen = self.Get())
    {
        if (Platform::Image* image = screen->_imgLevelThumbnail.Get())
        {
            // The level keeps its sprite once loaded, so showing it again needs no download and
            // returns here.
            if (level->Thumbnail != nullptr)
            {
                image->SetSprite(level->Thumbnail);
                image->gameObject().SetActive(true);
                co_return;
            }
            // Hidden and emptied, so that the previous level's picture does not stand here during
            // the download.
            image->gameObject().SetActive(false);
            image->SetSprite(nullptr);
        }
    }
    // The token belongs to no source of this screen, so closing the screen does not stop the
    // download.
    Platform::Task<std::vector<std::uint8_t>> fetched = Engine::MapDownloadManager::Instance().GetMap(
        level->CreatorId, level->MapName, "png", Platform::CancellationToken());
    const std::vector<std::uint8_t> bytes = co_await fetched;
    // No bytes means no picture: the image stays hidden and a later showing tries again.
    if (bytes.empty())
    {
        co_return;
    }
    // Stored in the level before the screen is checked, so a picture that comes too late for this
    // showing still serves the next.
    level->Thumbnail = Tools::Utils::GetSprite(bytes);
    // The pointer from before the wait may be stale, so the Ref is asked again.
    CustomLevelInfoUI* screen = self.Get();
    if (screen == nullptr || screen->_slotData != level)
    {
        co_return;
    }
    if (Platform::Image* image = screen->_imgLevelThumbnail.Get())
    {
        image->SetSprite(level->Thumbnail);
        image->gameObject().SetActive(true);
    }
}

} // namespace Vantrel::UI
