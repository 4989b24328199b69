// Damaged streams: every prefix of a fixture and many deterministic mutations of it must be rejected with an
// error that names an offset inside the stream, or read as some other valid stream; never a crash.

#include "NrbfFixtures.h"

#include "platform/serial/NrbfError.h"
#include "platform/serial/NrbfReader.h"
#include "platform/serial/NrbfWriter.h"

#include <gtest/gtest.h>

#include <random>

namespace Vantrel::Platform::Serial
{
namespace
{

// Reads the bytes; on success the document must be writable (or refused as inconsistent) again.
bool ReadsCleanly(const std::vector<std::uint8_t>& bytes)
{
    try
    {
        const NrbfDocument doc = NrbfReader().Read(bytes);
        try
        {
            (void)NrbfWriter::Write(doc);
        }
        catch (const std::invalid_argument&)
        {
        }
        return true;
    }
    catch (const NrbfError& e)
    {
        EXPECT_LE(e.Offset(), bytes.size()) << e.what();
        EXPECT_NE(std::string(e.what()).find("at offset"), std::string::npos);
        return false;
    }
}

std::vector<std::vector<std::uint8_t>> Fixtures()
{
    return {Testing::ShapeFixture(), Testing::BagFixture()};
}

TEST(NrbfDamage, EveryTruncationIsRejected)
{
    for (const auto& fixture : Fixtures())
    {
        for (std::size_t length = 0; length < fixture.size(); ++length)
        {
            std::vector<std::uint8_t> prefix(fixture.begin(), fixture.begin() + static_cast<long>(length));
            EXPECT_FALSE(ReadsCleanly(prefix)) << "prefix of " << length << " bytes";
        }
    }
}

TEST(NrbfDamage, EverySingleByteChangeIsHandled)
{
    for (const auto& fixture : Fixtures())
    {
        for (std::size_t at = 0; at < fixture.size(); ++at)
        {
            for (std::uint8_t value : {0x00, 0x01, 0x07, 0x0D, 0x0E, 0x7F, 0x80, 0xFF})
            {
                auto mutated = fixture;
                mutated[at] = value;
                (void)ReadsCleanly(mutated);
            }
        }
    }
}

TEST(NrbfDamage, RandomMutationsAreHandled)
{
    std::mt19937 random(20240611u);
    int rejected = 0;
    for (const auto& fixture : Fixtures())
    {
        for (int round = 0; round < 4000; ++round)
        {
            auto mutated = fixture;
            const int edits = 1 + static_cast<int>(random() % 4);
            for (int e = 0; e < edits; ++e)
            {
                const std::size_t at = random() % mutated.size();
                switch (random() % 4)
                {
                case 0:
                    mutated[at] = static_cast<std::uint8_t>(random());
                    break;
                case 1:
                    mutated.erase(mutated.begin() + static_cast<long>(at));
                    break;
                case 2:
                    mutated.insert(mutated.begin() + static_cast<long>(at),
                                   static_cast<std::uint8_t>(random()));
                    break;
                default:
                    // A length or count turned into a large one.
                    for (std::size_t i = at; i < std::min(at + 4, mutated.size()); ++i)
                        mutated[i] = 0x7F;
                    break;
                }
                if (mutated.empty())
                    break;
            }
            rejected += ReadsCleanly(mutated) ? 0 : 1;
        }
    }
    EXPECT_GT(rejected, 4000) << "most mutations damage the stream";
}

} // namespace
} // namespace Vantrel::Platform::Serial
