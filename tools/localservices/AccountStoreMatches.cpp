/*
 * Pays the accounts of a finished match, once per room. The participants are walked in the order
 * reported, their match uids are cut down to user ids, and each one that qualifies gets gold,
 * experience and an MMR change from the scenario's reward lists, written to both the account and
 * the answer. The answer is then kept under the room id, which is how a repeated report is
 * recognised.
 */
#include "tools/localservices/AccountStore.h"

#include <algorithm>
#include <limits>
#include <set>

namespace Vantrel::LocalServices
{

namespace
{

// Places past the end get the last value: with {50, 30, 10}, place 7 gives 10. The list must not
// be empty.
int ByPlace(const std::vector<int>& values, std::size_t place)
{
    return values[std::min(place, values.size() - 1)];
}

// A match uid is the user id, ":" and the device id.
std::string AccountIdOf(const std::string& matchUid)
{
    return matchUid.substr(0, matchUid.find(':'));
}

} // namespace

grpc::Status AccountStore::ReportMatchResult(const orchestrator::ReportMatchResultRequest& report,
                                             orchestrator::ReportMatchResultResponse& answer)
{
    if (report.roomid().empty())
    {
        return grpc::Status(grpc::StatusCode::INVALID_ARGUMENT, "a match result names its room");
    }
    const auto paid = _paidRooms.find(report.roomid());
    if (paid != _paidRooms.end())
    {
        answer = paid->second;
        return grpc::Status::OK;
    }
    // When this set stays empty, the report does not narrow who is paid.
    std::set<std::string> rewarded;
    for (const auto& uid : report.uidstoreward())
    {
        rewarded.insert(AccountIdOf(uid));
    }
    std::set<std::string> seen;
    const auto& rewards = _scenario.matchRewards;
    const auto count = static_cast<std::size_t>(report.orderedparticipants_size());
    for (std::size_t place = 0; place < count; ++place)
    {
        const auto& participant = report.orderedparticipants(static_cast<int>(place));
        const std::string id = AccountIdOf(participant.uid());
        auto* account = Mutable(id);
        // Bots and strangers have no account; a player listed twice is paid once, at its first place.
        if (account == nullptr || !seen.insert(id).second || (!rewarded.empty() && rewarded.count(id) == 0))
        {
            continue;
        }
        // The largest possible place makes ByPlace pick the last value, wherever the participant
        // is listed.
        const std::size_t paidPlace = participant.dnf() ? std::numeric_limits<std::size_t>::max() : place;
        auto& entry = *answer.add_resultentries();
        entry.set_uid(participant.uid());
        entry.set_gold(ByPlace(rewards.gold, paidPlace));
        entry.set_exp(ByPlace(rewards.exp, paidPlace));
        auto& data = *account->mutable_userdata();
        // The result stops at zero: 10 with a change of -25 becomes 0, and the entry reports -10,
        // the change really made. A dry run leaves the MMR alone but still pays gold and
        // experience.
        const float mmr =
            report.mmrdryrun()
                ? data.mmr()
                : std::max(0.0F, data.mmr() + static_cast<float>(ByPlace(rewards.mmr, paidPlace)));
        entry.set_mmr(mmr - data.mmr());
        data.set_gold(data.gold() + entry.gold());
        data.set_accountexp(data.accountexp() + entry.exp());
        data.set_mmr(mmr);
        data.set_topmmr(std::max(data.topmmr(), mmr));
        data.set_ranked(!TierOf(mmr).empty());
    }
    _paidRooms.emplace(report.roomid(), answer);
    return grpc::Status::OK;
}

} // namespace Vantrel::LocalServices
