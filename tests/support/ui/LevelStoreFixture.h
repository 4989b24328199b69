/*
 * Points the static map services at a local folder and empties the static level store, so each
 * case starts from known state and the destructor clears both again. A case scripts the remote
 * lists and writes official metadata files, then builds the store by running its task on the
 * inherited frame loop. Two event subscriptions record what the store raises meanwhile, in public
 * counters the case compares.
 */
#pragma once

// The lobby of the lobby-screen fixture with what the user level store reaches: map services over a local
// folder standing for the cloud bucket, a fresh store, builders of the backend's map entries and answers, the
// official levels' metadata files written into the local maps folder, and counts of the store's two events.

#include "definition/common.pb.h"
#include "definition/map.pb.h"
#include "level/LocalMapServices.h"
#include "level/MapUtils.h"
#include "level/UserLevelMetaData.h"
#include "level/UserLevelSerializer.h"
#include "platform/toolkit/EventSubscription.h"
#include "tests/support/ui/LobbyScreenFixture.h"
#include "ui/levels/LevelDataClearedEvent.h"
#include "ui/levels/LevelDataContainer.h"
#include "ui/levels/LevelDataLoadedEvent.h"

#include <google/protobuf/timestamp.pb.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace Vantrel::Testing
{

class LevelStoreFixture : public LobbyScreenFixture
{
protected:
    // Full gRPC method names, the keys under which the scripted server looks up an answer.
    static constexpr const char* kListFeatured = "/frontend.Map/ListFeaturedMaps";
    static constexpr const char* kListCommunity = "/frontend.Map/ListCommunityMaps";
    static constexpr const char* kListMine = "/frontend.Map/ListMyMaps";
    static constexpr const char* kSaveMap = "/frontend.Map/SaveMap";
    static constexpr const char* kSubmitMap = "/frontend.Map/SubmitMap";
    static constexpr const char* kDeleteMap = "/frontend.Map/DeleteMap";
    static constexpr const char* kSearchMap = "/frontend.Map/SearchMap";

    LevelStoreFixture()
    {
        // A sibling of the persistent data folder, so bucket files never mix with the local maps
        // kept beneath that folder: data at "x/data" gives "x/bucket".
        bucket = std::filesystem::path(Platform::Application::PersistentDataPath()).parent_path() / "bucket";
        std::filesystem::create_directories(bucket);
        Engine::UserLevelEditor::MapUtils::SetServices(
            std::make_shared<Engine::UserLevelEditor::LocalMapServices>(bucket));
        // Emptied before the subscriptions below exist, so an event raised by this clearing is not
        // counted and both counters start at 0.
        UI::LevelDataContainer::ClearAllLevelList(true);
        UI::LevelDataContainer::ClearSearchResultList(true);
        _cleared = Platform::EventSubscription<UI::LevelDataClearedEvent>::To(
            [this](const UI::LevelDataClearedEvent&) { ++cleared; });
        _loaded = Platform::EventSubscription<UI::LevelDataLoadedEvent>::To(
            [this](const UI::LevelDataLoadedEvent& event)
            {
                ++loaded;
                loadedStore = event.Store;
            });
    }

    ~LevelStoreFixture() override
    {
        // Calls end first, while the map services and subscriptions they may reach still stand;
        // the base destructor would do it only after this body has removed them. The subscriptions
        // go next, so the final clearing does not reach the counters.
        EndCallsInFlight();
        _cleared.Reset();
        _loaded.Reset();
        UI::LevelDataContainer::ClearAllLevelList(true);
        UI::LevelDataContainer::ClearSearchResultList(true);
        Engine::UserLevelEditor::MapUtils::SetServices(nullptr);
    }

    // A map entry; a date given in Unix seconds (0: the step not taken).
    static commons::MapEntry Entry(const std::string& creator, const std::string& name,
                                   const std::string& mode = "TimeAttack", std::int64_t featuredSeconds = 0,
                                   const std::string& tag = "Tag#0001")
    {
        commons::MapEntry entry;
        entry.set_creatorid(creator);
        entry.set_creatortag(tag);
        entry.set_mapname(name);
        entry.set_mapmode(mode);
        entry.mutable_publishdata()->mutable_createddate()->set_seconds(1'600'000'000);
        // The mutable accessor makes the date present even for 0, so a reader finds a zero
        // timestamp rather than an absent field.
        entry.mutable_publishdata()->mutable_featureddate()->set_seconds(featuredSeconds);
        return entry;
    }

    // Response can be any message with a repeated maps field of map entries. The entries are
    // copied in order, and an empty vector gives a successful answer with no maps.
    template <class Response> static CallScript Answer(const std::vector<commons::MapEntry>& maps)
    {
        Response answer;
        for (const auto& map : maps)
        {
            *answer.add_maps() = map;
        }
        return CallScript().Answer(answer);
    }

    // The four lists' answers (the official list comes from the local folder).
    void ServeLists(const std::vector<commons::MapEntry>& featured,
                    const std::vector<commons::MapEntry>& community,
                    const std::vector<commons::MapEntry>& mine)
    {
        server.SetDefault(kListFeatured, Answer<frontend::ListFeaturedMapsResponse>(featured));
        server.SetDefault(kListCommunity, Answer<frontend::ListCommunityMapsResponse>(community));
        server.SetDefault(kListMine, Answer<frontend::ListMyMapsResponse>(mine));
    }

    // An official level's metadata file in the local folder of the official levels.
    static void WriteOfficialMeta(const std::string& fileName, const std::string& name,
                                  Engine::Data::ModeType mode = Engine::Data::ModeType::Main,
                                  const std::string& creator = "Vantrel")
    {
        Engine::UserLevelEditor::UserLevelMetaData meta;
        meta.Name = name;
        meta.CreatorId = creator;
        meta.CreatorTag = "Vantrel#0000";
        meta.ModeType = mode;
        const std::vector<std::uint8_t> bytes = Engine::UserLevelEditor::UserLevelSerializer::Serialize(meta);
        const std::filesystem::path folder = OfficialFolder();
        std::filesystem::create_directories(folder);
        // Binary mode keeps the serialized bytes unchanged. The temporary stream closes at the end
        // of this statement, so the file is complete on return; a second call with the same
        // fileName replaces it.
        std::ofstream(folder / (fileName + ".kmmeta"), std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

    static std::filesystem::path OfficialFolder()
    {
        return std::filesystem::path(Platform::Application::PersistentDataPath()) / "maps" / "Vantrel";
    }

    // Runs the task on the frame loop until it ends; false when it does not.
    template <class T> bool Finish(const Platform::Task<T>& task)
    {
        // A task that failed counts as ended too, so true does not mean success.
        return StepUntilTrue([&] { return task.IsCompleted(); });
    }

    // A build that never ends fails the case here, but one that ends in a fault only returns null,
    // so callers check the pointer.
    std::shared_ptr<UI::LevelDataContainer> BuildStore()
    {
        Platform::Task<std::shared_ptr<UI::LevelDataContainer>> build = UI::LevelDataContainer::Build();
        EXPECT_TRUE(Finish(build));
        return build.IsCompleted() && !build.IsFaulted() ? build.GetResult() : nullptr;
    }

    // "creator/name" of each record, in order.
    static std::vector<std::string> Keys(const UI::LevelDataContainer::SlotList& records)
    {
        std::vector<std::string> keys;
        for (const auto& record : records)
        {
            // Creator "ann" with map "Hill" gives "ann/Hill"; duplicates are kept, and no record
            // may be null.
            keys.push_back(record->CreatorId + "/" + record->MapName);
        }
        return keys;
    }

    std::filesystem::path bucket;
    int cleared = 0;
    int loaded = 0;
    // The store named by the latest loaded event, null before the first; it is not owned and does
    // not keep the store alive.
    UI::LevelDataContainer* loadedStore = nullptr;

private:
    // Both callbacks capture this fixture, so they must not outlive it.
    Platform::EventSubscription<UI::LevelDataClearedEvent> _cleared;
    Platform::EventSubscription<UI::LevelDataLoadedEvent> _loaded;
};

} // namespace Vantrel::Testing
