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

// Reads level data and metadata files straight into their records, bound to the level's known classes: the
// stream is checked and its objects located in one pass (Platform::Serial::NrbfScanner, with the stream
// reader's checks, limits and value budget), then the records are filled from the bytes, following
// references from the root, with no object graph in between. Each class layout is bound to its record,
// enum or list once, by name, when it is met; records are then recognised by their layout.
//
// The results are those of reading the stream into a document and binding it (UserLevelSerializer's
// LevelFromDocument and MetaDataFromDocument): the same records and warnings, nothing for another root
// record, and the same refusals — Serial::NrbfError with the same message and offset for a damaged stream,
// UserLevelFormatError for objects that do not make a record.
//
// Files laid out as our writer lays them out are read in one pass first (UserLevelSinglePassDecoder); any
// file that pass does not take is read from the start in the two passes above, which alone give warnings
// and refusals. TwoPassesOnly reads every file the second way, to compare the two.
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
