/*
 * Runs the time attack screen in two asynchronous flows: opening fills the list, and choosing a
 * row runs matchmaking with a wait for the match session. OnOpen starts Fill, which downloads the
 * levels, reads the local copies into _infos and shows a row per entry, with _slots and _infos
 * aligned by index. A choice gets its own cancellation source, shared by its matchmaking and join
 * wait; once that is cancelled, both end without touching the screen. OnClose cancels both flows
 * and keeps the rows for reuse. Fill, the choice and the join wait can outlive the screen, so they
 * check a Ref after waiting.
 */
#include "ui/lobby/TimeAttackUI.h"

#include "backend/frontend/FrontendServiceClient.h"
#include "backend/grpc/RpcException.h"
#include "framework/debug/DebugPrint.h"
#include "framework/ui/UIManager.h"
#include "level/MapUtils.h"
#include "level/UserLevelSerializer.h"
#include "match/core/backend/IFrontendServiceClient.h"
#include "match/core/session/IGameSceneManager.h"
#include "match/core/session/MatchPhaseQuery.h"
#include "match/core/ui/ITopFrameUI.h"
#include "platform/async/OperationCanceledException.h"
#include "platform/async/Waits.h"
#include "platform/async/WhenAll.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PrefabRegistry.h"
#include "platform/engine/Time.h"
#include "platform/ui/Canvas.h"
#include "session/game/GameManager.h"
#include "ui/AnnouncementUI.h"
#include "ui/lobby/GameSelectFilter.h"
#include "ui/lobby/GameSelectLevelFolder.h"
#include "ui/lobby/TimeAttackSlot.h"

#include <cstdint>
#include <exception>
#include <fstream>
#include <iterator>
#include <optional>
#include <stdexcept>

namespace Vantrel::UI::Lobby
{
namespace
{

using Engine::UserLevelEditor::MapUtils;

// Gives nullopt both when the file does not open and when its bytes do not decode, so the caller
// skips the level in either case and one bad file cannot stop the list.
std::optional<Engine::UserLevelEditor::UserLevelMetaData> ReadTimeAttackMeta(const std::string& file)
{
    std::ifstream stream(file, std::ios::binary);
    if (!stream)
    {
        return std::nullopt;
    }
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(stream)),
                                          std::istreambuf_iterator<char>());
    try
    {
        return Engine::UserLevelEditor::UserLevelSerializer::DeserializeMetaData(bytes);
    }
    catch (const std::exception&)
    {
        return std::nullopt;
    }
}

// One file's download; a failure is logged and leaves the local copy as it was (a level without its picture
// is listed without one, a level without its metadata is not listed).
Platform::Task<bool> TryDownload(std::string remote, std::string local, std::string extension)
{
    // Turning a failure into false matters because these tasks are awaited together: one missing
    // picture must not fail the whole batch. The parameters are taken by value, so the strings
    // live as long as the coroutine does.
    try
    {
        Platform::Task<std::string> download = MapUtils::DownloadMap(remote, local, extension);
        co_await download;
        co_return true;
    }
    catch (const std::exception& error)
    {
        Core::DebugPrint::LogWarning(TimeAttackUI::kLogTag,
                                     "no " + extension + " for " + local + ": " + error.what());
        co_return false;
    }
}

} // namespace

// Only the declared fields are copied. Canvas, row template, rows, tasks, cancellation sources and
// listener ids start empty, since they belong to one running screen; Awake and OnOpen build them
// for the copy.
TimeAttackUI::TimeAttackUI(const TimeAttackUI& other)
    : Cloneable(other), Core::IBaseUI(other), _layerType(other._layerType),
      _slotReference(other._slotReference), _contentLevelSlots(other._contentLevelSlots),
      _btnBack(other._btnBack), _inputFieldSearch(other._inputFieldSearch),
      _btnClearSearch(other._btnClearSearch), _dropdownSearchType(other._dropdownSearchType),
      _popUpLoading(other._popUpLoading)
{
}

// The copy constructor left these references as the original had them; each is now exchanged
// through the map. The layer type and the slot reference are plain values and need no mapping.
void TimeAttackUI::OnCloned(const Platform::CloneMap& map)
{
    _contentLevelSlots = map.Map(_contentLevelSlots);
    _btnBack = map.Map(_btnBack);
    _inputFieldSearch = map.Map(_inputFieldSearch);
    _btnClearSearch = map.Map(_btnClearSearch);
    _dropdownSearchType = map.Map(_dropdownSearchType);
    _popUpLoading = map.Map(_popUpLoading);
}

// Leaves the screen hidden until OnOpen, and loads the row template once, as an inactive child
// that CreateSlot copies. Without the template the screen still opens, but CreateSlot returns null
// and new rows cannot be made.
void TimeAttackUI::Awake()
{
    _canvas = Platform::Ref<Platform::Canvas>(gameObject().GetComponent<Platform::Canvas>());
    if (Platform::Canvas* canvas = _canvas.Get())
    {
        canvas->SetEnabled(false);
    }
    gameObject().SetActive(false);
    if (Platform::GameObject* loaded = Platform::PrefabRegistry::Instantiate(_slotReference, &transform()))
    {
        loaded->SetActive(false);
        _slotTemplate = Platform::Ref<Platform::GameObject>(loaded);
    }
    else
    {
        Core::DebugPrint::LogError(kLogTag, "the row template '" + _slotReference + "' does not load");
    }
}

// Removing the listeners matters because their lambdas capture this. After an OnClose the removal
// does nothing, as _listening is already false.
void TimeAttackUI::OnDestroy()
{
    RemoveListeners();
    CancelRunning();
}

// Cancelling only signals. The matchmaking and the join wait receive the first source, while the
// second is not passed to the downloads: Fill reads it once they have finished and then drops the
// result.
void TimeAttackUI::CancelRunning()
{
    if (_cancellationTokenSource != nullptr)
    {
        _cancellationTokenSource->Cancel();
    }
    if (_openSource != nullptr)
    {
        _openSource->Cancel();
    }
}

void TimeAttackUI::SetEscapeLocked(bool locked)
{
    if (Core::UIManager::HasInstance())
    {
        Core::UIManager::Instance().SetIsEscapeLocked(locked);
    }
}

// The session counts as ready only when the game manager, a valid phase manager and the scene
// manager all exist and the current scene is a game scene. The null test on scenes must stay
// before the call on it.
bool TimeAttackUI::IsSessionReady()
{
    const Engine::IGameSceneManager* scenes = Engine::IGameSceneManager::Instance();
    return Engine::GameManager::Instance() != nullptr &&
           Engine::MatchPhaseQuery::ValidPhaseManager() != nullptr && scenes != nullptr &&
           scenes->IsGameScene();
}

void TimeAttackUI::ShowLoading(bool shown)
{
    if (Platform::RectTransform* loading = _popUpLoading.Get())
    {
        loading->gameObject().SetActive(shown);
    }
}

bool TimeAttackUI::LoadingShown() const
{
    const Platform::RectTransform* loading = _popUpLoading.Get();
    return loading != nullptr && loading->gameObject().ActiveSelf();
}

void TimeAttackUI::AddListeners()
{
    // This guard keeps a second call from subscribing again, which would overwrite the stored ids
    // and leave the first subscriptions impossible to remove.
    if (_listening)
    {
        return;
    }
    _listening = true;
    if (Platform::Button* back = _btnBack.Get())
    {
        _backListener = back->OnClick().AddListener([this] { OnBackPressed(); });
    }
    if (Platform::InputField* search = _inputFieldSearch.Get())
    {
        _searchListener = search->OnValueChanged().AddListener([this](const std::string& value)
                                                               { OnInputSearchChanged(value); });
    }
    if (Platform::Button* clear = _btnClearSearch.Get())
    {
        _clearListener = clear->OnClick().AddListener([this] { OnClearSearchClicked(); });
    }
    if (Platform::Dropdown* searchType = _dropdownSearchType.Get())
    {
        _searchTypeListener = searchType->OnValueChanged().AddListener(
            [this](int index) { OnDropdownSearchTypeChanged(index); });
    }
}

void TimeAttackUI::RemoveListeners()
{
    if (!_listening)
    {
        return;
    }
    _listening = false;
    if (Platform::Button* back = _btnBack.Get())
    {
        back->OnClick().RemoveListener(_backListener);
    }
    if (Platform::InputField* search = _inputFieldSearch.Get())
    {
        search->OnValueChanged().RemoveListener(_searchListener);
    }
    if (Platform::Button* clear = _btnClearSearch.Get())
    {
        clear->OnClick().RemoveListener(_clearListener);
    }
    if (Platform::Dropdown* searchType = _dropdownSearchType.Get())
    {
        searchType->OnValueChanged().RemoveListener(_searchTypeListener);
    }
}

Platform::Task<void> TimeAttackUI::OnOpen()
{
    if (Platform::Canvas* canvas = _canvas.Get())
    {
        canvas->SetEnabled(true);
    }
    gameObject().SetActive(true);
    ShowLoading(false);
    ITopFrameUI::Active(false);
    // The listeners are added before the list is fetched, so the back button already works while
    // the downloads run.
    AddListeners();
    // Each opening gets a new source, because the previous one stays cancelled after a close. It
    // has to be set before Fill, which takes its own copy of the pointer at the start.
    _openSource = std::make_shared<Platform::CancellationTokenSource>();
    _openTask = Fill();
    return _openTask;
}

// Refreshes maps and the local files behind it. A missing client or a failed listing throws to
// Fill, whereas a single failed download only yields false and its level stays in maps.
Platform::Task<void> TimeAttackUI::DownloadChallengeMapMetas()
{
    auto* client = dynamic_cast<Engine::FrontendServiceClient*>(Engine::IFrontendServiceClient::Instance());
    if (client == nullptr)
    {
        throw std::runtime_error("no frontend service client");
    }
    Platform::Task<std::vector<commons::MapEntry>> listed = client->ListCommunityMaps();
    std::vector<commons::MapEntry> entries = co_await listed;
    std::vector<Platform::Task<bool>> downloads;
    // Cleared only after the new list has arrived. If the listing fails, the earlier entries
    // remain, but Fill returns before it reads them.
    maps.clear();
    for (commons::MapEntry& entry : entries)
    {
        std::string remote;
        std::string local;
        try
        {
            remote = MapUtils::MapRemotePath(entry.creatorid(), entry.mapname());
            local = MapUtils::MapLocalPath(entry.creatorid(), entry.mapname());
        }
        catch (const std::invalid_argument& error)
        {
            // A name that cannot stand in a path is never downloaded nor listed.
            Core::DebugPrint::LogWarning(kLogTag, std::string("community level skipped: ") + error.what());
            continue;
        }
        // Each accepted level queues two tasks, so 10 levels give 20 downloads that are awaited
        // together below.
        downloads.push_back(TryDownload(remote, local, "png"));
        downloads.push_back(TryDownload(remote, local, "kmmeta"));
        // The move comes last because the paths above are built from the entry's names.
        maps.push_back(std::move(entry));
    }
    Platform::Task<std::vector<bool>> all = Platform::WhenAll(std::move(downloads));
    co_await all;
}

Platform::Task<void> TimeAttackUI::Fill()
{
    // The Ref and the source are copied before the first wait. A later opening replaces
    // _openSource, and this run must keep testing the source it was started with.
    const Platform::Ref<TimeAttackUI> self(this);
    const std::shared_ptr<Platform::CancellationTokenSource> source = _openSource;
    try
    {
        Platform::Task<void> download = DownloadChallengeMapMetas();
        co_await download;
    }
    catch (const std::exception& error)
    {
        // The screen stays open without rows.
        Core::DebugPrint::LogError(kLogTag,
                                   std::string("the community levels did not load: ") + error.what());
        co_return;
    }
    // A close or a destroyed screen during the downloads ends the run here. No wait follows until
    // the final NextFrame, so members can be used freely in between, and none is used after it.
    if (self.Get() == nullptr || source->IsCancellationRequested())
    {
        co_return;
    }
    for (const commons::MapEntry& entry : maps)
    {
        const std::string local = MapUtils::MapLocalPath(entry.creatorid(), entry.mapname());
        // Reads the local copy whatever the download returned, so a file kept from an earlier
        // opening still lists its level when the new download failed.
        const std::optional<Engine::UserLevelEditor::UserLevelMetaData> meta =
            ReadTimeAttackMeta(MapUtils::WithExtension(local, "kmmeta"));
        if (!meta)
        {
            Core::DebugPrint::LogWarning(kLogTag, "unreadable level metadata, skipped: " + local + ".kmmeta");
            continue;
        }
        if (meta->ModeType != Engine::Data::ModeType::TimeAttack)
        {
            continue;
        }
        TimeAttackInfo info;
        info.MapName = entry.mapname();
        info.CreatorId = entry.creatorid();
        // Metadata without a creator tag gives an empty tag, which is then what the row shows and
        // what an author search compares.
        info.CreatorTag = meta->CreatorTag.value_or("");
        info.FlagData = meta->FlagData;
        info.ModeType = meta->ModeType;
        info.Thumbnail = GameSelectLevelFolder::LoadThumbnail(MapUtils::WithExtension(local, "png"));
        _infos.push_back(std::move(info));
    }
    // Row i always shows _infos[i]. Rows kept from earlier openings are used first: with 4 kept
    // and 6 levels, 4 are reused and 2 are created.
    for (std::size_t i = 0; i < _infos.size(); ++i)
    {
        TimeAttackSlot* slot = nullptr;
        if (!TryGetSlotReady(slot))
        {
            slot = CreateSlot();
        }
        // Stopping rather than skipping keeps the indices of _slots and _infos equal; a gap would
        // shift every later row against its entry.
        if (slot == nullptr)
        {
            break;
        }
        slot->SetSlot(static_cast<int>(i), _infos[i]);
        // The row reports its position in _infos, not a level identifier. Capturing this relies on
        // OnClose clearing the callback before the row is kept for reuse.
        slot->SetCallback([this](int id) { OnSelectLevelPressed(id); });
        _slots.emplace_back(slot);
    }
    // The search starts fresh on each opening. The widgets are set without notifying, so the
    // search handlers do not run here; the type and text behind them are reset directly below.
    if (Platform::InputField* search = _inputFieldSearch.Get())
    {
        search->SetTextWithoutNotify("");
    }
    if (Platform::Dropdown* searchType = _dropdownSearchType.Get())
    {
        searchType->SetValueWithoutNotify(0);
    }
    _searchType = SearchType::MapName;
    ClearSearch();
    Platform::Task<void> frame = Platform::NextFrame();
    co_await frame;
}

// Cancels first, so that flows still waiting find their source cancelled when they resume and
// leave the screen alone. Releasing the back key, hiding the panel and restoring the top frame are
// done here because those cancelled flows no longer do it.
void TimeAttackUI::OnClose()
{
    CancelRunning();
    SetEscapeLocked(false);
    ShowLoading(false);
    ITopFrameUI::Active(true);
    if (Platform::Canvas* canvas = _canvas.Get())
    {
        canvas->SetEnabled(false);
    }
    gameObject().SetActive(false);
    RemoveListeners();
    // Rows are hidden and kept instead of destroyed. Rows whose reference no longer resolves are
    // dropped, and both lists are emptied together so that the next Fill starts at index 0.
    for (Platform::Ref<TimeAttackSlot>& slot : _slots)
    {
        if (TimeAttackSlot* row = slot.Get())
        {
            row->gameObject().SetActive(false);
            row->SetCallback(nullptr);
            _slotsReady.push_back(slot);
        }
    }
    _slots.clear();
    _infos.clear();
}

TimeAttackSlot* TimeAttackUI::SlotAt(std::size_t index) const
{
    return index < _slots.size() ? _slots[index].Get() : nullptr;
}

// Returns null when the template never loaded or when the copy has no TimeAttackSlot component;
// Fill ends its loop in both cases. Without a content container the row is placed under the screen
// itself.
TimeAttackSlot* TimeAttackUI::CreateSlot()
{
    const Platform::GameObject* original = _slotTemplate.Get();
    if (original == nullptr)
    {
        return nullptr;
    }
    Platform::Transform* parent =
        _contentLevelSlots.Get() != nullptr ? &_contentLevelSlots.Get()->transform() : &transform();
    Platform::GameObject& copy = Platform::Object::Instantiate(*original, parent);
    copy.SetActive(true);
    return copy.GetComponent<TimeAttackSlot>();
}

// Takes rows from the back of the list and discards those destroyed since they were kept, until a
// live one is found. On success the row is already active; otherwise slot is null and the caller
// creates one.
bool TimeAttackUI::TryGetSlotReady(TimeAttackSlot*& slot)
{
    while (!_slotsReady.empty())
    {
        Platform::Ref<TimeAttackSlot> ready = _slotsReady.back();
        _slotsReady.pop_back();
        if (TimeAttackSlot* row = ready.Get())
        {
            row->gameObject().SetActive(true);
            slot = row;
            return true;
        }
    }
    slot = nullptr;
    return false;
}

// An author search compares the creator tag shown in the row, not the creator id; every other type
// compares the level name.
bool TimeAttackUI::ContainsSearchKey(const TimeAttackInfo& info, SearchType type, const std::string& text)
{
    return GameSelectFilter::ContainsText(type == SearchType::AuthorName ? info.CreatorTag : info.MapName,
                                          text);
}

void TimeAttackUI::ClearSearch()
{
    _searchText.clear();
    for (const Platform::Ref<TimeAttackSlot>& slot : _slots)
    {
        if (TimeAttackSlot* row = slot.Get())
        {
            row->gameObject().SetActive(true);
        }
    }
}

// Filtering only toggles rows and leaves _slots and _infos untouched, so a row's index still
// selects the right level while others are hidden.
void TimeAttackUI::UpdateSearch(const std::string& value)
{
    if (value.empty())
    {
        ClearSearch();
        return;
    }
    // The dropdown handler passes _searchText itself as value, which makes this a harmless
    // self-assignment. In the empty case above, value is not read again after ClearSearch.
    _searchText = value;
    for (std::size_t i = 0; i < _slots.size() && i < _infos.size(); ++i)
    {
        if (TimeAttackSlot* row = _slots[i].Get())
        {
            row->gameObject().SetActive(ContainsSearchKey(_infos[i], _searchType, value));
        }
    }
}

void TimeAttackUI::OnClearSearchClicked()
{
    if (Platform::InputField* search = _inputFieldSearch.Get())
    {
        // Set without notifying, since the handler would only repeat the ClearSearch that follows.
        search->SetTextWithoutNotify("");
    }
    ClearSearch();
}

void TimeAttackUI::OnInputSearchChanged(const std::string& value)
{
    _searchText = value;
    UpdateSearch(value);
}

void TimeAttackUI::OnDropdownSearchTypeChanged(int index)
{
    // Only 0 and 1 are SearchType values. Another index, such as 2, keeps the current type, and
    // the filter is still applied again with the stored text.
    if (index == 0 || index == 1)
    {
        _searchType = static_cast<SearchType>(index);
    }
    UpdateSearch(_searchText);
}

void TimeAttackUI::OnSelectLevelPressed(int id)
{
    // With 3 levels, ids 0 to 2 pass, while -1 and 3 are refused. The coroutine below indexes
    // _infos without a check of its own and relies on this one.
    if (id < 0 || static_cast<std::size_t>(id) >= _infos.size())
    {
        Core::DebugPrint::LogWarning(kLogTag, "no level at row " + std::to_string(id));
        return;
    }
    _selectTask = OnSelectLevelPressedTask(id);
}

Platform::Task<void> TimeAttackUI::OnSelectLevelPressedTask(int id)
{
    const Platform::Ref<TimeAttackUI> self(this);
    _index = id;
    // A copy, because a close during the matchmaking empties _infos.
    const TimeAttackInfo record = _infos[static_cast<std::size_t>(id)];
    if (_cancellationTokenSource != nullptr)
    {
        // A new choice replaces the running matchmaking.
        _cancellationTokenSource->Cancel();
    }
    // The local pointer ties this run to its own source. After a newer choice the member refers to
    // another one, and the older run must still see that it was cancelled.
    auto source = std::make_shared<Platform::CancellationTokenSource>();
    _cancellationTokenSource = source;
    ShowLoading(true);
    ITopFrameUI::Active(false);

    enum class Outcome
    {
        Completed,
        Canceled,
        HighLatency,
        Faulted,
    };
    // The handlers only record the outcome; the screen is changed further down, after one common
    // check that it still exists and that this choice is still current.
    Outcome outcome = Outcome::Completed;
    try
    {
        auto* client =
            dynamic_cast<Engine::FrontendServiceClient*>(Engine::IFrontendServiceClient::Instance());
        if (client == nullptr)
        {
            throw std::runtime_error("no frontend service client");
        }
        // The reserved-room callback captures the Ref instead of this, so a call that arrives
        // after the screen is destroyed does nothing.
        Platform::Task<void> matchmaking = client->TimeAttackInTask(
            source,
            [self]
            {
                if (TimeAttackUI* screen = self.Get())
                {
                    screen->OnMatched();
                }
            },
            commons::GameMode::TIMEATTACK, record.CreatorId, record.MapName);
        co_await matchmaking;
    }
    catch (const Platform::OperationCanceledException&)
    {
        outcome = Outcome::Canceled;
    }
    catch (const Engine::RpcException& error)
    {
        // FAILED_PRECONDITION is treated as too much latency: it gets its own message and is not
        // logged as an error. Every other status counts as a fault.
        outcome = error.StatusCode() == grpc::StatusCode::FAILED_PRECONDITION ? Outcome::HighLatency
                                                                              : Outcome::Faulted;
        if (outcome == Outcome::Faulted)
        {
            Platform::Debug::LogError(std::string("TimeAttackInTask was faulted with an error: ") +
                                      error.what());
        }
    }
    catch (const std::exception& error)
    {
        outcome = Outcome::Faulted;
        Platform::Debug::LogError(std::string("TimeAttackInTask was faulted with an error: ") + error.what());
    }
    TimeAttackUI* screen = self.Get();
    // Back, close and a newer choice all cancel the source, and whoever cancelled it owns the
    // screen state by now. This test must come before the Cancel below, which would otherwise make
    // every failure return here without its message.
    if (source->IsCancellationRequested() || screen == nullptr)
    {
        co_return;
    }
    if (outcome != Outcome::Completed)
    {
        // A matchmaking that failed after reserving a room leaves no room to join: its join wait ends here
        // rather than adding the join failure to this outcome's message.
        source->Cancel();
    }
    switch (outcome)
    {
    // Reached only when the operation was cancelled without this source being cancelled, as the
    // check above has already returned for the other case. The player gets the screen back without
    // an announcement.
    case Outcome::Canceled:
        Platform::Debug::LogError("TimeAttackInTask was canceled.");
        screen->ShowLoading(false);
        SetEscapeLocked(false);
        ITopFrameUI::Active(true);
        break;
    case Outcome::HighLatency:
        screen->ShowLoading(false);
        SetEscapeLocked(false);
        ITopFrameUI::Active(true);
        AnnouncementUI::Open(FAILED_HIGH_LATENCY).Forget();
        break;
    case Outcome::Faulted:
        screen->ShowLoading(false);
        SetEscapeLocked(false);
        ITopFrameUI::Active(true);
        AnnouncementUI::Open(FAILED_TO_MATCH).Forget();
        break;
    case Outcome::Completed:
        Platform::Debug::Log("TimeAttackInTask result: RanToCompletion");
        if (screen->gameObject().ActiveSelf())
        {
            SetEscapeLocked(true);
            screen->ShowLoading(false);
            ITopFrameUI::Active(true);
            // The match session should follow; the join wait gives the back key back when it does not.
            if (!screen->_joinWaitTask.IsValid() || screen->_joinWaitTask.IsCompleted())
            {
                screen->_joinWaitTask = screen->OnDedicatedTimeout(source);
            }
        }
        break;
    }
}

// Runs while the matchmaking may still be in progress. The wait gets the current choice's source,
// so a later failure, a back press or a new choice ends it too.
void TimeAttackUI::OnMatched()
{
    SetEscapeLocked(true);
    if (_cancellationTokenSource != nullptr)
    {
        _joinWaitTask = OnDedicatedTimeout(_cancellationTokenSource);
    }
}

// Polls once per frame until the session is ready or the time is up: a wait begun at 100 s gives
// up on the first frame at or after 115 s. On success it returns without releasing the back key,
// because the match is being entered.
Platform::Task<void>
TimeAttackUI::OnDedicatedTimeout(std::shared_ptr<Platform::CancellationTokenSource> source)
{
    const Platform::Ref<TimeAttackUI> self(this);
    const float started = Platform::Time::GetTime();
    try
    {
        while (Platform::Time::GetTime() - started < kJoinWaitSeconds)
        {
            if (IsSessionReady())
            {
                co_return;
            }
            // The token makes a cancelled wait throw, which the handler below turns into a quiet
            // return with no join failure shown.
            Platform::Task<void> frame = Platform::NextFrame(source->Token());
            co_await frame;
        }
    }
    catch (const Platform::OperationCanceledException&)
    {
        co_return;
    }
    // Checked again after the loop, because time can run out in the same frame in which the source
    // is cancelled or the screen is destroyed.
    TimeAttackUI* screen = self.Get();
    if (source->IsCancellationRequested() || screen == nullptr)
    {
        co_return;
    }
    Platform::Debug::LogError("TimeAttackInTask failed due to dedicated timeout");
    screen->ShowLoading(false);
    SetEscapeLocked(false);
    ITopFrameUI::Active(true);
    AnnouncementUI::Open(FAILED_TO_JOIN).Forget();
}

void TimeAttackUI::OnBackPressed()
{
    // Cancelling here ends a running choice even when there is no UI manager to close the screen.
    if (_cancellationTokenSource != nullptr)
    {
        _cancellationTokenSource->Cancel();
    }
    if (Core::UIManager::HasInstance())
    {
        Core::UIManager::Instance().CloseUI<TimeAttackUI>();
    }
}

} // namespace Vantrel::UI::Lobby
