/*
 * Gathers the game's tables in one object that can be read from JSON, written back and converted
 * into the DataManager. A table is a public member plus one line in VisitTables; the count, the
 * reader and the writer all work through that visitor, so a member left out of it would be neither
 * loaded nor saved. Load, Parse or FromJson fills a new asset, and ConvertToData then hands it to
 * the store.
 */
#pragma once

#include "data/tables/DataRecords.h"
#include "data/tables/DataTypes.h"
#include "data/tables/DestructionType.h"
#include "data/tables/IConvertData.h"
#include "data/tables/InteractionType.h"
#include "data/tables/RarityType.h"
#include "data/tables/TileType.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace Vantrel::Engine::Data
{

// The game-data asset ("gamedata.asset"): the 52 tables imported from the spreadsheets, in their stored
// order. Its byte form is JSON (data/README.md); Parse and Load read it, Serialize writes it. The records it
// holds are shared with the store after conversion and never modified.
class GameDataAsset : public IConvertData
{
public:
    // A label for the reading helpers and for the error FromJson throws; Load takes the real
    // location as a separate path.
    static constexpr std::string_view AssetName = "gamedata.asset";

    // Single-record tables are bare pointers and are null in a default-constructed asset, so check
    // one before dereferencing it unless it is known to be loaded.
    std::shared_ptr<const Data::SystemConstData> SystemConsts;
    std::shared_ptr<const Data::EnvConstData> EnvConsts;
    RecordMap<int32_t, Data::RankBasedConstData> RankBasedConsts;
    RecordMap<int32_t, Data::HeroData> Heroes;
    // The outer key leads to a shared pointer to an inner map, and the inner key to the record, so
    // a lookup has two keys that can miss.
    NestedRecordMap<int32_t, int32_t, Data::HeroLevelData> HeroesLevelData;
    RecordMap<int32_t, Data::HeroParryData> HeroesParryData;
    RecordMap<int32_t, Data::SkillData> Skills;
    // The one table whose values are plain strings and not shared records.
    Tools::GenericDictionary<int32_t, std::string> SkillsLevelData;
    // The Data:: prefix is needed where a member has the name of its record type: inside the class
    // the unqualified name would mean the member, not the type.
    RecordMap<Data::DestructionType, Data::SkillDestructionData> SkillDestructionData;
    RecordMap<int32_t, Data::ItemData> Items;
    NestedRecordMap<int32_t, int32_t, Data::RankBasedItemsData> RankBasedItems;
    RecordMap<int32_t, Data::BuffData> Buffs;
    RecordMap<int32_t, Data::BuffStatData> BuffStats;
    RecordMap<int32_t, Data::SoundData> Sounds;
    RecordMap<int32_t, Data::ThemeData> ThemeData;
    RecordMap<int32_t, Data::ProjectileShooterData> ProjectileShooterData;
    // A list has no key, so a record is found by position or by scanning.
    RecordList<Data::GamePlayConsts> GamePlayConsts;
    // Each key leads to a whole list, so several records can sit under one key.
    RecordListMap<int32_t, Data::MapData> Maps;
    RecordMap<int32_t, Data::GameModeSelectionData> GameModeSelectionData;
    RecordListMap<int32_t, Data::CharacterSkinData> CharacterSkinData;
    std::shared_ptr<const Data::BasicUserData> BasicUserData;
    RecordMap<Data::RarityType, Data::ItemRarityData> ItemRarityData;
    NestedRecordMap<Data::RarityType, int32_t, Data::ItemUpgradeData> ItemUpgradeData;
    RecordList<Data::SkillViewStatData> SkillViewStat;
    // Lifetime and daily missions share a record type but are separate tables, so the same string
    // key can occur in both.
    RecordMap<std::string, Data::MissionData> LifetimeMissionData;
    RecordMap<std::string, Data::MissionData> DailyMissionData;
    RecordMap<int32_t, Data::WelcomeAttendanceData> WelcomeAttendanceData;
    RecordMap<int32_t, Data::AccountLevelData> AccountLevelData;
    RecordMap<std::string, Data::StadiumData> StadiumData;
    NestedRecordMap<int32_t, int32_t, Data::MasteryLevelData> MasteryLevelData;
    RecordMap<std::string, Data::RewardData> RewardData;
    // The member name, not that of the record type, is the JSON key: these ContentDetailData
    // records are written under "ContentData".
    RecordMap<int32_t, Data::ContentDetailData> ContentData;
    RecordList<Data::GameConfigData> GameConfigData;
    RecordMap<std::string, Data::ProductData> Products;
    RecordMap<Data::InteractionType, Data::InteractionInfoData> InteractionInfoData;
    RecordMap<Data::TileType, Data::TileInfoData> TileInfoData;
    RecordMap<int32_t, Data::RoomUpgradeData> RoomUpgradeData;
    RecordMap<int32_t, Data::FactionData> FactionData;
    RecordMap<int32_t, Data::RoomSetOptionData> RoomSetOptionData;
    RecordMap<int32_t, Data::SponsorshipData> SponsorshipData;
    RecordMap<int32_t, Data::SponsorshipRewardData> SponsorshipRewardData;
    // The three tiers have the same type, so mixing them up still compiles; keep each name string
    // in VisitTables paired with its own member.
    RecordMap<std::string, Data::AdvertisementData> AdvertisementDataTier01;
    RecordMap<std::string, Data::AdvertisementData> AdvertisementDataTier02;
    RecordMap<std::string, Data::AdvertisementData> AdvertisementDataTier03;
    RecordMap<std::string, Data::BattlePassData> BattlePassData;
    RecordMap<std::string, Data::ShopLayoutData> ShopLayoutData;
    RecordMap<std::string, Data::ShopCategoryOrderData> ShopCategoryOrderData;
    RecordMap<int32_t, Data::LootBoxTierData> LootBoxData;
    RecordMap<std::string, Data::ClaimableLootBoxTaskData> ClaimableLootBoxTaskData;
    RecordList<Data::MmrTierData> MmrTierData;
    RecordMap<std::string, Data::OtherTaskData> EventData;
    RecordMap<std::string, Data::OtherTaskData> OtherTaskData;

    // The number of tables of the asset type: 52.
    static int32_t DataCount();

    // Converts the asset into the process-wide DataManager.
    void ConvertToData() override;

    // Reads the asset from its JSON document, text or file; throws DataFormatException naming the table and
    // row of the first fault.
    static std::shared_ptr<GameDataAsset> FromJson(const nlohmann::json& document);
    // Takes the JSON text itself, not a file name.
    static std::shared_ptr<GameDataAsset> Parse(std::string_view text);
    static std::shared_ptr<GameDataAsset> Load(const std::filesystem::path& path);

    // The asset's JSON document, tables and record members in their stored order.
    nlohmann::ordered_json ToJson() const;
    // The default of -1 gives one compact line; 0 adds line breaks without indentation, and 2
    // indents each level by two spaces.
    std::string Serialize(int indent = -1) const;

    // Calls visit(name, table) for every table in stored order.
    template <typename Self, typename Visitor> static void VisitTables(Self& self, Visitor&& visit)
    {
        // ToJson writes the tables in the order of these lines, so moving one changes the output.
        // The visitor has to accept each table shape used above, from bare pointers to nested
        // maps, which is why the callers pass generic lambdas. Changing a string here changes the
        // key that is both read and written, so documents saved under the old name would no longer
        // match.
        visit("SystemConsts", self.SystemConsts);
        visit("EnvConsts", self.EnvConsts);
        visit("RankBasedConsts", self.RankBasedConsts);
        visit("Heroes", self.Heroes);
        visit("HeroesLevelData", self.HeroesLevelData);
        visit("HeroesParryData", self.HeroesParryData);
        visit("Skills", self.Skills);
        visit("SkillsLevelData", self.SkillsLevelData);
        visit("SkillDestructionData", self.SkillDestructionData);
        visit("Items", self.Items);
        visit("RankBasedItems", self.RankBasedItems);
        visit("Buffs", self.Buffs);
        visit("BuffStats", self.BuffStats);
        visit("Sounds", self.Sounds);
        visit("ThemeData", self.ThemeData);
        visit("ProjectileShooterData", self.ProjectileShooterData);
        visit("GamePlayConsts", self.GamePlayConsts);
        visit("Maps", self.Maps);
        visit("GameModeSelectionData", self.GameModeSelectionData);
        visit("CharacterSkinData", self.CharacterSkinData);
        visit("BasicUserData", self.BasicUserData);
        visit("ItemRarityData", self.ItemRarityData);
        visit("ItemUpgradeData", self.ItemUpgradeData);
        visit("SkillViewStat", self.SkillViewStat);
        visit("LifetimeMissionData", self.LifetimeMissionData);
        visit("DailyMissionData", self.DailyMissionData);
        visit("WelcomeAttendanceData", self.WelcomeAttendanceData);
        visit("AccountLevelData", self.AccountLevelData);
        visit("StadiumData", self.StadiumData);
        visit("MasteryLevelData", self.MasteryLevelData);
        visit("RewardData", self.RewardData);
        visit("ContentData", self.ContentData);
        visit("GameConfigData", self.GameConfigData);
        visit("Products", self.Products);
        visit("InteractionInfoData", self.InteractionInfoData);
        visit("TileInfoData", self.TileInfoData);
        visit("RoomUpgradeData", self.RoomUpgradeData);
        visit("FactionData", self.FactionData);
        visit("RoomSetOptionData", self.RoomSetOptionData);
        visit("SponsorshipData", self.SponsorshipData);
        visit("SponsorshipRewardData", self.SponsorshipRewardData);
        visit("AdvertisementDataTier01", self.AdvertisementDataTier01);
        visit("AdvertisementDataTier02", self.AdvertisementDataTier02);
        visit("AdvertisementDataTier03", self.AdvertisementDataTier03);
        visit("BattlePassData", self.BattlePassData);
        visit("ShopLayoutData", self.ShopLayoutData);
        visit("ShopCategoryOrderData", self.ShopCategoryOrderData);
        visit("LootBoxData", self.LootBoxData);
        visit("ClaimableLootBoxTaskData", self.ClaimableLootBoxTaskData);
        visit("MmrTierData", self.MmrTierData);
        visit("EventData", self.EventData);
        visit("OtherTaskData", self.OtherTaskData);
    }
};

} // namespace Vantrel::Engine::Data
