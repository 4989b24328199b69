/*
 * Turns the whole store into one JSON document and back. ToJson flattens the nested maps into
 * arrays of records, and FromJson rebuilds the keys from the ids and names inside those records.
 * Loading works in two stages: each part is first read and checked into local containers, and only
 * when all have passed do they replace the store's members. A failed check throws with the path of
 * the faulty entry, such as /accounts/3.
 */
#include "tools/localservices/AccountStore.h"

#include <google/protobuf/util/json_util.h>

#include <stdexcept>

namespace Vantrel::LocalServices
{

namespace
{

// FromJson accepts only this exact format name together with the exact version below, so changing
// either one makes it refuse the states saved before.
constexpr const char* kFormat = "vantrel-local-services-state";
constexpr int kVersion = 1;

// Goes through text because protobuf writes JSON as a string; parsing it again nests the record in
// the document as an object and not as one quoted string. Field names stay as the .proto files
// spell them.
template <typename M> nlohmann::json ToJsonValue(const M& message)
{
    std::string text;
    google::protobuf::util::JsonPrintOptions options;
    options.preserve_proto_field_names = true;
    if (!google::protobuf::util::MessageToJsonString(message, &text, options).ok())
    {
        throw std::runtime_error("a record could not be written as JSON");
    }
    return nlohmann::json::parse(text);
}

// With protobuf's default options a field that the message type does not have is an error, so it
// is reported under the given path and not silently dropped.
template <typename M> M FromJsonValue(const nlohmann::json& value, const std::string& where)
{
    M message;
    if (!value.is_object())
    {
        throw std::runtime_error(where + " is not an object");
    }
    const auto status = google::protobuf::util::JsonStringToMessage(value.dump(), &message);
    if (!status.ok())
    {
        throw std::runtime_error(where + ": " + std::string(status.message()));
    }
    return message;
}

// Returns a reference into the given object, so the document must outlive the result. The check
// comes first so that a missing member is reported with its path.
const nlohmann::json& Member(const nlohmann::json& object, const char* name, const std::string& where)
{
    if (!object.is_object() || !object.contains(name))
    {
        throw std::runtime_error(where + " lacks \"" + name + "\"");
    }
    return object.at(name);
}

const nlohmann::json& ArrayMember(const nlohmann::json& object, const char* name, const std::string& where)
{
    const auto& value = Member(object, name, where);
    if (!value.is_array())
    {
        throw std::runtime_error(where + "/" + name + " is not an array");
    }
    return value;
}

} // namespace

nlohmann::json AccountStore::ToJson() const
{
    nlohmann::json document;
    document["format"] = kFormat;
    document["version"] = kVersion;
    document["nextTag"] = _nextTag;
    // Set to an array explicitly, so that a store without accounts still writes [], which
    // ArrayMember accepts; a null would be refused. The other lists do the same.
    auto& accounts = document["accounts"] = nlohmann::json::array();
    for (const auto& [id, account] : _accounts)
    {
        accounts.push_back(ToJsonValue(account));
    }
    auto& invites = document["friendInvites"] = nlohmann::json::array();
    for (const auto& [to, pending] : _invites)
    {
        for (const auto& invite : pending)
        {
            // The invited player is only the map's key, so it is written into each request. The
            // expiration is kept in whole seconds since the epoch.
            invites.push_back({{"to", to},
                               {"from", invite.fromUserId},
                               {"shown", invite.shown},
                               {"expiration", std::chrono::duration_cast<std::chrono::seconds>(
                                                  invite.expiration.time_since_epoch())
                                                  .count()}});
        }
    }
    auto& maps = document["maps"] = nlohmann::json::array();
    for (const auto& [creator, levels] : _maps)
    {
        for (const auto& [name, map] : levels)
        {
            // The keys need no fields of their own here, as SaveMap puts the creator id and the
            // name into the record.
            maps.push_back(ToJsonValue(map));
        }
    }
    auto& rooms = document["paidRooms"] = nlohmann::json::array();
    for (const auto& [room, answer] : _paidRooms)
    {
        rooms.push_back({{"roomId", room}, {"answer", ToJsonValue(answer)}});
    }
    return document;
}

void AccountStore::FromJson(const nlohmann::json& document)
{
    // The order matters: the member is looked up only in an object, and read only once it is known
    // to exist.
    if (!document.is_object() || !document.contains("format") || document.at("format") != kFormat)
    {
        throw std::runtime_error("not a local services state (no \"format\": \"" + std::string(kFormat) +
                                 "\")");
    }
    const auto& version = Member(document, "version", "the state");
    // The type is tested before the value is read, so a text "1" or a 1.5 is refused with the
    // message below.
    if (!version.is_number_integer() || version.get<long long>() != kVersion)
    {
        throw std::runtime_error("a state of another version than " + std::to_string(kVersion));
    }
    const auto& nextTag = Member(document, "nextTag", "the state");
    // The upper bound also fits an int, so the narrowing cast at the end of the load loses
    // nothing.
    if (!nextTag.is_number_integer() || nextTag.get<long long>() < 1 || nextTag.get<long long>() > 800000000)
    {
        throw std::runtime_error("/nextTag is no whole number from 1 to 800000000");
    }

    std::map<std::string, commons::UserState> accounts;
    const auto& accountList = ArrayMember(document, "accounts", "the state");
    for (std::size_t i = 0; i < accountList.size(); ++i)
    {
        const std::string where = "/accounts/" + std::to_string(i);
        auto account = FromJsonValue<commons::UserState>(accountList[i], where);
        const std::string id = account.userdata().userid();
        if (id.empty())
        {
            throw std::runtime_error(where + " has no user id");
        }
        // The id was copied before the account was moved, so it can still be named in the message.
        // A repeated account is refused, not merged.
        if (!accounts.emplace(id, std::move(account)).second)
        {
            throw std::runtime_error(where + " repeats the user id " + id);
        }
    }

    std::map<std::string, std::vector<PendingInvite>> invites;
    const auto& inviteList = ArrayMember(document, "friendInvites", "the state");
    for (std::size_t i = 0; i < inviteList.size(); ++i)
    {
        const std::string where = "/friendInvites/" + std::to_string(i);
        const auto& entry = inviteList[i];
        const auto& to = Member(entry, "to", where);
        const auto& from = Member(entry, "from", where);
        const auto& shown = Member(entry, "shown", where);
        const auto& expiration = Member(entry, "expiration", where);
        if (!to.is_string() || !from.is_string() || !shown.is_boolean() || !expiration.is_number_integer())
        {
            throw std::runtime_error(where + " is not a friend request");
        }
        // Requests keep their saved order within each player's list. The sender is not looked up
        // here; ListFriendInvites drops a request whose sender has no account.
        invites[to.get<std::string>()].push_back(PendingInvite{
            from.get<std::string>(), shown.get<bool>(),
            std::chrono::system_clock::time_point(std::chrono::seconds(expiration.get<long long>()))});
    }

    std::map<std::string, std::map<std::string, commons::MapEntry>> maps;
    const auto& mapList = ArrayMember(document, "maps", "the state");
    for (std::size_t i = 0; i < mapList.size(); ++i)
    {
        const std::string where = "/maps/" + std::to_string(i);
        auto map = FromJsonValue<commons::MapEntry>(mapList[i], where);
        if (map.creatorid().empty() || map.mapname().empty())
        {
            throw std::runtime_error(where + " has no creator or name");
        }
        // Copied first, because the record that holds them is moved into the map in the same
        // statement that uses them as keys. If a creator and name repeat, the later record
        // replaces the earlier one.
        const std::string creator = map.creatorid();
        const std::string name = map.mapname();
        maps[creator][name] = std::move(map);
    }

    std::map<std::string, orchestrator::ReportMatchResultResponse> paidRooms;
    const auto& roomList = ArrayMember(document, "paidRooms", "the state");
    for (std::size_t i = 0; i < roomList.size(); ++i)
    {
        const std::string where = "/paidRooms/" + std::to_string(i);
        const auto& room = Member(roomList[i], "roomId", where);
        if (!room.is_string() || room.get<std::string>().empty())
        {
            throw std::runtime_error(where + " names no room");
        }
        // Keeping these answers across a reload is what stops a room paid before the save from
        // being paid again after it.
        paidRooms[room.get<std::string>()] = FromJsonValue<orchestrator::ReportMatchResultResponse>(
            Member(roomList[i], "answer", where), where);
    }

    // All checks lie above this point, so a document that fails one has touched only the local
    // containers. Pointers and references to accounts taken before the load are no longer valid
    // after it.
    _accounts = std::move(accounts);
    _paidRooms = std::move(paidRooms);
    _invites = std::move(invites);
    _maps = std::move(maps);
    _nextTag = static_cast<int>(nextTag.get<long long>());
}

} // namespace Vantrel::LocalServices
