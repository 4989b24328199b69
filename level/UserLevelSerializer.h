#pragma once

#include "level/UserLevelData.h"
#include "level/UserLevelMetaData.h"
#include "platform/serial/NrbfDocument.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Vantrel::Engine::UserLevelEditor
{

// Encodes and decodes level data and metadata files: one binary serialisation stream each, root record
// UserLevelData or UserLevelMetaData, with the class, library and member names and types the level files
// carry ("Assembly-CSharp, ..." library, "Vantrel.Engine.UserLevelEditor." classes, enums written in place,
// lists as the platform's generic list class).
//
// Reading binds classes by full name without looking at library versions, matches members by name in any
// order and skips members it does not know, with a warning (UnknownMemberWarning) for each. A member the
// stream lacks keeps zero, false or nothing (not the value of a new record): a file without DeadZoneOn reads
// false, a missing list reads as absent. A list element that is null, or whose enum value is out of range, is
// dropped with a warning; the same fault in the root record fails the read.
//
// Results: the record; nothing when the stream's root is another record; Serial::NrbfError for a damaged
// stream (the message names the offset); UserLevelFormatError for a stream whose objects do not make a
// record.
//
// Deserialize reads through UserLevelDecoder; LevelFromDocument and MetaDataFromDocument bind a document the
// stream reader made, with the same results (the decoder's way for files its one pass does not take).
class UserLevelSerializer
{
public:
    static constexpr const char* LibraryName =
        "Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
    static constexpr const char* Namespace = "Vantrel.Engine.UserLevelEditor";
    // Shared references could make a small stream stand for a huge level; readers count the records they
    // make against this.
    static constexpr std::size_t MaxRecords = 2'000'000;
    // How the warning of a record member the reader does not know (and skips) begins.
    static constexpr std::string_view UnknownMemberWarning = "skipped the member ";

    static std::vector<std::uint8_t> Serialize(const UserLevelData& level);
    static std::vector<std::uint8_t> Serialize(const UserLevelMetaData& meta);

    static std::optional<UserLevelData> DeserializeLevel(std::span<const std::uint8_t> bytes);
    static std::optional<UserLevelData> DeserializeLevel(std::span<const std::uint8_t> bytes,
                                                         std::vector<std::string>& warnings);
    static std::optional<UserLevelMetaData> DeserializeMetaData(std::span<const std::uint8_t> bytes);
    static std::optional<UserLevelMetaData> DeserializeMetaData(std::span<const std::uint8_t> bytes,
                                                                std::vector<std::string>& warnings);

    // The object graph of a record, and a record from a graph, for tools that show or edit the objects.
    static Platform::Serial::NrbfDocument ToDocument(const UserLevelData& level);
    static Platform::Serial::NrbfDocument ToDocument(const UserLevelMetaData& meta);
    static std::optional<UserLevelData> LevelFromDocument(const Platform::Serial::NrbfDocument& document,
                                                          std::vector<std::string>& warnings);
    static std::optional<UserLevelMetaData>
    MetaDataFromDocument(const Platform::Serial::NrbfDocument& document, std::vector<std::string>& warnings);

    // The full class name of a record class of the level library ("Vantrel.Engine.UserLevelEditor." + name).
    static std::string ClassName(const std::string& name);
    // The platform's list class name for elements of the given full class name.
    static std::string ListClassName(const std::string& elementClassName);

    // Reaches the records' private members; defined by the implementation only.
    struct Access;
};

} // namespace Vantrel::Engine::UserLevelEditor
