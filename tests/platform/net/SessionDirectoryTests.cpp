/*
 * Checks a directory that maps session names to addresses for a limited lease, at three levels:
 * over HTTP through the client, with raw HTTP requests, and on the table itself. The fixture
 * serves the directory on the loopback address and gives it a clock that moves only when a test
 * advances it, so leases lapse without any waiting. The table-driven cases are lists of register,
 * remove and wait steps, and a lookup after each step compares what the directory then holds with
 * what the step expects. The last test covers the client when nothing answers.
 */
#include "platform/net/SessionDirectoryClient.h"
#include "platform/net/SessionDirectoryServer.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Vantrel::Platform::Net::Testing
{
namespace
{

using namespace std::chrono_literals;
using Outcome = SessionDirectory::Outcome;

constexpr auto kDirectoryLease = 10s;

// The directory served on 127.0.0.1 with a clock the test moves, and a client of it.
class SessionDirectoryTest : public ::testing::Test
{
protected:
    // The server reads the time through a callback into this fixture. That works because _elapsed
    // is declared before _server: it has its value before the server is made and is destroyed
    // after the server is gone.
    SessionDirectoryTest()
    {
        SessionDirectoryServer::Options options;
        options.Lease = kDirectoryLease;
        options.Now = [this] { return Clock::time_point(Clock::duration(_elapsed.load())); };
        _server = std::make_unique<SessionDirectoryServer>(options);
    }

    SessionDirectoryClient Client() const
    {
        return SessionDirectoryClient(NetAddress{"127.0.0.1", _server->Port()}, 5000ms);
    }

    void Advance(std::chrono::milliseconds by)
    {
        _elapsed += std::chrono::duration_cast<Clock::duration>(by).count();
    }

    using Clock = SessionDirectory::Clock;
    // It is atomic because the test moves it while the running server may be reading it. The hour
    // is only a starting point; the tests depend on differences.
    std::atomic<Clock::rep> _elapsed{std::chrono::duration_cast<Clock::duration>(1h).count()};
    std::unique_ptr<SessionDirectoryServer> _server;
};

// One step of a case: a server (owner "a" or "b") registers or removes the name, or the clock moves on; the
// directory's outcome, and what a lookup finds afterwards.
struct DirectoryStep
{
    enum Kind
    {
        Register,
        Remove,
        Wait,
    } Action;
    std::string Owner;
    std::uint16_t Port = 0;
    std::chrono::milliseconds Waited{0};
    // Empty for a wait, which asks the directory nothing; the test dereferences it for the other
    // two actions only.
    std::optional<Outcome> Expected;
    // The port the name is found at after the step; none: not found.
    std::optional<std::uint16_t> FoundAt;
};

struct DirectoryCase
{
    const char* Name;
    std::vector<DirectoryStep> Steps;
};

DirectoryStep Registers(const char* owner, std::uint16_t port, Outcome outcome,
                        std::optional<std::uint16_t> found)
{
    return DirectoryStep{DirectoryStep::Register, owner, port, {}, outcome, found};
}
DirectoryStep Removes(const char* owner, Outcome outcome, std::optional<std::uint16_t> found)
{
    return DirectoryStep{DirectoryStep::Remove, owner, 0, {}, outcome, found};
}
DirectoryStep Waits(std::chrono::milliseconds waited, std::optional<std::uint16_t> found)
{
    return DirectoryStep{DirectoryStep::Wait, "", 0, waited, std::nullopt, found};
}

class SessionDirectoryCaseTest : public SessionDirectoryTest,
                                 public ::testing::WithParamInterface<DirectoryCase>
{
};

// Runs one case from its first step to its last against the fixture's fresh directory. The ASSERTs
// end the case at a missing answer or entry, since later steps build on earlier ones.
TEST_P(SessionDirectoryCaseTest, OutcomesAndLookupsFollowTheLeases)
{
    const SessionDirectoryClient client = Client();
    int index = 0;
    for (const DirectoryStep& step : GetParam().Steps)
    {
        SCOPED_TRACE("step " + std::to_string(index++));
        if (step.Action == DirectoryStep::Wait)
        {
            Advance(step.Waited);
        }
        else
        {
            const SessionDirectoryAnswer answer =
                step.Action == DirectoryStep::Register
                    ? client.Register("room-1", NetAddress{"127.0.0.1", step.Port}, step.Owner)
                    : client.Remove("room-1", step.Owner);
            // Answered tells whether the directory replied at all; a refusal such as Held is still
            // an answer, so it passes here and is judged by its outcome.
            ASSERT_TRUE(answer.Answered) << answer.Error;
            EXPECT_EQ(answer.Outcome, *step.Expected);
            if (step.Action == DirectoryStep::Register)
            {
                // The lease is reported for a refused registration too: the Held steps come
                // through here as well.
                EXPECT_EQ(answer.Lease, kDirectoryLease);
            }
        }
        const SessionDirectoryAnswer found = client.Find("room-1");
        ASSERT_TRUE(found.Answered) << found.Error;
        if (step.FoundAt)
        {
            ASSERT_TRUE(found.Is(Outcome::Found));
            ASSERT_TRUE(found.Address);
            EXPECT_EQ(*found.Address, (NetAddress{"127.0.0.1", *step.FoundAt}));
        }
        else
        {
            EXPECT_TRUE(found.Is(Outcome::NotFound));
            EXPECT_FALSE(found.Address);
        }
    }
}

// Each case starts with an empty directory. In the renewal case the first lease would end at 10 s;
// renewing at 8 s moves the end to 18 s, so the name is still found at 16 s and gone at 19 s. The
// 9999 ms and 1 ms waits pin the edge: an entry is gone when exactly the whole lease has passed.
INSTANTIATE_TEST_SUITE_P(
    Directory, SessionDirectoryCaseTest,
    ::testing::Values(
        DirectoryCase{"Registration", {Registers("a", 4000, Outcome::Registered, 4000)}},
        DirectoryCase{"RenewalKeepsTheNamePastItsFirstLease",
                      {Registers("a", 4000, Outcome::Registered, 4000), Waits(8s, 4000),
                       Registers("a", 4000, Outcome::Renewed, 4000), Waits(8s, 4000),
                       Waits(3s, std::nullopt)}},
        DirectoryCase{
            "RenewalTakesTheNewAddress",
            {Registers("a", 4000, Outcome::Registered, 4000), Registers("a", 4001, Outcome::Renewed, 4001)}},
        DirectoryCase{"AnEntryNotRenewedLapsesAndItsNameIsFree",
                      {Registers("a", 4000, Outcome::Registered, 4000), Waits(9999ms, 4000),
                       Waits(1ms, std::nullopt), Registers("b", 5000, Outcome::Registered, 5000),
                       Registers("a", 4000, Outcome::Held, 5000)}},
        DirectoryCase{"AServerThatLapsedRegistersAnew",
                      {Registers("a", 4000, Outcome::Registered, 4000), Waits(11s, std::nullopt),
                       Registers("a", 4000, Outcome::Registered, 4000)}},
        DirectoryCase{
            "RemovalFreesTheName",
            {Registers("a", 4000, Outcome::Registered, 4000), Removes("a", Outcome::Removed, std::nullopt),
             Removes("a", Outcome::NotFound, std::nullopt), Registers("b", 5000, Outcome::Registered, 5000)}},
        DirectoryCase{"AHeldNameIsRefusedToAnotherServer",
                      {Registers("a", 4000, Outcome::Registered, 4000),
                       Registers("b", 5000, Outcome::Held, 4000), Removes("b", Outcome::Held, 4000),
                       Waits(8s, 4000), Registers("a", 4000, Outcome::Renewed, 4000), Waits(8s, 4000),
                       Registers("b", 5000, Outcome::Held, 4000)}},
        DirectoryCase{"ALapsedEntryCannotBeRemoved",
                      {Registers("a", 4000, Outcome::Registered, 4000), Waits(10s, std::nullopt),
                       Removes("a", Outcome::NotFound, std::nullopt)}}),
    [](const ::testing::TestParamInfo<DirectoryCase>& info) { return std::string(info.param.Name); });

// Requests the directory does not take are answered 400 and change nothing.
TEST_F(SessionDirectoryTest, RequestsThatDoNotReadAreRefusedAndChangeNothing)
{
    // This entry is what the bad requests must leave alone; several of them try to take its name
    // for owner b.
    ASSERT_TRUE(Client().Register("room-1", NetAddress{"127.0.0.1", 4000}, "a").Is(Outcome::Registered));
    // The requests are sent by hand because SessionDirectoryClient takes a typed address and could
    // not send a port that is a string or 65536.
    httplib::Client http("127.0.0.1", _server->Port());
    struct Refused
    {
        std::string Body;
        int Status;
    };
    const std::string longName(65, 'n');
    // Ports are tried at both ends: 0, and 65536, which does not fit 16 bits and would turn into 0
    // if it were narrowed unchecked.
    const std::vector<Refused> refused = {
        {"not json", 400},
        {"[1,2]", 400},
        {R"({"name":"room-1","owner":"b","host":"h"})", 400},
        {R"({"name":"room-1","owner":"b","host":"127.0.0.1","port":0})", 400},
        {R"({"name":"room-1","owner":"b","host":"127.0.0.1","port":65536})", 400},
        {R"({"name":"room-1","owner":"b","host":"127.0.0.1","port":"4000"})", 400},
        {R"({"name":"room 1","owner":"b","host":"127.0.0.1","port":4000})", 400},
        {R"({"name":")" + longName + R"(","owner":"b","host":"127.0.0.1","port":4000})", 400},
        {R"({"name":"room-2","owner":"b","host":"evil/host","port":4000})", 400},
        {R"({"name":"room-2","owner":"","host":"127.0.0.1","port":4000})", 400},
        // Past the body limit: refused before it is read.
        {R"({"name":"room-2","owner":"b","host":"127.0.0.1","port":4000,"pad":")" + std::string(5000, 'x') +
             R"("})",
         413},
    };
    for (const Refused& request : refused)
    {
        SCOPED_TRACE(request.Body.substr(0, 80));
        const auto result = http.Post("/register", request.Body, "application/json");
        // httplib gives an empty result when no response came, so this must hold before the status
        // is read.
        ASSERT_TRUE(result);
        EXPECT_EQ(result->status, request.Status);
    }
    for (const std::string& body : {std::string("{}"), std::string(R"({"name":"room-1"})"),
                                    std::string(R"({"name":"room-1","owner":7})")})
    {
        const auto result = http.Post("/remove", body, "application/json");
        ASSERT_TRUE(result);
        EXPECT_EQ(result->status, 400) << body;
    }
    const auto unnamed = http.Get("/find");
    ASSERT_TRUE(unnamed);
    EXPECT_EQ(unnamed->status, 400);
    // The size shows that no room-2 entry slipped in; the lookup after it shows that room-1 kept
    // its address.
    EXPECT_EQ(_server->Size(), 1u);
    const SessionDirectoryAnswer found = Client().Find("room-1");
    ASSERT_TRUE(found.Address);
    EXPECT_EQ(found.Address->Port, 4000);
}

// A full directory refuses a new name and still renews the ones it holds.
TEST(SessionDirectoryTableTest, AFullDirectoryRefusesNewNamesButRenewsItsOwn)
{
    // The table is used directly with room for two entries. It is handed the time with each call,
    // so this test needs no server and no clock.
    SessionDirectory directory(kDirectoryLease, 2);
    const auto now = SessionDirectory::Clock::time_point(1h);
    const NetAddress address{"127.0.0.1", 4000};
    EXPECT_EQ(directory.Register("one", address, "a", now), Outcome::Registered);
    EXPECT_EQ(directory.Register("two", address, "b", now), Outcome::Registered);
    EXPECT_EQ(directory.Register("three", address, "c", now), Outcome::Full);
    // The renewal moves this lease's end from 10 s to 11 s. At 10 s only "two" has lapsed, which
    // frees the one place that "three" then takes.
    EXPECT_EQ(directory.Register("one", address, "a", now + 1s), Outcome::Renewed);
    // Once one lapses there is room again.
    EXPECT_EQ(directory.Register("three", address, "c", now + 10s), Outcome::Registered);
    EXPECT_FALSE(directory.Find("two", now + 10s));
}

// Without a directory at the address, every request says that no answer came, and why.
TEST(SessionDirectoryClientTest, NoDirectoryAtTheAddressIsNoAnswer)
{
    // A server is started and destroyed just to learn a port where nothing listens any more.
    std::uint16_t port = 0;
    {
        SessionDirectoryServer closed(SessionDirectoryServer::Options{});
        port = closed.Port();
    }
    const SessionDirectoryClient client(NetAddress{"127.0.0.1", port}, 2000ms);
    for (const SessionDirectoryAnswer& answer :
         {client.Find("room-1"), client.Register("room-1", NetAddress{"127.0.0.1", 4000}, "a"),
          client.Remove("room-1", "a")})
    {
        EXPECT_FALSE(answer.Answered);
        EXPECT_NE(answer.Error.find("the session directory at 127.0.0.1:" + std::to_string(port) +
                                    " did not answer"),
                  std::string::npos)
            << answer.Error;
    }
}

} // namespace
} // namespace Vantrel::Platform::Net::Testing
