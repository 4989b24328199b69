/*
 * Feeds GameplayInput records with odd directions and auto-run bytes through two ways of reading
 * them, NetworkInput::TryGet and WordCodec::Read, and expects the same repair from both. One table
 * holds the sent and the expected values; WireBytes turns a row into raw bytes and ExpectRepaired
 * checks the record that comes out. The last test sends a record of the wrong length, which must
 * be refused whole.
 */
#include "hero/movement/GameplayInput.h"
#include "platform/net/NetworkInput.h"
#include "platform/net/WordCodec.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

namespace Vantrel::Engine
{
namespace
{

// Forty bytes as another peer might send them.
std::array<std::uint8_t, sizeof(GameplayInput)> WireBytes(float x, float y, std::uint8_t autoRun,
                                                          std::int32_t jump)
{
    // Built as raw bytes because a bool in a real GameplayInput could not validly hold 2 or 255.
    // Bytes not written here stay zero.
    std::array<std::uint8_t, sizeof(GameplayInput)> bytes{};
    std::memcpy(bytes.data() + 0, &x, 4);
    std::memcpy(bytes.data() + 4, &y, 4);
    bytes[8] = autoRun;
    std::memcpy(bytes.data() + 20, &jump, 4);
    return bytes;
}

struct ReceiveCase
{
    const char* name;
    float x;
    float y;
    std::uint8_t autoRun;
    float expectX;
    float expectY;
    bool expectAutoRun;
};

constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kMax = std::numeric_limits<float>::max();

// A direction longer than 1 is scaled to length 1: (3, 4) has length 5 and becomes (0.6, 0.8). One
// component that is not finite clears both, so (1, NaN) gives (0, 0). The squares of kMax overflow
// a float, so that row fails if the length is taken naively in float.
const std::vector<ReceiveCase> kReceiveCases = {
    {"unit direction kept", 1.0f, 0.0f, 0, 1.0f, 0.0f, false},
    {"short direction kept", -0.25f, 0.5f, 1, -0.25f, 0.5f, true},
    {"long direction shortened", 3.0f, 4.0f, 1, 0.6f, 0.8f, true},
    {"near the float range shortened", kMax, kMax, 0, std::sqrt(0.5f), std::sqrt(0.5f), false},
    {"NaN x reads as zero", kNaN, 0.0f, 0, 0.0f, 0.0f, false},
    {"NaN y reads as zero", 1.0f, kNaN, 0, 0.0f, 0.0f, false},
    {"infinite x reads as zero", kInf, 0.0f, 0, 0.0f, 0.0f, false},
    {"negative infinite y reads as zero", 0.5f, -kInf, 0, 0.0f, 0.0f, false},
    {"auto-run byte 2 is on", 1.0f, 0.0f, 2, 1.0f, 0.0f, true},
    {"auto-run byte 255 is on", 1.0f, 0.0f, 255, 1.0f, 0.0f, true},
};

void ExpectRepaired(const GameplayInput& input, const ReceiveCase& c)
{
    EXPECT_NEAR(input.MoveDirection.x, c.expectX, 1e-6f);
    EXPECT_NEAR(input.MoveDirection.y, c.expectY, 1e-6f);
    EXPECT_TRUE(std::isfinite(input.MoveDirection.x) && std::isfinite(input.MoveDirection.y));
    // The raw byte is checked too, since a bool left holding 2 might still read as true.
    std::uint8_t autoRunByte = 0;
    std::memcpy(&autoRunByte, &input.AutoRun, 1);
    EXPECT_EQ(autoRunByte, c.expectAutoRun ? 1 : 0) << "the auto-run byte holds a proper bool";
    EXPECT_EQ(input.AutoRun, c.expectAutoRun);
    EXPECT_EQ(input.Jump, 77) << "the presses travel untouched";
}

TEST(GameplayInputReceiveTest, ARecordReadFromThePlayersInputIsRepaired)
{
    for (const ReceiveCase& c : kReceiveCases)
    {
        SCOPED_TRACE(c.name);
        const auto bytes = WireBytes(c.x, c.y, c.autoRun, 77);
        Platform::Net::NetworkInput record;
        ASSERT_TRUE(record.SetBytes(bytes));
        GameplayInput input;
        ASSERT_TRUE(record.TryGet(input));
        ExpectRepaired(input, c);
    }
}

TEST(GameplayInputReceiveTest, ARecordReadFromTheRunnersNetworkedStateIsRepaired)
{
    using Codec = Platform::Net::WordCodec<GameplayInput>;
    for (const ReceiveCase& c : kReceiveCases)
    {
        SCOPED_TRACE(c.name);
        const auto bytes = WireBytes(c.x, c.y, c.autoRun, 77);
        std::array<std::uint32_t, Codec::kWords> words{};
        std::memcpy(words.data(), bytes.data(), bytes.size());
        ExpectRepaired(Codec::Read(words.data()), c);
    }
}

TEST(GameplayInputReceiveTest, ARecordOfAnotherSizeIsRefused)
{
    Platform::Net::NetworkInput record;
    // Had the presses been copied, Jump would read 0xFFFFFFFF, that is -1, instead of 5. SetBytes
    // accepts the short record; TryGet is what turns it down.
    const std::vector<std::uint8_t> shortRecord(sizeof(GameplayInput) - 1, 0xFF);
    ASSERT_TRUE(record.SetBytes(shortRecord));
    GameplayInput input;
    input.Jump = 5;
    EXPECT_FALSE(record.TryGet(input));
    EXPECT_EQ(input.Jump, 5);
}

} // namespace
} // namespace Vantrel::Engine
