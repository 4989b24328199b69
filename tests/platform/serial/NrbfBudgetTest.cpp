// The value budget: streams built to decode to far more values than their size are refused with an offset
// before their memory is taken, while streams of the same shapes at honest sizes read.

#include "HostileStreams.h"
#include "NrbfBytes.h"

#include "platform/serial/NrbfError.h"
#include "platform/serial/NrbfReader.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace Vantrel::Platform::Serial::Testing
{
namespace
{

struct HostileCase
{
    const char* Name;
    std::function<std::vector<std::uint8_t>(std::size_t)> Make;
};

const std::vector<HostileCase>& HostileCases()
{
    static const std::vector<HostileCase> cases = {
        {"thousands of Boolean members",
         [](std::size_t bytes) { return HostileStreams::BooleanMembers(bytes); }},
        {"empty strings", [](std::size_t bytes) { return HostileStreams::TinyStrings(bytes); }},
        {"a class layout per instance",
         [](std::size_t bytes) { return HostileStreams::ClassLayouts(bytes); }},
    };
    return cases;
}

TEST(NrbfValueBudget, HostileStreamsAreRefusedWithAnOffsetInsideTheStream)
{
    for (const HostileCase& c : HostileCases())
    {
        const std::vector<std::uint8_t> bytes = c.Make(2u << 20);
        try
        {
            (void)NrbfReader().Read(bytes);
            ADD_FAILURE() << c.Name << ": read";
        }
        catch (const NrbfError& error)
        {
            EXPECT_NE(std::string(error.what()).find("decodes to more values than its"), std::string::npos)
                << c.Name << ": " << error.what();
            EXPECT_LT(error.Offset(), bytes.size()) << c.Name;
            // Refused once the budget is spent, not at the first byte.
            EXPECT_GT(error.Offset(), bytes.size() / 8) << c.Name;
        }
    }
}

TEST(NrbfValueBudget, TheSameShapesAtHonestSizesRead)
{
    // The fixed part of the budget covers small streams whatever their shape.
    for (const HostileCase& c : HostileCases())
    {
        const std::vector<std::uint8_t> bytes = c.Make(64u << 10);
        EXPECT_NO_THROW((void)NrbfReader().Read(bytes)) << c.Name;
    }
}

TEST(NrbfValueBudget, TheBudgetGrowsWithTheStream)
{
    NrbfLimits limits;
    limits.ValueBudgetFixed = 0;
    limits.ValueBudgetPer16Bytes = 16; // one value per byte
    // An array of 1,000 Boolean elements: a byte and a value each, and the array itself.
    NrbfBytes b;
    b.Header().U8(15).I32(1).I32(1000).U8(1);
    for (int i = 0; i < 1000; ++i)
    {
        b.U8(static_cast<std::uint8_t>(i & 1));
    }
    EXPECT_NO_THROW((void)NrbfReader(limits).Read(b.End().Bytes()));

    // An array of 250 elements costs 250 values even when a run of nulls fills it in two bytes; it is
    // refused at its length.
    NrbfBytes nulls;
    nulls.Header().U8(16).I32(1).I32(250).U8(13).U8(250).End();
    limits.ValueBudgetFixed = 100;
    try
    {
        (void)NrbfReader(limits).Read(nulls.Bytes());
        ADD_FAILURE() << "a run of nulls past the budget read";
    }
    catch (const NrbfError& error)
    {
        EXPECT_EQ(error.Offset(), 22u) << error.what();
    }
    limits.ValueBudgetFixed = 300;
    EXPECT_NO_THROW((void)NrbfReader(limits).Read(nulls.Bytes()));
}

} // namespace
} // namespace Vantrel::Platform::Serial::Testing
