// libFuzzer entry: the level decoder on any bytes, read as a level and as a metadata file, gives exactly what
// the stream reader and the document binding give: the same record and warnings, no record on both, or the
// same refusal (kind, message and offset); and so do its one pass and its two passes alone, the one pass
// taking only files the two passes read without a warning. A record read writes a stream that decodes back
// to it.

#include "level/UserLevelSinglePassDecoder.h"
#include "tests/level/LevelDecodeOutcome.h"

#include <cstdint>
#include <cstdlib>
#include <span>

using namespace Vantrel::Engine::UserLevelEditor;
using Testing::LevelDecodeOutcome;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::span<const std::uint8_t> bytes(data, size);
    for (const bool meta : {false, true})
    {
        const auto decoded = LevelDecodeOutcome::Decoded(bytes, meta);
        const auto generic = LevelDecodeOutcome::Generic(bytes, meta);
        if (!(decoded == generic))
            std::abort();
        const auto twoPasses =
            LevelDecodeOutcome::Decoded(bytes, meta, UserLevelDecoder::Path::TwoPassesOnly);
        if (!(twoPasses == generic))
            std::abort();
        const UserLevelSinglePassDecoder onePass;
        const bool taken =
            meta ? onePass.DecodeMetaData(bytes).has_value() : onePass.DecodeLevel(bytes).has_value();
        if (taken && (twoPasses.Result != LevelDecodeOutcome::Kind::Record || !twoPasses.Warnings.empty()))
            std::abort();
        if (decoded.Result == LevelDecodeOutcome::Kind::StreamError && decoded.Offset > size)
            std::abort();
        if (decoded.Level)
        {
            const auto written = UserLevelSerializer::Serialize(*decoded.Level);
            const auto again = LevelDecodeOutcome::Decoded(written, false);
            if (!again.Level || UserLevelSerializer::Serialize(*again.Level) != written)
                std::abort();
        }
    }
    return 0;
}
