#pragma once

#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"
#include "ui/levels/LevelSlotData.h"

#include <memory>
#include <string>
#include <vector>

namespace commons
{
class MapEntry;
} // namespace commons

namespace Vantrel::UI
{

// The in-memory catalogue of user levels behind the level browser: the featured, community, official and own
// lists, the last search's results, and the loading flags. Its operations are static and work on one store,
// which Build makes when there is none and ClearAllLevelList drops; records are shared with the screens.
//
// The featured, community and own lists come from the frontend client's map calls, the official list from
// the metadata files of the official levels' local folder. A level's key is (creator id, map name), compared
// exactly; no list holds a key twice, the first entry of a key wins. Entries whose mode is no mode name, or
// whose creator id or name could not stand in a path, are skipped. Clearing raises LevelDataClearedEvent,
// a finished build LevelDataLoadedEvent. Main thread only.
class LevelDataContainer
{
public:
    using SlotList = std::vector<std::shared_ptr<LevelSlotData>>;

    static constexpr const char* kLogTag = "LevelDataContainer";

    // Makes the store when missing and loads every list that is empty, all at once, then prefetches every
    // record's thumbnail and raises LevelDataLoadedEvent. A failed load clears everything, shows the level
    // list error and waits for the player to close it: the result is then null.
    static Platform::Task<std::shared_ptr<LevelDataContainer>> Build();

    // Featured, community, official and own records joined in that order; empty without a store.
    static SlotList LevelSlotList();
    static const SlotList& SearchResultList();
    static bool IsLoading();
    static bool IsLoaded();
    static bool HasMyMap(const std::string& mapName);
    static std::shared_ptr<LevelSlotData> GetMyLevelData(const std::string& mapName);
    // The store now, or null.
    static std::shared_ptr<LevelDataContainer> Current();

    // Save, submit and delete on the backend: false without a store or without an answer (the own list
    // stays); otherwise the own list becomes the answer's maps, marked as the player's.
    static Platform::Task<bool> SaveMyMap(std::string mapName, std::string mapMode);
    static Platform::Task<bool> SubmitMap(std::string mapName, bool skipOnDataCleared);
    static Platform::Task<bool> DeleteMap(std::string mapName, bool skipOnDataCleared);
    // The backend's search by name, then the official and own records whose name starts with the text
    // (ignoring case) and whose key the answer lacks. False without a store; a failed or cancelled call
    // fails the task and leaves the results as they were.
    static Platform::Task<bool> SearchMap(std::string mapName, Platform::CancellationToken token = {});

    // The record of one backend entry, or null for an entry that is skipped.
    static std::shared_ptr<LevelSlotData> BuildLevelData(const commons::MapEntry& entry);

    static void ClearAllLevelList(bool skipOnDataCleared);
    static void ClearMyLevelList(bool skipOnDataCleared);
    static void ClearSearchResultList(bool skipOnDataCleared);

    const SlotList& FeaturedLevels() const { return _featuredLevelList; }
    const SlotList& CommunityLevels() const { return _communityLevelList; }
    const SlotList& OfficialLevels() const { return _officialLevelList; }
    const SlotList& MyLevels() const { return _myLevelList; }

private:
    enum class ListKind
    {
        Featured,
        Community,
    };
    enum class OwnCall
    {
        Save,
        Submit,
        Delete,
    };

    static std::shared_ptr<LevelDataContainer>& Instance();
    static SlotList& SearchResults();
    static void RaiseCleared();

    static Platform::Task<void> LoadRemoteLevels(std::shared_ptr<LevelDataContainer> store, ListKind kind);
    static Platform::Task<void> LoadMyLevelsAsyncFromServer(std::shared_ptr<LevelDataContainer> store);
    static Platform::Task<void> LoadLevelAsyncFromLocal(std::shared_ptr<LevelDataContainer> store);
    static Platform::Task<bool> ReplaceMyLevels(OwnCall call, std::string mapName, std::string mapMode,
                                                bool skipOnDataCleared);
    static Platform::Task<void> ShowLoadError();

    SlotList _featuredLevelList;
    SlotList _communityLevelList;
    SlotList _officialLevelList;
    SlotList _myLevelList;
    bool _isLoaded = false;
    bool _isLoading = false;
};

} // namespace Vantrel::UI
