#pragma once

#include "level/UserLevelData.h"
#include "level/UserLevelMetaData.h"
#include "platform/serial/NrbfLimits.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Vantrel::Engine::UserLevelEditor
{

// Reads level data and metadata files into their records.
//
// Files laid out as our writer lays them out are read in one pass (UserLevelSinglePassDecoder), which fills
// the records as it checks the bytes. Any file that pass does not take is read from the start by the stream
// reader (Platform::Serial::NrbfReader, with its checks, limits and value budget) into a document, which is
// then bound to the records (UserLevelSerializer's LevelFromDocument and MetaDataFromDocument); this second
// way alone gives warnings and refusals. Either way the results are the document binding's: the same records
// and warnings, nothing for another root record, Serial::NrbfError with its message and offset for a damaged
// stream, UserLevelFormatError for objects that do not make a record. TwoPassesOnly reads every file the
// second way, to compare the two.
class UserLevelDecoder
{
public:
    enum class Path
    {
        SinglePassFirst,
        TwoPassesOnly,
    };

    explicit UserLevelDecoder(Platform::Serial::NrbfLimits limits = {}, Path path = Path::SinglePassFirst)
        : _limits(limits), _path(path)
    {
    }

    std::optional<UserLevelData> DecodeLevel(std::span<const std::uint8_t> bytes,
                                             std::vector<std::string>& warnings) const;
    std::optional<UserLevelMetaData> DecodeMetaData(std::span<const std::uint8_t> bytes,
                                                    std::vector<std::string>& warnings) const;

private:
    Platform::Serial::NrbfLimits _limits;
    Path _path;
};

} // namespace Vantrel::Engine::UserLevelEditor
