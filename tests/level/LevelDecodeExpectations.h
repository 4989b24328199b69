#pragma once

#include "LevelDecodeOutcome.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <span>
#include <string>

namespace Vantrel::Engine::UserLevelEditor::Testing
{

// Both paths on the bytes, read as a level and as a metadata file; a failed expectation names the case.
inline void ExpectSameDecoding(std::span<const std::uint8_t> bytes, const std::string& name)
{
    for (const bool meta : {false, true})
    {
        const auto generic = LevelDecodeOutcome::Generic(bytes, meta);
        const auto decoded = LevelDecodeOutcome::Decoded(bytes, meta);
        EXPECT_TRUE(decoded == generic)
            << name << (meta ? " as metadata" : " as a level") << ": decoder gives " << decoded.Describe()
            << ", the document gives " << generic.Describe();
        const auto twoPasses =
            LevelDecodeOutcome::Decoded(bytes, meta, UserLevelDecoder::Path::TwoPassesOnly);
        EXPECT_TRUE(twoPasses == generic)
            << name << (meta ? " as metadata" : " as a level") << ": the two passes give "
            << twoPasses.Describe() << ", the document gives " << generic.Describe();
    }
}

} // namespace Vantrel::Engine::UserLevelEditor::Testing
