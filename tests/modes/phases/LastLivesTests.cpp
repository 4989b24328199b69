#include "modes/phases/RunningPhase.h"
#include "tests/support/match/MatchFixture.h"

namespace Vantrel::Engine::Testing
{
namespace
{

struct LastLivesCase
{
    Data::ModeType mode;
    std::vector<int> lives;
    bool nobodyLeft;
};

void PrintTo(const LastLivesCase& c, std::ostream* out)
{
    *out << "mode " << static_cast<int>(c.mode) << ", lives";
    for (int life : c.lives)
    {
        *out << ' ' << life;
    }
}

class LastLivesTest : public MatchFixture, public ::testing::WithParamInterface<LastLivesCase>
{
};

// When the last runners of a mode of lives fall together, nobody is left for another round and the race
// ends rather than starting rounds no one can run.
TEST_P(LastLivesTest, NobodyIsLeftToRaceOnlyInAModeOfLivesWhenNoPlayerHasALife)
{
    const LastLivesCase c = GetParam();
    StartMatch(GameMode::Host, 1, 1, c.mode);
    const std::vector<IPlayer*> players = PlayerManager::ActivePlayers();
    ASSERT_EQ(players.size(), c.lives.size());
    for (std::size_t i = 0; i < players.size(); ++i)
    {
        players[i]->SetLife(static_cast<std::uint8_t>(c.lives[i]));
    }
    EXPECT_EQ(RunningPhase::NobodyLeftToRace(c.mode), c.nobodyLeft);
}

INSTANTIATE_TEST_SUITE_P(Modes, LastLivesTest,
                         ::testing::Values(LastLivesCase{Data::ModeType::Main, {0, 0, 0}, true},
                                           LastLivesCase{Data::ModeType::Main, {0, 1, 0}, false},
                                           LastLivesCase{Data::ModeType::FallingSky, {0, 0, 0}, true},
                                           LastLivesCase{Data::ModeType::TimeAttack, {0, 0, 0}, false},
                                           LastLivesCase{Data::ModeType::CrownChaser, {0, 0, 0}, false}));

} // namespace
} // namespace Vantrel::Engine::Testing
