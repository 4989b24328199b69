// The user-map members of the frontend client: the single-player record, save, submit, delete, get, search,
// the three lists and the daily puzzle.
#include "backend/account/AccountRecords.h"
#include "backend/frontend/FrontendCallException.h"
#include "backend/frontend/FrontendServiceClient.h"
#include "backend/frontend/FrontendText.h"
#include "level/MapUtils.h"
#include "platform/engine/Debug.h"

#include <chrono>
#include <cstdio>

namespace Vantrel::Engine
{

namespace
{

using Member = FrontendMember;
constexpr Platform::LogType kError = Platform::LogType::Error;

// Numbers in braces index the argument list given at the call site, so a template and its list
// must change together: the in-progress line takes three values and the success line adds the
// answer's text as {3}. Nothing::Empty goes with the null check in PostSingleModeRecord, which
// turns an absent answer into no entry. The fields must stay in the order FrontendMember declares
// them, because designated initializers may skip a field but not reorder them.
constexpr Member kPostSingleModeRecord{
    .name = "PostSingleModeRecord",
    .path = "/frontend.Map/PostSingleModeRecord",
    .takesToken = true,
    .inProgress = {"PostSingleModeRecord in progress: {0} | {1} | {2}"},
    .success = {"PostSingleModeRecord succeeded: {0} | {1} | {2} | {3}"},
    .nothing = Member::Nothing::Empty,
};
// Save, submit and delete leave no list, and no failure, for a call that failed, was cancelled or came back
// empty.
constexpr Member kSaveMap{
    .name = "SaveMap",
    .path = "/frontend.Map/SaveMap",
    .wait = Member::Wait::Continuation,
    .takesToken = true,
    .inProgress = {"SaveMap in progress: {0}"},
    .success = {"SaveMap succeeded: {0}"},
    .canceled = {"SaveMap was canceled.", kError},
    .failed = {"SaveMap encountered an error: ", kError},
    .empty = {"SaveMap task returned with null result", kError},
    .onFailure = Member::OnFailure::Nothing,
    .nothing = Member::Nothing::Empty,
};
// {0} is the map name in both templates. OnFailure::Nothing and Nothing::Empty belong with the
// null check in SubmitMap, which hands the caller nullopt for those outcomes.
constexpr Member kSubmitMap{
    .name = "SubmitMap",
    .path = "/frontend.Map/SubmitMap",
    .wait = Member::Wait::Continuation,
    .takesToken = true,
    .inProgress = {"SubmitMap in progress: {0}"},
    .success = {"SubmitMap succeeded: {0}"},
    .canceled = {"SubmitMap was canceled.", kError},
    .failed = {"SubmitMap encountered an error: ", kError},
    .empty = {"SubmitMap task returned with null result", kError},
    .onFailure = Member::OnFailure::Nothing,
    .nothing = Member::Nothing::Empty,
};
// The name is also what IsSafe puts in front of its warning, so an entry dropped from the list
// that follows a delete is reported under DeleteMap.
constexpr Member kDeleteMap{
    .name = "DeleteMap",
    .path = "/frontend.Map/DeleteMap",
    .wait = Member::Wait::Continuation,
    .takesToken = true,
    .inProgress = {"DeleteMap in progress: {0}"},
    .success = {"DeleteMap succeeded: {0}"},
    .canceled = {"DeleteMap was canceled.", kError},
    .failed = {"DeleteMap encountered an error: ", kError},
    .empty = {"DeleteMap task returned with null result", kError},
    .onFailure = Member::OnFailure::Nothing,
    .nothing = Member::Nothing::Empty,
};
// Logs like save, but without an answer to read the map from it fails.
constexpr Member kGetMap{
    .name = "GetMap",
    .path = "/frontend.Map/GetMap",
    .wait = Member::Wait::Continuation,
    .takesToken = true,
    .inProgress = {"GetMap in progress: {0} | {1}"},
    .success = {"GetMap succeeded: {0} | {1}"},
    .canceled = {"GetMap was canceled.", kError},
    .failed = {"GetMap encountered an error: ", kError},
    .empty = {"GetMap task returned with null result", kError},
    .onFailure = Member::OnFailure::Nothing,
};
// The fields for waiting, cancellation and failure are left at FrontendMember's defaults. The
// in-progress line shows the criterion and the value, the success line the number of maps kept.
constexpr Member kSearchMap{
    .name = "SearchMap",
    .path = "/frontend.Map/SearchMap",
    .takesToken = true,
    .inProgress = {"SearchMap in progress: {0} | {1}"},
    .success = {"SearchMap succeeded: {0}"},
};
// Cancelling a list is logged without kError, unlike cancelling a save, submit, delete or get; a
// failure or a null result is still an error. The handling of a missing answer stays at its
// default, which ListMyMaps depends on because it reads the answer without a null check.
constexpr Member kListMyMaps{
    .name = "ListMyMaps",
    .path = "/frontend.Map/ListMyMaps",
    .wait = Member::Wait::Continuation,
    .takesToken = true,
    .inProgress = {"ListMyMaps in progress"},
    .success = {"ListMyMaps succeeded: {0}"},
    .canceled = {"ListMyMaps was canceled."},
    .failed = {"ListMyMaps encountered an error: ", kError},
    .empty = {"ListMyMaps task returned with null result", kError},
};
// The settings match those of the other two lists, so a change to how lists wait, log or fail has
// to be made in each of the three constants.
constexpr Member kListFeaturedMaps{
    .name = "ListFeaturedMaps",
    .path = "/frontend.Map/ListFeaturedMaps",
    .wait = Member::Wait::Continuation,
    .takesToken = true,
    .inProgress = {"ListFeaturedMaps in progress"},
    .success = {"ListFeaturedMaps succeeded: {0}"},
    .canceled = {"ListFeaturedMaps was canceled."},
    .failed = {"ListFeaturedMaps encountered an error: ", kError},
    .empty = {"ListFeaturedMaps task returned with null result", kError},
};
constexpr Member kListCommunityMaps{
    .name = "ListCommunityMaps",
    .path = "/frontend.Map/ListCommunityMaps",
    .wait = Member::Wait::Continuation,
    .takesToken = true,
    .inProgress = {"ListCommunityMaps in progress"},
    .success = {"ListCommunityMaps succeeded: {0}"},
    .canceled = {"ListCommunityMaps was canceled."},
    .failed = {"ListCommunityMaps encountered an error: ", kError},
    .empty = {"ListCommunityMaps task returned with null result", kError},
};
// The success line takes the creator id, creator tag, map name and expiration text, in the order
// GetDailyPuzzle passes them.
constexpr Member kGetDailyPuzzle{
    .name = "GetDailyPuzzle",
    .path = "/frontend.Map/GetDailyPuzzle",
    .takesToken = true,
    .inProgress = {"GetDailyPuzzle in progress"},
    .success = {"GetDailyPuzzle succeeded: {0} |  {1} | {2} | {3}"},
};

// The text goes to the server as the record's match type as well as into the log, so changing a
// spelling here changes the request. The result points at a string literal and stays valid across
// the caller's co_await.
const char* MatchTypeName(MatchType matchType)
{
    switch (matchType)
    {
    case MatchType::HostJoin:
        return "HostJoin";
    case MatchType::Matchmake:
        return "Matchmake";
    case MatchType::TimeAttack:
        return "TimeAttack";
    case MatchType::DailyPuzzle:
        return "DailyPuzzle";
    }
    // Reached for a value outside the four enumerators, for instance one cast from a number, which
    // is then sent as HostJoin. With no default label in the switch, a compiler that warns about
    // unhandled enumerators can point here when one is added.
    return "HostJoin";
}

// Whether the entry's creator id and map name may stand in a file path; if not, the drop is logged.
bool IsSafe(const commons::MapEntry& map, const Member& member)
{
    // Both parts must pass; a good map name does not make up for a refused creator id.
    if (UserLevelEditor::MapUtils::IsSafePathComponent(map.creatorid()) &&
        UserLevelEditor::MapUtils::IsSafePathComponent(map.mapname()))
    {
        return true;
    }
    // The refused texts come from the server, so they go through Printable before they reach the
    // log.
    Platform::Debug::LogWarning(
        std::string(member.name) + " dropped a map whose creator id or name cannot stand in a file path: \"" +
        FrontendText::Printable(map.creatorid()) + "\" / \"" + FrontendText::Printable(map.mapname()) + "\"");
    return false;
}

// Copies the entries that IsSafe accepts and keeps their order. A refused entry costs just itself,
// not the whole answer: of ten maps with one refused, nine are returned and one warning is logged.
// An empty field gives an empty vector.
std::vector<commons::MapEntry> SafeMaps(const google::protobuf::RepeatedPtrField<commons::MapEntry>& maps,
                                        const Member& member)
{
    std::vector<commons::MapEntry> safe;
    // The full count is an upper bound, so the loop does not reallocate; the vector may end up
    // shorter than its reservation.
    safe.reserve(static_cast<std::size_t>(maps.size()));
    for (const commons::MapEntry& map : maps)
    {
        if (IsSafe(map, member))
        {
            safe.push_back(map);
        }
    }
    return safe;
}

// "2026-12-29T10:00:00.1234567Z"
std::string UtcText(DateTime time)
{
    // Floor rounds toward the past, also for times before 1970, so the time of day computed below
    // is not negative. A plain duration cast would round toward zero and give the wrong day there.
    const auto day = std::chrono::floor<std::chrono::days>(time);
    const std::chrono::year_month_day date{day};
    // The remainder since midnight is split at the resolution of DateTimeTicks, so the subseconds
    // come out as a count of ticks rather than milliseconds.
    const std::chrono::hh_mm_ss<DateTimeTicks> clock{time - day};
    char text[48];
    // Padding with zeros to seven digits keeps the fraction's place value: 50 ticks print as
    // .0000050, while an unpadded .50 would read as half a second. A four-digit year gives 28
    // characters, well inside the buffer, and snprintf bounds and terminates the text in any case.
    std::snprintf(
        text, sizeof text, "%04d-%02u-%02uT%02lld:%02lld:%02lld.%07lldZ", static_cast<int>(date.year()),
        static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
        static_cast<long long>(clock.hours().count()), static_cast<long long>(clock.minutes().count()),
        static_cast<long long>(clock.seconds().count()), static_cast<long long>(clock.subseconds().count()));
    return text;
}

} // namespace

// Sends one result and returns the map entry from the answer, or nullopt when there is no answer
// or it carries no map. The strings are taken by value because the coroutine reads them again, for
// the success line, after it has been suspended.
Platform::Task<std::optional<commons::MapEntry>>
FrontendServiceClient::PostSingleModeRecord(MatchType matchType, std::string mapKey, float score,
                                            std::string heroId, Platform::CancellationToken token)
{
    const char* matchTypeName = MatchTypeName(matchType);
    frontend::PostSingleModeRecordRequest request;
    request.set_mapkey(mapKey);
    request.set_score(score);
    request.set_heroid(heroId);
    request.set_matchtype(matchTypeName);
    // The braces fill {0} to {2} of the in-progress line. The hero id is part of the request but
    // not of either log line.
    Platform::Task<std::unique_ptr<frontend::PostSingleModeRecordResponse>> call =
        Call<frontend::PostSingleModeRecordResponse>(kPostSingleModeRecord, request,
                                                     {matchTypeName, mapKey, score}, std::move(token));
    const std::unique_ptr<frontend::PostSingleModeRecordResponse> response = co_await call;
    // Logged before the null check, so a missing answer also passes through FrontendText::Of and
    // gets this line.
    LogLine(kPostSingleModeRecord, kPostSingleModeRecord.success,
            {matchTypeName, mapKey, score, FrontendText::Of(response)});
    if (!response || !response->has_map())
    {
        co_return std::nullopt;
    }
    co_return response->map();
}

// Returns the list of maps that came back with the save. Nullopt means the save brought no answer;
// an empty vector means it was answered but no entry was listed or kept. Callers need to tell the
// two apart.
Platform::Task<std::optional<std::vector<commons::MapEntry>>>
FrontendServiceClient::SaveMap(std::string mapName, std::string mapMode, Platform::CancellationToken token)
{
    frontend::SaveMapRequest request;
    request.set_mapname(mapName);
    request.set_mapmode(mapMode);
    Platform::Task<std::unique_ptr<frontend::SaveMapResponse>> call =
        Call<frontend::SaveMapResponse>(kSaveMap, request, {mapName}, std::move(token));
    const std::unique_ptr<frontend::SaveMapResponse> response = co_await call;
    if (!response)
    {
        // This line adds the map's name, which the cancelled, failed and empty templates of
        // kSaveMap do not contain.
        Platform::Debug::LogError("SaveMap failed: " + mapName);
        co_return std::nullopt;
    }
    LogLine(kSaveMap, kSaveMap.success, {mapName});
    co_return SafeMaps(response->maps(), kSaveMap);
}

// Works like SaveMap, with nullopt for no answer and a filtered list otherwise, but logs no extra
// line of its own when the answer is missing.
Platform::Task<std::optional<std::vector<commons::MapEntry>>>
FrontendServiceClient::SubmitMap(std::string mapName, Platform::CancellationToken token)
{
    frontend::SubmitMapRequest request;
    request.set_mapname(mapName);
    Platform::Task<std::unique_ptr<frontend::SubmitMapResponse>> call =
        Call<frontend::SubmitMapResponse>(kSubmitMap, request, {mapName}, std::move(token));
    const std::unique_ptr<frontend::SubmitMapResponse> response = co_await call;
    if (!response)
    {
        co_return std::nullopt;
    }
    LogLine(kSubmitMap, kSubmitMap.success, {mapName});
    co_return SafeMaps(response->maps(), kSubmitMap);
}

// The list returned is the one the server sends after the delete, filtered by SafeMaps. Nullopt
// says that no answer came, so a caller should not read it as an empty list.
Platform::Task<std::optional<std::vector<commons::MapEntry>>>
FrontendServiceClient::DeleteMap(std::string mapName, Platform::CancellationToken token)
{
    frontend::DeleteMapRequest request;
    request.set_mapname(mapName);
    Platform::Task<std::unique_ptr<frontend::DeleteMapResponse>> call =
        Call<frontend::DeleteMapResponse>(kDeleteMap, request, {mapName}, std::move(token));
    const std::unique_ptr<frontend::DeleteMapResponse> response = co_await call;
    if (!response)
    {
        co_return std::nullopt;
    }
    LogLine(kDeleteMap, kDeleteMap.success, {mapName});
    co_return SafeMaps(response->maps(), kDeleteMap);
}

// Fetches one entry by creator and name. Nullopt means that the answer has no map or that IsSafe
// refused it; a missing answer is expected to surface as a failure from the call, since the
// response is read below without a null check.
Platform::Task<std::optional<commons::MapEntry>>
FrontendServiceClient::GetMap(std::string creatorId, std::string mapName, Platform::CancellationToken token)
{
    frontend::GetMapRequest request;
    request.set_creatorid(creatorId);
    request.set_mapname(mapName);
    Platform::Task<std::unique_ptr<frontend::GetMapResponse>> call =
        Call<frontend::GetMapResponse>(kGetMap, request, {creatorId, mapName}, std::move(token));
    const std::unique_ptr<frontend::GetMapResponse> response = co_await call;
    std::optional<commons::MapEntry> map;
    // The has_map test comes first: without it protobuf would hand IsSafe a default entry with
    // empty strings, and an absent map would be treated as a received one.
    if (response->has_map() && IsSafe(response->map(), kGetMap))
    {
        map = response->map();
    }
    // Written for an absent or refused map too, with both values empty, so "GetMap succeeded:  | "
    // means that the call worked but gave no map.
    LogLine(kGetMap, kGetMap.success,
            {map ? map->creatorid() : std::string(), map ? map->mapname() : std::string()});
    co_return map;
}

// Returns the matches that pass IsSafe; no match gives an empty vector. The response is used
// without a null check, so this relies on the call raising a failure instead of yielding null.
Platform::Task<std::vector<commons::MapEntry>>
FrontendServiceClient::SearchMap(frontend::SearchCriteria criteria, std::string value,
                                 Platform::CancellationToken token)
{
    frontend::SearchMapRequest request;
    request.set_criteria(criteria);
    request.set_value(value);
    Platform::Task<std::unique_ptr<frontend::SearchMapResponse>> call = Call<frontend::SearchMapResponse>(
        kSearchMap, request, {frontend::SearchCriteria_Name(criteria), value}, std::move(token));
    const std::unique_ptr<frontend::SearchMapResponse> response = co_await call;
    std::vector<commons::MapEntry> maps = SafeMaps(response->maps(), kSearchMap);
    // The count is taken after filtering and may be lower than the number the server sent; the
    // warnings from IsSafe account for the difference.
    LogLine(kSearchMap, kSearchMap.success, {maps.size()});
    co_return maps;
}

// The request has no fields, so whose maps are listed is left to the call's credentials. As in
// SearchMap, an answer must be present once the await returns.
Platform::Task<std::vector<commons::MapEntry>>
FrontendServiceClient::ListMyMaps(Platform::CancellationToken token)
{
    Platform::Task<std::unique_ptr<frontend::ListMyMapsResponse>> call =
        Call<frontend::ListMyMapsResponse>(kListMyMaps, frontend::ListMyMapsRequest(), {}, std::move(token));
    const std::unique_ptr<frontend::ListMyMapsResponse> response = co_await call;
    std::vector<commons::MapEntry> maps = SafeMaps(response->maps(), kListMyMaps);
    LogLine(kListMyMaps, kListMyMaps.success, {maps.size()});
    co_return maps;
}

// Returns a plain vector, not an optional: an empty result means an answer without usable entries,
// while a failed call has to reach the caller as an exception.
Platform::Task<std::vector<commons::MapEntry>>
FrontendServiceClient::ListFeaturedMaps(Platform::CancellationToken token)
{
    Platform::Task<std::unique_ptr<frontend::ListFeaturedMapsResponse>> call =
        Call<frontend::ListFeaturedMapsResponse>(kListFeaturedMaps, frontend::ListFeaturedMapsRequest(), {},
                                                 std::move(token));
    const std::unique_ptr<frontend::ListFeaturedMapsResponse> response = co_await call;
    std::vector<commons::MapEntry> maps = SafeMaps(response->maps(), kListFeaturedMaps);
    LogLine(kListFeaturedMaps, kListFeaturedMaps.success, {maps.size()});
    co_return maps;
}

// Follows the same steps as the other two lists: call, filter, log the kept count, return.
Platform::Task<std::vector<commons::MapEntry>>
FrontendServiceClient::ListCommunityMaps(Platform::CancellationToken token)
{
    Platform::Task<std::unique_ptr<frontend::ListCommunityMapsResponse>> call =
        Call<frontend::ListCommunityMapsResponse>(kListCommunityMaps, frontend::ListCommunityMapsRequest(),
                                                  {}, std::move(token));
    const std::unique_ptr<frontend::ListCommunityMapsResponse> response = co_await call;
    std::vector<commons::MapEntry> maps = SafeMaps(response->maps(), kListCommunityMaps);
    LogLine(kListCommunityMaps, kListCommunityMaps.success, {maps.size()});
    co_return maps;
}

// Returns the puzzle's map together with the time it expires. There is no partial result: an
// answer that lacks either part, or whose map IsSafe refuses, raises FrontendCallException.
Platform::Task<std::pair<commons::MapEntry, DateTime>>
FrontendServiceClient::GetDailyPuzzle(Platform::CancellationToken token)
{
    Platform::Task<std::unique_ptr<frontend::GetDailyPuzzleResponse>> call =
        Call<frontend::GetDailyPuzzleResponse>(kGetDailyPuzzle, frontend::GetDailyPuzzleRequest(), {},
                                               std::move(token));
    const std::unique_ptr<frontend::GetDailyPuzzleResponse> response = co_await call;
    // Both are message fields, and reading an unset one yields a default object, so without this
    // test a missing expiration would turn into an ordinary-looking time.
    if (!response->has_map() || !response->has_expiration())
    {
        throw FrontendCallException("the GetDailyPuzzle answer lacks its map or its expiration");
    }
    // The lists can drop a refused entry and carry on, but here it is the whole answer, so the
    // refusal becomes a failure. IsSafe has already logged the two names.
    if (!IsSafe(response->map(), kGetDailyPuzzle))
    {
        throw FrontendCallException("the GetDailyPuzzle answer's map cannot be taken");
    }
    const DateTime expiration = AccountRecords::ToDateTime(response->expiration());
    // Refers into the response, which lives until the coroutine ends; the pair returned below
    // holds its own copy.
    const commons::MapEntry& map = response->map();
    LogLine(kGetDailyPuzzle, kGetDailyPuzzle.success,
            {map.creatorid(), map.creatortag(), map.mapname(), UtcText(expiration)});
    co_return std::pair<commons::MapEntry, DateTime>{map, expiration};
}

} // namespace Vantrel::Engine
