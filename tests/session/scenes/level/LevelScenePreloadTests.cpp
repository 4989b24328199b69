/*
 * Runs the level preload as a routine on stepped frames and checks which level it hands back, or
 * that it gives up with a switch to the lobby and one popup. The level is passed to the routine
 * and replaced on success; some tests preset it to see whether a run left it alone. StartHost
 * provides the game manager and SetRoom names the map, and without either one the preload waits,
 * for up to 60 s. Level files come from the persistent folder or, for user levels, from the
 * store's folder.
 */
#include "framework/tools/AnnouncementPopup.h"
#include "level/MapUtils.h"
#include "level/UserLevelData.h"
#include "platform/async/Routines.h"
#include "platform/engine/PlayerPrefs.h"
#include "session/scenes/LevelScenePreload.h"
#include "session/scenes/LevelSpawnableSceneBase.h"
#include "tests/level/MapUtilsTestSupport.h"
#include "tests/session/players/player/PlayerTestSupport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace Vantrel::Engine::Testing
{
namespace
{
using UserLevelEditor::MapUtils;
using UserLevelEditor::UserLevelData;
using UserLevelEditor::Testing::FakeMapServices;

// A host with the session's game manager (or none), a temporary persistent data folder, the cloud store a
// local folder that counts its transfers, and the join-failure popup recorded.
class LevelPreload : public PlayerPeers
{
protected:
    void SetUp() override
    {
        PlayerPeers::SetUp();
        static int sequence = 0;
        _root = std::filesystem::temp_directory_path() /
                ("vantrel_level_preload_" + std::to_string(::getpid()) + "_" + std::to_string(sequence++));
        // A process id can come round again, so what an earlier run left under the same name is
        // removed first.
        std::filesystem::remove_all(_root);
        std::filesystem::create_directories(_root / "persist");
        std::filesystem::create_directories(_root / "bucket");
        Platform::Application::SetPersistentDataPath((_root / "persist").string());
        _maps = std::make_shared<FakeMapServices>(_root / "bucket");
        MapUtils::SetServices(_maps);
        Tools::AnnouncementPopup::SetOpener(
            [this](const std::string& message, Tools::AnnouncementPopup::OnClose)
            {
                popups.push_back(message);
                return Platform::Task<void>::CompletedTask();
            });
    }

    void TearDown() override
    {
        // The opener captures the fixture, so it is taken out before the fixture goes. The folder
        // is removed after the peers are down, and a failure to delete it is ignored.
        Tools::AnnouncementPopup::SetOpener({});
        MapUtils::SetServices(nullptr);
        PlayerPeers::TearDown();
        std::error_code ignored;
        std::filesystem::remove_all(_root, ignored);
    }

    void StartHost(bool withGameManager = true) { StartSession(GameMode::Host, 0, withGameManager); }

    // Needs a started host with its game manager. The room is read as a copy, changed and assigned
    // back whole, so its other fields keep their values.
    void SetRoom(const std::string& creator, const std::string& map)
    {
        NetworkRoomInfo room = Game(*_server)->RoomInfo.Get();
        room.MapCreatorId = creator;
        room.MapName = map;
        Game(*_server)->RoomInfo = room;
    }

    // Runs the preload to its end; the number of frames it took, -1 when it did not end.
    int Preload(int maxFrames = 900)
    {
        // Run works on the fixture's level itself, so its result is there once the routine has
        // ended.
        Platform::RoutineHandle routine = Platform::StartRoutine(LevelScenePreload::Run(level));
        return StepUntil(
            [&]
            {
                const bool done = !Platform::IsRoutineRunning(routine);
                if (!done)
                {
                    // File and storage work may finish on other threads: give them a moment per frame.
                    std::this_thread::sleep_for(std::chrono::microseconds(200));
                }
                return done;
            },
            maxFrames);
    }

    // Reads a level built ahead of the tests; a file that cannot be opened yields no bytes.
    static std::vector<std::uint8_t> FirstSteps()
    {
        std::ifstream in(std::filesystem::path(VANTREL_BUILT_LEVELS) / "first-steps.km", std::ios::binary);
        return std::vector<std::uint8_t>((std::istreambuf_iterator<char>(in)),
                                         std::istreambuf_iterator<char>());
    }

    static void Write(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes)
    {
        // The target's parent folders may not exist yet, so they are made first. The stream is a
        // temporary and closes with the statement, so the file is complete when the preload
        // starts.
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

    std::filesystem::path RemoteFile(const std::string& creator, const std::string& map) const
    {
        // For maker7 and Hill this is bucket/custom-maps/uploads/maker7/Hill.km, where the
        // preload's download finds it.
        return _root / "bucket" / "custom-maps" / "uploads" / creator / (map + ".km");
    }

    bool WentToTheLobbyWithThePopup() const
    {
        // Compares whole lists, so a second switch or a second popup fails as well as a missing
        // one.
        return _scenes.switches == std::vector<std::pair<SceneType, std::string>>{{SceneType::LOBBY, ""}} &&
               popups == std::vector<std::string>{LevelScenePreload::kJoinFailedText};
    }

    std::shared_ptr<UserLevelData> level;
    std::vector<std::string> popups;
    std::shared_ptr<FakeMapServices> _maps;
    std::filesystem::path _root;
};

TEST_F(LevelPreload, TheNewLevelFlagEndsThePreloadAtOnceAndIsReadOnlyOnce)
{
    const auto earlier = std::make_shared<UserLevelData>();
    level = earlier;
    // No host runs in this test, so ending within one frame shows that the flag is looked at
    // before the wait for the game manager.
    Platform::PlayerPrefs::SetInt(LevelSpawnableSceneBase::kCreateNewMapKey, 1);
    EXPECT_LE(Preload(), 1);
    EXPECT_FALSE(Platform::PlayerPrefs::HasKey(LevelSpawnableSceneBase::kCreateNewMapKey));
    EXPECT_EQ(level, earlier) << "the level of an earlier visit stays";

    // The next level scene waits for the game manager as usual.
    Platform::RoutineHandle next = Platform::StartRoutine(LevelScenePreload::Run(level));
    Step(30);
    EXPECT_TRUE(Platform::IsRoutineRunning(next));
    // The routine still waits and refers to the fixture's level, so it is stopped here.
    Platform::StopRoutine(next);
}

TEST_F(LevelPreload, AGameManagerNeverSpawnedSendsTheClientToTheLobbyAfterSixtySeconds)
{
    // The default of 900 frames is 15 s and would end before the preload gives up.
    const int frames = Preload(4000);
    // 60 s at 60 frames a second, and a frame more.
    EXPECT_GE(frames, 3600);
    EXPECT_LT(frames, 3610);
    EXPECT_TRUE(WentToTheLobbyWithThePopup());
    EXPECT_EQ(LogCount("Waiting for GameManager instance"), 1u);
    EXPECT_EQ(LogCount("GameManager never found; aborting"), 1u);
    // Every 2 s or a little more while it waits.
    EXPECT_GE(LogCount("Waiting for GameManager"), 28u);
    // Messages 2 s apart make 30 in 60 s; an interval of 2.1 s still makes 28.
    EXPECT_LE(LogCount("Waiting for GameManager"), 31u);
    EXPECT_EQ(level, nullptr);
}

TEST_F(LevelPreload, AnOfficialLevelIsReadFromLocalStorageWithoutADownload)
{
    StartHost();
    SetRoom(NetworkRoomInfo::OfficialCreatorId, "first-steps");
    Write(MapUtils::MapLocalPath(NetworkRoomInfo::OfficialCreatorId, std::string("first-steps.km")),
          FirstSteps());
    ASSERT_GE(Preload(), 0);
    ASSERT_NE(level, nullptr);
    ASSERT_TRUE(level->ChunkSaves.has_value());
    EXPECT_FALSE(level->ChunkSaves->empty());
    EXPECT_EQ(_maps->Counters.Metadata + _maps->Counters.Reads, 0);
    ASSERT_EQ(_maps->LevelModes.size(), 1u) << "the read sets the match's level mode";
    EXPECT_EQ(_maps->LevelModes[0], level);
    EXPECT_TRUE(_scenes.switches.empty());
    EXPECT_EQ(LogCount("Continue with map 'Vantrel/first-steps'"), 1u);
}

TEST_F(LevelPreload, AUserLevelIsDownloadedOnceAndReadAgainWhileItsChecksumMatches)
{
    StartHost();
    SetRoom("maker7", "Hill");
    // Written to the store alone, so the first preload has to download it.
    Write(RemoteFile("maker7", "Hill"), FirstSteps());
    ASSERT_GE(Preload(), 0);
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(_maps->Counters.Reads, 1);
    EXPECT_EQ(LogCount("Downloading remote map maker7 Hill"), 1u);

    // Cleared so that a level found afterwards comes from the second run. The read counter goes on
    // from the first, so 1 still means one download for both.
    level = nullptr;
    ASSERT_GE(Preload(), 0);
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(_maps->Counters.Reads, 1) << "the local copy holds the same content: no download";
    EXPECT_TRUE(_scenes.switches.empty());
}

TEST_F(LevelPreload, ARoomMapNameSetLateIsWaitedFor)
{
    StartHost();
    Write(MapUtils::MapLocalPath(NetworkRoomInfo::OfficialCreatorId, std::string("first-steps.km")),
          FirstSteps());
    Platform::RoutineHandle routine = Platform::StartRoutine(LevelScenePreload::Run(level));
    // 600 frames are 10 s, well inside the 60 s the preload waits for a name.
    Step(600);
    EXPECT_TRUE(Platform::IsRoutineRunning(routine));
    EXPECT_EQ(LogCount("Wait until map is set"), 1u);
    SetRoom(NetworkRoomInfo::OfficialCreatorId, "first-steps");
    ASSERT_GE(StepUntil([&] { return !Platform::IsRoutineRunning(routine); }), 0);
    EXPECT_NE(level, nullptr);
}

struct RefusedCase
{
    const char* name;
    const char* creator;
    // Null leaves the room without a map name.
    const char* map;
    bool remoteExists;
};

class RefusedRooms : public LevelPreload, public ::testing::WithParamInterface<RefusedCase>
{
};

TEST_P(RefusedRooms, SendTheClientToTheLobbyWithThePopupAndTouchNoPath)
{
    StartHost();
    if (GetParam().map != nullptr)
    {
        SetRoom(GetParam().creator, GetParam().map);
    }
    if (GetParam().remoteExists)
    {
        Write(RemoteFile(GetParam().creator, GetParam().map), FirstSteps());
    }
    // A level from before shows that a refused room leaves the old value in place.
    const auto earlier = std::make_shared<UserLevelData>();
    level = earlier;
    // NoMapName runs to the 60 s limit, 3600 frames, so the wait is allowed 4000.
    ASSERT_GE(Preload(4000), 0);
    EXPECT_TRUE(WentToTheLobbyWithThePopup());
    EXPECT_EQ(level, earlier);
    // No level file was written anywhere.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(_root / "persist"))
    {
        EXPECT_FALSE(entry.is_regular_file() && entry.path().extension() == ".km") << entry.path();
    }
}

// The first three cases have names that would change the path: a/../../b below the folder of
// maker7 comes out beside that folder. In DownloadFails the names are plain and the store holds no
// such file.
INSTANTIATE_TEST_SUITE_P(Rooms, RefusedRooms,
                         ::testing::Values(RefusedCase{"ParentFolderAsMap", "maker7", "..", false},
                                           RefusedCase{"SeparatorInMap", "maker7", "a/../../b", false},
                                           RefusedCase{"SeparatorInCreator", "../maker7", "Hill", false},
                                           RefusedCase{"DownloadFails", "maker7", "Hill", false},
                                           // An official level this installation does not have.
                                           RefusedCase{"OfficialLevelMissing", "Vantrel", "no-such-level",
                                                       false},
                                           // No name within 60 s.
                                           RefusedCase{"NoMapName", "maker7", nullptr, false}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace Vantrel::Engine::Testing
