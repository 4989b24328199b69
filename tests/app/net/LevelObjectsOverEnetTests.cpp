// The level objects of official levels over ENet between processes: a dedicated server and two windowless
// clients, each asked to print every level object's state at each round's countdown and end. Every peer
// prints the same states at every round's start; the objects have moved by a round's end, and after its
// reset they stand as they stood at the first round's start.

#include "tests/support/process/NetworkRace.h"

#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace
{

using namespace Vantrel::Testing::Net;

// Each round's report: its "object ..." lines, by round.
std::map<int, std::vector<std::string>> ObjectReports(const std::string& out)
{
    std::map<int, std::vector<std::string>> rounds;
    std::istringstream lines(out);
    std::string line;
    std::vector<std::string>* current = nullptr;
    const std::regex heading(R"(^objects round (\d+): .*$)");
    std::smatch match;
    while (std::getline(lines, line))
    {
        if (std::regex_match(line, match, heading))
        {
            current = &rounds[std::stoi(match[1].str())];
            current->clear();
        }
        else if (current != nullptr && line.rfind("object ", 0) == 0)
        {
            current->push_back(line);
        }
        else
        {
            current = nullptr;
        }
    }
    return rounds;
}

// The reports at the rounds' ends, in the order printed.
std::vector<std::vector<std::string>> EndReports(const std::string& out)
{
    std::vector<std::vector<std::string>> ends;
    std::istringstream lines(out);
    std::string line;
    bool inEnd = false;
    while (std::getline(lines, line))
    {
        if (line.rfind("objects at the round's end ", 0) == 0)
        {
            ends.emplace_back();
            inEnd = true;
        }
        else if (inEnd && line.rfind("object ", 0) == 0)
        {
            ends.back().push_back(line);
        }
        else
        {
            inEnd = false;
        }
    }
    return ends;
}

// The kinds of the report's objects, by their names.
std::set<std::string> Kinds(const std::vector<std::string>& lines)
{
    std::set<std::string> kinds;
    const std::regex named(R"(^object \S+ ([A-Za-z]+))");
    std::smatch match;
    for (const std::string& line : lines)
    {
        if (std::regex_search(line, match, named))
        {
            kinds.insert(match[1].str());
        }
    }
    return kinds;
}

std::string Joined(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines)
    {
        text += line + "\n";
    }
    return text;
}

struct ObjectLevel
{
    const char* level;
    int rounds;
    std::set<std::string> kinds;
};

void PrintTo(const ObjectLevel& c, std::ostream* out)
{
    *out << c.level;
}

class LevelObjectsOverEnet : public NetworkRace, public ::testing::WithParamInterface<ObjectLevel>
{
};

TEST_P(LevelObjectsOverEnet, EveryPeerPrintsTheSameObjectStatesAtEachRoundsStartAndAResetRestoresTheFirst)
{
    const ObjectLevel& c = GetParam();
    Program& server = Server(c.level, "alice,bob", {"-report-objects", "true"});
    Program& alice = Client("alice", {"--report-objects"});
    Program& bob = Client("bob", {"--report-objects"});
    ASSERT_TRUE(AllEnd()) << "the race did not end within " << RaceSeconds << " s\n"
                          << server.Shown() << alice.Shown() << bob.Shown();
    EXPECT_EQ(server.Process().ExitCode(), 0) << server.Shown();
    EXPECT_EQ(alice.Process().ExitCode(), 0) << alice.Shown();
    EXPECT_EQ(bob.Process().ExitCode(), 0) << bob.Shown();
    const std::string table = ResultText(server.Out());
    ASSERT_FALSE(table.empty()) << server.Shown();
    EXPECT_EQ(ResultText(alice.Out()), table) << alice.Shown();

    const std::map<int, std::vector<std::string>> served = ObjectReports(server.Out());
    ASSERT_GE(static_cast<int>(served.size()), c.rounds) << server.Out();
    ASSERT_EQ(served.begin()->first, 1) << server.Out();
    const std::vector<std::string>& first = served.at(1);
    for (const std::string& kind : c.kinds)
    {
        EXPECT_EQ(Kinds(first).count(kind), 1u) << kind << " in\n" << Joined(first);
    }
    for (const Program* client : {&alice, &bob})
    {
        const std::map<int, std::vector<std::string>> seen = ObjectReports(client->Out());
        EXPECT_EQ(seen.size(), served.size()) << client->Out();
        for (const auto& [round, lines] : served)
        {
            SCOPED_TRACE("round " + std::to_string(round));
            const auto found = seen.find(round);
            ASSERT_NE(found, seen.end()) << client->Out();
            EXPECT_EQ(Joined(found->second), Joined(lines));
        }
        // The objects moved during each round that ended (a client reports before the reset reaches it),
        // so the reset had something to restore.
        const std::vector<std::vector<std::string>> ends = EndReports(client->Out());
        EXPECT_GE(static_cast<int>(ends.size()), c.rounds - 1) << client->Out();
        for (std::size_t i = 0; i < ends.size() && seen.count(static_cast<int>(i) + 1) > 0; ++i)
        {
            EXPECT_NE(Joined(ends[i]), Joined(seen.at(static_cast<int>(i) + 1))) << "round " << i + 1;
        }
    }
    for (const auto& [round, lines] : served)
    {
        EXPECT_EQ(Joined(lines), Joined(first)) << "round " << round << " after the reset";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Official, LevelObjectsOverEnet,
    ::testing::Values(
        // A race that ends when its first runner reaches the goal: a switch, a plate and their path blockers,
        // every kind of block, a moving platform, a rail, a laser and a shooter.
        ObjectLevel{"ember_works",
                    1,
                    {"Switch", "PressurePlate", "PathBlocker", "TouchDropBlock", "BlinkingBlock",
                     "PushingBlock", "SoundBlock", "MovingPlatform", "InteractionRail", "Laser",
                     "ProjectileShooter", "GoalArea"}},
        // A time attack of one round: windmills started by a trigger area, teleports over a deadly gap and
        // a laser.
        ObjectLevel{"sky_sprint", 1, {"Windmill", "TriggerArea", "TeleportArea", "DeadArea", "Laser"}}),
    [](const auto& info) { return std::string(info.param.level); });

} // namespace
