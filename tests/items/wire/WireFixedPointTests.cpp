/*
 * Pins the exact integers that the wire's fixed-point conversion yields and the record built from
 * them. The first two tests check single values, against a table and against the network layer's
 * own conversion, which rounds some halves differently. The last sends a whole ability record
 * through Write, Read and Write again.
 */
#include "items/wire/WireAbilityData.h"
#include "items/wire/WireAbilityDataCodec.h"
#include "items/wire/WireFixedPoint.h"
#include "platform/net/FixedPoint.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <limits>

namespace Vantrel::Engine::Item
{
namespace
{

TEST(WireFixedPointTest, StoresValueTimes999Point99994HalfUpTruncatedAndReadsBackInThousandths)
{
    // Worked example: 7.9375 x 999.99994 is about 7937.4995; adding 0.5 gives 7937.9995, which
    // truncates to 7937.
    const struct
    {
        float value;
        std::int32_t stored;
    } cases[] = {
        {0.0f, 0},
        {1.0f, 1000},
        {-1.0f, -1000},
        {-90.0f, -90000},
        {0.0015f, 1},
        {-0.0015f, -1},
        {12.3456f, 12346},
        {-12.3456f, -12346},
        {7.9375f, 7937},
        {0.0004f, 0},
        {-0.0004f, 0},
        {1e12f, std::numeric_limits<std::int32_t>::max()},
        {-1e12f, std::numeric_limits<std::int32_t>::min()},
        {std::numeric_limits<float>::quiet_NaN(), 0},
    };
    for (const auto& c : cases)
    {
        // The last three cases have no int32 result of their own: 1e12 in thousandths is far past
        // the range and clamps to its ends, and NaN becomes 0. A plain cast of such floats would
        // be undefined behaviour.
        EXPECT_EQ(WireFixedPoint::Encode(c.value), c.stored) << c.value;
    }
    EXPECT_FLOAT_EQ(WireFixedPoint::Decode(-90000), -90000.0f * 0.001f);
    EXPECT_FLOAT_EQ(WireFixedPoint::Round(-118.1047f), WireFixedPoint::Decode(-118105));
}

TEST(WireFixedPointTest, DiffersFromTheNetworkLayersThousandthsWhereTheScaleFallsShortOfAHalf)
{
    // x 1000 rounds these half away from zero; the wire's scale lands just below the half and keeps them
    // down.
    for (const float value : {7.9375f, 0.0625f, 2.0005f, -0.0025f})
    {
        EXPECT_NE(WireFixedPoint::Encode(value), Platform::Net::FixedPoint::Encode(value)) << value;
    }
    // Being unequal does not tell which side is larger, so one positive and one negative value pin
    // both results.
    EXPECT_EQ(WireFixedPoint::Encode(7.9375f), 7937);
    EXPECT_EQ(Platform::Net::FixedPoint::Encode(7.9375f), 7938);
    EXPECT_EQ(WireFixedPoint::Encode(-0.0025f), -2);
    EXPECT_EQ(Platform::Net::FixedPoint::Encode(-0.0025f), -3);
}

TEST(WireAbilityDataCodecTest, LaysTheRecordOutInThirteenWordsInItsFieldOrder)
{
    // One word for the tick, nine for the three vectors and three for the speed, angle and
    // distance.
    static_assert(WireAbilityDataCodec::kWords == 13);
    WireAbilityData data;
    data.StartTick = 4321;
    data.Direction = {0.6f, -0.8f, 0.0f};
    data.Position = {1.5f, 2.25f, 0.0f};
    data.HookedPosition = {-3.125f, 7.0f, 0.5f};
    data.Speed = 9.75f;
    data.TotalAngle = -118.1047f;
    data.HookedDistance = 7.9375f;
    std::array<std::uint32_t, 13> words{};
    WireAbilityDataCodec::Write(data, words.data());
    // The tick is stored as it is; the other words are thousandths.
    const std::array<std::int32_t, 13> expected{4321,  600,  -800, 0,    1500,    2250, 0,
                                                -3125, 7000, 500,  9750, -118105, 7937};
    for (std::size_t i = 0; i < words.size(); ++i)
    {
        // Words are unsigned, so -800 sits there as 4294966496 until the cast brings the sign
        // back.
        EXPECT_EQ(static_cast<std::int32_t>(words[i]), expected[i]) << "word " << i;
    }
    const WireAbilityData back = WireAbilityDataCodec::Read(words.data());
    EXPECT_EQ(back.StartTick, 4321);
    EXPECT_FLOAT_EQ(back.TotalAngle, WireFixedPoint::Decode(-118105));
    EXPECT_FLOAT_EQ(back.HookedDistance, WireFixedPoint::Decode(7937));
    // A record read back writes the same words: every value is rounded once, when it is written.
    std::array<std::uint32_t, 13> again{};
    WireAbilityDataCodec::Write(back, again.data());
    EXPECT_EQ(again, words);
    EXPECT_TRUE(WireAbilityDataCodec::Validate(words.data()));
}

} // namespace
} // namespace Vantrel::Engine::Item
