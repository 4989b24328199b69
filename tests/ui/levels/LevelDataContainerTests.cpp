// The user level store over the scripted frontend on 127.0.0.1, in the lobby: what a build loads and when,
// the records it makes, a failed build, save, submit, delete and search with each outcome of their calls.
#include "tests/support/ui/LevelStoreFixture.h"

#include "data/localization/LocalizationKey.h"
#include "data/localization/LocalizationManager.h"
#include "platform/async/CancellationTokenSource.h"
#include "platform/async/OperationCanceledException.h"

#include <gtest/gtest.h>

#include <ostream>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace Vantrel::Testing
{
namespace
{

using Engine::LevelPublishStatus;
using UI::LevelDataContainer;

// Enters the lobby but builds no store, so each test scripts the server's answers first and
// decides itself when the build starts.
class LevelStoreTest : public LevelStoreFixture
{
protected:
    void SetUp() override { EnterLobby(false); }

    // The store's own list requests; the lobby's other panels make map calls of their own.
    std::size_t ListCalls() const
    {
        // Counts over the three list paths together, so one number shows whether a build sent any
        // list request at all.
        return server.Calls(kListFeatured).size() + server.Calls(kListCommunity).size() +
               server.Calls(kListMine).size();
    }
};

TEST_F(LevelStoreTest, ABuildLoadsEveryListOnceWithTheFirstEntryOfAKey)
{
    // Of the four featured entries only the first may remain: the second repeats the key u1/Sky,
    // the third has a mode name that does not exist and the fourth has no level name. A key is
    // creator and name; the mode is not part of it.
    ServeLists({Entry("u1", "Sky", "TimeAttack", 1'700'000'000),
                Entry("u1", "Sky", "Main", 1'700'000'000, "Dup"), Entry("u2", "Odd", "NoSuchMode"),
                Entry("u3", "", "Main")},
               {Entry("u1", "Sky", "TimeAttack", 1'700'000'000), Entry("u4", "Field", "fallingsky")},
               {Entry("me", "Mine", "main"), Entry("me", "Mine", "TimeAttack")});
    WriteOfficialMeta("first", "First");
    // Both files give the key Vantrel/First, so one record must remain. Which file it came from is
    // left unchecked.
    WriteOfficialMeta("first-copy", "First", Engine::Data::ModeType::TimeAttack);
    // The picture of one level is in the bucket: the build fetches it into the local cache.
    std::filesystem::create_directories(bucket / "uploads" / "u4");
    // These three letters are no real picture. That is enough, because the test only looks for the
    // file in the cache and never decodes it.
    std::ofstream(bucket / "uploads" / "u4" / "Field.png") << "png";

    const auto store = BuildStore();
    ASSERT_NE(store, nullptr);
    EXPECT_TRUE(LevelDataContainer::IsLoaded());
    EXPECT_FALSE(LevelDataContainer::IsLoading());
    // One build raises the loaded event once, and the event carries the same store that the build
    // returns.
    EXPECT_EQ(loaded, 1);
    EXPECT_EQ(loadedStore, store.get());

    ASSERT_EQ(Keys(store->FeaturedLevels()), (std::vector<std::string>{"u1/Sky"}));
    // Tag and mode show that the first entry was kept: the repeated one would have brought "Dup"
    // and Main.
    EXPECT_EQ(store->FeaturedLevels()[0]->CreatorTag, "Tag#0001");
    EXPECT_EQ(store->FeaturedLevels()[0]->Mode, Engine::Data::ModeType::TimeAttack);
    EXPECT_EQ(store->FeaturedLevels()[0]->PublishStatus(), LevelPublishStatus::Featured);

    // The community record of a featured level is not featured; the mode name is read ignoring case.
    ASSERT_EQ(Keys(store->CommunityLevels()), (std::vector<std::string>{"u1/Sky", "u4/Field"}));
    // The same key in two lists gives two separate records, so a flag on the featured one cannot
    // leak into the community one.
    EXPECT_NE(store->CommunityLevels()[0], store->FeaturedLevels()[0]);
    EXPECT_FALSE(store->CommunityLevels()[0]->IsFeatured());
    EXPECT_EQ(store->CommunityLevels()[1]->Mode, Engine::Data::ModeType::FallingSky);

    ASSERT_EQ(Keys(store->OfficialLevels()), (std::vector<std::string>{"Vantrel/First"}));
    EXPECT_TRUE(store->OfficialLevels()[0]->IsOfficial());
    EXPECT_FALSE(store->OfficialLevels()[0]->IsMyMap);
    // An official level has no publishing steps and so reads as Created, although it is ready to
    // play.
    EXPECT_EQ(store->OfficialLevels()[0]->PublishStatus(), LevelPublishStatus::Created);

    ASSERT_EQ(Keys(store->MyLevels()), (std::vector<std::string>{"me/Mine"}));
    EXPECT_TRUE(store->MyLevels()[0]->IsMyMap);
    // The lower-case "main" of the first entry is accepted, and the later TimeAttack entry with
    // the same key is dropped.
    EXPECT_EQ(store->MyLevels()[0]->Mode, Engine::Data::ModeType::Main);
    // The joined list runs featured, community, official, own. Keys are unique within a list but
    // not across lists, which is why u1/Sky appears twice.
    EXPECT_EQ(Keys(LevelDataContainer::LevelSlotList()),
              (std::vector<std::string>{"u1/Sky", "u1/Sky", "u4/Field", "Vantrel/First", "me/Mine"}));

    const auto picture =
        std::filesystem::path(Platform::Application::PersistentDataPath()) / "maps" / "u4" / "Field.png";
    // Polled rather than checked at once, since the picture may arrive after the build has already
    // ended.
    EXPECT_TRUE(StepUntilTrue([&] { return std::filesystem::exists(picture); }));
}

// Follows the request counts over three builds: the first fills the lists, the second finds them
// filled, and the third runs after only the own list was emptied.
TEST_F(LevelStoreTest, ABuildFetchesOnlyTheListsThatAreEmpty)
{
    ServeLists({Entry("u1", "Sky")}, {Entry("u2", "Field")}, {Entry("me", "Mine")});
    WriteOfficialMeta("first", "First");
    ASSERT_NE(BuildStore(), nullptr);
    for (const char* list : {kListFeatured, kListCommunity, kListMine})
    {
        EXPECT_EQ(server.Calls(list).size(), 1u) << list;
    }

    // Every list holds records: no request, and the build still ends with its event.
    ASSERT_NE(BuildStore(), nullptr);
    // Still the three requests of the first build, one per list.
    EXPECT_EQ(ListCalls(), 3u);
    EXPECT_EQ(loaded, 2);

    // The browser's open: the own list emptied, then a build fetches that list only.
    LevelDataContainer::ClearMyLevelList(false);
    // With false as its argument the clearing raises the cleared event.
    EXPECT_EQ(cleared, 1);
    EXPECT_FALSE(LevelDataContainer::HasMyMap("Mine"));
    ASSERT_NE(BuildStore(), nullptr);
    // Only the own list goes from one request to two; the featured list stays at one because its
    // records were kept.
    EXPECT_EQ(server.Calls(kListMine).size(), 2u);
    EXPECT_EQ(server.Calls(kListFeatured).size(), 1u);
    EXPECT_TRUE(LevelDataContainer::HasMyMap("Mine"));
    // The lookup by name respects case, unlike the reading of mode names.
    EXPECT_FALSE(LevelDataContainer::HasMyMap("mine"));
    // Compares shared pointers, so the lookup must hand out the store's own record and not a copy.
    EXPECT_EQ(LevelDataContainer::GetMyLevelData("Mine"), LevelDataContainer::Current()->MyLevels()[0]);
}

TEST_F(LevelStoreTest, OverlappingBuildsNeverDuplicateRecords)
{
    // Makes an answer that arrives only after 200 ms, which leaves time for a second build to
    // start while the first is still waiting.
    const auto slow = [](const std::vector<commons::MapEntry>& maps)
    {
        return CallScript()
            .Delay(std::chrono::milliseconds(200))
            .Answer(
                [&]
                {
                    frontend::ListFeaturedMapsResponse answer;
                    for (const auto& map : maps)
                    {
                        *answer.add_maps() = map;
                    }
                    return answer;
                }());
    };
    ServeLists({}, {Entry("u2", "Field")}, {Entry("me", "Mine")});
    // Set after ServeLists, as it replaces the default answer which that call gave the featured
    // path.
    server.SetDefault(kListFeatured, slow({Entry("u1", "Sky"), Entry("u1", "Cloud")}));

    // Both builds are started before either is waited for, so they overlap on the delayed featured
    // call.
    Platform::Task<std::shared_ptr<LevelDataContainer>> first = LevelDataContainer::Build();
    Platform::Task<std::shared_ptr<LevelDataContainer>> second = LevelDataContainer::Build();
    ASSERT_TRUE(Finish(first));
    ASSERT_TRUE(Finish(second));
    const auto store = LevelDataContainer::Current();
    ASSERT_NE(store, nullptr);
    // Two answers with two entries each must leave two records, not four.
    EXPECT_EQ(Keys(store->FeaturedLevels()), (std::vector<std::string>{"u1/Sky", "u1/Cloud"}));
    EXPECT_EQ(Keys(store->CommunityLevels()), (std::vector<std::string>{"u2/Field"}));
    EXPECT_EQ(Keys(store->MyLevels()), (std::vector<std::string>{"me/Mine"}));
    // Both builds sent a featured request, so they do not share one call. The repeats have to be
    // dropped when the answers are put into the list.
    EXPECT_EQ(server.Calls(kListFeatured).size(), 2u);
}

TEST_F(LevelStoreTest, AFailedBuildClearsEverythingAndShowsTheLevelListError)
{
    ServeLists({Entry("u1", "Sky")}, {}, {Entry("me", "Mine")});
    // Only the community call fails. The featured and own lists are still answered, which lets the
    // checks below show that a partly successful build keeps nothing.
    server.SetDefault(kListCommunity, CallScript().Fail(grpc::StatusCode::UNAVAILABLE, "down"));

    Platform::Task<std::shared_ptr<LevelDataContainer>> build = LevelDataContainer::Build();
    const std::string expected = Engine::Data::LocalizationManager::Instance().Get(
        Engine::Data::LocalizationKey::ERROR_KALYX_WORLD_LEVELS);
    // Waits for the text as well as for the screen, so a notice with some other message does not
    // count.
    ASSERT_TRUE(StepUntilTrue(
        [&]
        {
            return ScreenManager().IsOpenedUI<UI::AnnouncementUI>() &&
                   Screens().Text("Top/AnnouncementUI/Panel/Message") == expected;
        }));
    EXPECT_FALSE(build.IsCompleted()) << "the build waits for the player to close the notice";
    EXPECT_EQ(cleared, 1);
    EXPECT_FALSE(LevelDataContainer::IsLoading());
    EXPECT_FALSE(LevelDataContainer::IsLoaded());
    // The featured level u1/Sky and the own level me/Mine were served without error but must not
    // remain.
    EXPECT_TRUE(LevelDataContainer::LevelSlotList().empty());
    EXPECT_FALSE(LevelDataContainer::HasMyMap("Mine"));
    EXPECT_EQ(LevelDataContainer::Current(), nullptr);

    StepSeconds(3.0f);
    Screens().Click("Top/AnnouncementUI/Panel/CloseButton");
    ASSERT_TRUE(Finish(build));
    // The failure reaches the caller as a null store in a task that completed normally, so callers
    // have to check the result rather than catch something.
    ASSERT_FALSE(build.IsFaulted());
    EXPECT_EQ(build.GetResult(), nullptr);
    // A failed build never raises the loaded event; listeners learn of it through the cleared
    // event alone.
    EXPECT_EQ(loaded, 0);

    // The next build starts from scratch.
    server.SetDefault(kListCommunity, Answer<frontend::ListCommunityMapsResponse>({Entry("u2", "Field")}));
    ASSERT_NE(BuildStore(), nullptr);
    // All three lists are filled again, including the two that had been answered the first time.
    EXPECT_EQ(Keys(LevelDataContainer::LevelSlotList()),
              (std::vector<std::string>{"u1/Sky", "u2/Field", "me/Mine"}));
}

TEST_F(LevelStoreTest, AnOfficialMetadataFileThatDoesNotReadFailsTheBuild)
{
    // The server answers without error, so the broken file is the only thing that can make this
    // build fail.
    ServeLists({}, {}, {});
    // The folder has to exist first, because an ofstream does not create missing directories.
    std::filesystem::create_directories(OfficialFolder());
    std::ofstream(OfficialFolder() / "broken.kmmeta") << "not a stream";
    Platform::Task<std::shared_ptr<LevelDataContainer>> build = LevelDataContainer::Build();
    ASSERT_TRUE(StepUntilTrue([&] { return ScreenManager().IsOpenedUI<UI::AnnouncementUI>(); }));
    StepSeconds(3.0f);
    Screens().Click("Top/AnnouncementUI/Panel/CloseButton");
    ASSERT_TRUE(Finish(build));
    // Ends like a failed list call: a notice to close, then a null result and no current store.
    EXPECT_EQ(build.GetResult(), nullptr);
    EXPECT_EQ(LevelDataContainer::Current(), nullptr);
}

// ---- save, submit and delete ------------------------------------------------------------------------------

enum class OwnCall
{
    Save,
    Submit,
    Delete,
};

// How the scripted call ends. Only Answer may change the own list; the other three must leave it
// as it was and make the call return false.
enum class Outcome
{
    Cancelled,
    ErrorStatus,
    NoList,
    Answer,
};

// One combination of call and ending, produced by OwnCallCases.
struct OwnCallCase
{
    std::string name;
    OwnCall call;
    Outcome outcome;
    // Handed on to submit and delete. Save takes no such argument, so its cases keep this false.
    bool skipCleared;
};

void PrintTo(const OwnCallCase& param, std::ostream* out)
{
    *out << param.name;
}

// Runs save, submit and delete through one test body. The helpers map a call to its server path,
// its scripted ending and the store method that sends it.
class LevelStoreOwnCallTest : public LevelStoreFixture, public ::testing::WithParamInterface<OwnCallCase>
{
protected:
    void SetUp() override { EnterLobby(false); }

    static const char* PathOf(OwnCall call)
    {
        return call == OwnCall::Save ? kSaveMap : call == OwnCall::Submit ? kSubmitMap : kDeleteMap;
    }

    // Endings without a list look the same for each call and return from the first switch. Answer
    // falls out of it, because the response type differs between the calls and is picked in the
    // second.
    CallScript ScriptOf(OwnCall call, Outcome outcome) const
    {
        // The first two entries share the key me/New with different modes, and the third has an
        // empty name. The expected own list is therefore me/New with FallingSky, followed by
        // "me/".
        const std::vector<commons::MapEntry> after = {Entry("me", "New", "FallingSky"), Entry("me", "New"),
                                                      Entry("me", "", "Main")};
        switch (outcome)
        {
        case Outcome::Cancelled:
            return CallScript().Fail(grpc::StatusCode::CANCELLED, "cancelled");
        case Outcome::ErrorStatus:
            return CallScript().Fail(grpc::StatusCode::PERMISSION_DENIED, "refused");
        case Outcome::NoList:
            return CallScript().AnswerNothing();
        case Outcome::Answer:
            break;
        }
        switch (call)
        {
        case OwnCall::Save:
            return Answer<frontend::SaveMapResponse>(after);
        case OwnCall::Submit:
            return Answer<frontend::SubmitMapResponse>(after);
        case OwnCall::Delete:
            return Answer<frontend::DeleteMapResponse>(after);
        }
        // Reached by none of the three calls; it gives the function a return value after the
        // switch.
        return {};
    }

    // Starts the call without waiting for it. Each one names the level "New", which is not in the
    // own list at that point, so the store must send the request without finding the level first.
    static Platform::Task<bool> Start(OwnCall call, bool skipCleared)
    {
        switch (call)
        {
        case OwnCall::Save:
            return LevelDataContainer::SaveMyMap("New", "FallingSky");
        case OwnCall::Submit:
            return LevelDataContainer::SubmitMap("New", skipCleared);
        case OwnCall::Delete:
            return LevelDataContainer::DeleteMap("New", skipCleared);
        }
        return LevelDataContainer::SaveMyMap("New", "FallingSky");
    }
};

TEST_P(LevelStoreOwnCallTest, TheOwnListBecomesTheAnswerOrStays)
{
    const OwnCallCase& param = GetParam();
    // Without a store nothing is sent.
    Platform::Task<bool> early = Start(param.call, param.skipCleared);
    ASSERT_TRUE(Finish(early));
    EXPECT_FALSE(early.GetResult());
    // The call must end with false before it reaches the server, whichever of the three it is.
    EXPECT_TRUE(server.Calls(PathOf(param.call)).empty());

    // The own list starts with one known record, so an unchanged list can be told apart from an
    // emptied one.
    ServeLists({}, {}, {Entry("me", "Old")});
    ASSERT_NE(BuildStore(), nullptr);
    server.Enqueue(PathOf(param.call), ScriptOf(param.call, param.outcome));
    // Counted from here, because events raised before the call are not part of what is tested.
    const int clearedBefore = cleared;

    Platform::Task<bool> call = Start(param.call, param.skipCleared);
    ASSERT_TRUE(Finish(call));
    // Even a refused or cancelled call comes back as a plain false. Search behaves differently and
    // faults its task.
    ASSERT_FALSE(call.IsFaulted());
    const bool answered = param.outcome == Outcome::Answer;
    EXPECT_EQ(call.GetResult(), answered);
    const auto& mine = LevelDataContainer::Current()->MyLevels();
    if (answered)
    {
        // First entry of a key wins; an empty name is kept here.
        EXPECT_EQ(Keys(mine), (std::vector<std::string>{"me/New", "me/"}));
        EXPECT_EQ(mine[0]->Mode, Engine::Data::ModeType::FallingSky);
        for (const auto& record : mine)
        {
            // Records made from the answer must be marked as own, like those a build makes.
            EXPECT_TRUE(record->IsMyMap);
        }
        // Save always raises the cleared event; submit and delete as their caller asks.
        const bool raises = param.call == OwnCall::Save || !param.skipCleared;
        EXPECT_EQ(cleared - clearedBefore, raises ? 1 : 0);
    }
    else
    {
        // No trace of the failed call: the old record stays and no cleared event tells the screens
        // to redraw.
        EXPECT_EQ(Keys(mine), (std::vector<std::string>{"me/Old"}));
        EXPECT_EQ(cleared, clearedBefore);
    }
    // Exactly one request, which covers two things: the attempt without a store sent nothing, and
    // a failed call is not repeated.
    ASSERT_EQ(server.Calls(PathOf(param.call)).size(), 1u);
    const RecordedCall sent = server.Calls(PathOf(param.call))[0];
    // The recorded request must be read as the message type of its own call, hence one branch for
    // each.
    switch (param.call)
    {
    case OwnCall::Save:
        EXPECT_EQ(sent.Request<frontend::SaveMapRequest>().mapname(), "New");
        EXPECT_EQ(sent.Request<frontend::SaveMapRequest>().mapmode(), "FallingSky");
        break;
    case OwnCall::Submit:
        EXPECT_EQ(sent.Request<frontend::SubmitMapRequest>().mapname(), "New");
        break;
    case OwnCall::Delete:
        EXPECT_EQ(sent.Request<frontend::DeleteMapRequest>().mapname(), "New");
        break;
    }
}

// Crosses three calls with four endings for 12 cases, then adds one for submit and one for delete
// that skip the cleared event, which makes 14. The names are joined from the parts, such as
// "SubmitNoList", and stay unique as gtest requires.
std::vector<OwnCallCase> OwnCallCases()
{
    std::vector<OwnCallCase> cases;
    const std::pair<OwnCall, const char*> calls[] = {
        {OwnCall::Save, "Save"}, {OwnCall::Submit, "Submit"}, {OwnCall::Delete, "Delete"}};
    const std::pair<Outcome, const char*> outcomes[] = {{Outcome::Cancelled, "Cancelled"},
                                                        {Outcome::ErrorStatus, "ErrorStatus"},
                                                        {Outcome::NoList, "NoList"},
                                                        {Outcome::Answer, "Answer"}};
    for (const auto& [call, callName] : calls)
    {
        for (const auto& [outcome, outcomeName] : outcomes)
        {
            cases.push_back({std::string(callName) + outcomeName, call, outcome, false});
        }
        // Only an answered call can raise the event, so skipping it is tried with Answer alone.
        if (call != OwnCall::Save)
        {
            cases.push_back({std::string(callName) + "AnswerSkippingCleared", call, Outcome::Answer, true});
        }
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Outcomes, LevelStoreOwnCallTest, ::testing::ValuesIn(OwnCallCases()),
                         [](const ::testing::TestParamInfo<OwnCallCase>& info) { return info.param.name; });

// ---- search -----------------------------------------------------------------------------------------------

TEST_F(LevelStoreTest, ASearchMergesTheAnswerWithLocalPrefixMatches)
{
    // Each source holds a level that starts with "ab" when case is ignored. "Cab" contains the
    // letters but does not begin with them, and "Flat" lacks them, so neither may be found.
    ServeLists({Entry("u9", "Abacus")}, {Entry("u8", "Abbey")}, {Entry("me", "ABC"), Entry("me", "Cab")});
    WriteOfficialMeta("abyss", "Abyss");
    WriteOfficialMeta("flat", "Flat");
    ASSERT_NE(BuildStore(), nullptr);
    // The backend's record of a key wins over the own one.
    server.Enqueue(kSearchMap, Answer<frontend::SearchMapResponse>(
                                   {Entry("u7", "Abstract"), Entry("me", "ABC", "Main", 0, "Srv")}));
    const int clearedBefore = cleared;

    Platform::Task<bool> search = LevelDataContainer::SearchMap("ab");
    ASSERT_TRUE(Finish(search));
    ASSERT_TRUE(search.GetResult());
    // The server's entries come first in their order, then local matches whose key is not there
    // yet. Abacus from the featured list and Abbey from the community list do match the prefix but
    // are not merged in.
    EXPECT_EQ(Keys(LevelDataContainer::SearchResultList()),
              (std::vector<std::string>{"u7/Abstract", "me/ABC", "Vantrel/Abyss"}));
    // The tag comes from the server's entry, which shows that the own record with the same key did
    // not replace it or stand beside it.
    EXPECT_EQ(LevelDataContainer::SearchResultList()[1]->CreatorTag, "Srv");
    EXPECT_EQ(cleared - clearedBefore, 1);
    const auto request = server.Calls(kSearchMap).at(0).Request<frontend::SearchMapRequest>();
    EXPECT_EQ(request.criteria(), frontend::MAP_NAME);
    // The text goes out as typed; ignoring case is left to the comparison with local names.
    EXPECT_EQ(request.value(), "ab");

    // The results outlive the store.
    LevelDataContainer::ClearAllLevelList(true);
    EXPECT_EQ(LevelDataContainer::SearchResultList().size(), 3u);
    Platform::Task<bool> withoutStore = LevelDataContainer::SearchMap("ab");
    ASSERT_TRUE(Finish(withoutStore));
    EXPECT_FALSE(withoutStore.GetResult());
    // Still one recorded call, so the search without a store gave up before sending anything.
    EXPECT_EQ(server.Calls(kSearchMap).size(), 1u);
}

TEST_F(LevelStoreTest, ACancelledOrFailedSearchKeepsTheResults)
{
    ServeLists({}, {}, {});
    ASSERT_NE(BuildStore(), nullptr);
    // Fills the results with one known record, so the later checks can tell kept results from
    // cleared or replaced ones.
    server.Enqueue(kSearchMap, Answer<frontend::SearchMapResponse>({Entry("u7", "Abstract")}));
    Platform::Task<bool> first = LevelDataContainer::SearchMap("ab");
    ASSERT_TRUE(Finish(first));

    Platform::CancellationTokenSource source;
    // The 300 ms delay keeps the call open long enough to be cancelled. Its answer would bring
    // u6/Abyss, which must never appear in the results.
    server.Enqueue(kSearchMap, CallScript()
                                   .Delay(std::chrono::milliseconds(300))
                                   .Answer(
                                       []
                                       {
                                           frontend::SearchMapResponse answer;
                                           *answer.add_maps() = LevelStoreFixture::Entry("u6", "Abyss");
                                           return answer;
                                       }()));
    Platform::Task<bool> cancelled = LevelDataContainer::SearchMap("aby", source.Token());
    // The first search already counts as one call, so two means the second has reached the server.
    // Cancelling earlier could stop the search before it was sent and would test something else.
    ASSERT_TRUE(StepUntilTrue([&] { return server.Calls(kSearchMap).size() >= 2; }));
    source.Cancel();
    ASSERT_TRUE(Finish(cancelled));
    // A cancelled search ends as a faulted task, so whoever waits for it has to be ready for an
    // exception.
    EXPECT_TRUE(cancelled.IsFaulted());
    EXPECT_EQ(Keys(LevelDataContainer::SearchResultList()), (std::vector<std::string>{"u7/Abstract"}));

    server.Enqueue(kSearchMap, CallScript().Fail(grpc::StatusCode::INTERNAL, "broken"));
    Platform::Task<bool> failed = LevelDataContainer::SearchMap("x");
    ASSERT_TRUE(Finish(failed));
    // A server error faults the task too, and the results of the last good search stay in place.
    EXPECT_TRUE(failed.IsFaulted());
    EXPECT_EQ(Keys(LevelDataContainer::SearchResultList()), (std::vector<std::string>{"u7/Abstract"}));
}

// Converts single entries directly through the static method, so no store is built and no list is
// served.
TEST_F(LevelStoreTest, AnEntryThatCannotStandInAPathGivesNoRecord)
{
    struct ConvertCase
    {
        commons::MapEntry entry;
        bool converted;
    };
    // Creator and name become folder and file name below maps, so "../u1" and "a/b" are turned
    // down for their separators. The mode must be one of the known names in whatever case:
    // "timeattack" passes, while the number "1" and an empty mode do not.
    const ConvertCase cases[] = {
        {Entry("u1", "Sky"), true},       {Entry("u1", "Sky", "timeattack"), true},
        {Entry("u1", "Sky", "1"), false}, {Entry("u1", "Sky", ""), false},
        {Entry("../u1", "Sky"), false},   {Entry("u1", "a/b"), false},
    };
    for (const ConvertCase& c : cases)
    {
        const auto record = LevelDataContainer::BuildLevelData(c.entry);
        // The message prints the entry, since the loop runs all the cases under one test name.
        EXPECT_EQ(record != nullptr, c.converted)
            << c.entry.creatorid() << "/" << c.entry.mapname() << " " << c.entry.mapmode();
    }
}

} // namespace
} // namespace Vantrel::Testing
