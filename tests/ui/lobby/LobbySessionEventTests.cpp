// The lobby's session event and the party lists' event on the event bus: each trigger writes only its own
// fields into the shared event and delivers a copy of all of it, so the fields a trigger does not take are
// those of the last trigger of any kind.

#include "match/core/ui/lobby/GroupRunnerEvent.h"
#include "match/core/ui/lobby/LobbySessionEvent.h"
#include "platform/toolkit/EventSubscription.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace Vantrel::UI
{
namespace
{

using Engine::NetworkRoomInfo;
using Engine::Data::ModeType;
using Session = LobbySessionEvent::E;

// Region, creator, mode and session state are the same on every call, so two rooms built here
// differ only in room name and map. Calling it again with the same arguments therefore gives the
// expected value for a comparison of the whole RoomInfo.
NetworkRoomInfo Room(const char* roomName, const char* mapName)
{
    NetworkRoomInfo room;
    room.Region = "eu";
    room.RoomName = roomName;
    room.MapCreatorId = "Vantrel";
    room.MapName = mapName;
    room.Mode = ModeType::TimeAttack;
    room.LobbySessionState = Engine::LobbySessionState::GroupMemberInLobby;
    return room;
}

// The level is fixed at 4 here, which is where the HeroLevel expectation in the hero change case
// comes from.
LobbyPlayerInfo Profile(const char* nickname, std::int32_t heroId)
{
    LobbyPlayerInfo profile;
    profile.Nickname = nickname;
    profile.HeroId = heroId;
    profile.HeroLevel = 4;
    return profile;
}

// Every delivered event, in order.
class DeliveredSessionEvents
{
public:
    // The callback captures this, so the object has to stay where it was built: a copy or a move
    // would leave the callback writing into the old one. Each event is copied into the vector, so
    // later triggers that rewrite the shared event don't change what was recorded.
    DeliveredSessionEvents()
        : _subscription(Platform::EventSubscription<LobbySessionEvent>::To([this](const LobbySessionEvent& e)
                                                                           { events.push_back(e); }))
    {
    }
    std::vector<LobbySessionEvent> events;

private:
    // Declared after events because members are built in this order and destroyed in reverse: the
    // vector exists before the callback is registered and is still there while the subscription is
    // destroyed.
    Platform::EventSubscription<LobbySessionEvent> _subscription;
};

// One row of the carry-over table. Both steps are callables because the rows call Trigger with
// different argument lists and look at different fields.
struct CarryOverCase
{
    // Becomes the last part of the generated test name, so it must be unique within the table and
    // made of characters that are valid in an identifier.
    const char* name;
    // The triggers, in order; the last one's delivery is checked.
    std::function<void()> triggers;
    // Receives only the final delivery; what the earlier triggers delivered is not looked at.
    std::function<void(const LobbySessionEvent&)> check;
};

// Nothing here resets the shared event, so values from an earlier case in the same process may
// still be in it. Each row therefore sets, through its own triggers, every field that its check
// reads; a new row has to do the same.
class LobbySessionCarryOver : public ::testing::TestWithParam<CarryOverCase>
{
};

TEST_P(LobbySessionCarryOver, TheLastDeliveryHoldsTheFieldsEarlierTriggersSet)
{
    // Has to exist before the triggers run, since it records only what is delivered while it is
    // subscribed.
    DeliveredSessionEvents delivered;
    GetParam().triggers();
    // Stops the test here when nothing arrived, because back() on an empty vector is undefined.
    ASSERT_FALSE(delivered.events.empty());
    GetParam().check(delivered.events.back());
}

INSTANTIATE_TEST_SUITE_P(
    Triggers, LobbySessionCarryOver,
    ::testing::Values(
        CarryOverCase{"JoinedGroupReadsTheRoomOfTheJoinAttempt",
                      []
                      {
                          LobbySessionEvent::Trigger(Session::TryJoinGroup, Room("48213", "sky_sprint"));
                          // Passes no room, so the room in this delivery can only be the one the
                          // join attempt wrote.
                          LobbySessionEvent::Trigger(Session::JoinGroupSucceeded);
                      },
                      [](const LobbySessionEvent& e)
                      {
                          EXPECT_EQ(e.EventType, Session::JoinGroupSucceeded);
                          EXPECT_EQ(e.RoomInfo, Room("48213", "sky_sprint"));
                      }},
        CarryOverCase{"RoomInfoUpdateRepeatsThePlayerOfTheLastHeroChange",
                      []
                      {
                          // Writes the player fields in one call: authority true, player 3, the
                          // profile of Mika with hero 7, and skin 702. The next trigger takes none
                          // of them, and all must come through unchanged.
                          LobbySessionEvent::Trigger(Session::ChangeHero, true,
                                                     Platform::Net::PlayerRef::FromPlayerId(3),
                                                     Profile("Mika", 7), 702);
                          LobbySessionEvent::Trigger(Session::UpdateRoomInfo);
                      },
                      [](const LobbySessionEvent& e)
                      {
                          EXPECT_EQ(e.EventType, Session::UpdateRoomInfo);
                          EXPECT_TRUE(e.HasInputAuthority);
                          EXPECT_EQ(e.PlayerRef, Platform::Net::PlayerRef::FromPlayerId(3));
                          EXPECT_EQ(e.JoinedPlayerInfo.Nickname, "Mika");
                          EXPECT_EQ(e.JoinedPlayerInfo.HeroId, 7);
                          EXPECT_EQ(e.JoinedPlayerInfo.HeroLevel, 4);
                          EXPECT_EQ(e.SkinId, 702);
                      }},
        CarryOverCase{"AMapChangeOfModeKeepsTheRoomAndThePlayer",
                      []
                      {
                          // The three triggers write separate groups of fields: the room, then the
                          // player, then the mode. The last delivery has to combine all three.
                          LobbySessionEvent::Trigger(Session::MakeLobby, Room("90117", "meadow_dash"));
                          LobbySessionEvent::Trigger(Session::ExitOtherPlayer, false,
                                                     Platform::Net::PlayerRef::FromPlayerId(1),
                                                     Profile("Oda", 2), 201);
                          LobbySessionEvent::Trigger(Session::HostMapChanged, ModeType::CrownChaser);
                      },
                      [](const LobbySessionEvent& e)
                      {
                          EXPECT_EQ(e.EventType, Session::HostMapChanged);
                          EXPECT_EQ(e.ModeType, ModeType::CrownChaser);
                          EXPECT_EQ(e.RoomInfo, Room("90117", "meadow_dash"));
                          EXPECT_EQ(e.JoinedPlayerInfo.Nickname, "Oda");
                          // False was passed explicitly with the player, so this also fails if a
                          // true left by an earlier case were kept.
                          EXPECT_FALSE(e.HasInputAuthority);
                      }},
        CarryOverCase{"ARoomTriggerKeepsTheModeOfTheLastMapChange",
                      []
                      {
                          LobbySessionEvent::Trigger(Session::HostMapChanged, ModeType::FallingSky);
                          // The room built here has TimeAttack as its own Mode, while the event's
                          // ModeType was set to FallingSky just before. The check expects
                          // FallingSky, so the two are separate and a room trigger must not copy
                          // its mode into the event.
                          LobbySessionEvent::Trigger(Session::ChangeMap, Room("11111", "harbour_hop"));
                          LobbySessionEvent::Trigger(Session::AlignPlayers);
                      },
                      [](const LobbySessionEvent& e)
                      {
                          EXPECT_EQ(e.EventType, Session::AlignPlayers);
                          EXPECT_EQ(e.ModeType, ModeType::FallingSky);
                          EXPECT_EQ(e.RoomInfo.MapName.ToString(), "harbour_hop");
                      }}),
    [](const ::testing::TestParamInfo<CarryOverCase>& info) { return std::string(info.param.name); });

TEST(LobbySessionEventTest, ACommandNobodyHearsStillSetsWhatTheNextDeliveryCarries)
{
    // No listener of this test exists yet, so the room can reach the later delivery only through
    // the shared event.
    LobbySessionEvent::Trigger(Session::TryMakeGroup, Room("55555", "ember_works"));
    DeliveredSessionEvents delivered;
    LobbySessionEvent::Trigger(Session::MakeGroupSucceeded);
    // One event and not two: a new subscriber is not sent the trigger that came before it.
    ASSERT_EQ(delivered.events.size(), 1u);
    EXPECT_EQ(delivered.events[0].RoomInfo.RoomName.ToString(), "55555");
}

// The counts are read straight after the triggers with no engine step or queue in between, so the
// test fails if delivery is put off to a later frame.
TEST(LobbySessionEventTest, EachListenerHearsEveryCommandBeforeTheTriggerReturns)
{
    DeliveredSessionEvents first;
    DeliveredSessionEvents second;
    LobbySessionEvent::Trigger(Session::MakeLobbyFailed);
    LobbySessionEvent::Trigger(Session::JoinFailed);
    // Pointers keep the loop on the two subscribed listeners instead of copies of them.
    for (const DeliveredSessionEvents* listener : {&first, &second})
    {
        ASSERT_EQ(listener->events.size(), 2u);
        EXPECT_EQ(listener->events[0].EventType, Session::MakeLobbyFailed);
        EXPECT_EQ(listener->events[1].EventType, Session::JoinFailed);
    }
}

TEST(GroupRunnerEventTest, EachRefreshIsDeliveredWithItsList)
{
    // Captured by reference in the callback, so it is declared before the subscription and
    // destroyed after it.
    std::vector<GroupRunnerEvent::E> heard;
    auto subscription = Platform::EventSubscription<GroupRunnerEvent>::To([&heard](const GroupRunnerEvent& e)
                                                                          { heard.push_back(e.EventType); });
    GroupRunnerEvent::Trigger(GroupRunnerEvent::E::AsyncRequest);
    GroupRunnerEvent::Trigger(GroupRunnerEvent::E::AsyncNormal);
    GroupRunnerEvent::Trigger(GroupRunnerEvent::E::AsyncInvite);
    // Comparing whole vectors checks the number of deliveries and their order together with the
    // values.
    EXPECT_EQ(heard, (std::vector<GroupRunnerEvent::E>{GroupRunnerEvent::E::AsyncRequest,
                                                       GroupRunnerEvent::E::AsyncNormal,
                                                       GroupRunnerEvent::E::AsyncInvite}));
}

} // namespace
} // namespace Vantrel::UI
