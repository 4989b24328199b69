#pragma once

#include "level/UserLevelData.h"
#include "level/UserLevelMetaData.h"
#include "platform/serial/NrbfLimits.h"

#include <cstdint>
#include <optional>
#include <span>

namespace Vantrel::Engine::UserLevelEditor
{

// Reads a level data or metadata file in one pass, checking the bytes and filling the records as they come,
// for streams laid out the way our writer lays them out: each object after the objects that refer to it,
// values and texts in place, lists and arrays by reference. It applies the stream reader's checks, limits
// and value budget, and takes a file only when it is sure that UserLevelDecoder would give the same records
// without a warning. Anything else — a damaged or refused stream, a warning, a reference back to an object
// other than a text, a value of a kind it does not take, another root record — gives nullopt, so the caller
// reads the file with UserLevelDecoder, which gives the result or the refusal.
class UserLevelSinglePassDecoder
{
public:
    explicit UserLevelSinglePassDecoder(Platform::Serial::NrbfLimits limits = {}) : _limits(limits) {}

    std::optional<UserLevelData> DecodeLevel(std::span<const std::uint8_t> bytes) const;
    std::optional<UserLevelMetaData> DecodeMetaData(std::span<const std::uint8_t> bytes) const;

private:
    Platform::Serial::NrbfLimits _limits;
};

} // namespace Vantrel::Engine::UserLevelEditor
