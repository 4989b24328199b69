#pragma once

// What reading a level or metadata file gives, by the decoder or by the stream reader and the document
// binding: the record (or none) with its warnings, or the refusal's kind, message and offset; so that the two
// paths can be compared on any bytes.

#include "level/UserLevelDecoder.h"
#include "level/UserLevelFormatError.h"
#include "level/UserLevelSerializer.h"
#include "platform/serial/NrbfError.h"
#include "platform/serial/NrbfReader.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Vantrel::Engine::UserLevelEditor::Testing
{

struct LevelDecodeOutcome
{
    enum class Kind
    {
        Record,
        NoRecord,
        StreamError,
        FormatError,
    };

    Kind Result = Kind::NoRecord;
    std::string Message;
    std::size_t Offset = 0;
    std::optional<UserLevelData> Level;
    std::optional<UserLevelMetaData> Meta;
    std::vector<std::string> Warnings;

    bool operator==(const LevelDecodeOutcome&) const = default;

    std::string Describe() const
    {
        switch (Result)
        {
        case Kind::Record:
            return "a record with " + std::to_string(Warnings.size()) + " warnings";
        case Kind::NoRecord:
            return "no record";
        case Kind::StreamError:
            return "stream error: " + Message;
        case Kind::FormatError:
            return "format error: " + Message;
        }
        return {};
    }

    // Reads the bytes as a level (or, with meta, a metadata file) through the decoder, or through the stream
    // reader's document.
    static LevelDecodeOutcome Decoded(std::span<const std::uint8_t> bytes, bool meta,
                                      UserLevelDecoder::Path path = UserLevelDecoder::Path::SinglePassFirst)
    {
        return Catch(
            [&](LevelDecodeOutcome& out)
            {
                const UserLevelDecoder decoder({}, path);
                if (meta)
                    out.Meta = decoder.DecodeMetaData(bytes, out.Warnings);
                else
                    out.Level = decoder.DecodeLevel(bytes, out.Warnings);
            });
    }

    static LevelDecodeOutcome Generic(std::span<const std::uint8_t> bytes, bool meta)
    {
        return Catch(
            [&](LevelDecodeOutcome& out)
            {
                const auto document = Platform::Serial::NrbfReader().Read(bytes);
                if (meta)
                    out.Meta = UserLevelSerializer::MetaDataFromDocument(document, out.Warnings);
                else
                    out.Level = UserLevelSerializer::LevelFromDocument(document, out.Warnings);
            });
    }

private:
    template <class Read> static LevelDecodeOutcome Catch(Read read)
    {
        LevelDecodeOutcome out;
        try
        {
            read(out);
            out.Result = out.Level || out.Meta ? Kind::Record : Kind::NoRecord;
        }
        catch (const Platform::Serial::NrbfError& e)
        {
            out = LevelDecodeOutcome{};
            out.Result = Kind::StreamError;
            out.Message = e.what();
            out.Offset = e.Offset();
        }
        catch (const UserLevelFormatError& e)
        {
            out = LevelDecodeOutcome{};
            out.Result = Kind::FormatError;
            out.Message = e.what();
        }
        return out;
    }
};

} // namespace Vantrel::Engine::UserLevelEditor::Testing
