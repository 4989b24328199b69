/*
 * Drives the development overlays, the object switcher and the test room controls against fake
 * services, stepping a real engine by hand. The overlay tests change the scene or raise a room
 * event, step, and then read the text component. The test room tests compare an ordered log of
 * service calls, with spawn callbacks held back until the test runs them. What the overlays show
 * depends on the build, so tests skip themselves where the build does not fit.
 */
#include "framework/debugtools/BuildSignatureText.h"
#include "framework/debugtools/DebugGui.h"
#include "framework/debugtools/DirectSceneLauncher.h"
#include "framework/debugtools/IDebugToolServices.h"
#include "framework/debugtools/IPerformanceStatus.h"
#include "framework/debugtools/ITestRoomServices.h"
#include "framework/debugtools/OptimizeDebuger.h"
#include "framework/debugtools/RoomInfoText.h"
#include "framework/debugtools/TestRoomData.h"
#include "framework/debugtools/VTFPSCounter.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/net/NetworkBehaviour.h"
#include "platform/net/NetworkRunner.h"
#include "platform/toolkit/EventBus.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <gtest/gtest.h>

using namespace Vantrel;
using Platform::GameObject;
using Tools::DebugSceneType;

namespace
{

class FakeServices final : public Tools::IDebugToolServices
{
public:
    std::optional<DebugSceneType> scene;
    std::vector<Tools::PlayerPing> players;
    // Stays null unless a test fills it, which stands for a device without a timing service.
    std::shared_ptr<Tools::IPerformanceStatus> performance;
    std::optional<DebugSceneType> CurrentSceneType() const override { return scene; }
    std::vector<Tools::PlayerPing> ActivePlayers() const override { return players; }
    std::shared_ptr<Tools::IPerformanceStatus> PerformanceStatus() const override { return performance; }
};

class FakePerformance final : public Tools::IPerformanceStatus
{
public:
    // The times are in seconds; the overlay shows milliseconds, so this one becomes 4.12.
    double AverageCpuFrameTime() const override { return 0.0041234; }
    double AverageGpuFrameTime() const override { return 0.002; }
    double AverageOverallFrameTime() const override { return 0.016667; }
};

class DebugToolsTest : public ::testing::Test
{
protected:
    // Members are built before this body runs, so the engine exists and services is not null here.
    // The registration is global, so the destructor withdraws it before the next test.
    DebugToolsTest() { Tools::DebugToolServices::Set(services); }
    ~DebugToolsTest() override { Tools::DebugToolServices::Set(nullptr); }

    Platform::Text& NewText()
    {
        return GameObject::CreateWith<Platform::RectTransform>("Label").AddComponent<Platform::Text>();
    }
    // The default step is a tenth of a second, so ten steps make one second of engine time.
    void Steps(int count, float dt = 0.1f)
    {
        for (int i = 0; i < count; ++i)
        {
            engine.Step(dt);
        }
    }

    Platform::Engine engine;
    std::shared_ptr<FakeServices> services = std::make_shared<FakeServices>();
};

TEST(VTFPSCounterFormatTest, PingLinesRoundAndAlignTheRoundTripTime)
{
    // The number is rounded and padded to three places: 82.4 gives " 82" and 99.5 gives "100". A
    // value that rounds to zero is left as three blanks, while 1234 widens the field and is not
    // cut.
    const std::pair<double, const char*> cases[] = {
        {82.4, "[P1] <mspace=0.6em> 82</mspace> ms"}, {99.5, "[P1] <mspace=0.6em>100</mspace> ms"},
        {0.4, "[P1] <mspace=0.6em>   </mspace> ms"},  {1234.0, "[P1] <mspace=0.6em>1234</mspace> ms"},
        {7.5, "[P1] <mspace=0.6em>  8</mspace> ms"},
    };
    for (const auto& [rtt, line] : cases)
    {
        EXPECT_EQ(Tools::VTFPSCounter::PingLine(1, "0.6", rtt), line) << rtt;
    }
}

TEST_F(DebugToolsTest, FrameCounterShowsPingsOnlyInMatchScenesWithARunner)
{
    if (!Tools::DebugGui::Available())
    {
        GTEST_SKIP() << "release build: the overlays stay empty";
    }
    Platform::Text& text = NewText();
    text.SetText("stale");
    GameObject& holder = GameObject::Create("FPS");
    auto& counter = holder.AddComponent<Tools::VTFPSCounter>();
    counter.SetText(&text);

    // The lobby is not a match scene, so the counter clears the old text.
    services->scene = DebugSceneType::LOBBY;
    Steps(1);
    EXPECT_EQ(text.GetText(), "");

    services->scene = DebugSceneType::IN_GAME;
    // The second ping rounds to zero, which shows up as blanks once pings are displayed.
    services->players = {{0, 82.4}, {1, 0.2}};
    Steps(1);
    EXPECT_EQ(text.GetText(), ""); // no runner yet: only the (empty) frame rate
    // A marker text: any refresh would overwrite it, so its survival proves that this step made
    // none.
    text.SetText("kept");
    Steps(1);
    EXPECT_EQ(text.GetText(), "kept"); // the next refresh is 3 s of real time away

    GameObject& runnerObject = GameObject::Create("Runner");
    counter.SetRunner(&runnerObject.AddComponent<Platform::Net::NetworkRunner>());
    // Thirty steps of 0.1 s cover the three-second wait, so the next refresh sees the runner.
    Steps(30);
    // The leading line break follows the empty frame-rate part, and each player's line starts with
    // a break of its own.
    EXPECT_EQ(text.GetText(), "\n[P0] <mspace=0.6em> 82</mspace> ms\n[P1] <mspace=0.6em>   </mspace> ms");
    EXPECT_EQ(counter.FPS(), "");
}

TEST_F(DebugToolsTest, FrameCounterShowsTheDevicesTimingsWhenItHasAService)
{
    if (!Tools::DebugGui::Available())
    {
        GTEST_SKIP() << "release build: the overlays stay empty";
    }
    services->scene = DebugSceneType::TEST_ROOM;
    services->performance = std::make_shared<FakePerformance>();
    Platform::Text& text = NewText();
    auto& counter = GameObject::Create("FPS").AddComponent<Tools::VTFPSCounter>();
    counter.SetText(&text);
    // No runner is set here, so the timings do not depend on one.
    Steps(2);
    // Seconds are multiplied by 1000 and shown with two decimals: 0.016667 becomes 16.67.
    EXPECT_EQ(text.GetText(), "avgCPU :4.12 ms\navgGPU :2.00 ms\navgFrame :16.67 ms\n");
}

TEST_F(DebugToolsTest, RoomTextFollowsTheRoomEventsInItsScenes)
{
    if (!Tools::DebugGui::Available())
    {
        GTEST_SKIP() << "release build: the overlays stay empty";
    }
    Platform::Text& text = NewText();
    auto& room = GameObject::Create("Room").AddComponent<VTDebug::RoomInfoText>();
    room.SetText(&text);
    services->scene = DebugSceneType::LOADING;
    VTDebug::RoomInfoEvent::Trigger(VTDebug::RoomInfoEvent::E::UpdateRoom, {"Crown Canyon"});
    Steps(1);
    EXPECT_EQ(text.GetText(), "Crown Canyon");

    // The kind-only trigger carries the room of the last full one.
    struct Probe : Platform::EventListener<VTDebug::RoomInfoEvent>
    {
        VTDebug::RoomInfoEvent last;
        void OnEvent(const VTDebug::RoomInfoEvent& e) override { last = e; }
    } probe;
    Platform::EventBus::Register<VTDebug::RoomInfoEvent>(probe);
    VTDebug::RoomInfoEvent::Trigger(VTDebug::RoomInfoEvent::E::ClearRoom);
    // The probe is a local object, so it leaves the bus before its scope ends.
    Platform::EventBus::Unregister<VTDebug::RoomInfoEvent>(probe);
    EXPECT_EQ(probe.last.EventType, VTDebug::RoomInfoEvent::E::ClearRoom);
    EXPECT_EQ(probe.last.RoomInfo.MapName, "Crown Canyon");
    Steps(1);
    EXPECT_EQ(text.GetText(), "");

    // The event does carry a room, so the empty text below is due to the lobby scene alone.
    VTDebug::RoomInfoEvent::Trigger(VTDebug::RoomInfoEvent::E::UpdateRoom, {"Sky Loop"});
    services->scene = DebugSceneType::LOBBY;
    Steps(1);
    EXPECT_EQ(text.GetText(), "");
    // Having no scene at all hides the room text as well.
    services->scene.reset();
    Steps(1);
    EXPECT_EQ(text.GetText(), "");
}

class CountingNetworked : public Platform::Net::NetworkBehaviour
{
public:
    int spawned = 0;
    void Spawned() override { ++spawned; }
};

TEST_F(DebugToolsTest, OptimizeDebuggerPagesThroughTopObjectsAndSwitchesThem)
{
    for (int i = 0; i < 22; ++i)
    {
        GameObject::Create("Top " + std::to_string(i));
    }
    GameObject& tree = GameObject::Create("Tree");
    GameObject::Create("Branch", &tree.Transform());
    GameObject::Create("Tree", &tree.Transform()); // named like its root: listed too
    // The spawner itself is not listed, only the pool below it; "Branch" is left out too. That
    // gives 22 + 2 + 1 = 25.
    GameObject& spawner = GameObject::Create("LevelSpawner");
    GameObject& pool = GameObject::Create("LevelPool", &spawner.Transform());
    auto& debugger = VTDebug::OptimizeDebuger::Instance();
    // Without an argument this call toggles: here it opens the tool and gathers the objects, and
    // the same call further down closes it.
    debugger.SetActive();
    ASSERT_TRUE(debugger.IsActive());
    const auto objects = debugger.Objects();
    ASSERT_EQ(objects.size(), 25u); // 22 tops, the tree and its child named like it, the pool (by its path)
    EXPECT_EQ(objects.back(), &pool);
    EXPECT_EQ(VTDebug::OptimizeDebuger::DisplayName(pool), "LevelSpawner/LevelPool");
    EXPECT_EQ(debugger.RowLabel(0), "(True) Top 0");

    // Gives the first and last visible row, both inclusive.
    auto rows = [&] { return std::make_pair(debugger.VisibleRows().front(), debugger.VisibleRows().back()); };
    EXPECT_EQ(rows(), std::make_pair(0, 10));
    debugger.NextPage();
    EXPECT_EQ(rows(), std::make_pair(10, 20));
    debugger.NextPage();
    // A full move would go to 20, but the window is held at the end of the 25 objects, so it
    // starts at 15 and ends at the last index, 24.
    EXPECT_EQ(rows(), std::make_pair(15, 24));
    debugger.PrevPage();
    debugger.PrevPage();
    debugger.PrevPage();
    // Going back too often stops at a lower limit. The value is 10 and not 0, so it matches the
    // end of the first window, 0 to 10, rather than its start.
    EXPECT_EQ(debugger.Page(), 10);

    // The two presses switch the object off and on again, and over both of them Spawned runs once.
    auto& networked = objects[3]->AddComponent<CountingNetworked>();
    debugger.Press(3);
    EXPECT_FALSE(objects[3]->ActiveSelf());
    EXPECT_EQ(debugger.RowLabel(3), "(False) Top 3");
    debugger.Press(3);
    EXPECT_TRUE(objects[3]->ActiveSelf());
    EXPECT_EQ(networked.spawned, 1);

    debugger.SetActive();
    EXPECT_FALSE(debugger.IsActive());
    EXPECT_EQ(debugger.Objects().size(), 25u); // kept until the next clear
    // The tool is a shared instance, so its list would otherwise outlive this test.
    debugger.Clear();
    EXPECT_TRUE(debugger.Objects().empty());
}

class FakeTestRoom final : public VTDebug::ITestRoomServices
{
public:
    // Commands are logged in the order they arrive; plain queries such as HasAgent are not.
    std::vector<std::string> calls;
    bool hasRecord = true;
    bool agentRegistered = false;
    // Spawn callbacks wait here, so the test decides when each spawn completes and with which
    // object.
    std::vector<std::function<void(GameObject&)>> pendingSpawns;

    PlayerRef LocalPlayer() const override { return PlayerRef::FromPlayerId(0); }
    void RaiseItemDebugAcquire(int itemId, int itemLevel, int count, PlayerRef) override
    {
        calls.push_back("acquire " + std::to_string(itemId) + " " + std::to_string(itemLevel) + " " +
                        std::to_string(count));
    }
    void RaiseItemObject(int itemId, int, PlayerRef, Platform::Transform*, std::uint8_t uuid) override
    {
        calls.push_back("object " + std::to_string(itemId) + " " + std::to_string(uuid));
    }
    bool SetPlayerHeroLevel(PlayerRef, int level) override
    {
        calls.push_back("level " + std::to_string(level));
        return hasRecord;
    }
    std::optional<int> HeroDefaultSkin(int heroId) const override
    {
        // Hero 7 is the only one in the table; the others have no skin and cannot be spawned.
        return heroId == 7 ? std::optional<int>(70) : std::nullopt;
    }
    Platform::Transform* AgentTransform(PlayerRef) override { return nullptr; }
    void KillAgent(PlayerRef) override { calls.push_back("kill"); }
    void KillAgentsWithoutPlayer() override { calls.push_back("kill dummies"); }
    Platform::Transform* LocalRunner() override { return nullptr; }
    void SpawnHero(int heroId, int skinId, PlayerRef player, Platform::Transform*,
                   std::function<void(GameObject&)> spawned) override
    {
        calls.push_back("spawn " + std::to_string(heroId) + " " + std::to_string(skinId) + " " +
                        player.ToString());
        pendingSpawns.push_back(std::move(spawned));
    }
    bool HasAgent(PlayerRef) const override { return agentRegistered; }
    void RegisterAgent(GameObject&) override
    {
        // From here on HasAgent answers true, which keeps a later dummy from being registered.
        agentRegistered = true;
        calls.push_back("register");
    }
    void UpdateStats(PlayerRef) override { calls.push_back("stats"); }
    void FollowWithCamera(Platform::Transform&) override { calls.push_back("follow"); }
    void ReloadTrack() override { calls.push_back("reload"); }
};

TEST_F(DebugToolsTest, TestRoomUsesTheItemEveryHalfSecondAtLeastUntilSwitchedOff)
{
    auto room = std::make_shared<FakeTestRoom>();
    VTDebug::TestRoomData data(room);
    // Below the half-second minimum on purpose: the delay becomes 500 ms, and switching the toggle
    // on raises the field itself to 0.5.
    data.RepeatInterval = 0.2f;
    EXPECT_EQ(VTDebug::TestRoomData::RepeatDelayMilliseconds(0.2f), 500);
    // The delay is a whole number of milliseconds, so 0.7505 s gives 750.
    EXPECT_EQ(VTDebug::TestRoomData::RepeatDelayMilliseconds(0.7505f), 750);
    data.SetItemID(0); // no item: nothing asked for
    EXPECT_TRUE(room->calls.empty());
    // Choosing an item acquires it once straight away, at level 1 and count 1; the log is cleared
    // so that only the repeated uses remain.
    data.SetItemID(12);
    EXPECT_EQ(room->calls, std::vector<std::string>{"acquire 12 1 1"});
    room->calls.clear();

    data.SetUseItemRepeatedlyToggle(true);
    EXPECT_FLOAT_EQ(data.RepeatInterval, 0.5f);
    Steps(11); // 1.1 s: uses at 0, 0.5 and 1.0 s
    data.SetUseItemRepeatedlyToggle(false);
    // Another second passes, enough for two more uses, so the unchanged log shows that the loop
    // has stopped.
    Steps(10);
    EXPECT_EQ(room->calls, (std::vector<std::string>{"acquire 12 1 1", "object 12 0", "acquire 12 1 1",
                                                     "object 12 0", "acquire 12 1 1", "object 12 0"}));
    EXPECT_TRUE(data.RepeatedUse().IsCanceled());
}

TEST_F(DebugToolsTest, TestRoomOperationsStopWithoutTheirPrerequisites)
{
    auto room = std::make_shared<FakeTestRoom>();
    VTDebug::TestRoomData data(room);
    // Level 0 is refused before it reaches the service.
    data.SetHeroLevel(0);
    data.SetHeroID(3);
    data.ChangeHero();      // not in the hero table
    data.SetDummyHeroID(4); // neither
    data.SetDefaultLevelAssetPathKey("");
    data.ChangeMap();
    EXPECT_TRUE(room->calls.empty());

    data.SetHeroLevel(5);
    data.SetHeroID(7);
    data.ChangeHero();
    // Each call asks for one more dummy, even for the same hero, and dummies are spawned for no
    // player.
    data.SetDummyHeroID(7);
    data.SetDummyHeroID(7);
    GameObject& a = GameObject::Create("dummy a");
    GameObject& b = GameObject::Create("dummy b");
    GameObject& hero = GameObject::Create("hero");
    // The indices follow the order of the requests: the hero first, then the two dummies.
    // Completing the hero makes the camera follow it; completing the first dummy registers it,
    // which bars the second.
    room->pendingSpawns[0](hero);
    room->pendingSpawns[1](a);
    room->pendingSpawns[2](b); // only the first dummy is registered
    data.DespawnAllDummyHero();
    data.SetDefaultLevelAssetPathKey(VTDebug::TestRoomData::kDefaultLevelAssetPathKey);
    data.ChangeMap();
    // The old agent is killed before its successor is requested, and the entries from "follow" on
    // appear only after the callbacks have run.
    EXPECT_EQ(room->calls,
              (std::vector<std::string>{"level 5", "kill", "spawn 7 70 [Player:0]",
                                        "spawn 7 70 [Player:None]", "spawn 7 70 [Player:None]", "follow",
                                        "register", "stats", "kill dummies", "reload"}));
}

TEST_F(DebugToolsTest, SignatureLauncherAndTheDevelopmentGui)
{
    GameObject& holder = GameObject::Create("Signature");
    // The holder is inactive while the component is added, so its start-up waits until the text
    // and signature are set; activating it then writes the label at once.
    holder.SetActive(false);
    auto& signature = holder.AddComponent<Core::BuildSignatureText>();
    Platform::Text& text = NewText();
    signature.SetText(&text);
    signature.SetBuildSignature(
        std::make_shared<Core::BuildSignatureObject>(Core::BuildSignatureObject{"1.4.2-77"}));
    holder.SetActive(true);
    EXPECT_EQ(text.GetText(), "PROD|1.4.2-77");

    GameObject& launcher = GameObject::Create("Launcher");
    launcher.AddComponent<VTDebug::DirectSceneLauncher>();
    // The launcher asks for its object's destruction as soon as it is added; no step is needed.
    EXPECT_TRUE(launcher.IsDestroyRequested());

    EXPECT_EQ(Tools::DebugGui::Available(), Platform::Application::IsDevelopmentBuild());
}

} // namespace

namespace
{

TEST_F(DebugToolsTest, ReleaseBuildsShowNoOverlayAndHaveNoDebugGui)
{
    if (Tools::DebugGui::Available())
    {
        GTEST_SKIP() << "development build: the overlays are shown";
    }
    // The scene and timings are ones that would fill the overlay in a development build, so the
    // build alone keeps it quiet.
    services->scene = DebugSceneType::IN_GAME;
    services->performance = std::make_shared<FakePerformance>();
    Platform::Text& fpsText = NewText();
    fpsText.SetText("stale");
    GameObject::Create("FPS").AddComponent<Tools::VTFPSCounter>().SetText(&fpsText);
    Platform::Text& roomText = NewText();
    GameObject::Create("Room").AddComponent<VTDebug::RoomInfoText>().SetText(&roomText);
    VTDebug::RoomInfoEvent::Trigger(VTDebug::RoomInfoEvent::E::UpdateRoom, {"Crown Canyon"});
    // Four seconds, longer than the three-second refresh interval, so a due refresh cannot be
    // missed.
    Steps(40);
    // The old text is still there: the counter does not even clear it in this build.
    EXPECT_EQ(fpsText.GetText(), "stale");
    EXPECT_EQ(roomText.GetText(), "");
}

} // namespace
