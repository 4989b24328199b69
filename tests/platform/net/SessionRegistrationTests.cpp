#include "platform/net/SessionDirectoryClient.h"
#include "platform/net/SessionDirectoryServer.h"
#include "platform/net/SessionRegistration.h"

#include "tests/support/process/WaitFor.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <thread>

namespace Vantrel::Platform::Net::Testing
{
namespace
{

using namespace std::chrono_literals;
using Outcome = SessionDirectory::Outcome;
using Vantrel::Testing::WaitFor;

// A directory on 127.0.0.1 with a short lease on the real clock: an entry lives only as long as it is
// renewed.
class SessionRegistrationTest : public ::testing::Test
{
protected:
    static constexpr auto kLease = 600ms;

    SessionRegistrationTest()
    {
        SessionDirectoryServer::Options options;
        options.Lease = kLease;
        _directory = std::make_unique<SessionDirectoryServer>(options);
    }

    SessionDirectoryClient Client() const
    {
        return SessionDirectoryClient(NetAddress{"127.0.0.1", _directory->Port()}, 5000ms);
    }

    std::optional<NetAddress> Entry(const std::string& name) const { return Client().Find(name).Address; }

    std::unique_ptr<SessionDirectoryServer> _directory;
};

TEST_F(SessionRegistrationTest, ARegistrationIsRenewedPastManyLeasesAndRemovedWithIt)
{
    {
        SessionRegistration registration(Client(), "room-1", NetAddress{"127.0.0.1", 4000});
        ASSERT_TRUE(registration.First().Is(Outcome::Registered)) << registration.First().Error;
        EXPECT_EQ(registration.First().Lease, kLease);
        // Three leases' worth of renewals (one every third of a lease); the entry is there all along.
        ASSERT_TRUE(WaitFor([&] { return registration.Renewals() >= 9; }, 60.0));
        EXPECT_EQ(Entry("room-1"), (NetAddress{"127.0.0.1", 4000}));
    }
    EXPECT_FALSE(Entry("room-1"));
    EXPECT_EQ(_directory->Size(), 0u);
}

// A server that stops renewing (it crashed: its entry is registered by hand and never renewed) loses its name
// to the next server after one lease.
TEST_F(SessionRegistrationTest, AnEntryThatIsNotRenewedLapsesAndAnotherServerTakesTheName)
{
    ASSERT_TRUE(
        Client().Register("room-1", NetAddress{"127.0.0.1", 4000}, "crashed").Is(Outcome::Registered));
    {
        SessionRegistration refused(Client(), "room-1", NetAddress{"127.0.0.1", 5000});
        EXPECT_TRUE(refused.First().Is(Outcome::Held));
    }
    // The refused registration removed nothing of the holder's.
    EXPECT_EQ(Entry("room-1"), (NetAddress{"127.0.0.1", 4000}));
    ASSERT_TRUE(WaitFor([&] { return !Entry("room-1"); }, 60.0));
    SessionRegistration next(Client(), "room-1", NetAddress{"127.0.0.1", 5000});
    EXPECT_TRUE(next.First().Is(Outcome::Registered));
    EXPECT_EQ(Entry("room-1"), (NetAddress{"127.0.0.1", 5000}));
}

// A registration made while the directory is down keeps trying, and the entry appears once a directory
// answers at that address.
TEST_F(SessionRegistrationTest, ARegistrationMadeWhileTheDirectoryIsDownAppearsOnceItIsBack)
{
    const std::uint16_t port = _directory->Port();
    _directory.reset();
    SessionRegistration registration(SessionDirectoryClient(NetAddress{"127.0.0.1", port}, 2000ms), "room-1",
                                     NetAddress{"127.0.0.1", 4000});
    EXPECT_FALSE(registration.First().Answered);
    SessionDirectoryServer::Options options;
    options.Port = port;
    options.Lease = kLease;
    _directory = std::make_unique<SessionDirectoryServer>(options);
    ASSERT_TRUE(WaitFor([&] { return Entry("room-1").has_value(); }, 60.0));
    EXPECT_EQ(Entry("room-1"), (NetAddress{"127.0.0.1", 4000}));
}

} // namespace
} // namespace Vantrel::Platform::Net::Testing
