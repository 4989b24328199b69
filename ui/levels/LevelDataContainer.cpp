/*
 * Fills, clears and searches the level lists held by one shared store. Build starts a load for
 * each list that is empty, waits for them together and raises the loaded event, or drops the store
 * when one fails. Each load gathers its records in a LevelSlotDataMap and assigns its list in one
 * go. Save, submit and delete share one path that swaps the own list for the backend's answer.
 * Coroutines keep their own shared_ptr to the store, because it can be dropped while they wait.
 */
#include "ui/levels/LevelDataContainer.h"

#include "backend/frontend/FrontendServiceClient.h"
#include "data/localization/LocalizationKey.h"
#include "data/localization/LocalizationManager.h"
#include "framework/debug/DebugPrint.h"
#include "framework/ui/UIManager.h"
#include "level/LevelFileReader.h"
#include "level/MapUtils.h"
#include "level/UserLevelSerializer.h"
#include "platform/async/OperationCanceledException.h"
#include "platform/async/Waits.h"
#include "platform/async/WhenAll.h"
#include "platform/toolkit/EventBus.h"
#include "session/assets/MapDownloadManager.h"
#include "ui/AnnouncementUI.h"
#include "ui/levels/LevelDataClearedEvent.h"
#include "ui/levels/LevelDataLoadedEvent.h"
#include "ui/levels/LevelSlotDataMap.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <exception>
#include <filesystem>
#include <optional>
#include <stdexcept>

namespace Vantrel::UI
{

namespace
{

namespace fs = std::filesystem;
using Engine::UserLevelEditor::MapUtils;

// The map calls used here are reached through the concrete client. dynamic_cast gives null both
// for a missing instance and for one of another type, so one check covers the two.
Engine::FrontendServiceClient& Client()
{
    auto* client = dynamic_cast<Engine::FrontendServiceClient*>(Engine::IFrontendServiceClient::Instance());
    if (client == nullptr)
    {
        throw std::runtime_error("no frontend client");
    }
    return *client;
}

// Folds case byte by byte, for comparison only. The lambda takes unsigned char because tolower is
// undefined for negative values other than EOF, which a plain char can hold.
std::string Lower(std::string_view text)
{
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

std::string Seconds(std::chrono::steady_clock::duration elapsed)
{
    return std::to_string(std::chrono::duration<double>(elapsed).count());
}

// The official level described by one metadata file; null when its creator id or name could not stand in
// a path. Throws when the file does not read as a metadata record.
std::shared_ptr<LevelSlotData> ReadOfficialRecord(const fs::path& metaFile)
{
    const std::vector<std::uint8_t> bytes = Engine::UserLevelEditor::LevelFileReader::ReadBytes(metaFile);
    const std::optional<Engine::UserLevelEditor::UserLevelMetaData> meta =
        Engine::UserLevelEditor::UserLevelSerializer::DeserializeMetaData(bytes);
    if (!meta)
    {
        // This ends the whole official load and with it the Build, whereas an unsuitable id or
        // name below costs only that one record.
        throw std::runtime_error("not a level metadata file: " + metaFile.string());
    }
    auto record = std::make_shared<LevelSlotData>();
    record->MapName = meta->Name.value_or(std::string());
    record->CreatorId = meta->CreatorId.value_or(std::string());
    record->CreatorTag = meta->CreatorTag.value_or(std::string());
    record->Mode = meta->ModeType;
    // Both strings become parts of local paths and download requests later, so they are checked
    // before the record reaches a list.
    if (!MapUtils::IsSafePathComponent(record->CreatorId) || !MapUtils::IsSafePathComponent(record->MapName))
    {
        Core::DebugPrint::LogWarning(LevelDataContainer::kLogTag,
                                     "skipped an official level whose creator id or name cannot stand in a "
                                     "path: " +
                                         metaFile.string());
        return nullptr;
    }
    return record;
}

} // namespace

// ---- the one store ----------------------------------------------------------------------------------------

std::shared_ptr<LevelDataContainer>& LevelDataContainer::Instance()
{
    static std::shared_ptr<LevelDataContainer> instance;
    return instance;
}

LevelDataContainer::SlotList& LevelDataContainer::SearchResults()
{
    // Kept outside the store, so the results survive ClearAllLevelList and can be read when there
    // is no store.
    static SlotList results;
    return results;
}

std::shared_ptr<LevelDataContainer> LevelDataContainer::Current()
{
    return Instance();
}

void LevelDataContainer::RaiseCleared()
{
    Platform::EventBus::Trigger(LevelDataClearedEvent{});
}

// ---- queries ----------------------------------------------------------------------------------------------

LevelDataContainer::SlotList LevelDataContainer::LevelSlotList()
{
    SlotList joined;
    if (const std::shared_ptr<LevelDataContainer>& store = Instance())
    {
        // One reservation for the joined size. The lists are not compared with each other, so a
        // level that is both featured and community appears twice.
        joined.reserve(store->_featuredLevelList.size() + store->_communityLevelList.size() +
                       store->_officialLevelList.size() + store->_myLevelList.size());
        for (const SlotList* list : {&store->_featuredLevelList, &store->_communityLevelList,
                                     &store->_officialLevelList, &store->_myLevelList})
        {
            joined.insert(joined.end(), list->begin(), list->end());
        }
    }
    return joined;
}

const LevelDataContainer::SlotList& LevelDataContainer::SearchResultList()
{
    return SearchResults();
}

bool LevelDataContainer::IsLoading()
{
    return Instance() != nullptr && Instance()->_isLoading;
}

bool LevelDataContainer::IsLoaded()
{
    return Instance() != nullptr && Instance()->_isLoaded;
}

bool LevelDataContainer::HasMyMap(const std::string& mapName)
{
    return GetMyLevelData(mapName) != nullptr;
}

// Compares the name alone, case included, and gives the first match. Null means no such level or
// no store.
std::shared_ptr<LevelSlotData> LevelDataContainer::GetMyLevelData(const std::string& mapName)
{
    if (const std::shared_ptr<LevelDataContainer>& store = Instance())
    {
        for (const auto& record : store->_myLevelList)
        {
            if (record->MapName == mapName)
            {
                return record;
            }
        }
    }
    return nullptr;
}

std::shared_ptr<LevelSlotData> LevelDataContainer::BuildLevelData(const commons::MapEntry& entry)
{
    return LevelSlotDataMap::Convert(entry);
}

// ---- clearing ---------------------------------------------------------------------------------------------

void LevelDataContainer::ClearAllLevelList(bool skipOnDataCleared)
{
    // The store is taken out of Instance first, so listeners of the event already find none. Its
    // lists are emptied as well, because a waiting Build or a caller of Current can still hold the
    // object. Without a store nothing is raised.
    std::shared_ptr<LevelDataContainer> store = std::move(Instance());
    Instance().reset();
    if (store == nullptr)
    {
        return;
    }
    store->_featuredLevelList.clear();
    store->_communityLevelList.clear();
    store->_officialLevelList.clear();
    store->_myLevelList.clear();
    if (!skipOnDataCleared)
    {
        RaiseCleared();
    }
}

void LevelDataContainer::ClearMyLevelList(bool skipOnDataCleared)
{
    if (const std::shared_ptr<LevelDataContainer>& store = Instance())
    {
        store->_myLevelList.clear();
    }
    // Raised even without a store, unlike in ClearAllLevelList.
    if (!skipOnDataCleared)
    {
        RaiseCleared();
    }
}

void LevelDataContainer::ClearSearchResultList(bool skipOnDataCleared)
{
    SearchResults().clear();
    if (!skipOnDataCleared)
    {
        RaiseCleared();
    }
}

// ---- the build --------------------------------------------------------------------------------------------

Platform::Task<std::shared_ptr<LevelDataContainer>> LevelDataContainer::Build()
{
    const auto started = std::chrono::steady_clock::now();
    if (Instance() == nullptr)
    {
        Instance() = std::make_shared<LevelDataContainer>();
    }
    // A copy of the pointer, not the reference Instance returns: ClearAllLevelList may drop the
    // store during the waits, and the loads still write to this one.
    const std::shared_ptr<LevelDataContainer> store = Instance();
    store->_isLoaded = false;
    store->_isLoading = true;

    std::vector<Platform::Task<void>> loads;
    // Empty means to be loaded: clearing a list before Build is how it gets refreshed, and a list
    // that came back empty is asked for again next time.
    if (store->_featuredLevelList.empty())
    {
        loads.push_back(LoadRemoteLevels(store, ListKind::Featured));
    }
    if (store->_communityLevelList.empty())
    {
        loads.push_back(LoadRemoteLevels(store, ListKind::Community));
    }
    if (store->_officialLevelList.empty())
    {
        loads.push_back(LoadLevelAsyncFromLocal(store));
    }
    if (store->_myLevelList.empty())
    {
        loads.push_back(LoadMyLevelsAsyncFromServer(store));
    }
    std::exception_ptr failure;
    try
    {
        Platform::Task<void> all = Platform::WhenAll(std::move(loads));
        co_await all;
    }
    catch (...)
    {
        // Kept for after the handler, where co_await is allowed; the error notice below has to be
        // awaited.
        failure = std::current_exception();
    }
    if (failure)
    {
        store->_isLoading = false;
        store->_isLoaded = false;
        // Another store may have taken the place of this one during the wait; that newer one must
        // not be cleared.
        if (Instance() == store)
        {
            ClearAllLevelList(false);
        }
        std::string reason = "unknown error";
        try
        {
            std::rethrow_exception(failure);
        }
        catch (const std::exception& error)
        {
            reason = error.what();
        }
        catch (...)
        {
        }
        Core::DebugPrint::LogError(kLogTag, "Error occured while getting levels : " + reason);
        Platform::Task<void> shown = ShowLoadError();
        co_await shown;
        co_return nullptr;
    }

    Core::DebugPrint::Log(kLogTag, "Featured : " + std::to_string(store->_featuredLevelList.size()) +
                                       " / Community : " + std::to_string(store->_communityLevelList.size()) +
                                       " / Official : " + std::to_string(store->_officialLevelList.size()) +
                                       " / MyMap : " + std::to_string(store->_myLevelList.size()));
    // The pictures the rows and the details screen read, fetched into the local cache; nobody waits.
    Engine::MapDownloadManager& downloads = Engine::MapDownloadManager::Instance();
    for (const SlotList* list : {&store->_featuredLevelList, &store->_communityLevelList,
                                 &store->_officialLevelList, &store->_myLevelList})
    {
        for (const auto& record : *list)
        {
            downloads.GetMap(record->CreatorId, record->MapName, "png", {}).Forget();
        }
    }
    Core::DebugPrint::Log(
        kLogTag, "LevelDataContainer.Build: " + Seconds(std::chrono::steady_clock::now() - started) + "s");
    // Set before the event, so a listener that asks IsLoaded or IsLoading gets the finished state.
    store->_isLoaded = true;
    store->_isLoading = false;
    const auto raised = std::chrono::steady_clock::now();
    // The event carries a bare pointer, valid while the local shared_ptr holds the object; a
    // listener that wants to keep the store needs a shared_ptr of its own.
    Platform::EventBus::Trigger(LevelDataLoadedEvent{store.get()});
    Core::DebugPrint::Log(kLogTag, "LevelDataContainer.OnDataLoaded: " +
                                       Seconds(std::chrono::steady_clock::now() - raised) + "s");
    co_return store;
}

Platform::Task<void> LevelDataContainer::ShowLoadError()
{
    const std::string message = Engine::Data::LocalizationManager::Instance().Get(
        Engine::Data::LocalizationKey::ERROR_KALYX_WORLD_LEVELS);
    // Opening is awaited first: the condition below is already true while no announcement is open,
    // so checking it earlier could end the wait at once.
    Platform::Task<void> opened = AnnouncementUI::Open(message);
    co_await opened;
    // Until the player closes the notice, or the scene that showed it is gone.
    Platform::Task<void> closed = Platform::WaitUntil(
        []
        {
            Core::UIManager* screens = Core::UIManager::Current();
            return screens == nullptr || !screens->IsOpenedUI<AnnouncementUI>();
        });
    co_await closed;
}

Platform::Task<void> LevelDataContainer::LoadRemoteLevels(std::shared_ptr<LevelDataContainer> store,
                                                          ListKind kind)
{
    Engine::FrontendServiceClient& client = Client();
    Platform::Task<std::vector<commons::MapEntry>> call =
        kind == ListKind::Featured ? client.ListFeaturedMaps() : client.ListCommunityMaps();
    // Nothing after this wait suspends, so no other main-thread code sees the community list
    // between its replacement and the reset of the dates.
    const std::vector<commons::MapEntry> maps = co_await call;
    LevelSlotDataMap records;
    for (const commons::MapEntry& entry : maps)
    {
        if (!entry.mapname().empty())
        {
            records.Add(entry);
        }
    }
    SlotList& list = kind == ListKind::Featured ? store->_featuredLevelList : store->_communityLevelList;
    // Emptied right before it is filled, so overlapping builds never append twice.
    list = records.TakeRecords();
    if (kind == ListKind::Community)
    {
        // A featured level is featured through its record in the featured list only.
        for (const auto& record : list)
        {
            record->FeaturedDate = Engine::DateTime{};
        }
    }
}

Platform::Task<void>
LevelDataContainer::LoadMyLevelsAsyncFromServer(std::shared_ptr<LevelDataContainer> store)
{
    Engine::FrontendServiceClient& client = Client();
    Platform::Task<std::vector<commons::MapEntry>> call = client.ListMyMaps();
    const std::vector<commons::MapEntry> maps = co_await call;
    LevelSlotDataMap records;
    for (const commons::MapEntry& entry : maps)
    {
        if (!entry.mapname().empty())
        {
            records.Add(entry);
        }
    }
    // Filled and marked without a wait in between, so other main-thread code does not meet a
    // record of this list before IsMyMap is set.
    store->_myLevelList = records.TakeRecords();
    for (const auto& record : store->_myLevelList)
    {
        record->IsMyMap = true;
    }
}

Platform::Task<void> LevelDataContainer::LoadLevelAsyncFromLocal(std::shared_ptr<LevelDataContainer> store)
{
    const fs::path folder = MapUtils::MapLocalPath(LevelSlotData::kOfficialCreatorId, std::nullopt);
    Core::DebugPrint::Log(kLogTag, "LoadLevelAsyncFromLocal : levelPath: " + folder.string());
    // directory_iterator throws on a missing folder; creating it first gives an empty official
    // list instead of a failed Build.
    fs::create_directories(folder);
    LevelSlotDataMap records;
    for (const fs::directory_entry& file : fs::directory_iterator(folder))
    {
        // The extension is compared exactly, so "a.KMMETA" is passed over. Directory order is
        // unspecified, so which of two files with the same key comes first is not fixed.
        if (!file.is_regular_file() || file.path().extension() != ".kmmeta")
        {
            continue;
        }
        Core::DebugPrint::Log(kLogTag, "LoadLevelAsyncFromLocal : filePath: " + file.path().string());
        if (std::shared_ptr<LevelSlotData> record = ReadOfficialRecord(file.path()))
        {
            records.Add(std::move(record));
        }
    }
    store->_officialLevelList = records.TakeRecords();
    co_return;
}

// ---- save, submit, delete and search ----------------------------------------------------------------------

Platform::Task<bool> LevelDataContainer::SaveMyMap(std::string mapName, std::string mapMode)
{
    // A save always passes false: once an answer arrives, listeners get the cleared event.
    return ReplaceMyLevels(OwnCall::Save, std::move(mapName), std::move(mapMode), false);
}

Platform::Task<bool> LevelDataContainer::SubmitMap(std::string mapName, bool skipOnDataCleared)
{
    return ReplaceMyLevels(OwnCall::Submit, std::move(mapName), {}, skipOnDataCleared);
}

Platform::Task<bool> LevelDataContainer::DeleteMap(std::string mapName, bool skipOnDataCleared)
{
    return ReplaceMyLevels(OwnCall::Delete, std::move(mapName), {}, skipOnDataCleared);
}

// Runs one of three backend calls that answer in the same form and replaces the own list with the
// maps they return. The mode is used by a save only.
Platform::Task<bool> LevelDataContainer::ReplaceMyLevels(OwnCall call, std::string mapName,
                                                         std::string mapMode, bool skipOnDataCleared)
{
    const std::shared_ptr<LevelDataContainer> store = Instance();
    if (store == nullptr)
    {
        co_return false;
    }
    Engine::FrontendServiceClient& client = Client();
    // The client logs a cancelled, failed or empty call and answers nothing for it.
    Platform::Task<std::optional<std::vector<commons::MapEntry>>> request =
        call == OwnCall::Save     ? client.SaveMap(mapName, mapMode)
        : call == OwnCall::Submit ? client.SubmitMap(mapName)
                                  : client.DeleteMap(mapName);
    const std::optional<std::vector<commons::MapEntry>> answer = co_await request;
    // The own list has not been touched by this call yet and no event has gone out, so a caller
    // that gets false has nothing to refresh.
    if (!answer)
    {
        co_return false;
    }
    // Emptied before the event, so listeners find no own levels while it runs. The answer's
    // records follow without a LevelDataLoadedEvent; a caller who wants one has to run Build.
    store->_myLevelList.clear();
    if (!skipOnDataCleared)
    {
        RaiseCleared();
    }
    LevelSlotDataMap records;
    for (const commons::MapEntry& entry : *answer)
    {
        records.Add(entry);
    }
    store->_myLevelList = records.TakeRecords();
    for (const auto& record : store->_myLevelList)
    {
        record->IsMyMap = true;
    }
    co_return true;
}

Platform::Task<bool> LevelDataContainer::SearchMap(std::string mapName, Platform::CancellationToken token)
{
    const std::shared_ptr<LevelDataContainer> store = Instance();
    if (store == nullptr)
    {
        co_return false;
    }
    Engine::FrontendServiceClient& client = Client();
    Platform::Task<std::vector<commons::MapEntry>> call =
        client.SearchMap(frontend::MAP_NAME, mapName, token);
    const std::vector<commons::MapEntry> maps = co_await call;
    // An answer that comes after its search was given up is not shown.
    token.ThrowIfCancellationRequested();
    // From here to the assignment nothing waits, but listeners of this event see an empty result
    // list.
    ClearSearchResultList(false);
    LevelSlotDataMap records;
    for (const commons::MapEntry& entry : maps)
    {
        records.Add(entry);
    }
    // For the text "ca" the own level "Castle" matches and "Big Castle" does not. An empty text is
    // a prefix of every name, so it matches all official and own records.
    const std::string prefix = Lower(mapName);
    // Added after the backend's entries, so for a shared key the backend's record is the one that
    // stays.
    for (const SlotList* list : {&store->_officialLevelList, &store->_myLevelList})
    {
        for (const auto& record : *list)
        {
            if (Lower(record->MapName).starts_with(prefix))
            {
                records.Add(record);
            }
        }
    }
    // No event tells of the new results; the caller reads SearchResultList once the task gives
    // true.
    SearchResults() = records.TakeRecords();
    co_return true;
}

} // namespace Vantrel::UI
