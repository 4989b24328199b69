// The composite format texts of the game's texts and tables, written as the game's players read them in the
// invariant culture: each row is a text, its arguments and what it writes; then the texts that cannot be
// read.

#include "framework/tools/CompositeFormat.h"
#include "framework/tools/FormatException.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace Vantrel::Tools
{
namespace
{

// One row serves both tables: written is the full result in the first and a piece of the error
// message in the second.
struct Row
{
    const char* format;
    std::vector<FormatArgument> arguments;
    const char* written;
};

// The argument's type matters as much as its value. Shortest form turns to an exponent at 1E+15
// for double but at 1E+07 for float, and 0.1f gives "0.1" without the digits that widening to
// double would add. -9007199254740993 has no exact double, so it shows that integers are not
// passed through one.
TEST(CompositeFormatTest, WritesEachItemAsItsFormatSays)
{
    // Halves round away from zero: 0.125 with F2 gives 0.13 and -2.25 with F1 gives -2.3. In
    // custom formats "#" writes nothing for a zero, so 0 becomes an empty text, and a comma after
    // the last digit divides by 1000, so 1234567 gives 1,235. Sections split by semicolons serve
    // positive, negative and zero values. A positive alignment pads on the left, a negative one on
    // the right.
    const Row rows[] = {
        // The shortest form of each kind.
        {"{0}", {42}, "42"},
        {"{0}", {std::int64_t{-9007199254740993}}, "-9007199254740993"},
        {"{0}", {std::uint64_t{18446744073709551615u}}, "18446744073709551615"},
        {"{0}", {1.5}, "1.5"},
        {"{0}", {0.1f}, "0.1"},
        {"{0}", {0.1}, "0.1"},
        {"{0}", {0.0}, "0"},
        {"{0}", {123456789012345.0}, "123456789012345"},
        {"{0}", {1e15}, "1E+15"},
        {"{0}", {1234567.0f}, "1234567"},
        {"{0}", {1e7f}, "1E+07"},
        {"{0}", {0.0001}, "0.0001"},
        {"{0}", {0.00001}, "1E-05"},
        {"{0}", {true}, "True"},
        {"{0:F2}", {"text"}, "text"},
        // Standard formats.
        {"{0:D2}", {5}, "05"},
        {"{0:D2}", {-5}, "-05"},
        {"{0:D2}", {123}, "123"},
        {"{0:D2}:{1:D2}", {3, 7}, "03:07"},
        {"{0:F2}", {3}, "3.00"},
        {"{0:F2}", {0.125}, "0.13"},
        {"{0:F0}", {2.5}, "3"},
        {"{0:F1}", {99.96f}, "100.0"},
        {"{0:N0}", {1234567}, "1,234,567"},
        {"{0:N2}", {1234.5}, "1,234.50"},
        {"{0:P1}", {0.256}, "25.6 %"},
        {"{0:E2}", {12345.0}, "1.23E+004"},
        {"{0:X}", {255}, "FF"},
        {"{0:x4}", {255}, "00ff"},
        {"{0:G3}", {3.14159}, "3.14"},
        // Custom formats.
        {"{0:#,###}", {1234567}, "1,234,567"},
        {"{0:#,###}", {0}, ""},
        {"{0:#,###}", {999.6}, "1,000"},
        {"{0:#,###}", {-1234}, "-1,234"},
        {"{0:#}", {0}, ""},
        {"{0:0.##}", {1.5}, "1.5"},
        {"{0:0.##}", {2.0}, "2"},
        {"{0:00.00}", {3.14159}, "03.14"},
        {"{0:#0.0#}", {0.5}, "0.5"},
        {"{0:#,##0,}", {1234567}, "1,235"},
        {"{0:0%}", {0.25}, "25%"},
        {"{0:+0;-0;zero}", {5}, "+5"},
        {"{0:+0;-0;zero}", {-5}, "-5"},
        {"{0:+0;-0;zero}", {0}, "zero"},
        {"{0:0;(0)}", {-12}, "(12)"},
        {"{0:'#'0}", {3}, "#3"},
        {"{0:\\##}", {3}, "#3"},
        {"{0:00}", {1234}, "1234"},
        // Alignment, braces, order.
        {"{0,3:#}", {5}, "  5"},
        {"{0,-4}|", {7}, "7   |"},
        {"[{0,5:F1}]", {-2.25}, "[ -2.3]"},
        {"Reset {0}/{1}", {2, 3}, "Reset 2/3"},
        {"{{{0}}}", {1}, "{1}"},
        {"{1} {0} {1}", {"a", "b"}, "b a b"},
        {"no items", {}, "no items"},
    };
    for (const Row& row : rows)
    {
        EXPECT_EQ(CompositeFormat::Format(row.format, std::span<const FormatArgument>(row.arguments)),
                  row.written)
            << row.format;
    }
}

TEST(CompositeFormatTest, InfinitiesAndNotANumberIgnoreTheFormat)
{
    EXPECT_EQ(CompositeFormat::Format("{0:F2}", 1.0 / 0.0), "Infinity");
    EXPECT_EQ(CompositeFormat::Format("{0:#,###}", -1.0f / 0.0f), "-Infinity");
    // D2 is refused for a fraction such as 1.5, yet NaN passes, because these values are written
    // before the format is looked at.
    EXPECT_EQ(CompositeFormat::Format("{0:D2}", 0.0 / 0.0), "NaN");
}

TEST(CompositeFormatTest, TextsItCannotReadThrowAndNameTheText)
{
    // For "{1}" the one argument has index 0, so the message has to mention the count, "of 1". D
    // and X take whole numbers only, and the last row opens a quote that is not closed.
    const Row rows[] = {
        {"{0", {1}, "{0"},      {"{a}", {1}, "{a}"},       {"closing } alone", {1}, "closing } alone"},
        {"{0,}", {1}, "{0,}"},  {"{1}", {1}, "of 1"},      {"{0:D2}", {1.5}, "D2"},
        {"{0:X}", {1.5f}, "X"}, {"{0:'abc}", {1}, "'abc"},
    };
    for (const Row& row : rows)
    {
        try
        {
            CompositeFormat::Format(row.format, std::span<const FormatArgument>(row.arguments));
            // Reached only if nothing was thrown. The failure is recorded and the loop goes on, so
            // one run reports all rows that fail.
            ADD_FAILURE() << row.format << " was read";
        }
        catch (const FormatException& error)
        {
            // Looks for a piece of the message, so its remaining wording can change without
            // breaking the test.
            EXPECT_NE(std::string(error.what()).find(row.written), std::string::npos)
                << row.format << ": " << error.what();
        }
    }
}

} // namespace
} // namespace Vantrel::Tools
