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

#include "framework/tools/UtilsSprites.h"
#include <stdexcept>

#include <array>
#include <charconv>
#include <exception>
#include <string_view>

namespace Vantrel::UI
{

namespace
{

constexpr const char* kInfoLogTag = "CustomLevelInfoUI";
// The closed contents this screen reacts to, by their values (their names are in kContentNames).
constexpr int kHostGameValue = 9;
constexpr int kChallengeValue = 6;
constexpr std::array<std::string_view, 10> kContentNames = {
    "Shop",   "MyRoom",    "Attendance", "Mission",    "Advertisement",
    "Social", "Challenge", "MapEditor",  "BattlePass", "HostGame"};

// The value a closed-contents piece names; -1 when it names none.
int ContentValue(std::string_view piece)
{
    for (std::size_t i = 0; i < kContentNames.size(); ++i)
    {
        if (piece == kContentNames[i])
        {
            return static_cast<int>(i);
        }
    }
    int value = -1;
    const auto [at, error] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
    return piece.empty() || error != std::errc() || at != piece.data() + piece.size() ? -1 : value;
}

void ShowButton(Platform::Button* button, bool shown, bool usable)
{
    if (button != nullptr)
    {
        button->gameObject().SetActive(shown);
        button->SetInteractable(usable);
    }
}

bool IsChangeable(Engine::LevelPublishStatus status)
{
    return status == Engine::LevelPublishStatus::Created || status == Engine::LevelPublishStatus::Submitted ||
           status == Engine::LevelPublishStatus::Rejected;
}

} // namespace

CustomLevelInfoUI::CustomLevelInfoUI(const CustomLevelInfoUI& other)
    : Cloneable(other), Core::IBaseUI(other), ICustomLevelInfoUI(other), _layerType(other._layerType),
      _imgLevelThumbnail(other._imgLevelThumbnail), _txtMapName(other._txtMapName),
      _txtMapAuthor(other._txtMapAuthor), _txtPublishStatus(other._txtPublishStatus),
      _imgPublishStatus(other._imgPublishStatus), _txtBestRecorder(other._txtBestRecorder),
      _txtBestRecordTime(other._txtBestRecordTime), _layerBestRecord(other._layerBestRecord),
      _btnClose(other._btnClose), _btnLeaderboard(other._btnLeaderboard), _btnHost(other._btnHost),
      _btnPlay(other._btnPlay), _btnCopy(other._btnCopy), _btnSubmit(other._btnSubmit),
      _btnDelete(other._btnDelete), _btnEdit(other._btnEdit), _btnSingleWithBot(other._btnSingleWithBot)
{
}

void CustomLevelInfoUI::Awake()
{
    gameObject().SetActive(false);
    if (Platform::Button* close = _btnClose.Get())
    {
        _closeListener = close->OnClick().AddListener([this] { OnClickClose(); });
    }
    if (Platform::Button* board = _btnLeaderboard.Get())
    {
        _leaderboardListener = board->OnClick().AddListener([this] { OnClickLeaderboard(); });
    }
    ShowButton(_btnSingleWithBot.Get(), false, false);
    ICustomLevelInfoUI::SetInstance(this);
    _wired = true;
}

void CustomLevelInfoUI::OnDisable()
{
    CancelTask();
}

void CustomLevelInfoUI::OnDestroy()
{
    CancelTask();
    if (ICustomLevelInfoUI::Instance() == this)
    {
        ICustomLevelInfoUI::SetInstance(nullptr);
    }
    if (!_wired)
    {
        return;
    }
    if (Platform::Button* close = _btnClose.Get())
    {
        close->OnClick().RemoveListener(_closeListener);
    }
    if (Platform::Button* board = _btnLeaderboard.Get())
    {
        board->OnClick().RemoveListener(_leaderboardListener);
    }
    _wired = false;
}

void CustomLevelInfoUI::Open(const std::shared_ptr<LevelSlotData>& level)
{
    Core::UIManager* screens = Core::UIManager::Current();
    if (screens == nullptr)
    {
        return;
    }
    if (CustomLevelInfoUI* screen = screens->GetUI<CustomLevelInfoUI>())
    {
        screen->ShowLevelInfo(level);
    }
}

bool CustomLevelInfoUI::HasRecord(const LevelSlotData& level)
{
    const Engine::LevelPublishStatus status = level.PublishStatus();
    return level.Mode == Engine::Data::ModeType::TimeAttack &&
           (level.IsMyMap || status == Engine::LevelPublishStatus::Published ||
            status == Engine::LevelPublishStatus::Featured);
}

void CustomLevelInfoUI::ShowLevelInfo(std::shared_ptr<LevelSlotData> level)
{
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
            group->gameObject().SetActive(shown.IsMyMap);
        }
        statusText->SetText(Tools::EnumExtensions::Localized(
            status,
            [](std::string_view key) { return Engine::Data::LocalizationManager::Instance().Get(key); }));
    }
    if (Platform::Image* statusImage = _imgPublishStatus.Get())
    {
        statusImage->SetColor(Tools::EnumExtensions::StatusColor(status));
    }
    _thumbnailTask = UpdateThumbnail(Platform::Ref<CustomLevelInfoUI>(this), _slotData);

    const bool own = shown.IsMyMap;
    const bool timeAttack = shown.Mode == Engine::Data::ModeType::TimeAttack;
    const bool record = HasRecord(shown);
    ShowButton(_btnHost.Get(), shown.IsSupportHostMode(), true);
    ShowButton(_btnPlay.Get(), timeAttack, true);
    ShowButton(_btnLeaderboard.Get(), timeAttack, record);
    if (Platform::RectTransform* group = _layerBestRecord.Get())
    {
        group->gameObject().SetActive(record);
    }
    ShowButton(_btnCopy.Get(), own, true);
    ShowButton(_btnSubmit.Get(), own, own && status == Engine::LevelPublishStatus::Created);
    ShowButton(_btnDelete.Get(), own, own && IsChangeable(status));
    ShowButton(_btnEdit.Get(), own, own && IsChangeable(status));
    ShowButton(_btnSingleWithBot.Get(), false, false);
    ContentOff();

    // The fetch of the level shown before is given up: it shows nothing.
    CancelTask();
    if (record)
    {
        _cancellationTokenSource = std::make_unique<Platform::CancellationTokenSource>();
        _recordTask = GetLeaderboard(Platform::Ref<CustomLevelInfoUI>(this), _slotData,
                                     _cancellationTokenSource->Token());
    }
    // A row's press reaches the screen through its seam: the showing opens the screen when it is closed.
    if (Core::UIManager* screens = Core::UIManager::Current();
        screens != nullptr && !screens->IsOpenedUI<CustomLevelInfoUI>())
    {
        (void)screens->OpenUI<CustomLevelInfoUI>();
    }
}

void CustomLevelInfoUI::ContentOff()
{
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
    std::string_view rest = *closed;
    for (;;)
    {
        const auto comma = rest.find(',');
        const int value = ContentValue(rest.substr(0, comma));
        if (value == kHostGameValue)
        {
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
    if (_cancellationTokenSource != nullptr && !_cancellationTokenSource->IsCancellationRequested())
    {
        _cancellationTokenSource->Cancel();
    }
    _cancellationTokenSource.reset();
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
    if (_leaderboardData.has_value())
    {
        LobbyLeaderboardUI::Open(*_leaderboardData);
    }
}

Platform::Task<void> CustomLevelInfoUI::GetLeaderboard(Platform::Ref<CustomLevelInfoUI> self,
                                                       std::shared_ptr<LevelSlotData> level,
                                                       Platform::CancellationToken token)
{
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
        auto* client =
            dynamic_cast<Engine::FrontendServiceClient*>(Engine::IFrontendServiceClient::Instance());
        if (client == nullptr)
        {
            throw std::runtime_error("no frontend client to ask for the level's record");
        }
        Platform::Task<std::optional<commons::MapEntry>> call =
            client->GetMap(level->CreatorId, level->MapName, token);
        entry = co_await call;
        if (entry.has_value())
        {
            board.emplace(*entry);
        }
    }
    catch (const std::exception& e)
    {
        Core::DebugPrint::LogError(kInfoLogTag, std::string("Get leaderboard error: ") + e.what());
        failed = true;
    }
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
        co_return;
    }
    screen->_leaderboardData = std::move(board);
    if (!screen->_leaderboardData->LeaderboardSlot.empty())
    {
        const LeaderboardSlotData& best = screen->_leaderboardData->LeaderboardSlot.front();
        if (Platform::Text* holder = screen->_txtBestRecorder.Get())
        {
            holder->SetSupportRichText(false);
            holder->SetText("  " + best.Name);
        }
        if (Platform::Text* time = screen->_txtBestRecordTime.Get())
        {
            time->SetText(best.ClearTimeString());
        }
    }
}

Platform::Task<void> CustomLevelInfoUI::UpdateThumbnail(Platform::Ref<CustomLevelInfoUI> self,
                                                        std::shared_ptr<LevelSlotData> level)
{
    if (CustomLevelInfoUI* screen = self.Get())
    {
        if (Platform::Image* image = screen->_imgLevelThumbnail.Get())
        {
            if (level->Thumbnail != nullptr)
            {
                image->SetSprite(level->Thumbnail);
                image->gameObject().SetActive(true);
                co_return;
            }
            image->gameObject().SetActive(false);
            image->SetSprite(nullptr);
        }
    }
    Platform::Task<std::vector<std::uint8_t>> fetched = Engine::MapDownloadManager::Instance().GetMap(
        level->CreatorId, level->MapName, "png", Platform::CancellationToken());
    const std::vector<std::uint8_t> bytes = co_await fetched;
    if (bytes.empty())
    {
        co_return;
    }
    level->Thumbnail = Tools::Utils::GetSprite(bytes);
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
