#include "tools/localservices/ScenarioReader.h"

#include "tools/localservices/ScenarioError.h"

#include <google/protobuf/util/time_util.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <initializer_list>
#include <limits>
#include <set>
#include <sstream>

namespace Vantrel::LocalServices
{

namespace
{

using Json = nlohmann::json;

// The largest scenario file read: far beyond any real scenario, small enough that a wrong file is no burden.
constexpr std::uintmax_t kMaxScenarioBytes = 16U * 1024U * 1024U;
// 2100-01-01T00:00:00Z: when the scenario's products go off sale.
constexpr std::int64_t kSaleEndSeconds = 4102444800;

// A value of the file and its JSON pointer, with the checked reads every field goes through.
class ScenarioNode
{
public:
    ScenarioNode(const Json& value, std::string path, const std::string& file)
        : _value(value), _path(std::move(path)), _file(file)
    {
    }

    [[noreturn]] void Fail(const std::string& reason) const { throw ScenarioError(_file, _path, reason); }

    const std::string& Path() const { return _path; }

    // An object whose keys are all among `known`.
    void ExpectObject(std::initializer_list<const char*> known) const
    {
        if (!_value.is_object())
        {
            Fail("expected an object");
        }
        for (const auto& [key, unused] : _value.items())
        {
            bool listed = false;
            for (const char* name : known)
            {
                listed = listed || key == name;
            }
            if (!listed)
            {
                ScenarioNode(unused, _path + "/" + Escape(key), _file).Fail("unknown field");
            }
        }
    }

    bool Has(const char* name) const { return _value.is_object() && _value.contains(name); }

    ScenarioNode Field(const char* name) const
    {
        if (!Has(name))
        {
            Fail(std::string("missing field \"") + name + "\"");
        }
        return ScenarioNode(_value.at(name), _path + "/" + name, _file);
    }

    std::size_t Size() const
    {
        if (!_value.is_array())
        {
            Fail("expected an array");
        }
        return _value.size();
    }

    ScenarioNode At(std::size_t index) const
    {
        return ScenarioNode(_value.at(index), _path + "/" + std::to_string(index), _file);
    }

    int Int(long long minimum = 0, long long maximum = std::numeric_limits<int>::max()) const
    {
        if (!_value.is_number_integer())
        {
            Fail("expected a whole number");
        }
        const auto number = _value.get<long long>();
        if (number < minimum || number > maximum)
        {
            Fail("expected a whole number from " + std::to_string(minimum) + " to " +
                 std::to_string(maximum) + ", not " + std::to_string(number));
        }
        return static_cast<int>(number);
    }

    double Number(double minimum, double maximum) const
    {
        if (!_value.is_number())
        {
            Fail("expected a number");
        }
        const auto number = _value.get<double>();
        if (!(number >= minimum && number <= maximum))
        {
            std::ostringstream text;
            text << "expected a number from " << minimum << " to " << maximum << ", not " << number;
            Fail(text.str());
        }
        return number;
    }

    std::string Text(bool allowEmpty = false) const
    {
        if (!_value.is_string())
        {
            Fail("expected a string");
        }
        auto text = _value.get<std::string>();
        if (!allowEmpty && text.empty())
        {
            Fail("expected a non-empty string");
        }
        return text;
    }

    bool Bool() const
    {
        if (!_value.is_boolean())
        {
            Fail("expected true or false");
        }
        return _value.get<bool>();
    }

    google::protobuf::Timestamp Time() const
    {
        google::protobuf::Timestamp stamp;
        if (!google::protobuf::util::TimeUtil::FromString(Text(), &stamp))
        {
            Fail("expected a time such as \"2027-01-31T00:00:00Z\"");
        }
        return stamp;
    }

private:
    static std::string Escape(const std::string& key)
    {
        std::string escaped;
        for (char c : key)
        {
            escaped += c == '~' ? std::string("~0") : c == '/' ? std::string("~1") : std::string(1, c);
        }
        return escaped;
    }

    const Json& _value;
    std::string _path;
    const std::string& _file;
};

// Refuses a second use of one id in a list.
class IdSet
{
public:
    void Add(const ScenarioNode& node, const std::string& id)
    {
        if (!_ids.insert(id).second)
        {
            node.Fail("duplicate id \"" + id + "\"");
        }
    }
    bool Contains(const std::string& id) const { return _ids.count(id) > 0; }

private:
    std::set<std::string> _ids;
};

struct ScenarioIds
{
    IdSet runners;
    IdSet deckItems;
};

ScenarioReward::Grant GrantOf(const ScenarioNode& node)
{
    static const std::pair<const char*, ScenarioReward::Grant> kGrants[] = {
        {"gold", ScenarioReward::Grant::Gold},
        {"gem", ScenarioReward::Grant::Gem},
        {"cash", ScenarioReward::Grant::Cash},
        {"heroMaterial", ScenarioReward::Grant::HeroMaterial},
        {"boxTicket", ScenarioReward::Grant::BoxTicket},
        {"runner", ScenarioReward::Grant::Runner},
        {"deckItem", ScenarioReward::Grant::DeckItem},
    };
    const auto text = node.Text();
    for (const auto& [name, grant] : kGrants)
    {
        if (text == name)
        {
            return grant;
        }
    }
    node.Fail("unknown grant \"" + text +
              "\" (gold, gem, cash, heroMaterial, boxTicket, runner or deckItem)");
}

std::vector<ScenarioReward> ReadRewards(const ScenarioNode& list, const ScenarioIds& ids)
{
    std::vector<ScenarioReward> rewards;
    for (std::size_t i = 0; i < list.Size(); ++i)
    {
        const auto node = list.At(i);
        node.ExpectObject({"rewardId", "contentId", "grant", "target", "amount"});
        ScenarioReward reward;
        reward.contentId = node.Field("contentId").Text();
        reward.rewardId = node.Has("rewardId") ? node.Field("rewardId").Text() : reward.contentId;
        reward.grant = GrantOf(node.Field("grant"));
        reward.amount = node.Field("amount").Int(1, 1000000);
        const bool needsTarget =
            reward.grant == ScenarioReward::Grant::Runner || reward.grant == ScenarioReward::Grant::DeckItem;
        if (needsTarget)
        {
            const auto target = node.Field("target");
            reward.target = target.Text();
            const auto& known = reward.grant == ScenarioReward::Grant::Runner ? ids.runners : ids.deckItems;
            if (!known.Contains(reward.target))
            {
                target.Fail(
                    "names no " +
                    std::string(reward.grant == ScenarioReward::Grant::Runner ? "runner" : "deck item") +
                    " of the scenario");
            }
        }
        else if (node.Has("target"))
        {
            node.Field("target").Fail("only a runner or deck item grant has a target");
        }
        rewards.push_back(std::move(reward));
    }
    return rewards;
}

void ReadStart(const ScenarioNode& node, Scenario& scenario)
{
    node.ExpectObject({"gold", "gem", "cash", "heroMaterial", "boxTicket"});
    const auto read = [&](const char* name, int& into)
    {
        if (node.Has(name))
        {
            into = node.Field(name).Int(0, 100000000);
        }
    };
    read("gold", scenario.startGold);
    read("gem", scenario.startGem);
    read("cash", scenario.startCash);
    read("heroMaterial", scenario.startHeroMaterial);
    read("boxTicket", scenario.startBoxTicket);
}

void ReadRunners(const ScenarioNode& list, Scenario& scenario, ScenarioIds& ids)
{
    bool anyOwned = false;
    for (std::size_t i = 0; i < list.Size(); ++i)
    {
        const auto node = list.At(i);
        node.ExpectObject({"heroId", "skins", "startOwned"});
        ScenarioRunner runner;
        const auto heroId = node.Field("heroId");
        runner.heroId = heroId.Text();
        ids.runners.Add(heroId, runner.heroId);
        const auto skins = node.Field("skins");
        if (skins.Size() == 0)
        {
            skins.Fail("a runner needs at least its default skin");
        }
        IdSet skinIds;
        for (std::size_t s = 0; s < skins.Size(); ++s)
        {
            runner.skins.push_back(skins.At(s).Text());
            skinIds.Add(skins.At(s), runner.skins.back());
        }
        runner.startOwned = node.Has("startOwned") && node.Field("startOwned").Bool();
        anyOwned = anyOwned || runner.startOwned;
        scenario.runners.push_back(std::move(runner));
    }
    if (!anyOwned)
    {
        list.Fail("a new account must own at least one runner (\"startOwned\": true)");
    }
}

void ReadDeck(const ScenarioNode& root, Scenario& scenario, ScenarioIds& ids)
{
    const auto list = root.Field("deckItems");
    for (std::size_t i = 0; i < list.Size(); ++i)
    {
        const auto node = list.At(i);
        node.ExpectObject({"id", "startCount"});
        commons::DeckItemEntry item;
        const auto id = node.Field("id");
        item.set_deckitemid(id.Int(1));
        ids.deckItems.Add(id, std::to_string(item.deckitemid()));
        item.set_level(1);
        item.set_count(node.Has("startCount") ? node.Field("startCount").Int(0, 1000000) : 0);
        scenario.deckItems.push_back(item);
    }
    if (root.Has("deckSize"))
    {
        scenario.deckSize = root.Field("deckSize").Int(1, 64);
    }
    if (root.Has("startEquipped"))
    {
        const auto equipped = root.Field("startEquipped");
        IdSet seen;
        for (std::size_t i = 0; i < equipped.Size(); ++i)
        {
            const auto node = equipped.At(i);
            const int id = node.Int(1);
            seen.Add(node, std::to_string(id));
            const auto owned =
                std::find_if(scenario.deckItems.begin(), scenario.deckItems.end(),
                             [id](const commons::DeckItemEntry& item) { return item.deckitemid() == id; });
            if (owned == scenario.deckItems.end() || owned->count() == 0)
            {
                node.Fail("a new account does not own the deck item " + std::to_string(id));
            }
            scenario.startEquipped.push_back(id);
        }
        if (static_cast<int>(scenario.startEquipped.size()) > scenario.deckSize)
        {
            equipped.Fail("more items than \"deckSize\" allows");
        }
    }
}

void ReadCatalogue(const ScenarioNode& list, Scenario& scenario, const ScenarioIds& ids)
{
    IdSet productIds;
    for (std::size_t i = 0; i < list.Size(); ++i)
    {
        const auto node = list.At(i);
        node.ExpectObject({"productId", "nameKey", "descKey", "currency", "price", "displayType",
                           "displayOrder", "iconPath", "label", "rewards"});
        ScenarioProduct entry;
        auto& product = entry.product;
        const auto id = node.Field("productId");
        product.set_product_id(id.Text());
        productIds.Add(id, product.product_id());
        product.set_product_store("InGame");
        product.set_store_product_type("Consumable");
        // On sale from the epoch to 2100, never restocked: the shop's conversion wants all three.
        product.mutable_start_time()->set_seconds(0);
        product.mutable_end_time()->set_seconds(kSaleEndSeconds);
        product.mutable_restock_duration()->set_seconds(0);
        product.set_buy_limit_count(-1);
        product.set_label(node.Has("label") ? node.Field("label").Text() : std::string("None"));
        product.set_name_key(node.Field("nameKey").Text());
        if (node.Has("descKey"))
        {
            product.set_desc_key(node.Field("descKey").Text(true));
        }
        const auto currency = node.Field("currency");
        const auto currencyName = currency.Text();
        if (currencyName != "Gold" && currencyName != "Gem" && currencyName != "RunnerMaterial")
        {
            currency.Fail("unknown currency \"" + currencyName + "\" (Gold, Gem or RunnerMaterial)");
        }
        product.set_currency_type(currencyName);
        const int price = node.Field("price").Int(0, 100000000);
        product.set_price(price);
        product.set_original_price(price);
        if (node.Has("displayType"))
        {
            product.set_display_type(node.Field("displayType").Text());
        }
        if (node.Has("displayOrder"))
        {
            product.set_display_order(node.Field("displayOrder").Int(0, 100000));
        }
        if (node.Has("iconPath"))
        {
            product.set_icon_path(node.Field("iconPath").Text(true));
        }
        entry.rewards = ReadRewards(node.Field("rewards"), ids);
        if (entry.rewards.empty())
        {
            node.Field("rewards").Fail("a product grants at least one content");
        }
        for (const auto& reward : entry.rewards)
        {
            product.add_reward_ids(reward.rewardId);
        }
        scenario.catalogue.push_back(std::move(entry));
    }
}

void ReadTasks(const ScenarioNode& list, Scenario& scenario, const ScenarioIds& ids)
{
    IdSet taskIds;
    for (std::size_t i = 0; i < list.Size(); ++i)
    {
        const auto node = list.At(i);
        node.ExpectObject({"taskId", "startClaimable", "rewards"});
        ScenarioTask task;
        const auto id = node.Field("taskId");
        task.taskId = id.Text();
        taskIds.Add(id, task.taskId);
        task.startClaimable = node.Has("startClaimable") ? node.Field("startClaimable").Int(0, 1000) : 0;
        task.rewards = ReadRewards(node.Field("rewards"), ids);
        scenario.tasks.push_back(std::move(task));
    }
}

void ReadMissions(const ScenarioNode& node, Scenario& scenario)
{
    node.ExpectObject({"daily", "rerollCost", "pool"});
    scenario.dailyMissionCount = node.Field("daily").Int(0, 5);
    scenario.missionRerollCost = node.Has("rerollCost") ? node.Field("rerollCost").Int(0, 100000000) : 0;
    const auto pool = node.Field("pool");
    IdSet taskIds;
    for (std::size_t i = 0; i < pool.Size(); ++i)
    {
        const auto entry = pool.At(i);
        entry.ExpectObject({"taskId", "type"});
        commons::DailyMission mission;
        const auto id = entry.Field("taskId");
        mission.set_taskid(id.Text());
        taskIds.Add(id, mission.taskid());
        const auto type = entry.Field("type");
        commons::Mission_Type value{};
        if (!commons::Mission_Type_Parse(type.Text(), &value) || value == commons::Mission_Type_None)
        {
            type.Fail("unknown mission type \"" + type.Text() + "\"");
        }
        mission.set_type(value);
        mission.set_rerollcostgold(scenario.missionRerollCost);
        scenario.missions.push_back(mission);
    }
    if (static_cast<int>(scenario.missions.size()) < scenario.dailyMissionCount)
    {
        pool.Fail("fewer missions than \"daily\" asks for");
    }
}

void ReadBattlePass(const ScenarioNode& node, Scenario& scenario)
{
    node.ExpectObject({"seasonId", "type", "seasonEnd"});
    scenario.battlePass.set_season_id(node.Field("seasonId").Text());
    scenario.battlePass.set_type(node.Has("type") ? node.Field("type").Text() : std::string("Normal"));
    scenario.battlePass.set_level(1);
    *scenario.battlePass.mutable_season_end_date() = node.Field("seasonEnd").Time();
}

void ReadRankTiers(const ScenarioNode& list, Scenario& scenario)
{
    IdSet names;
    for (std::size_t i = 0; i < list.Size(); ++i)
    {
        const auto node = list.At(i);
        node.ExpectObject({"name", "minimumMmr"});
        ScenarioRankTier tier;
        const auto name = node.Field("name");
        tier.name = name.Text();
        names.Add(name, tier.name);
        const auto minimum = node.Field("minimumMmr");
        tier.minimumMmr = static_cast<float>(minimum.Number(0.0, 1.0e6));
        if (!scenario.rankTiers.empty() && tier.minimumMmr <= scenario.rankTiers.back().minimumMmr)
        {
            minimum.Fail("the tiers must rise: this one starts no higher than the one before");
        }
        scenario.rankTiers.push_back(std::move(tier));
    }
}

void ReadPlayers(const ScenarioNode& list, Scenario& scenario, const ScenarioIds& ids)
{
    IdSet userIds;
    IdSet tags;
    for (std::size_t i = 0; i < list.Size(); ++i)
    {
        const auto node = list.At(i);
        node.ExpectObject({"userId", "nickname", "runnerTag", "mmr", "heroId"});
        ScenarioPlayer player;
        const auto userId = node.Field("userId");
        player.userId = userId.Text();
        userIds.Add(userId, player.userId);
        player.nickname = node.Field("nickname").Text();
        const auto tag = node.Field("runnerTag");
        player.runnerTag = tag.Text();
        tags.Add(tag, player.runnerTag);
        player.mmr = node.Has("mmr") ? static_cast<float>(node.Field("mmr").Number(0.0, 1.0e6)) : 0.0F;
        const auto hero = node.Field("heroId");
        player.heroId = hero.Text();
        if (!ids.runners.Contains(player.heroId))
        {
            hero.Fail("names no runner of the scenario");
        }
        scenario.players.push_back(std::move(player));
    }
}

void ReadUserLevels(const ScenarioNode& list, Scenario& scenario)
{
    IdSet docIds;
    for (std::size_t i = 0; i < list.Size(); ++i)
    {
        const auto node = list.At(i);
        node.ExpectObject({"docId", "creatorId", "creatorTag", "mapName", "mapMode", "publishMessage"});
        commons::MapEntry level;
        const auto docId = node.Field("docId");
        level.set_docid(docId.Text());
        docIds.Add(docId, level.docid());
        level.set_creatorid(node.Field("creatorId").Text());
        level.set_creatortag(node.Field("creatorTag").Text());
        level.set_mapname(node.Field("mapName").Text());
        level.set_mapmode(node.Field("mapMode").Text());
        if (node.Has("publishMessage"))
        {
            level.mutable_publishdata()->set_publishmessage(node.Field("publishMessage").Text(true));
        }
        scenario.userLevels.push_back(std::move(level));
    }
}

void ReadMatchRewards(const ScenarioNode& node, Scenario& scenario)
{
    node.ExpectObject({"gold", "exp", "mmr"});
    const auto read = [&](const char* name, std::vector<int>& into, long long minimum)
    {
        const auto list = node.Field(name);
        if (list.Size() == 0)
        {
            list.Fail("at least one place");
        }
        into.clear();
        for (std::size_t i = 0; i < list.Size(); ++i)
        {
            into.push_back(list.At(i).Int(minimum, 100000));
        }
    };
    read("gold", scenario.matchRewards.gold, 0);
    read("exp", scenario.matchRewards.exp, 0);
    read("mmr", scenario.matchRewards.mmr, -100000);
}

} // namespace

Scenario ScenarioReader::ReadFile(const std::filesystem::path& file)
{
    const std::string name = file.string();
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error))
    {
        throw ScenarioError(name, "", "not a readable regular file");
    }
    const auto size = std::filesystem::file_size(file, error);
    if (error || size > kMaxScenarioBytes)
    {
        throw ScenarioError(name, "", error ? error.message() : "larger than 16 MiB");
    }
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    if (!in.good() && !in.eof())
    {
        throw ScenarioError(name, "", "could not be read");
    }
    return Parse(text.str(), name);
}

Scenario ScenarioReader::Parse(std::string_view text, const std::string& name)
{
    Json document;
    try
    {
        document = Json::parse(text);
    }
    catch (const Json::parse_error& error)
    {
        throw ScenarioError(name, "", std::string("not JSON: ") + error.what());
    }
    const ScenarioNode root(document, "", name);
    root.ExpectObject({"start", "runners", "deckItems", "startEquipped", "deckSize", "catalogue", "tasks",
                       "missions", "battlePass", "rankTiers", "players", "userLevels", "matchRewards"});
    Scenario scenario;
    ScenarioIds ids;
    if (root.Has("start"))
    {
        ReadStart(root.Field("start"), scenario);
    }
    ReadRunners(root.Field("runners"), scenario, ids);
    ReadDeck(root, scenario, ids);
    ReadCatalogue(root.Field("catalogue"), scenario, ids);
    if (root.Has("tasks"))
    {
        ReadTasks(root.Field("tasks"), scenario, ids);
    }
    ReadMissions(root.Field("missions"), scenario);
    ReadBattlePass(root.Field("battlePass"), scenario);
    ReadRankTiers(root.Field("rankTiers"), scenario);
    if (root.Has("players"))
    {
        ReadPlayers(root.Field("players"), scenario, ids);
    }
    if (root.Has("userLevels"))
    {
        ReadUserLevels(root.Field("userLevels"), scenario);
    }
    if (root.Has("matchRewards"))
    {
        ReadMatchRewards(root.Field("matchRewards"), scenario);
    }
    return scenario;
}

} // namespace Vantrel::LocalServices
