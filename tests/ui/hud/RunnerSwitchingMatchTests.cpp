// The runner-switching screen in a real match (a host, a client and a bot over a delayed, lossy loopback)
// with real player records: a round the watched player wins leaves its screen closed while the loser gets
// its own offer; a round it loses with a life left opens the screen on its peer, and the runner chosen there
// is the player's runner on every peer, whether it is chosen before the next round's runners are spawned or
// during the next countdown, when it takes the place of the runner already spawned.

#include "tests/session/players/player/PlayerTestSupport.h"
#include "tests/support/ui/HudMatchFixture.h"

#include "data/tables/DataManager.h"
#include "data/tables/HeroData.h"
#include "hero/VTNetworkObjectController.h"
#include "match/core/skills/AgentManager.h"
#include "platform/net/RunnerScope.h"
#include "session/players/Player.h"
#include "ui/hud/RunnerSwitchingUI.h"

#include <string>
#include <vector>

namespace Vantrel::Engine::Testing
{
namespace
{

constexpr const char* kSwitchingScreen = "RunnerSwitchingUI";
// The account's current runner, then the others it owns.
constexpr std::int32_t kCurrentRunner = 2;
constexpr std::int32_t kOwnedRunners[] = {kCurrentRunner, 1, 3, 4, 6};

enum class ChosenWhen
{
    // While the round's result shows, before the next round's runners are spawned.
    BeforeTheRespawn,
    // Once the next round's runner stands at its start and the countdown runs.
    DuringTheCountdown,
};

struct SwitchCase
{
    Watched watched;
    ChosenWhen when;
};

class HudSwitchingMatch : public HudMatchFixture, public ::testing::WithParamInterface<SwitchCase>
{
protected:
    Watched Which() const override { return GetParam().watched; }

    void SetUp() override
    {
        HudMatchFixture::SetUp();
        playerRecords = true;
        // Every human of this process signs in with the same account, which owns five runners.
        UserData account;
        account.SetNickname("Runner");
        account.SetSelectedHeroId(kCurrentRunner);
        account.BattlePass.Type = BattlePassType::None;
        for (std::int32_t id : kOwnedRunners)
        {
            const Data::HeroData* hero = Data::DataManager::Instance().GetHero(id);
            ASSERT_NE(hero, nullptr) << id;
            account.Heroes.push_back(
                UserHero(id, 3, 1, 0.0f, std::vector<std::int32_t>{hero->DefaultSkin}, hero->DefaultSkin));
        }
        _account.account = account;
    }

    NetworkRunner& OtherPeer() { return &WatchedPeer() == _server ? *_clients.front() : *_server; }

    // The peer's copy of the player's record.
    Player* RecordOn(NetworkRunner& peer, PlayerRef player)
    {
        const Platform::Net::RunnerScope scope(peer);
        return dynamic_cast<Player*>(PlayerManager::Get(player));
    }
    // The runner the peer races for the player (its runner data id), 0 when it has none.
    std::int32_t RunnerOn(NetworkRunner& peer, PlayerRef player)
    {
        const Platform::Net::RunnerScope scope(peer);
        const auto* runner = dynamic_cast<VTNetworkObjectController*>(AgentManager::Get(player));
        return runner != nullptr && runner->IsValid() && !runner->IsDead() ? runner->DataID.Get() : 0;
    }
    bool EveryPeerRaces(PlayerRef player, std::int32_t runner)
    {
        for (NetworkRunner* peer : Peers())
        {
            if (RunnerOn(*peer, player) != runner)
            {
                return false;
            }
        }
        return true;
    }
    std::string At(const std::string& path) { return std::string(kSwitchingScreen) + "/" + path; }

    FakeLocalAccount _account;
    ScopedInstance<IUserDataManager> _accountInstance{&_account};
};

TEST_P(HudSwitchingMatch, ALostRoundOpensTheScreenOnTheLosersPeerAndItsChoiceRacesOnEveryPeer)
{
    StartMatch(GameMode::Host, 1, 1, Data::ModeType::Main);
    // The checkpoint ranking gives the runners their places, so a loser's rank is behind the winner's.
    SpawnRaceWorld();
    LoadHud();
    const PlayerRef watched = WatchedPlayer();
    const PlayerRef other = OtherPeer().LocalPlayer();
    ASSERT_GE(StepUntil(
                  [&]
                  {
                      for (PlayerRef human : HumanRefs())
                      {
                          const Player* record = RecordOn(*_server, human);
                          if (record == nullptr || record->HeroID() != kCurrentRunner ||
                              record->PlayerHeroes.Get(0).HeroID == 0)
                          {
                              return false;
                          }
                      }
                      return true;
                  }),
              0)
        << "every record has its account's profile on the state authority";
    LoadAndStart();
    Player* own = RecordOn(WatchedPeer(), watched);
    ASSERT_NE(own, nullptr);

    // A round the watched player wins: the other human loses with a life left, and its offer is its own.
    PlayRound(watched);
    Player* otherOnAuthority = RecordOn(*_server, other);
    ASSERT_NE(otherOnAuthority, nullptr);
    ASSERT_GE(StepUntil([&] { return otherOnAuthority->IsSwitchingOfferOpen(); }), 0)
        << "the loser is offered the switch";
    EXPECT_EQ(otherOnAuthority->Life(), 1);
    ASSERT_GE(StepUntilEntered(GamePhase::RoundResult), 0);
    for (int frame = 0; Phases(WatchedPeer()).CurrentPhase() != GamePhase::Running && frame < 60 * 30;
         ++frame)
    {
        ASSERT_FALSE(_hud->Shown(kSwitchingScreen)) << "the winner's screen, frame " << frame;
        Step();
    }

    // A round the watched player loses with a life left opens the screen on its own peer.
    PlayRound(other);
    const int lostRound = Phases(*_server).CurrentRound();
    ASSERT_GE(StepUntil([&] { return _hud->Shown(kSwitchingScreen); }), 0);
    EXPECT_EQ(_hud->Get<UI::RunnerSwitchingUI>(kSwitchingScreen).LocalPlayer(), own);
    Player* ownOnAuthority = RecordOn(*_server, watched);
    ASSERT_NE(ownOnAuthority, nullptr);
    EXPECT_TRUE(ownOnAuthority->IsSwitchingOfferOpen());
    EXPECT_EQ(ownOnAuthority->Life(), 1);
    EXPECT_GE(ownOnAuthority->LastRank(), 2);

    if (GetParam().when == ChosenWhen::DuringTheCountdown)
    {
        ASSERT_GE(StepUntilEntered(GamePhase::Countdown), 0);
        ASSERT_GE(StepUntil([&] { return EveryPeerRaces(watched, kCurrentRunner); }), 0)
            << "the next round's runner is the one raced before";
        ASSERT_TRUE(_hud->Shown(kSwitchingScreen)) << "the screen stays open into the countdown";
    }
    else
    {
        ASSERT_EQ(RunnerOn(*_server, watched), 0) << "no runner of the player until the next round";
    }
    _hud->Click(At("OpenButton"));
    ASSERT_TRUE(_hud->Shown(At("Popup")));
    ASSERT_GE(StepUntil([&] { return _hud->Shown(At("Popup/Slot1")); }), 0) << "the offer reaches the slots";
    const std::int32_t chosen = own->SwitchingRunners.Get(0).HeroID;
    ASSERT_NE(chosen, 0);
    EXPECT_NE(chosen, kCurrentRunner) << "the current runner is never offered";
    _hud->Click(At("Popup/Slot1/Toggle"));
    _hud->Click(At("Popup/Switch"));
    EXPECT_FALSE(_hud->Shown(kSwitchingScreen));

    ASSERT_GE(StepUntil([&] { return EveryPeerRaces(watched, chosen); }, 60 * 30), 0)
        << "every peer races the chosen runner for the player";
    EXPECT_EQ(Phases(*_server).CurrentRound(), lostRound + 1) << "from the round after the lost one on";
    EXPECT_FALSE(ownOnAuthority->IsSwitchingOfferOpen());
    EXPECT_EQ(ownOnAuthority->HeroID(), chosen);
    ASSERT_GE(StepUntilEntered(GamePhase::Running), 0);
    EXPECT_TRUE(EveryPeerRaces(watched, chosen)) << "into the race";
    EXPECT_EQ(RunnerOn(*_server, other), kCurrentRunner) << "the other player's runner is unchanged";
}

INSTANTIATE_TEST_SUITE_P(Peers, HudSwitchingMatch,
                         ::testing::Values(SwitchCase{Watched::Client, ChosenWhen::BeforeTheRespawn},
                                           SwitchCase{Watched::Host, ChosenWhen::BeforeTheRespawn},
                                           SwitchCase{Watched::Client, ChosenWhen::DuringTheCountdown}),
                         [](const ::testing::TestParamInfo<SwitchCase>& info)
                         {
                             return HudPeerName(info.param.watched) +
                                    (info.param.when == ChosenWhen::BeforeTheRespawn ? "BeforeTheRespawn"
                                                                                     : "DuringTheCountdown");
                         });

} // namespace
} // namespace Vantrel::Engine::Testing
