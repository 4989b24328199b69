/*
 * Tries the single-pass decoder when the path setting allows it, and otherwise reads the bytes
 * into a document and binds that to a record. Both routes run under the same limits.
 */
#include "level/UserLevelDecoder.h"

#include "level/UserLevelSerializer.h"
#include "level/UserLevelSinglePassDecoder.h"
#include "platform/serial/NrbfReader.h"

namespace Vantrel::Engine::UserLevelEditor
{

std::optional<UserLevelData> UserLevelDecoder::DecodeLevel(std::span<const std::uint8_t> bytes,
                                                           std::vector<std::string>& warnings) const
{
    if (_path == Path::SinglePassFirst)
    {
        // An empty result is no verdict on the file: the reader below starts again from the same
        // bytes and decides.
        if (auto level = UserLevelSinglePassDecoder(_limits).DecodeLevel(bytes))
        {
            return level;
        }
    }
    return UserLevelSerializer::LevelFromDocument(Platform::Serial::NrbfReader(_limits).Read(bytes),
                                                  warnings);
}

std::optional<UserLevelMetaData> UserLevelDecoder::DecodeMetaData(std::span<const std::uint8_t> bytes,
                                                                  std::vector<std::string>& warnings) const
{
    if (_path == Path::SinglePassFirst)
    {
        // The test is on the optional, so a record with empty fields still counts as decoded.
        if (auto meta = UserLevelSinglePassDecoder(_limits).DecodeMetaData(bytes))
        {
            return meta;
        }
    }
    return UserLevelSerializer::MetaDataFromDocument(Platform::Serial::NrbfReader(_limits).Read(bytes),
                                                     warnings);
}

} // namespace Vantrel::Engine::UserLevelEditor
