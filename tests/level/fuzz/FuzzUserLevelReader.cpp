// libFuzzer entry: a level or metadata file of any bytes either reads (then writes and reads back to the same
// bytes, and a level is taken or refused by the game's limits) or fails with the stream's error or the level
// format's error.

#include "level/LevelLimitCheck.h"
#include "level/LevelLimitError.h"
#include "level/UserLevelFormatError.h"
#include "level/UserLevelSerializer.h"
#include "platform/serial/NrbfError.h"

#include <cstdint>
#include <cstdlib>
#include <span>
#include <type_traits>

using namespace Vantrel::Engine::UserLevelEditor;

template <class Read, class Record> void Check(Read read, std::span<const std::uint8_t> bytes)
{
    std::optional<Record> record;
    try
    {
        record = read(bytes);
    }
    catch (const Vantrel::Platform::Serial::NrbfError& e)
    {
        if (e.Offset() > bytes.size())
            std::abort();
        return;
    }
    catch (const UserLevelFormatError&)
    {
        return;
    }
    if (!record)
        return;
    if constexpr (std::is_same_v<Record, UserLevelData>)
    {
        try
        {
            LevelLimitCheck::Check(*record);
        }
        catch (const LevelLimitError&)
        {
        }
    }
    // A record read from any stream writes a stream that reads back to a record writing the same bytes.
    const auto written = UserLevelSerializer::Serialize(*record);
    const auto again = read(written);
    if (!again || UserLevelSerializer::Serialize(*again) != written)
        std::abort();
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::span<const std::uint8_t> bytes(data, size);
    Check<std::optional<UserLevelData> (*)(std::span<const std::uint8_t>), UserLevelData>(
        &UserLevelSerializer::DeserializeLevel, bytes);
    Check<std::optional<UserLevelMetaData> (*)(std::span<const std::uint8_t>), UserLevelMetaData>(
        &UserLevelSerializer::DeserializeMetaData, bytes);
    return 0;
}
