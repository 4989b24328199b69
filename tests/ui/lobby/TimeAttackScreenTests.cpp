// The time attack screen as the lobby scene loads it: the community list over the scripted server, each
// level's metadata and picture downloaded from the (local) cloud bucket, only time-attack levels listed, the
// search, and the outcomes of a choice's time-attack stream with the back key and loading panel after each.
#include "tests/support/ui/LevelStoreFixture.h"

#include "match/core/ui/ITopFrameUI.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/InputField.h"
#include "ui/AnnouncementUI.h"
#include "ui/lobby/TimeAttackSlot.h"
#include "ui/lobby/TimeAttackUI.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace Vantrel::Testing
{
namespace
{

using Engine::Data::ModeType;
using UI::Lobby::TimeAttackUI;

// The gRPC method path is the key under which the scripted server queues answers and records calls
// for this stream. The paths after it name objects in the loaded screen hierarchy, layer first.
// All are plain strings, so a renamed prefab object shows up as a failed lookup when a test runs,
// not as a build error.
constexpr const char* kTimeAttackStream = "/frontend.Matchmake/TimeAttack";
constexpr const char* kTimeAttackNotice = "Top/AnnouncementUI/Panel/Message";
constexpr const char* kTimeAttackSearch = "Center/TimeAttackUI/Panel/Search";
constexpr const char* kTimeAttackSearchType = "Center/TimeAttackUI/Panel/SearchType";
constexpr const char* kTimeAttackBack = "Center/TimeAttackUI/Panel/BackButton";

// Takes the place of the real top frame and keeps every visibility request in order. The tests
// read the last entry: false after the list opens, true after it closes or a stream fails.
class TimeAttackTopFrame final : public UI::ITopFrameUI
{
public:
    void Refresh() override {}
    void SetShown(bool shown) override { shows.push_back(shown); }
    std::vector<bool> shows;
};

// The reservation message a script writes before it waits or fails. It names the first row's
// level, and its arrival is what makes the screen lock the back key.
frontend::MatchmakeResponse TimeAttackReserved()
{
    frontend::MatchmakeResponse answer;
    answer.set_matchmakeid("ta-7");
    answer.set_mapcreatorid("maker-1");
    answer.set_mapname("Quick Loop");
    return answer;
}

// Registers the recording top frame for the whole test and holds the screen that OpenList opens. A
// test scripts the server first, then calls OpenList, then works on the rows.
class TimeAttackScreen : public LevelStoreFixture
{
protected:
    TimeAttackScreen() { UI::ITopFrameUI::SetInstance(&topFrame); }
    // Teardown order matters: close the screen, wait for its streams to end, run the remaining
    // frames, then unregister the frame.
    ~TimeAttackScreen() override
    {
        // The instance check comes first, so the manager is not asked for its screens when none
        // exists.
        if (Core::UIManager::HasInstance() && ScreenManager().IsOpenedUI<TimeAttackUI>())
        {
            ScreenManager().CloseUI<TimeAttackUI>();
        }
        // A script ending in WaitForCancel finishes only once the client cancels, so the screen
        // has to be closed before this wait. With no recorded call the loop has nothing to check
        // and the wait ends at once.
        StepUntilTrue(
            [&]
            {
                for (const auto& call : server.Calls(kTimeAttackStream))
                {
                    if (!call.Finished())
                    {
                        return false;
                    }
                }
                return true;
            });
        // Five more frames run with the recorder still registered, so a late visibility request
        // lands in a live object. The pointer is cleared last because topFrame is destroyed as
        // soon as this body ends.
        Step(5);
        UI::ITopFrameUI::SetInstance(nullptr);
    }

    // A level's metadata (and, when asked, a picture) in the cloud bucket.
    void Upload(const std::string& creator, const std::string& name, ModeType mode, bool picture)
    {
        Engine::UserLevelEditor::UserLevelMetaData meta;
        meta.Name = name;
        meta.CreatorId = creator;
        // The tag follows from the creator: maker-1 gets Maker#0001, anyone else Other#0002. The
        // tag search relies on this, since "other#" must find only maker-2's level.
        meta.CreatorTag = creator == "maker-1" ? "Maker#0001" : "Other#0002";
        meta.ModeType = mode;
        const std::vector<std::uint8_t> bytes = Engine::UserLevelEditor::UserLevelSerializer::Serialize(meta);
        // For maker-1 and Quick Loop the file becomes uploads/maker-1/Quick Loop.kmmeta under the
        // bucket. A second upload by the same creator finds the folder there, which
        // create_directories accepts.
        const std::filesystem::path folder = bucket / "uploads" / creator;
        std::filesystem::create_directories(folder);
        // The temporary stream is flushed and closed at the end of this statement, so the file is
        // complete before the next one runs. Binary mode keeps newline bytes from being
        // translated.
        std::ofstream(folder / (name + ".kmmeta"), std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        // Without the flag no .png file is written at all, which is how the tests get a row with a
        // null thumbnail.
        if (picture)
        {
            Platform::Texture2D texture(455, 256);
            const std::vector<std::uint8_t> png = texture.EncodeToPNG();
            std::ofstream(folder / (name + ".png"), std::ios::binary)
                .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
        }
    }

    // Three community levels: two time attacks (one with a picture) and a main race.
    void ServeCommunity()
    {
        // Big Race has a picture too, so its absence from the list can only come from its mode,
        // not from a missing download.
        Upload("maker-1", "Quick Loop", ModeType::TimeAttack, true);
        Upload("maker-2", "Slow Lane", ModeType::TimeAttack, false);
        Upload("maker-2", "Big Race", ModeType::Main, true);
        // The order here is the row order the tests index by: Infos()[0] is Quick Loop and
        // Infos()[1] is Slow Lane.
        server.SetDefault(kListCommunity, Answer<frontend::ListCommunityMapsResponse>(
                                              {Entry("maker-1", "Quick Loop"), Entry("maker-2", "Slow Lane"),
                                               Entry("maker-2", "Big Race", "Main")}));
    }

    // Call it after the server is scripted, because opening the screen requests the list. It
    // returns void since gtest's ASSERT macros leave the function with a plain return.
    void OpenList()
    {
        SyncAccount();
        EnterLobby();
        screen = ScreenManager().OpenUI<TimeAttackUI>();
        ASSERT_NE(screen, nullptr) << "the lobby's screen list holds the time attack screen";
        // The tests read rows and thumbnails right after this helper, so it must wait for the open
        // task rather than for a fixed number of frames.
        ASSERT_TRUE(StepUntilTrue([&] { return screen->OpenTask().IsCompleted(); }));
        Step();
    }

    // Pairs slots and infos by index, so slot i must belong to Infos()[i]. A row the search has
    // switched off is skipped, which makes the result the visible rows in list order.
    std::vector<std::string> ShownLevels() const
    {
        std::vector<std::string> names;
        for (std::size_t i = 0; i < screen->SlotCount(); ++i)
        {
            if (screen->SlotAt(i)->gameObject().ActiveSelf())
            {
                names.push_back(screen->Infos()[i].MapName);
            }
        }
        return names;
    }

    // The open check guards the text lookup: with the announcement closed the answer is false and
    // its message object is never looked up.
    bool NoticeShows(const std::string& text)
    {
        return ScreenManager().IsOpenedUI<UI::AnnouncementUI>() && Screens().Text(kTimeAttackNotice) == text;
    }

    TimeAttackTopFrame topFrame;
    // Not owned, and null until OpenList. Once a test has closed the screen it asks the screen
    // manager instead of this pointer.
    TimeAttackUI* screen = nullptr;
};

TEST_F(TimeAttackScreen, ListsTheDownloadedTimeAttackLevelsAndSearchesThem)
{
    ServeCommunity();
    OpenList();
    EXPECT_EQ(ShownLevels(), (std::vector<std::string>{"Quick Loop", "Slow Lane"}))
        << "a community level whose metadata says Main is downloaded but not listed";
    // The file on disk separates "downloaded but filtered out" from "never downloaded". Downloads
    // land in one folder per creator, beside the official folder.
    EXPECT_TRUE(std::filesystem::exists(OfficialFolder().parent_path() / "maker-2" / "Big Race.kmmeta"));
    ASSERT_EQ(screen->Infos().size(), 2u);
    EXPECT_NE(screen->Infos()[0].Thumbnail, nullptr);
    EXPECT_EQ(screen->Infos()[1].Thumbnail, nullptr) << "no picture in the bucket, none in the row";
    EXPECT_EQ(screen->Infos()[0].CreatorTag, "Maker#0001") << "the tag comes from the metadata";
    // Calling back() on an empty vector is undefined, so the test stops here if the frame was
    // never told anything.
    ASSERT_FALSE(topFrame.shows.empty());
    EXPECT_FALSE(topFrame.shows.back());

    auto& search = Screens().Get<Platform::InputField>(kTimeAttackSearch);
    // The first search type matches part of the level name: "LOOP" finds Quick Loop. Type 1, set
    // below, matches the creator tag, so "other#" finds Other#0002.
    search.SetText("LOOP");
    EXPECT_EQ(ShownLevels(), (std::vector<std::string>{"Quick Loop"}));
    Screens().Get<Platform::Dropdown>(kTimeAttackSearchType).SetValue(1);
    search.SetText("other#");
    EXPECT_EQ(ShownLevels(), (std::vector<std::string>{"Slow Lane"})) << "creator tags, any letter case";
    search.SetText("");
    EXPECT_EQ(ShownLevels(), (std::vector<std::string>{"Quick Loop", "Slow Lane"}));
    Screens().Click(kTimeAttackBack);
    Step();
    EXPECT_FALSE(ScreenManager().IsOpenedUI<TimeAttackUI>());
    EXPECT_TRUE(topFrame.shows.back());
}

TEST_F(TimeAttackScreen, AFailedListLeavesTheScreenOpenWithoutRows)
{
    // The call reads its request and then ends with an error. OpenList still asserts that the open
    // task completes, so a failed list must not leave the opening hanging.
    server.SetDefault(kListCommunity,
                      CallScript().ReadAll().Fail(grpc::StatusCode::UNAVAILABLE, "maps gone"));
    OpenList();
    EXPECT_TRUE(ScreenManager().IsOpenedUI<TimeAttackUI>());
    EXPECT_EQ(screen->SlotCount(), 0u);
    EXPECT_FALSE(ScreenManager().IsOpenedUI<UI::AnnouncementUI>()) << "no message";
}

// One failing status and the message it must produce. The name becomes the test's suffix, so it
// has to be unique and made of letters, digits or underscores.
struct TimeAttackOutcomeCase
{
    const char* name;
    grpc::StatusCode code;
    const char* notice;
};

class TimeAttackOutcome : public TimeAttackScreen, public ::testing::WithParamInterface<TimeAttackOutcomeCase>
{
};

TEST_P(TimeAttackOutcome, AFailedStreamShowsItsMessageAndGivesTheListBack)
{
    const TimeAttackOutcomeCase& c = GetParam();
    ServeCommunity();
    // The stream fails before any reservation is written, so this covers a failure while the back
    // key has not yet been locked by a reserved room.
    server.Enqueue(kTimeAttackStream, CallScript().Read().Fail(c.code, "no"));
    OpenList();
    screen->SlotAt(0)->OnSlotClicked();
    Step();
    EXPECT_TRUE(screen->LoadingShown());
    ASSERT_TRUE(StepUntilTrue([&] { return screen->SelectTask().IsCompleted(); }));
    Step(2);
    EXPECT_TRUE(NoticeShows(c.notice));
    EXPECT_FALSE(screen->LoadingShown());
    EXPECT_FALSE(ScreenManager().IsEscapeLocked());
    // Opening the list left the last recorded value at false, so true here means the failure path
    // asked for the frame again.
    EXPECT_TRUE(topFrame.shows.back());
    const auto request = server.Calls(kTimeAttackStream).at(0).Request<frontend::TimeAttackRequest>();
    EXPECT_EQ(request.mode(), commons::TIMEATTACK);
    EXPECT_EQ(request.mapcreatorid(), "maker-1");
    EXPECT_EQ(request.mapname(), "Quick Loop");
}

INSTANTIATE_TEST_SUITE_P(Outcomes, TimeAttackOutcome,
                         ::testing::Values(TimeAttackOutcomeCase{"HighLatency",
                                                                 grpc::StatusCode::FAILED_PRECONDITION,
                                                                 TimeAttackUI::FAILED_HIGH_LATENCY},
                                           TimeAttackOutcomeCase{"Unavailable", grpc::StatusCode::UNAVAILABLE,
                                                                 TimeAttackUI::FAILED_TO_MATCH}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TimeAttackScreen, AReservedRoomThatNeverBecomesActiveGivesTheJoinFailureAfterFifteenSeconds)
{
    ServeCommunity();
    // The stream stays open after the reservation, so no stream error can end the wait and the
    // join timeout is the only way out.
    server.Enqueue(kTimeAttackStream, CallScript().Read().Write(TimeAttackReserved()).WaitForCancel());
    OpenList();
    screen->SlotAt(0)->OnSlotClicked();
    ASSERT_TRUE(StepUntilTrue([&] { return ScreenManager().IsEscapeLocked(); }))
        << "a reserved room locks back";
    // With the fifteen seconds of the test's name, this stops at 13 s, before the limit, and the
    // next step of 3 s reaches 16 s, just past it.
    StepSeconds(TimeAttackUI::kJoinWaitSeconds - 2.0f);
    EXPECT_FALSE(ScreenManager().IsOpenedUI<UI::AnnouncementUI>()) << "still waiting for the session";
    EXPECT_TRUE(screen->LoadingShown());
    StepSeconds(3.0f);
    EXPECT_TRUE(NoticeShows(TimeAttackUI::FAILED_TO_JOIN));
    EXPECT_FALSE(screen->LoadingShown());
    EXPECT_FALSE(ScreenManager().IsEscapeLocked()) << "the list can be left again";
}

TEST_F(TimeAttackScreen, AFailureAfterAReservedRoomGivesTheBackKeyBackWithOneMessage)
{
    ServeCommunity();
    server.Enqueue(
        kTimeAttackStream,
        CallScript().Read().Write(TimeAttackReserved()).Fail(grpc::StatusCode::UNAVAILABLE, "gone"));
    OpenList();
    screen->SlotAt(0)->OnSlotClicked();
    ASSERT_TRUE(StepUntilTrue([&] { return screen->SelectTask().IsCompleted(); }));
    Step(2);
    EXPECT_TRUE(NoticeShows(TimeAttackUI::FAILED_TO_MATCH));
    EXPECT_FALSE(ScreenManager().IsEscapeLocked()) << "the reserved room's lock is released by the failure";
    EXPECT_FALSE(screen->LoadingShown());
    // The first message is closed so that a second one, if the join wait raised it, would be seen
    // as a newly opened announcement.
    ASSERT_TRUE(ScreenManager().CloseUI<UI::AnnouncementUI>());
    // The failed matchmaking has no room left to join: its join wait ends without a second message.
    StepSeconds(TimeAttackUI::kJoinWaitSeconds + 1.0f);
    EXPECT_FALSE(ScreenManager().IsOpenedUI<UI::AnnouncementUI>());
    EXPECT_FALSE(LoggedAt(Platform::LogType::Error, "TimeAttackInTask failed due to dedicated timeout"));
    EXPECT_FALSE(ScreenManager().IsEscapeLocked());
}

TEST_F(TimeAttackScreen, BackWhileWaitingCancelsTheRequestWithoutAMessage)
{
    ServeCommunity();
    server.Enqueue(kTimeAttackStream, CallScript().Read().Write(TimeAttackReserved()).WaitForCancel());
    OpenList();
    screen->SlotAt(1)->OnSlotClicked();
    ASSERT_TRUE(StepUntilTrue([&] { return ScreenManager().IsEscapeLocked(); }));
    // The back key is locked at this point, so the handler is called directly instead of tapping
    // Escape.
    screen->OnBackPressed();
    // The script ends only on a cancel, so a finished call proves that leaving the screen
    // cancelled the request.
    ASSERT_TRUE(StepUntilTrue([&] { return server.Calls(kTimeAttackStream).at(0).Finished(); }));
    StepSeconds(TimeAttackUI::kJoinWaitSeconds + 1.0f);
    EXPECT_FALSE(ScreenManager().IsOpenedUI<TimeAttackUI>());
    EXPECT_FALSE(ScreenManager().IsOpenedUI<UI::AnnouncementUI>()) << "no outcome message, no join wait";
    EXPECT_FALSE(ScreenManager().IsEscapeLocked()) << "closing gives the back key back";
    EXPECT_FALSE(LoggedAt(Platform::LogType::Error, "TimeAttackInTask failed due to dedicated timeout"));
}

} // namespace
} // namespace Vantrel::Testing
