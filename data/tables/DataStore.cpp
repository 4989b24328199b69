/*
 * Keeps the loaded game tables in memory and answers lookups on them. Each ConvertToData builds
 * its tables aside from a loaded asset and swaps them in only when all of them succeeded, so a
 * failure leaves the earlier content in place. The two conversions fill separate tables and can
 * run in either order. Record lookups hand out raw pointers to data the tables own, so a caller
 * must not keep one across a later conversion unless something else holds the record.
 */
#include "data/tables/DataStore.h"

#include "data/tables/AccountLevelData.h"
#include "data/tables/AnimationData.h"
#include "data/tables/AnimationDataAsset.h"
#include "data/tables/BattlePassSeasonRange.h"
#include "data/tables/CellText.h"
#include "data/tables/CharacterSkinData.h"
#include "data/tables/DataFormatException.h"
#include "data/tables/EffectData.h"
#include "data/tables/GameConfigData.h"
#include "data/tables/GameDataAsset.h"
#include "data/tables/GamePlayConsts.h"
#include "data/tables/MasteryLevelData.h"
#include "framework/debug/DebugPrint.h"
#include "framework/tools/InvalidOperationException.h"
#include "platform/engine/Debug.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <limits>
#include <type_traits>
#include <unordered_set>

namespace Vantrel::Engine::Data
{

namespace
{

constexpr const char* LogTag = "DataManager";

// Exchanges the contents of two store containers without moving the container objects.
template <typename K, typename V> void SwapContents(DataTable<K, V>& kept, DataTable<K, V>& fresh) noexcept
{
    kept.Swap(fresh);
}
// Takes whatever is not a DataTable, such as single records and lists; for a DataTable the
// overload above is the more specialised one and wins.
template <typename T> void SwapContents(T& kept, T& fresh) noexcept
{
    using std::swap;
    // The unqualified call finds a type's own swap first and falls back to std::swap. As the
    // function is noexcept, a swap that throws would end the program.
    swap(kept, fresh);
}

// Runs one conversion step; a failure names the step's table.
template <typename Step> void RunStep(const char* table, Step&& step)
{
    try
    {
        step();
    }
    catch (const DataFormatException& error)
    {
        throw DataFormatException(std::string("table \"") + table + "\": " + error.what());
    }
    catch (const std::exception& error)
    {
        // Other standard exceptions, for instance from a failing Add, are turned into
        // DataFormatException as well, because the conversions catch that type alone.
        throw DataFormatException(std::string("table \"") + table + "\": " + error.what());
    }
}

// Adds every pair of an asset map, in the asset's order; a key already present fails.
template <typename K, typename V>
void Refill(DataTable<K, V>& table, const Tools::GenericDictionary<K, V>& source)
{
    table.Clear();
    table.Reserve(static_cast<size_t>(source.Count()));
    for (const auto& [key, value] : source)
    {
        table.Add(key, value);
    }
}

// The same refill for a table that is itself a GenericDictionary; it reserves no space beforehand.
template <typename K, typename V>
void Refill(Tools::GenericDictionary<K, V>& table, const Tools::GenericDictionary<K, V>& source)
{
    table.Clear();
    for (const auto& [key, value] : source)
    {
        table.Add(key, value);
    }
}

// Reads a skill level's "level" member: a JSON integer, or a string holding a decimal 32-bit integer.
int32_t ReadLevel(const nlohmann::json& element)
{
    const auto it = element.find("level");
    if (it == element.end())
    {
        throw DataFormatException("a level object has no member \"level\"");
    }
    // A number is turned back into its JSON text, so 3 and "3" go through the same parser.
    const std::string text = it->is_string() ? it->get<std::string>() : it->dump();
    int32_t level = 0;
    // The type test comes first, so true, null or a nested value is refused before its text is
    // parsed.
    if (!(it->is_string() || it->is_number()) || !CellText::TryParse(text, level))
    {
        throw DataFormatException("the level " + it->dump() + " is not a 32-bit integer");
    }
    return level;
}

// Turns one skill's level document into a table from level number to the whole level object, with
// its "level" member still inside. An empty array gives an empty table.
DataTable<int32_t, nlohmann::json> ParseSkillLevels(const std::string& text)
{
    nlohmann::json document;
    try
    {
        document = nlohmann::json::parse(text);
    }
    catch (const nlohmann::json::parse_error& error)
    {
        // The byte position helps to find the mistake, since the document is embedded as one text
        // in the asset.
        throw DataFormatException("the level document is not valid JSON (at byte " +
                                  std::to_string(error.byte) + ")");
    }
    catch (const nlohmann::json::exception&)
    {
        throw DataFormatException("the level document is not valid JSON");
    }
    if (!document.is_array())
    {
        throw DataFormatException("the level document is not an array of objects");
    }
    DataTable<int32_t, nlohmann::json> levels;
    levels.Reserve(document.size());
    for (auto& element : document)
    {
        if (!element.is_object())
        {
            throw DataFormatException("the level document is not an array of objects");
        }
        // The level is read before the element is moved into the table, because the move leaves
        // the element without its members.
        const int32_t level = ReadLevel(element);
        levels.Add(level, std::move(element));
    }
    return levels;
}

// Experience between two levels, from their RequiredExp totals. With 300 and 450 the span is 150.
// A missing record counts as 0, so the last level, which has no next one, gives 0 - 450 and is
// raised to 0.
template <typename Record> float ExpSpan(const Record* current, const Record* next)
{
    const int64_t currentExp = current ? current->RequiredExp : 0;
    const int64_t nextExp = next ? next->RequiredExp : 0;
    const int64_t span = nextExp - currentExp;
    return span > 0 ? static_cast<float>(span) : 0.0f;
}

} // namespace

DataStore::DataStore() = default;
DataStore::~DataStore() = default;

void DataStore::ConvertToData(const GameDataAsset& data)
{
    // All results gather in this side storage. If a step throws, it is destroyed and _storage has
    // not been touched.
    auto fresh = std::make_unique<Storage>();
    // The index by skin id sits outside Storage, so it is built separately here and has to be
    // swapped separately below.
    DataTable<int32_t, RecordPtr<Data::CharacterSkinData>> skinData;
    Storage& s = *fresh;
    try
    {
        // The single records.
        s.SystemConsts = data.SystemConsts;
        s.EnvConsts = data.EnvConsts;

        // The plain tables of the runners, their items and buffs, sounds, themes and level objects.
        RunStep("RankBasedConsts", [&] { Refill(s.RankBasedConsts, data.RankBasedConsts); });
        RunStep("Heroes", [&] { Refill(s.Heroes, data.Heroes); });
        RunStep("HeroesLevelData", [&] { Refill(s.HeroesLevelData, data.HeroesLevelData); });
        RunStep("HeroesParryData", [&] { Refill(s.HeroesParryData, data.HeroesParryData); });
        RunStep("Items", [&] { Refill(s.Items, data.Items); });
        RunStep("RankBasedItems", [&] { Refill(s.RankBasedItems, data.RankBasedItems); });
        RunStep("Buffs", [&] { Refill(s.Buffs, data.Buffs); });
        RunStep("BuffStats", [&] { Refill(s.BuffStats, data.BuffStats); });
        RunStep("Sounds", [&] { Refill(s.Sounds, data.Sounds); });
        RunStep("ThemeData", [&] { Refill(s.ThemeData, data.ThemeData); });
        RunStep("ProjectileShooterData",
                [&] { Refill(s.ProjectileShooterData, data.ProjectileShooterData); });
        RunStep("GameModeSelectionData",
                [&] { Refill(s.GameModeSelectionData, data.GameModeSelectionData); });
        RunStep("CharacterSkinData", [&] { Refill(s.CharacterSkinData, data.CharacterSkinData); });

        // The skin index: every skin id once over all heroes.
        RunStep("CharacterSkinData",
                [&]
                {
                    for (const auto& [heroId, skins] : data.CharacterSkinData)
                    {
                        // A hero without a skin list is passed over, while an empty entry inside a
                        // list fails the conversion.
                        if (!skins)
                        {
                            continue;
                        }
                        for (const auto& skin : *skins)
                        {
                            if (!skin)
                            {
                                throw DataFormatException("hero " + std::to_string(heroId) +
                                                          " lists an empty skin");
                            }
                            // Both indexes are keyed by skin id alone, so the same id under two
                            // heroes, or twice under one, fails here. GetSkin relies on this
                            // uniqueness.
                            s.HeroIdBySkinId.Add(skin->ID, heroId);
                            skinData.Add(skin->ID, skin);
                        }
                    }
                });

        // The gameplay constants.
        RunStep("GamePlayConsts",
                [&]
                {
                    for (const auto& row : data.GamePlayConsts)
                    {
                        // Empty rows are skipped; a key that occurs twice fails in Add.
                        if (row)
                        {
                            s.GamePlayConsts.Add(row->Key, row->Value);
                        }
                    }
                });

        // Skills and their level documents, parsed once here.
        RunStep("Skills", [&] { Refill(s.Skills, data.Skills); });
        RunStep("SkillsLevelData",
                [&]
                {
                    for (const auto& [skillId, text] : data.SkillsLevelData)
                    {
                        try
                        {
                            // Storing the parsed objects lets GetSkillLevelData return a pointer
                            // without parsing during play.
                            s.SkillsLevelData.Add(skillId, ParseSkillLevels(text));
                        }
                        catch (const std::exception& error)
                        {
                            // The skill id is added here and the table name by RunStep, giving for
                            // example: table "SkillsLevelData": skill 12: the level document is
                            // not an array of objects.
                            throw DataFormatException("skill " + std::to_string(skillId) + ": " +
                                                      error.what());
                        }
                    }
                });

        // The skill destruction table, a new account's starting data and the item rarity and upgrade tables.
        RunStep("SkillDestructionData", [&] { Refill(s.SkillDestructionData, data.SkillDestructionData); });
        s.BasicUserData = data.BasicUserData;
        RunStep("ItemRarityData", [&] { Refill(s.ItemRarityData, data.ItemRarityData); });
        RunStep("ItemUpgradeData", [&] { Refill(s.ItemUpgradeData, data.ItemUpgradeData); });

        // The stat lines of the runner and power-up screens, in the asset's order.
        s.SkillViewStat = data.SkillViewStat;

        // Progression, rewards and contents.
        RunStep("LifetimeMissionData", [&] { Refill(s.LifetimeMissionData, data.LifetimeMissionData); });
        RunStep("DailyMissionData", [&] { Refill(s.DailyMissionData, data.DailyMissionData); });
        RunStep("WelcomeAttendanceData",
                [&] { Refill(s.WelcomeAttendanceData, data.WelcomeAttendanceData); });
        RunStep("AccountLevelData", [&] { Refill(s.AccountLevelData, data.AccountLevelData); });
        RunStep("StadiumData", [&] { Refill(s.StadiumData, data.StadiumData); });
        RunStep("MasteryLevelData", [&] { Refill(s.MasteryLevelData, data.MasteryLevelData); });
        RunStep("RewardData", [&] { Refill(s.RewardData, data.RewardData); });
        // The asset calls this table LootBoxData; the step uses the store's name, so that is the
        // one an error shows.
        RunStep("LootBoxTierData", [&] { Refill(s.LootBoxTierData, data.LootBoxData); });
        RunStep("ContentData", [&] { Refill(s.ContentData, data.ContentData); });

        // The game configuration pairs.
        RunStep("GameConfigData",
                [&]
                {
                    for (const auto& row : data.GameConfigData)
                    {
                        // As with the gameplay constants, empty rows are skipped and a repeated
                        // key fails.
                        if (row)
                        {
                            s.GameConfigData.Add(row->Key, row->Value);
                        }
                    }
                });

        // The shop products and the interaction, tile, room, faction and sponsorship tables.
        RunStep("Products", [&] { Refill(s.Products, data.Products); });
        RunStep("InteractionInfoData", [&] { Refill(s.InteractionInfoData, data.InteractionInfoData); });
        RunStep("TileInfoData", [&] { Refill(s.TileInfoData, data.TileInfoData); });
        RunStep("RoomUpgradeData", [&] { Refill(s.RoomUpgradeData, data.RoomUpgradeData); });
        RunStep("FactionData", [&] { Refill(s.FactionData, data.FactionData); });
        RunStep("RoomSetOptionData", [&] { Refill(s.RoomSetOptionData, data.RoomSetOptionData); });
        RunStep("SponsorshipData", [&] { Refill(s.SponsorshipData, data.SponsorshipData); });
        RunStep("SponsorshipRewardData",
                [&] { Refill(s.SponsorshipRewardData, data.SponsorshipRewardData); });

        // The three advertisement tiers merge into one table; a task id in two tiers fails.
        RunStep("AdvertisementData",
                [&]
                {
                    for (const auto* tier : {&data.AdvertisementDataTier01, &data.AdvertisementDataTier02,
                                             &data.AdvertisementDataTier03})
                    {
                        for (const auto& [taskId, row] : *tier)
                        {
                            s.AdvertisementData.Add(taskId, row);
                        }
                    }
                });

        // The battle pass and the claimable loot box tasks.
        RunStep("BattlePassData", [&] { Refill(s.BattlePassData, data.BattlePassData); });
        RunStep("ClaimableLootBoxTaskData",
                [&] { Refill(s.ClaimableLootBoxTaskData, data.ClaimableLootBoxTaskData); });

        // The tier list keeps the asset's order.
        s.MmrTierData = data.MmrTierData;

        // The event tasks and the other tasks.
        RunStep("EventData", [&] { Refill(s.EventData, data.EventData); });
        RunStep("OtherTaskData", [&] { Refill(s.OtherTaskData, data.OtherTaskData); });
    }
    catch (const DataFormatException& error)
    {
        // The same text is logged and thrown, so the log keeps the cause even if a caller handles
        // the exception quietly.
        const std::string message = std::string(GameDataAsset::AssetName) +
                                    ": conversion failed, the store keeps its tables: " + error.what();
        Core::DebugPrint::LogError(LogTag, message);
        throw DataFormatException(message);
    }

    // Everything converted: exchange the new content into the kept containers (nothing below throws).
    Storage& kept = _storage;
    // Each table filled above needs its swap here; without one the new content is lost with the
    // side storage and the old table stays. EffectData, EffectUIData and AnimationData are left
    // out on purpose of the split: swapping them would replace the animation tables with empty
    // ones.
    SwapContents(kept.SystemConsts, s.SystemConsts);
    SwapContents(kept.EnvConsts, s.EnvConsts);
    SwapContents(kept.RankBasedConsts, s.RankBasedConsts);
    SwapContents(kept.Heroes, s.Heroes);
    SwapContents(kept.HeroesLevelData, s.HeroesLevelData);
    SwapContents(kept.HeroesParryData, s.HeroesParryData);
    SwapContents(kept.Items, s.Items);
    SwapContents(kept.RankBasedItems, s.RankBasedItems);
    SwapContents(kept.Buffs, s.Buffs);
    SwapContents(kept.BuffStats, s.BuffStats);
    SwapContents(kept.Sounds, s.Sounds);
    SwapContents(kept.ThemeData, s.ThemeData);
    SwapContents(kept.ProjectileShooterData, s.ProjectileShooterData);
    SwapContents(kept.GameModeSelectionData, s.GameModeSelectionData);
    SwapContents(kept.CharacterSkinData, s.CharacterSkinData);
    SwapContents(kept.HeroIdBySkinId, s.HeroIdBySkinId);
    // The index changes together with CharacterSkinData, so both ways through GetSkin see the same
    // set of skins.
    SwapContents(_skinData, skinData);
    SwapContents(kept.GamePlayConsts, s.GamePlayConsts);
    SwapContents(kept.Skills, s.Skills);
    SwapContents(kept.SkillsLevelData, s.SkillsLevelData);
    SwapContents(kept.SkillDestructionData, s.SkillDestructionData);
    SwapContents(kept.BasicUserData, s.BasicUserData);
    SwapContents(kept.ItemRarityData, s.ItemRarityData);
    SwapContents(kept.ItemUpgradeData, s.ItemUpgradeData);
    SwapContents(kept.SkillViewStat, s.SkillViewStat);
    SwapContents(kept.LifetimeMissionData, s.LifetimeMissionData);
    SwapContents(kept.DailyMissionData, s.DailyMissionData);
    SwapContents(kept.WelcomeAttendanceData, s.WelcomeAttendanceData);
    SwapContents(kept.AccountLevelData, s.AccountLevelData);
    SwapContents(kept.StadiumData, s.StadiumData);
    SwapContents(kept.MasteryLevelData, s.MasteryLevelData);
    SwapContents(kept.RewardData, s.RewardData);
    SwapContents(kept.LootBoxTierData, s.LootBoxTierData);
    SwapContents(kept.ContentData, s.ContentData);
    SwapContents(kept.GameConfigData, s.GameConfigData);
    // This also discards a list set by ReplaceProducts, so that call has to come after the
    // conversion for its products to stay.
    SwapContents(kept.Products, s.Products);
    SwapContents(kept.InteractionInfoData, s.InteractionInfoData);
    SwapContents(kept.TileInfoData, s.TileInfoData);
    SwapContents(kept.RoomUpgradeData, s.RoomUpgradeData);
    SwapContents(kept.FactionData, s.FactionData);
    SwapContents(kept.RoomSetOptionData, s.RoomSetOptionData);
    SwapContents(kept.SponsorshipData, s.SponsorshipData);
    SwapContents(kept.SponsorshipRewardData, s.SponsorshipRewardData);
    SwapContents(kept.AdvertisementData, s.AdvertisementData);
    SwapContents(kept.BattlePassData, s.BattlePassData);
    SwapContents(kept.ClaimableLootBoxTaskData, s.ClaimableLootBoxTaskData);
    SwapContents(kept.MmrTierData, s.MmrTierData);
    SwapContents(kept.EventData, s.EventData);
    SwapContents(kept.OtherTaskData, s.OtherTaskData);
}

// Works like the game-data conversion, but with three local tables and only the effect and
// animation parts of the storage.
void DataStore::ConvertToData(const AnimationDataAsset& data)
{
    DataTable<int32_t, RecordPtr<Data::EffectData>> effects;
    DataTable<int32_t, RecordPtr<Data::EffectUIData>> uiEffects;
    DataTable<int32_t, RecordPtr<Data::AnimationData>> animations;
    try
    {
        RunStep("EffectData", [&] { Refill(effects, data.EffectData); });
        RunStep("EffectUIData", [&] { Refill(uiEffects, data.EffectUIData); });
        RunStep("AnimationData",
                [&]
                {
                    for (const auto& row : data.AnimationData)
                    {
                        if (row)
                        {
                            // The asset holds animations as a plain list, so the key is taken from
                            // the row itself; two rows with one ID fail.
                            animations.Add(row->ID, row);
                        }
                    }
                });
    }
    catch (const DataFormatException& error)
    {
        const std::string message = std::string(AnimationDataAsset::AssetName) +
                                    ": conversion failed, the store keeps its tables: " + error.what();
        Core::DebugPrint::LogError(LogTag, message);
        throw DataFormatException(message);
    }
    // The swaps come after the last step that can fail, so the three tables change together. The
    // old contents move into the locals and are released on return.
    _storage.EffectData.Swap(effects);
    _storage.EffectUIData.Swap(uiEffects);
    _storage.AnimationData.Swap(animations);
}

// Replaces the whole product table and merges nothing: products absent from the list are gone
// afterwards. The new table is completed before the swap, so a failing Add leaves the old
// products. Unlike the conversions, it passes the exception on without logging it.
void DataStore::ReplaceProducts(
    const std::vector<std::pair<std::string, RecordPtr<Data::ProductData>>>& products)
{
    DataTable<std::string, RecordPtr<Data::ProductData>> table;
    table.Reserve(products.size());
    for (const auto& [productId, product] : products)
    {
        table.Add(productId, product);
    }
    _storage.Products.Swap(table);
}

// The returned list is the caller's own, but its entries share the records with the store and keep
// them alive across a later conversion.
std::vector<RecordPtr<Data::HeroData>> DataStore::AllHeroes() const
{
    return _storage.Heroes.Values();
}

// The default covers a missing key only; a stored 0 is returned as 0.
float DataStore::GetGamePlayConsts(const std::string& key, float defaultValue) const
{
    const float* value = _storage.GamePlayConsts.Find(key);
    return value ? *value : defaultValue;
}

// Null means either that the id is unknown or that its entry holds no record.
const Data::HeroData* DataStore::GetHero(int32_t key) const
{
    const auto* hero = _storage.Heroes.Find(key);
    return hero ? hero->get() : nullptr;
}

const Data::ItemData* DataStore::GetItem(int32_t key) const
{
    const auto* item = _storage.Items.Find(key);
    return item ? item->get() : nullptr;
}

// A hero id found in the table limits the search to that hero's skins; an unknown hero id searches
// all heroes. If skin 7 belongs to hero 2, asking with hero 1 gives null, while asking with an id
// no hero has finds it.
const Data::CharacterSkinData* DataStore::GetSkin(int32_t skinId, int32_t heroId) const
{
    if (const auto* skins = _storage.CharacterSkinData.Find(heroId))
    {
        if (*skins)
        {
            for (const auto& skin : **skins)
            {
                if (skin && skin->ID == skinId)
                {
                    return skin.get();
                }
            }
        }
        // The search does not go on to the index, which would return another hero's skin for this
        // hero.
        return nullptr;
    }
    // Skin ids are unique over all heroes (the conversion ensures it), so the index answers the search of
    // every hero's list.
    const auto* skin = _skinData.Find(skinId);
    return skin ? skin->get() : nullptr;
}

// Returns the row of the level or, if there is none, the hero's highest row. An unknown hero gives
// null, but a known hero with an empty level table throws.
const Data::HeroLevelData* DataStore::GetHeroLevelData(int32_t heroId, int32_t level) const
{
    const auto* levels = _storage.HeroesLevelData.Find(heroId);
    if (levels == nullptr || !*levels)
    {
        return nullptr;
    }
    const auto& map = **levels;
    // Negative levels are treated as level 0, which then has to exist as a row like any other
    // level.
    if (level < 0)
    {
        level = 0;
    }
    if (const auto* row = map.Find(level))
    {
        return row->get();
    }
    // With rows 1, 2 and 5, level 9 gives row 5, and so does level 3: a gap also leads to the
    // highest row, not to the nearest lower one.
    const RecordPtr<Data::HeroLevelData>* highest = nullptr;
    int32_t highestLevel = std::numeric_limits<int32_t>::min();
    for (const auto& [key, row] : map)
    {
        // The null test accepts the first row whatever its key is; the scan makes no assumption
        // about the order of the rows.
        if (highest == nullptr || key > highestLevel)
        {
            highest = &row;
            highestLevel = key;
        }
    }
    if (highest == nullptr)
    {
        throw Tools::InvalidOperationException("Hero " + std::to_string(heroId) + " has no level data.");
    }
    return highest->get();
}

// Returns the parsed object of one level, owned by the store. An unknown skill is logged even when
// the level is below 1, because the skill is checked first.
const nlohmann::json* DataStore::GetSkillLevelData(int32_t skillID, int32_t skillLevel) const
{
    const auto* levels = _storage.SkillsLevelData.Find(skillID);
    if (levels == nullptr)
    {
        Platform::Debug::LogError("Invalid SkillId: " + std::to_string(skillID));
        return nullptr;
    }
    // Levels below 1 give null without a log entry, unlike a level of 1 or more that has no data.
    if (skillLevel < 1)
    {
        return nullptr;
    }
    if (const auto* level = levels->Find(skillLevel))
    {
        return level;
    }
    Platform::Debug::LogError("Invalid skillLevel: " + std::to_string(skillLevel));
    return nullptr;
}

const Data::RankBasedConstData* DataStore::GetRankBasedConst(int32_t rank) const
{
    // Ranks start at 1, so smaller numbers are answered without looking in the table.
    if (rank < 1)
    {
        return nullptr;
    }
    const auto* row = _storage.RankBasedConsts.Find(rank);
    return row ? row->get() : nullptr;
}

// Experience needed to get from this level to the next, found with ExpSpan. An unknown current
// level counts as 0, so the result is then the next level's full total.
float DataStore::GetRequiredExpOfAccountLevelSection(int32_t accountLevel) const
{
    const auto* current = _storage.AccountLevelData.Find(accountLevel);
    const RecordPtr<Data::AccountLevelData>* next = nullptr;
    // Adding 1 to the largest int32_t would overflow, which is undefined; that level is treated as
    // having no next one.
    if (accountLevel < std::numeric_limits<int32_t>::max())
    {
        next = _storage.AccountLevelData.Find(accountLevel + 1);
    }
    return ExpSpan(current ? current->get() : nullptr, next ? next->get() : nullptr);
}

// Finds the exact level only. In contrast to GetHeroLevelData, a level past the end gives null,
// and the section calculation below depends on that to recognise the last level.
const Data::MasteryLevelData* DataStore::GetMasteryLevelData(int32_t heroId, int32_t level) const
{
    const auto* levels = _storage.MasteryLevelData.Find(heroId);
    if (levels == nullptr || !*levels)
    {
        return nullptr;
    }
    const auto* row = (*levels)->Find(level);
    return row ? row->get() : nullptr;
}

// The account calculation applied to one hero's mastery levels, with the same guard against
// overflow. An unknown hero has neither record and gives 0.
float DataStore::GetRequiredExpOfMasteryLevelSection(int32_t heroId, int32_t masteryLevel) const
{
    const Data::MasteryLevelData* next = masteryLevel < std::numeric_limits<int32_t>::max()
                                             ? GetMasteryLevelData(heroId, masteryLevel + 1)
                                             : nullptr;
    return ExpSpan(GetMasteryLevelData(heroId, masteryLevel), next);
}

BattlePassSeasonRange DataStore::GetBattlePassDataWithSeasonId(std::string seasonId) const
{
    return BattlePassSeasonRange(_storage.BattlePassData, std::move(seasonId));
}

// The provider is asked on each call, so a change of season takes effect with the next one.
// Without a provider the range is made with an empty id.
BattlePassSeasonRange DataStore::GetBattlePassDataCurrentSeasons() const
{
    return GetBattlePassDataWithSeasonId(_seasonIdProvider ? _seasonIdProvider() : std::string());
}

// Visits an effect, then everything reached through its hit effect, then everything reached
// through its end effect. If 1 has hit effect 2 and end effect 3, and 2 also ends in 3, the visits
// are 1, 2, 3, 3.
void DataStore::ForEachEffectInChain(int32_t effectId,
                                     const std::function<void(const Data::EffectData&)>& visit) const
{
    // Holds the ids from the start down to the current effect, not all visited ones. That stops
    // cycles but still allows one effect to appear on several branches.
    std::vector<int32_t> path;
    bool cycleLogged = false;
    // A lambda cannot name itself, so it receives itself as the first argument.
    const auto walk = [&](const auto& self, int32_t id) -> void
    {
        // Ids below 1 end a branch, as does an id without a record, and neither is logged.
        if (id < 1)
        {
            return;
        }
        const auto* row = _storage.EffectData.Find(id);
        if (row == nullptr || !*row)
        {
            return;
        }
        if (std::find(path.begin(), path.end(), id) != path.end())
        {
            // One warning per call is enough, since a cycle can be met again on other branches.
            if (!cycleLogged)
            {
                cycleLogged = true;
                Core::DebugPrint::LogWarning(LogTag, "Effect chain cycle at effect " + std::to_string(id) +
                                                         ", not followed further");
            }
            return;
        }
        const Data::EffectData& effect = **row;
        // The record is read again after this call for its follow-up ids, so visit must not start
        // a conversion of the animation data.
        visit(effect);
        // The id has to be on the path before the two calls below, or an effect that refers to
        // itself would recurse without end.
        path.push_back(id);
        self(self, effect.HitEffectId);
        self(self, effect.EndEffectId);
        // Removing the id again lets a sibling branch visit this effect without it being taken for
        // a cycle.
        path.pop_back();
    };
    walk(walk, effectId);
}

} // namespace Vantrel::Engine::Data
