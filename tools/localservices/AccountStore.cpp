/*
 * Keeps the accounts of the local services in memory by user id and carries out the requests that
 * change them. The first sign-in builds an account from the scenario; later requests look it up
 * and edit it in place, so a change holds at once without a save step. Each request makes all its
 * checks before its first change, so a refused one leaves the account as it was. Purchases and
 * task claims both pay out through Grant, which changes the balances and also lists what was
 * given.
 */
#include "tools/localservices/AccountStore.h"

#include <google/protobuf/util/json_util.h>
#include <google/protobuf/util/time_util.h>

#include <algorithm>
#include <set>
#include <stdexcept>

namespace Vantrel::LocalServices
{

namespace
{

// The longest nickname, in characters.
constexpr int kMaxNicknameCharacters = 16;

grpc::Status Refuse(grpc::StatusCode code, std::string detail)
{
    return grpc::Status(code, std::move(detail));
}

// The number of characters of well-formed UTF-8 without control characters; -1 otherwise.
int PrintableCharacters(const std::string& text)
{
    int count = 0;
    // Each pass handles one character: the lead byte gives the length, the bytes after it are
    // checked, and i moves past them all. "é" is the two bytes C3 A9 and counts once.
    for (std::size_t i = 0; i < text.size();)
    {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t length = 0;
        if (lead < 0x80)
        {
            // The ASCII control characters, among them tab and line feed, and DEL at 0x7F.
            if (lead < 0x20 || lead == 0x7F)
            {
                return -1;
            }
            length = 1;
        }
        else if ((lead & 0xE0) == 0xC0 && lead >= 0xC2)
        {
            length = 2;
        }
        else if ((lead & 0xF0) == 0xE0)
        {
            length = 3;
        }
        else if ((lead & 0xF8) == 0xF0 && lead <= 0xF4)
        {
            length = 4;
        }
        else
        {
            return -1;
        }
        // This has to come before the loop below, which would otherwise read past the end of a
        // text cut off inside a character.
        if (i + length > text.size())
        {
            return -1;
        }
        for (std::size_t k = 1; k < length; ++k)
        {
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80)
            {
                return -1;
            }
        }
        // U+0080 to U+009F are encoded as C2 80 to C2 9F, so C2 85 is refused while C2 A0, the
        // first one after them, passes.
        if (length == 2 && lead == 0xC2 && static_cast<unsigned char>(text[i + 1]) < 0xA0)
        {
            return -1; // a C1 control character
        }
        i += length;
        ++count;
    }
    return count;
}

// Fractions of a second are dropped.
google::protobuf::Timestamp StampOf(std::chrono::system_clock::time_point time)
{
    return google::protobuf::util::TimeUtil::SecondsToTimestamp(
        std::chrono::duration_cast<std::chrono::seconds>(time.time_since_epoch()).count());
}

// The next midnight, UTC, after `now`: when the daily missions end.
std::chrono::system_clock::time_point NextMidnight(std::chrono::system_clock::time_point now)
{
    // Rounding down to the day first means that a time exactly at midnight gets the following
    // midnight, so the result is always later than now.
    const auto day = std::chrono::floor<std::chrono::days>(now);
    return day + std::chrono::days(1);
}

// The next Monday's midnight, UTC, after `now`: when the week's missions end.
std::chrono::system_clock::time_point NextMonday(std::chrono::system_clock::time_point now)
{
    const auto day = std::chrono::floor<std::chrono::days>(now);
    // Subtracting weekdays counts forward around the week and gives 0 to 6 days: from a Wednesday
    // it is 5. On a Monday it is 0, which the next line turns into 7, so the end never lies at or
    // before now.
    const std::chrono::days untilMonday = std::chrono::Monday - std::chrono::weekday(day);
    return day + (untilMonday.count() == 0 ? std::chrono::days(7) : untilMonday);
}

} // namespace

AccountStore::AccountStore(const Scenario& scenario, Clock clock, std::size_t maxAccounts)
    : _scenario(scenario), _clock(std::move(clock)), _maxAccounts(maxAccounts)
{
}

// For callers that cannot go on without an account: a full store becomes an exception here, where
// TrySignIn returns null.
commons::UserState& AccountStore::SignIn(const std::string& userId, bool* created)
{
    auto* account = TrySignIn(userId, created);
    if (account == nullptr)
    {
        throw std::length_error("the local services keep no more than " + std::to_string(_maxAccounts) +
                                " accounts");
    }
    return *account;
}

std::string AccountStore::NextRunnerTag()
{
    for (;;)
    {
        // The counter moves on with every attempt, so a tag that is taken is skipped and not tried
        // again. With the counter at 7 the tag is VT100007.
        std::string tag = "VT" + std::to_string(100000 + _nextTag++);
        // A tag must be unique among the accounts and the scenario's players alike, since friends
        // are recorded by tag alone and DeleteUser removes them by it.
        if (FindByTag(tag) == nullptr && FindPlayerByTag(tag) == nullptr)
        {
            return tag;
        }
    }
}

// Returns the user's account, creating it on the first sign-in, or null when a new one would
// exceed the limit. created may be null; otherwise it is set on every path, to true only for a new
// account.
commons::UserState* AccountStore::TrySignIn(const std::string& userId, bool* created)
{
    if (created != nullptr)
    {
        *created = false;
    }
    // Read once, so the last access and all the end times of a new account are derived from the
    // same moment.
    const auto now = _clock();
    auto found = _accounts.find(userId);
    // A returning user only gets a new access time; balances and missions stay as they are. Since
    // the lookup comes before the limit check, known users can still sign in to a full store.
    if (found != _accounts.end())
    {
        *found->second.mutable_userdata()->mutable_lastaccessed() = StampOf(now);
        return &found->second;
    }
    if (_accounts.size() >= _maxAccounts)
    {
        return nullptr;
    }
    if (created != nullptr)
    {
        *created = true;
    }
    // The account is put together in a local and stored only at the end, so the map never holds a
    // half-filled one.
    commons::UserState account;
    auto& data = *account.mutable_userdata();
    data.set_userid(userId);
    data.set_gold(_scenario.startGold);
    data.set_gem(_scenario.startGem);
    data.set_cash(_scenario.startCash);
    data.set_heromaterial(_scenario.startHeroMaterial);
    data.set_boxticket(_scenario.startBoxTicket);
    data.set_accountlevel(1);
    data.set_runnertag(NextRunnerTag());
    *data.mutable_lastaccessed() = StampOf(now);
    // Every player of the scenario is a friend from the start.
    for (const auto& player : _scenario.players)
    {
        data.add_friendrunnertags(player.runnerTag);
    }
    for (const auto& runner : _scenario.runners)
    {
        if (!runner.startOwned)
        {
            continue;
        }
        auto& hero = *account.add_heroes();
        hero.set_heroid(runner.heroId);
        hero.set_level(1);
        hero.set_masterylevel(1);
        // The first skin in a runner's list is the one that comes with it, so a runner owned from
        // the start needs at least one skin.
        hero.add_ownedskinids(runner.skins.front());
        hero.set_selectedskinid(runner.skins.front());
        // Only the first owned runner passes this test, so the order of the scenario's runners
        // decides which one is selected at the start.
        if (account.selectedheroid().empty())
        {
            account.set_selectedheroid(runner.heroId);
            account.set_selectedskinid(runner.skins.front());
        }
    }
    for (const auto& item : _scenario.deckItems)
    {
        // Items with a count of zero are left out; the equip check would not treat them as owned
        // in any case.
        if (item.count() > 0)
        {
            *account.add_owneddeckitems() = item;
        }
    }
    for (int id : _scenario.startEquipped)
    {
        account.add_equippeddeckitemids(id);
    }
    for (const auto& task : _scenario.tasks)
    {
        // Only tasks with something to claim get an entry. ClaimRewards keeps to this by erasing
        // an entry that reaches zero.
        if (task.startClaimable > 0)
        {
            (*account.mutable_claimabletasks())[task.taskId] = task.startClaimable;
        }
    }
    // Used both for the daily missions and for the refill of the battle pass, which therefore fall
    // on the same midnight.
    const auto expiration = StampOf(NextMidnight(now));
    for (int i = 0; i < _scenario.dailyMissionCount; ++i)
    {
        auto& mission = *account.add_dailymissions();
        // Missions are dealt from the front of the scenario's list: a count of 3 gives entries 0,
        // 1 and 2. The list must hold at least that many.
        mission = _scenario.missions[static_cast<std::size_t>(i)];
        *mission.mutable_expiration() = expiration;
        // No progress yet: an empty record (the client takes no mission without one).
        mission.mutable_record();
    }
    // The client takes no account without the week's end and the welcome attendance's (a week from the
    // account's first day).
    *account.mutable_weeklymissionexpiration() = StampOf(NextMonday(now));
    *account.mutable_welcomeattendanceexpiration() = StampOf(NextMidnight(now) + std::chrono::days(7));
    // The cost is copied into the account, and RerollMission charges this copy.
    account.set_missionrerollcost(_scenario.missionRerollCost);
    *account.mutable_battlepass() = _scenario.battlePass;
    // The pass's points in stock refill at the next midnight, UTC (the client takes no pass without it).
    *account.mutable_battlepass()->mutable_stock_refill_time() = expiration;
    return &_accounts.emplace(userId, std::move(account)).first->second;
}

const commons::UserState* AccountStore::Find(const std::string& userId) const
{
    const auto found = _accounts.find(userId);
    return found == _accounts.end() ? nullptr : &found->second;
}

// The pointer leads to the stored account itself, so whatever is written through it is kept. It is
// null for a user who has not signed in.
commons::UserState* AccountStore::Mutable(const std::string& userId)
{
    const auto found = _accounts.find(userId);
    return found == _accounts.end() ? nullptr : &found->second;
}

grpc::Status AccountStore::UpdateNickname(const std::string& userId, const std::string& nickname)
{
    auto* account = Mutable(userId);
    if (account == nullptr)
    {
        return Refuse(grpc::StatusCode::NOT_FOUND, "no account; sign in first");
    }
    const int characters = PrintableCharacters(nickname);
    if (characters < 0)
    {
        return Refuse(grpc::StatusCode::INVALID_ARGUMENT,
                      "a nickname is UTF-8 text without control characters");
    }
    // Only ASCII spaces count as blank here. A name with spaces around other characters passes and
    // is stored without trimming.
    const bool blank = std::all_of(nickname.begin(), nickname.end(), [](char c) { return c == ' '; });
    if (characters == 0 || blank)
    {
        return Refuse(grpc::StatusCode::INVALID_ARGUMENT, "a nickname may not be empty");
    }
    // The limit is in characters, not bytes: 16 characters of three bytes each take 48 bytes and
    // are still accepted.
    if (characters > kMaxNicknameCharacters)
    {
        return Refuse(grpc::StatusCode::INVALID_ARGUMENT,
                      "a nickname has at most " + std::to_string(kMaxNicknameCharacters) + " characters");
    }
    account->mutable_userdata()->set_nickname(nickname);
    return grpc::Status::OK;
}

// Selects an owned runner and one of its owned skins. With skinOnly set, heroId is ignored and the
// skin is changed on the runner already selected.
grpc::Status AccountStore::SelectHero(const std::string& userId, const std::string& heroId,
                                      const std::string& skinId, bool skinOnly)
{
    auto* account = Mutable(userId);
    if (account == nullptr)
    {
        return Refuse(grpc::StatusCode::NOT_FOUND, "no account; sign in first");
    }
    const std::string& wanted = skinOnly ? account->selectedheroid() : heroId;
    auto* hero = [&]() -> commons::HeroEntry*
    {
        for (auto& entry : *account->mutable_heroes())
        {
            if (entry.heroid() == wanted)
            {
                return &entry;
            }
        }
        return nullptr;
    }();
    if (hero == nullptr)
    {
        return Refuse(grpc::StatusCode::FAILED_PRECONDITION, "the runner " + wanted + " is not owned");
    }
    // An empty skinId keeps the skin last chosen for that runner, so switching back to a runner
    // brings its own skin back.
    std::string skin = skinId.empty() ? hero->selectedskinid() : skinId;
    const auto& owned = hero->ownedskinids();
    if (std::find(owned.begin(), owned.end(), skin) == owned.end())
    {
        return Refuse(grpc::StatusCode::FAILED_PRECONDITION, "the skin " + skin + " is not owned");
    }
    // The choice is kept twice, on the runner so that it is remembered and on the account as the
    // current one. Both have to change together.
    hero->set_selectedskinid(skin);
    account->set_selectedheroid(hero->heroid());
    account->set_selectedskinid(skin);
    return grpc::Status::OK;
}

// Replaces the whole list of equipped items, in the order given. An empty list is valid and
// unequips everything.
grpc::Status AccountStore::UpdateEquippedDeckItems(const std::string& userId,
                                                   const std::vector<int>& deckItemIds)
{
    auto* account = Mutable(userId);
    if (account == nullptr)
    {
        return Refuse(grpc::StatusCode::NOT_FOUND, "no account; sign in first");
    }
    if (static_cast<int>(deckItemIds.size()) > _scenario.deckSize)
    {
        return Refuse(grpc::StatusCode::INVALID_ARGUMENT,
                      "at most " + std::to_string(_scenario.deckSize) + " deck items may be equipped");
    }
    std::set<int> seen;
    for (int id : deckItemIds)
    {
        // insert reports false for an id that is already in the set, so [4, 7, 4] is refused at
        // the second 4.
        if (!seen.insert(id).second)
        {
            return Refuse(grpc::StatusCode::INVALID_ARGUMENT,
                          "the deck item " + std::to_string(id) + " is equipped twice");
        }
        const auto& owned = account->owneddeckitems();
        const bool has = std::any_of(owned.begin(), owned.end(),
                                     [id](const commons::DeckItemEntry& item)
                                     { return item.deckitemid() == id && item.count() > 0; });
        if (!has)
        {
            return Refuse(grpc::StatusCode::FAILED_PRECONDITION,
                          "the deck item " + std::to_string(id) + " is not owned");
        }
    }
    // The old list is cleared only after every id has passed, so a refusal leaves the former deck
    // equipped.
    account->clear_equippeddeckitemids();
    for (int id : deckItemIds)
    {
        account->add_equippeddeckitemids(id);
    }
    return grpc::Status::OK;
}

// Adds one reward to the account and appends its entry to granted. It checks neither price nor
// right to the reward; callers must have done that. Entries already in granted are kept, so one
// list can collect several rewards.
void AccountStore::Grant(commons::UserState& account, const ScenarioReward& reward,
                         std::vector<frontend::RewardClaimEntry>& granted)
{
    auto& data = *account.mutable_userdata();
    frontend::RewardClaimEntry claim;
    claim.set_contentid(reward.contentId);
    claim.set_amount(reward.amount);
    switch (reward.grant)
    {
    case ScenarioReward::Grant::Gold:
        data.set_gold(data.gold() + reward.amount);
        break;
    case ScenarioReward::Grant::Gem:
        data.set_gem(data.gem() + reward.amount);
        break;
    case ScenarioReward::Grant::Cash:
        data.set_cash(data.cash() + reward.amount);
        break;
    case ScenarioReward::Grant::HeroMaterial:
        data.set_heromaterial(data.heromaterial() + reward.amount);
        break;
    case ScenarioReward::Grant::BoxTicket:
        data.set_boxticket(data.boxticket() + reward.amount);
        break;
    case ScenarioReward::Grant::Runner:
    {
        auto& heroes = *account.mutable_heroes();
        const auto owned =
            std::find_if(heroes.begin(), heroes.end(),
                         [&](const commons::HeroEntry& hero) { return hero.heroid() == reward.target; });
        // A runner already owned is not added twice; the amount goes to its card count instead.
        // The entry in granted still names the runner's content and amount.
        if (owned != heroes.end())
        {
            owned->set_cardcount(owned->cardcount() + reward.amount);
            break;
        }
        // The target must be a runner of the scenario with at least one skin, because the new
        // entry starts with the first.
        const auto* runner = _scenario.FindRunner(reward.target);
        auto& hero = *account.add_heroes();
        hero.set_heroid(reward.target);
        hero.set_level(1);
        hero.set_masterylevel(1);
        hero.add_ownedskinids(runner->skins.front());
        hero.set_selectedskinid(runner->skins.front());
        break;
    }
    case ScenarioReward::Grant::DeckItem:
    {
        // For deck items the target holds the id as decimal text; stoi throws when it does not
        // start with a number.
        const int id = std::stoi(reward.target);
        auto& items = *account.mutable_owneddeckitems();
        const auto owned =
            std::find_if(items.begin(), items.end(),
                         [id](const commons::DeckItemEntry& item) { return item.deckitemid() == id; });
        // An owned item keeps its level and only its count grows: 2 held and a reward of 3 make 5.
        // A new item starts at level 1.
        if (owned != items.end())
        {
            owned->set_count(owned->count() + reward.amount);
            break;
        }
        auto& item = *account.add_owneddeckitems();
        item.set_deckitemid(id);
        item.set_level(1);
        item.set_count(reward.amount);
        break;
    }
    }
    granted.push_back(std::move(claim));
}

// Takes the price first and then hands out the product's rewards one by one through Grant,
// appending them to granted.
grpc::Status AccountStore::Purchase(const std::string& userId, const std::string& productId,
                                    std::vector<frontend::RewardClaimEntry>& granted)
{
    auto* account = Mutable(userId);
    if (account == nullptr)
    {
        return Refuse(grpc::StatusCode::NOT_FOUND, "no account; sign in first");
    }
    const auto* entry = _scenario.FindProduct(productId);
    if (entry == nullptr)
    {
        return Refuse(grpc::StatusCode::NOT_FOUND, "no product " + productId + " in the catalogue");
    }
    auto& data = *account->mutable_userdata();
    const auto price = static_cast<int>(entry->product.price());
    const auto& currency = entry->product.currency_type();
    // Any currency other than Gold and Gem is paid in hero material. The branches that deduct the
    // price below must follow the same mapping, or one balance would be checked and another
    // charged.
    const int balance = currency == "Gold"  ? data.gold()
                        : currency == "Gem" ? data.gem()
                                            : data.heromaterial();
    // A balance equal to the price is enough and leaves zero.
    if (balance < price)
    {
        return Refuse(grpc::StatusCode::FAILED_PRECONDITION, "not enough " + currency + ": " +
                                                                 std::to_string(balance) + " of " +
                                                                 std::to_string(price));
    }
    if (currency == "Gold")
    {
        data.set_gold(balance - price);
    }
    else if (currency == "Gem")
    {
        data.set_gem(balance - price);
    }
    else
    {
        data.set_heromaterial(balance - price);
    }
    // This runs after the deduction because a reward may add to the currency just spent; setting
    // balance - price afterwards would wipe that out.
    for (const auto& reward : entry->rewards)
    {
        Grant(*account, reward, granted);
    }
    return grpc::Status::OK;
}

// Claims each listed task once per mention and returns one entry per claim, in the order of the
// request. An empty list succeeds and claims nothing.
grpc::Status AccountStore::ClaimRewards(const std::string& userId, const std::vector<std::string>& taskIds,
                                        std::vector<frontend::TaskClaimEntry>& claims)
{
    auto* account = Mutable(userId);
    if (account == nullptr)
    {
        return Refuse(grpc::StatusCode::NOT_FOUND, "no account; sign in first");
    }
    // Every task is checked before any is claimed, so a refused claim changes nothing.
    std::map<std::string, int> wanted;
    for (const auto& taskId : taskIds)
    {
        // Mentions of the same task are added up, so that the check compares the total: a task
        // named twice with only one claim left is refused.
        ++wanted[taskId];
    }
    for (const auto& [taskId, times] : wanted)
    {
        const auto found = account->claimabletasks().find(taskId);
        if (_scenario.FindTask(taskId) == nullptr || found == account->claimabletasks().end() ||
            found->second < times)
        {
            return Refuse(grpc::StatusCode::FAILED_PRECONDITION,
                          "the task " + taskId + " has nothing to claim");
        }
    }
    for (const auto& taskId : taskIds)
    {
        auto& left = (*account->mutable_claimabletasks())[taskId];
        // The check above ensures that the count is at least 1 here. The entry is erased at zero,
        // and left must not be used after that, since it refers into the erased entry.
        if (--left == 0)
        {
            account->mutable_claimabletasks()->erase(taskId);
        }
        frontend::TaskClaimEntry claim;
        claim.set_taskid(taskId);
        std::vector<frontend::RewardClaimEntry> granted;
        // FindTask cannot return null at this point, as the check above refused every task the
        // scenario does not know.
        for (const auto& reward : _scenario.FindTask(taskId)->rewards)
        {
            Grant(*account, reward, granted);
        }
        for (auto& entry : granted)
        {
            *claim.add_rewardclaims() = std::move(entry);
        }
        claims.push_back(std::move(claim));
    }
    return grpc::Status::OK;
}

// Exchanges one daily mission for the next one in the scenario's list that the account does not
// hold. missionNumber counts from 1.
grpc::Status AccountStore::RerollMission(const std::string& userId, int missionNumber)
{
    auto* account = Mutable(userId);
    if (account == nullptr)
    {
        return Refuse(grpc::StatusCode::NOT_FOUND, "no account; sign in first");
    }
    if (missionNumber < 1 || missionNumber > account->dailymissions_size())
    {
        return Refuse(grpc::StatusCode::INVALID_ARGUMENT,
                      "no daily mission " + std::to_string(missionNumber) + " to reroll");
    }
    auto& data = *account->mutable_userdata();
    if (data.gold() < account->missionrerollcost())
    {
        return Refuse(grpc::StatusCode::FAILED_PRECONDITION, "not enough gold to reroll");
    }
    // Includes the mission being replaced, so a reroll can neither return the same mission nor
    // duplicate one in another slot.
    std::set<std::string> held;
    for (const auto& mission : account->dailymissions())
    {
        held.insert(mission.taskid());
    }
    auto& slot = *account->mutable_dailymissions(missionNumber - 1);
    const auto& pool = _scenario.missions;
    auto at =
        std::find_if(pool.begin(), pool.end(),
                     [&](const commons::DailyMission& mission) { return mission.taskid() == slot.taskid(); });
    // A mission no longer found in the list is treated as if it stood at index 0.
    const std::size_t start = at == pool.end() ? 0 : static_cast<std::size_t>(at - pool.begin());
    for (std::size_t step = 1; step <= pool.size(); ++step)
    {
        // The search starts just after the current mission and wraps around. With five missions,
        // the slot at 4 and 0 and 1 also held, it tries 0 and 1 and takes 2. An empty list never
        // enters the loop, so there is no division by zero.
        const auto& candidate = pool[(start + step) % pool.size()];
        if (held.count(candidate.taskid()) == 0)
        {
            // Copied before the slot is overwritten: the new mission keeps the old end time, so a
            // reroll gains no extra time.
            const auto expiration = slot.expiration();
            slot = candidate;
            *slot.mutable_expiration() = expiration;
            // Gold is taken only once a replacement has been found; when the search fails, nothing
            // is charged.
            data.set_gold(data.gold() - account->missionrerollcost());
            account->set_currentmissionrerollcount(account->currentmissionrerollcount() + 1);
            return grpc::Status::OK;
        }
    }
    return Refuse(grpc::StatusCode::FAILED_PRECONDITION, "no other mission to reroll into");
}

grpc::Status AccountStore::DeleteUser(const std::string& userId)
{
    const auto found = _accounts.find(userId);
    if (found == _accounts.end())
    {
        return Refuse(grpc::StatusCode::NOT_FOUND, "no account to delete");
    }
    // The tag is copied out first, because the account it belongs to is gone after the erase and
    // the loop below still needs it.
    const std::string tag = found->second.userdata().runnertag();
    _accounts.erase(found);
    _invites.erase(userId);
    _maps.erase(userId);
    // The other accounts must forget the user as well: the tag leaves their friend lists, and the
    // invites the user sent leave their pending lists.
    for (auto& [id, account] : _accounts)
    {
        RemoveFriendTag(account, tag);
    }
    for (auto& [id, pending] : _invites)
    {
        std::erase_if(pending, [&](const PendingInvite& invite) { return invite.fromUserId == userId; });
    }
    return grpc::Status::OK;
}

// The last tier whose minimum is reached wins, so the scenario must list its tiers from lowest to
// highest. With minimums 0, 1000 and 2000, a rating of 1500 gives the second and exactly 2000 the
// third. A rating below every minimum gives an empty name.
std::string AccountStore::TierOf(float mmr) const
{
    std::string tier;
    for (const auto& entry : _scenario.rankTiers)
    {
        if (mmr >= entry.minimumMmr)
        {
            tier = entry.name;
        }
    }
    return tier;
}

} // namespace Vantrel::LocalServices
