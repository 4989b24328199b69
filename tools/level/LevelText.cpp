/*
 * Converts level and metadata files to JSON text and back. Printing decodes the bytes with
 * UserLevelSerializer, turns the records into JSON through TextRecords and lays them out with
 * TextLayout; building goes the other way and decodes the new bytes once more before returning
 * them. "WithMetaData" says whether a metadata file goes with the level, and printing adds a
 * "MetaData" record only when it differs from what the level itself yields. Decoding and JSON
 * syntax failures become LevelTextError, which the command line reports with the file's name.
 */
#include "tools/level/LevelText.h"

#include "level/MapUtils.h"
#include "level/UserLevelSerializer.h"
#include "tools/level/LevelTextError.h"
#include "tools/level/TextLayout.h"
#include "tools/level/TextRecords.h"
#include "tools/level/TextValue.h"

#include <set>

namespace Vantrel::Tools
{
namespace
{

using namespace Engine::UserLevelEditor;

// Puts the level's members at the top level of the object, next to "WithMetaData". meta is empty
// when no metadata file goes with the level.
std::string PrintText(const UserLevelData& level, const std::optional<UserLevelMetaData>& meta)
{
    TextJson text = TextJson::object();
    text["WithMetaData"] = meta.has_value();
    // A record equal to the level's own is left out, because Parse derives the same one from
    // "WithMetaData": true. One that differs has to be written, or building the text would lose
    // it.
    if (meta && !(*meta == level.GetMetaData()))
    {
        text["MetaData"] = TextRecords::Print(*meta);
    }
    TextJson members = TextRecords::Print(level);
    for (auto& [key, value] : members.items())
    {
        text[key] = std::move(value);
    }
    return TextLayout::Print(text);
}

// Runs one of the serializer's decoders and gives its two ways of failing one form: an exception
// means a damaged file, an empty result a file of another kind. Both become LevelTextError, with
// kind filling in the message. Warnings are no failure and are left to the caller.
template <class R, class Decode>
R DecodeFile(std::span<const std::uint8_t> bytes, std::vector<std::string>& warnings, const char* kind,
             Decode decode)
{
    std::optional<R> record;
    try
    {
        record = decode(bytes, warnings);
    }
    catch (const std::exception& e)
    {
        throw LevelTextError(std::string("the ") + kind + " file does not decode: " + e.what());
    }
    if (!record)
    {
        throw LevelTextError(std::string("the file does not hold a ") + kind);
    }
    return std::move(*record);
}

UserLevelData DecodeLevel(std::span<const std::uint8_t> bytes, std::vector<std::string>& warnings)
{
    return DecodeFile<UserLevelData>(bytes, warnings, "level",
                                     [](auto b, auto& w)
                                     { return UserLevelSerializer::DeserializeLevel(b, w); });
}

} // namespace

// With withMetaData set, the record is the level's own, so the text says "WithMetaData": true and
// PrintText leaves out the record itself.
std::string LevelText::Print(const UserLevelData& level, bool withMetaData)
{
    return PrintText(level, withMetaData ? std::optional(level.GetMetaData()) : std::nullopt);
}

std::string LevelText::Print(const UserLevelData& level, const UserLevelMetaData& meta)
{
    return PrintText(level, meta);
}

// For callers that do not need the warnings: they are gathered and dropped, while failures still
// throw.
std::string LevelText::PrintFile(std::span<const std::uint8_t> levelBytes)
{
    std::vector<std::string> warnings;
    return PrintFile(levelBytes, warnings);
}

// Writes "MetaData" as the only member, the form BuildMetaDataOnly recognizes when the text is
// built again.
std::string LevelText::Print(const UserLevelMetaData& meta)
{
    TextJson text = TextJson::object();
    text["MetaData"] = TextRecords::Print(meta);
    return TextLayout::Print(text);
}

// Tries the bytes as a level first. Only an empty result leads on to the metadata decoder; an
// exception means a level that is damaged, and it ends the attempt.
std::string LevelText::PrintFile(std::span<const std::uint8_t> levelBytes, std::vector<std::string>& warnings)
{
    std::optional<UserLevelData> level;
    try
    {
        level = UserLevelSerializer::DeserializeLevel(levelBytes, warnings);
    }
    catch (const std::exception& e)
    {
        throw LevelTextError(std::string("the level file does not decode: ") + e.what());
    }
    if (level)
    {
        return Print(*level);
    }
    // Not a level: a metadata file is printed as such.
    return Print(DecodeFile<UserLevelMetaData>(levelBytes, warnings, "level or metadata",
                                               [](auto b, auto& w)
                                               { return UserLevelSerializer::DeserializeMetaData(b, w); }));
}

std::string LevelText::PrintFiles(std::span<const std::uint8_t> levelBytes,
                                  std::span<const std::uint8_t> metaBytes, std::vector<std::string>& warnings)
{
    // Decoded in this order, so the level's warnings come before those of the metadata, and a bad
    // level is reported before the metadata is looked at.
    const UserLevelData level = DecodeLevel(levelBytes, warnings);
    const UserLevelMetaData meta = DecodeFile<UserLevelMetaData>(
        metaBytes, warnings, "metadata",
        [](auto b, auto& w) { return UserLevelSerializer::DeserializeMetaData(b, w); });
    return Print(level, meta);
}

// Reduces the metadata to whether there is any; a "MetaData" record in the text is still read and
// checked, then dropped.
UserLevelData LevelText::Parse(std::string_view source, bool& withMetaData)
{
    std::optional<UserLevelMetaData> meta;
    UserLevelData level = Parse(source, meta);
    withMetaData = meta.has_value();
    return level;
}

namespace
{

// Parses the text and makes sure it is a JSON object, so the callers can look up members directly.
TextJson ParseJson(std::string_view source)
{
    TextJson text;
    try
    {
        // A member given twice would lose one of its values: refused, naming it.
        std::vector<std::set<std::string>> seen;
        // seen holds one set of names for each object still open, so a name may recur in a nested
        // object: {"a":1,"b":{"a":2}} passes and {"a":1,"a":2} is refused. Keys occur only inside
        // objects, so seen is not empty when one arrives.
        const auto once = [&seen](int, TextJson::parse_event_t event, TextJson& parsed)
        {
            if (event == TextJson::parse_event_t::object_start)
                seen.emplace_back();
            else if (event == TextJson::parse_event_t::object_end)
                seen.pop_back();
            else if (event == TextJson::parse_event_t::key &&
                     !seen.back().insert(parsed.get<std::string>()).second)
                throw LevelTextError("the member \"" + parsed.get<std::string>() +
                                     "\" is given twice in one object");
            // Keeps the value; returning false would drop it from the result.
            return true;
        };
        text = TextJson::parse(source.begin(), source.end(), once);
    }
    catch (const TextJson::parse_error& e)
    {
        throw LevelTextError("the text is not JSON (at byte " + std::to_string(e.byte) + ")");
    }
    catch (const TextJson::out_of_range&)
    {
        throw LevelTextError(
            "the text holds a number too large for a level file (whole numbers have 32 bits, "
            "fractions single precision)");
    }
    if (!text.is_object())
    {
        TextValue::Fail("", "expected an object");
    }
    return text;
}

} // namespace

// The two metadata members combine as follows: a "MetaData" record needs "WithMetaData": true and
// is then used as given; "WithMetaData": true alone takes the record from the level; with neither,
// meta ends up empty.
UserLevelData LevelText::Parse(std::string_view source, std::optional<UserLevelMetaData>& meta)
{
    const TextJson text = ParseJson(source);
    // The two names passed here are not part of the level; they are read below.
    UserLevelData level = TextRecords::ReadLevel(text, "", {"WithMetaData", "MetaData"});
    bool withMetaData = false;
    if (const auto value = text.find("WithMetaData"); value != text.end())
    {
        TextValue::Read(*value, "WithMetaData", withMetaData);
    }
    // Clears what the caller may have left in meta, so an empty result reliably means no metadata
    // file.
    meta.reset();
    if (const auto value = text.find("MetaData"); value != text.end())
    {
        if (!withMetaData)
        {
            TextValue::Fail("MetaData",
                            "a metadata record needs \"WithMetaData\": true, or stands alone in a "
                            "metadata text");
        }
        meta = TextRecords::ReadMetaData(*value, "MetaData");
    }
    else if (withMetaData)
    {
        meta = level.GetMetaData();
    }
    return level;
}

// Each file is decoded again and compared before anything is returned, so the caller gets either
// files that read back as the text says or an exception.
LevelFiles LevelText::Build(std::string_view text)
{
    std::optional<UserLevelMetaData> meta;
    const UserLevelData level = Parse(text, meta);
    LevelFiles files;
    files.Level = UserLevelSerializer::Serialize(level);
    RequireReadsBack(level, files.Level);
    if (meta)
    {
        files.MetaData = UserLevelSerializer::Serialize(*meta);
        RequireReadsBack(*meta, *files.MetaData);
    }
    return files;
}

// An empty result is no error: it tells the caller that the text is something other than a lone
// metadata record and should be read as a level. A text of that form with a bad record throws.
std::optional<std::vector<std::uint8_t>> LevelText::BuildMetaDataOnly(std::string_view source)
{
    const TextJson text = ParseJson(source);
    // "MetaData" must be the only member: next to "WithMetaData" the object has 2 members and is
    // taken for a level text.
    if (text.size() != 1 || !text.contains("MetaData"))
    {
        return std::nullopt;
    }
    const UserLevelMetaData meta = TextRecords::ReadMetaData(text.at("MetaData"), "MetaData");
    std::vector<std::uint8_t> bytes = UserLevelSerializer::Serialize(meta);
    RequireReadsBack(meta, bytes);
    return bytes;
}

// Compares what the serializer wrote with what it reads back. The size comes first, since a file
// past the limit would be refused by the game however well it decodes.
void LevelText::RequireReadsBack(const UserLevelData& level, std::span<const std::uint8_t> bytes)
{
    if (bytes.size() > static_cast<std::size_t>(MapUtils::MAX_BYTES))
    {
        throw LevelTextError("the level file would take " + std::to_string(bytes.size()) +
                             " bytes, more than the " + std::to_string(MapUtils::MAX_BYTES) +
                             " the game reads");
    }
    std::vector<std::string> warnings;
    std::optional<UserLevelData> read;
    try
    {
        read = UserLevelSerializer::DeserializeLevel(bytes, warnings);
    }
    catch (const std::exception& e)
    {
        throw LevelTextError(std::string("the level file would not read back: ") + e.what());
    }
    // A warning counts as a failure here, because print --strict and the thumbnail command would
    // refuse the file that was just built.
    if (!warnings.empty())
    {
        throw LevelTextError("the level file would read back with a warning: " + warnings.front());
    }
    // A level holding a NaN, which the text may hold, is never equal to itself: it is compared as written
    // again.
    if (!read || (!(*read == level) && UserLevelSerializer::Serialize(*read) !=
                                           std::vector<std::uint8_t>(bytes.begin(), bytes.end())))
    {
        throw LevelTextError("the level file would not read back as the same level");
    }
}

void LevelText::RequireReadsBack(const UserLevelMetaData& meta, std::span<const std::uint8_t> bytes)
{
    std::vector<std::string> warnings;
    std::optional<UserLevelMetaData> read;
    try
    {
        read = UserLevelSerializer::DeserializeMetaData(bytes, warnings);
    }
    catch (const std::exception& e)
    {
        throw LevelTextError(std::string("the metadata file would not read back: ") + e.what());
    }
    // Checked from left to right, so the record is compared only when there is one. The three
    // cases share one message.
    if (!warnings.empty() || !read || !(*read == meta))
    {
        throw LevelTextError("the metadata file would not read back as the same metadata");
    }
}

} // namespace Vantrel::Tools
