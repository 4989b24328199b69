#pragma once

#include "data/tables/DataRecords.h"
#include "data/tables/DataTable.h"
#include "data/tables/DataTypes.h"
#include "data/tables/DestructionType.h"
#include "data/tables/InteractionType.h"
#include "data/tables/RarityType.h"
#include "data/tables/TileType.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// The backend's shop layout message (generated in the schema's package); the store only keeps the reference.
namespace frontend
{
class Layout;
}

namespace Vantrel::Engine::Data
{

class AnimationDataAsset;
class BattlePassSeasonRange;
class GameDataAsset;

// The game-data store: the 51 run-time tables converted from the game-data and animation-data assets, the
// skin index, the shop layout and the lookups with their fallbacks. DataManager is the process-wide component
// that carries it.
//
// Every container is created with the store and never replaced: a conversion builds the new content aside
// and, only when the whole conversion succeeded, exchanges it into the kept containers, so a reader's
// reference sees the new content and a failed conversion leaves every table as it was.
class DataStore
{
public:
    // The store tables, in order.
    struct Storage
    {
        std::shared_ptr<const Data::SystemConstData> SystemConsts;
        DataTable<int32_t, RecordPtr<Data::RankBasedConstData>> RankBasedConsts;
        std::shared_ptr<const Data::EnvConstData> EnvConsts;
        DataTable<int32_t, RecordPtr<Data::HeroData>> Heroes;
        NestedRecordMap<int32_t, int32_t, Data::HeroLevelData> HeroesLevelData;
        DataTable<int32_t, RecordPtr<Data::HeroParryData>> HeroesParryData;
        DataTable<int32_t, RecordPtr<Data::SkillData>> Skills;
        DataTable<int32_t, DataTable<int32_t, nlohmann::json>> SkillsLevelData;
        DataTable<Data::DestructionType, RecordPtr<Data::SkillDestructionData>> SkillDestructionData;
        DataTable<int32_t, RecordPtr<Data::ItemData>> Items;
        NestedRecordMap<int32_t, int32_t, Data::RankBasedItemsData> RankBasedItems;
        DataTable<int32_t, RecordPtr<Data::BuffData>> Buffs;
        DataTable<int32_t, RecordPtr<Data::BuffStatData>> BuffStats;
        DataTable<int32_t, RecordPtr<Data::SoundData>> Sounds;
        DataTable<int32_t, RecordPtr<Data::EffectData>> EffectData;
        DataTable<int32_t, RecordPtr<Data::EffectUIData>> EffectUIData;
        DataTable<int32_t, RecordPtr<Data::AnimationData>> AnimationData;
        DataTable<int32_t, RecordPtr<Data::ThemeData>> ThemeData;
        DataTable<int32_t, RecordPtr<Data::ProjectileShooterData>> ProjectileShooterData;
        DataTable<std::string, float> GamePlayConsts;
        DataTable<int32_t, RecordPtr<Data::GameModeSelectionData>> GameModeSelectionData;
        DataTable<int32_t, std::shared_ptr<const RecordList<Data::CharacterSkinData>>> CharacterSkinData;
        DataTable<int32_t, int32_t> HeroIdBySkinId;
        std::shared_ptr<const Data::BasicUserData> BasicUserData;
        DataTable<Data::RarityType, RecordPtr<Data::ItemRarityData>> ItemRarityData;
        NestedRecordMap<Data::RarityType, int32_t, Data::ItemUpgradeData> ItemUpgradeData;
        RecordList<Data::SkillViewStatData> SkillViewStat;
        DataTable<std::string, RecordPtr<Data::MissionData>> LifetimeMissionData;
        DataTable<std::string, RecordPtr<Data::MissionData>> DailyMissionData;
        DataTable<int32_t, RecordPtr<Data::WelcomeAttendanceData>> WelcomeAttendanceData;
        DataTable<int32_t, RecordPtr<Data::AccountLevelData>> AccountLevelData;
        DataTable<std::string, RecordPtr<Data::StadiumData>> StadiumData;
        NestedRecordMap<int32_t, int32_t, Data::MasteryLevelData> MasteryLevelData;
        DataTable<std::string, RecordPtr<Data::RewardData>> RewardData;
        DataTable<int32_t, RecordPtr<Data::LootBoxTierData>> LootBoxTierData;
        DataTable<int32_t, RecordPtr<Data::ContentDetailData>> ContentData;
        DataTable<std::string, std::string> GameConfigData;
        DataTable<std::string, RecordPtr<Data::ProductData>> Products;
        DataTable<Data::InteractionType, RecordPtr<Data::InteractionInfoData>> InteractionInfoData;
        DataTable<Data::TileType, RecordPtr<Data::TileInfoData>> TileInfoData;
        DataTable<int32_t, RecordPtr<Data::RoomUpgradeData>> RoomUpgradeData;
        DataTable<int32_t, RecordPtr<Data::FactionData>> FactionData;
        DataTable<int32_t, RecordPtr<Data::RoomSetOptionData>> RoomSetOptionData;
        DataTable<int32_t, RecordPtr<Data::SponsorshipData>> SponsorshipData;
        DataTable<int32_t, RecordPtr<Data::SponsorshipRewardData>> SponsorshipRewardData;
        DataTable<std::string, RecordPtr<Data::AdvertisementData>> AdvertisementData;
        DataTable<std::string, RecordPtr<Data::BattlePassData>> BattlePassData;
        DataTable<std::string, RecordPtr<Data::ClaimableLootBoxTaskData>> ClaimableLootBoxTaskData;
        RecordList<Data::MmrTierData> MmrTierData;
        DataTable<std::string, RecordPtr<Data::OtherTaskData>> EventData;
        DataTable<std::string, RecordPtr<Data::OtherTaskData>> OtherTaskData;
    };

    DataStore();
    ~DataStore();
    DataStore(const DataStore&) = delete;
    DataStore& operator=(const DataStore&) = delete;

    // The live tables (RankBasedConsts is read through GetRankBasedConst).
    // Null until the first conversion.
    const Data::SystemConstData* SystemConsts() const { return _storage.SystemConsts.get(); }
    // Null until the first conversion.
    const Data::EnvConstData* EnvConsts() const { return _storage.EnvConsts.get(); }
    const DataTable<int32_t, RecordPtr<Data::HeroData>>& Heroes() const { return _storage.Heroes; }
    const NestedRecordMap<int32_t, int32_t, Data::HeroLevelData>& HeroesLevelData() const
    {
        return _storage.HeroesLevelData;
    }
    const DataTable<int32_t, RecordPtr<Data::HeroParryData>>& HeroesParryData() const
    {
        return _storage.HeroesParryData;
    }
    const DataTable<int32_t, RecordPtr<Data::SkillData>>& Skills() const { return _storage.Skills; }
    const DataTable<int32_t, DataTable<int32_t, nlohmann::json>>& SkillsLevelData() const
    {
        return _storage.SkillsLevelData;
    }
    const DataTable<Data::DestructionType, RecordPtr<Data::SkillDestructionData>>&
    SkillDestructionData() const
    {
        return _storage.SkillDestructionData;
    }
    const DataTable<int32_t, RecordPtr<Data::ItemData>>& Items() const { return _storage.Items; }
    const NestedRecordMap<int32_t, int32_t, Data::RankBasedItemsData>& RankBasedItems() const
    {
        return _storage.RankBasedItems;
    }
    const DataTable<int32_t, RecordPtr<Data::BuffData>>& Buffs() const { return _storage.Buffs; }
    const DataTable<int32_t, RecordPtr<Data::BuffStatData>>& BuffStats() const { return _storage.BuffStats; }
    const DataTable<int32_t, RecordPtr<Data::SoundData>>& Sounds() const { return _storage.Sounds; }
    const DataTable<int32_t, RecordPtr<Data::EffectData>>& EffectData() const { return _storage.EffectData; }
    const DataTable<int32_t, RecordPtr<Data::EffectUIData>>& EffectUIData() const
    {
        return _storage.EffectUIData;
    }
    const DataTable<int32_t, RecordPtr<Data::AnimationData>>& AnimationData() const
    {
        return _storage.AnimationData;
    }
    const DataTable<int32_t, RecordPtr<Data::ThemeData>>& ThemeData() const { return _storage.ThemeData; }
    const DataTable<int32_t, RecordPtr<Data::ProjectileShooterData>>& ProjectileShooterData() const
    {
        return _storage.ProjectileShooterData;
    }
    const DataTable<std::string, float>& GamePlayConsts() const { return _storage.GamePlayConsts; }
    const DataTable<int32_t, RecordPtr<Data::GameModeSelectionData>>& GameModeSelectionData() const
    {
        return _storage.GameModeSelectionData;
    }
    const DataTable<int32_t, std::shared_ptr<const RecordList<Data::CharacterSkinData>>>&
    CharacterSkinData() const
    {
        return _storage.CharacterSkinData;
    }
    // Skin id to hero id.
    const DataTable<int32_t, int32_t>& SkinIds() const { return _storage.HeroIdBySkinId; }
    // Null until the first conversion.
    const Data::BasicUserData* BasicUserData() const { return _storage.BasicUserData.get(); }
    const DataTable<Data::RarityType, RecordPtr<Data::ItemRarityData>>& ItemRarityData() const
    {
        return _storage.ItemRarityData;
    }
    const NestedRecordMap<Data::RarityType, int32_t, Data::ItemUpgradeData>& ItemUpgradeData() const
    {
        return _storage.ItemUpgradeData;
    }
    const RecordList<Data::SkillViewStatData>& SkillViewStat() const { return _storage.SkillViewStat; }
    const DataTable<std::string, RecordPtr<Data::MissionData>>& LifetimeMissionData() const
    {
        return _storage.LifetimeMissionData;
    }
    const DataTable<std::string, RecordPtr<Data::MissionData>>& DailyMissionData() const
    {
        return _storage.DailyMissionData;
    }
    const DataTable<int32_t, RecordPtr<Data::WelcomeAttendanceData>>& WelcomeAttendanceData() const
    {
        return _storage.WelcomeAttendanceData;
    }
    const DataTable<int32_t, RecordPtr<Data::AccountLevelData>>& AccountLevelData() const
    {
        return _storage.AccountLevelData;
    }
    const DataTable<std::string, RecordPtr<Data::StadiumData>>& StadiumData() const
    {
        return _storage.StadiumData;
    }
    const NestedRecordMap<int32_t, int32_t, Data::MasteryLevelData>& MasteryLevelData() const
    {
        return _storage.MasteryLevelData;
    }
    const DataTable<std::string, RecordPtr<Data::RewardData>>& RewardData() const
    {
        return _storage.RewardData;
    }
    const DataTable<int32_t, RecordPtr<Data::LootBoxTierData>>& LootBoxTierData() const
    {
        return _storage.LootBoxTierData;
    }
    const DataTable<int32_t, RecordPtr<Data::ContentDetailData>>& ContentData() const
    {
        return _storage.ContentData;
    }
    const DataTable<std::string, std::string>& GameConfigData() const { return _storage.GameConfigData; }
    const DataTable<std::string, RecordPtr<Data::ProductData>>& Products() const { return _storage.Products; }
    const DataTable<Data::InteractionType, RecordPtr<Data::InteractionInfoData>>& InteractionInfoData() const
    {
        return _storage.InteractionInfoData;
    }
    const DataTable<Data::TileType, RecordPtr<Data::TileInfoData>>& TileInfoData() const
    {
        return _storage.TileInfoData;
    }
    const DataTable<int32_t, RecordPtr<Data::RoomUpgradeData>>& RoomUpgradeData() const
    {
        return _storage.RoomUpgradeData;
    }
    const DataTable<int32_t, RecordPtr<Data::FactionData>>& FactionData() const
    {
        return _storage.FactionData;
    }
    const DataTable<int32_t, RecordPtr<Data::RoomSetOptionData>>& RoomSetOptionData() const
    {
        return _storage.RoomSetOptionData;
    }
    const DataTable<int32_t, RecordPtr<Data::SponsorshipData>>& SponsorshipData() const
    {
        return _storage.SponsorshipData;
    }
    const DataTable<int32_t, RecordPtr<Data::SponsorshipRewardData>>& SponsorshipRewardData() const
    {
        return _storage.SponsorshipRewardData;
    }
    const DataTable<std::string, RecordPtr<Data::AdvertisementData>>& AdvertisementData() const
    {
        return _storage.AdvertisementData;
    }
    const DataTable<std::string, RecordPtr<Data::BattlePassData>>& BattlePassData() const
    {
        return _storage.BattlePassData;
    }
    const DataTable<std::string, RecordPtr<Data::ClaimableLootBoxTaskData>>& ClaimableLootBoxTaskData() const
    {
        return _storage.ClaimableLootBoxTaskData;
    }
    const RecordList<Data::MmrTierData>& MmrTierData() const { return _storage.MmrTierData; }
    const DataTable<std::string, RecordPtr<Data::OtherTaskData>>& EventData() const
    {
        return _storage.EventData;
    }
    const DataTable<std::string, RecordPtr<Data::OtherTaskData>>& OtherTaskData() const
    {
        return _storage.OtherTaskData;
    }

    // Skin id to skin, over every hero.
    const DataTable<int32_t, RecordPtr<Data::CharacterSkinData>>& SkinData() const { return _skinData; }

    // A new list of every hero record, in table order.
    std::vector<RecordPtr<Data::HeroData>> AllHeroes() const;

    // The backend's shop layout, null until the backend client stores one; conversions leave it alone.
    const std::shared_ptr<const ::frontend::Layout>& ShopLayout() const { return _shopLayout; }
    void SetShopLayout(std::shared_ptr<const ::frontend::Layout> layout) { _shopLayout = std::move(layout); }

    // Refill the store from an asset. On failure (a duplicate key, a skill level document that does not read)
    // nothing changes, the error is logged and a DataFormatException naming the step's table is thrown.
    void ConvertToData(const GameDataAsset& data);
    void ConvertToData(const AnimationDataAsset& data);

    // Replaces the product table with the backend's catalogue (pairs of product id and product); a repeated
    // id throws DuplicateKeyException and leaves the table as it was.
    void ReplaceProducts(const std::vector<std::pair<std::string, RecordPtr<Data::ProductData>>>& products);

    // The constant stored under the key, else defaultValue.
    float GetGamePlayConsts(const std::string& key, float defaultValue) const;
    // Null for an unknown hero.
    const Data::HeroData* GetHero(int32_t key) const;
    // Null for an unknown item.
    const Data::ItemData* GetItem(int32_t key) const;
    // With skins listed for the hero: the first of them with the id, else null. Without: the skin with the id
    // among every hero's skins, else null.
    const Data::CharacterSkinData* GetSkin(int32_t skinId, int32_t heroId) const;
    // Null for an unknown hero; a negative level counts as 0; a level the hero lacks gives its highest level.
    // Throws Tools::InvalidOperationException when the hero's level map is empty and the level is absent.
    const Data::HeroLevelData* GetHeroLevelData(int32_t heroId, int32_t level) const;
    // The level's parameter object. An unknown skill logs "Invalid SkillId: {0}"; a level below 1 gives null
    // silently; an unknown level of a known skill logs "Invalid skillLevel: {0}".
    const nlohmann::json* GetSkillLevelData(int32_t skillID, int32_t skillLevel) const;
    // Null for a rank below 1 or without a row.
    const Data::RankBasedConstData* GetRankBasedConst(int32_t rank) const;
    // RequiredExp of the next level minus that of this one (missing rows count 0), floored at 0.
    float GetRequiredExpOfAccountLevelSection(int32_t accountLevel) const;
    const Data::MasteryLevelData* GetMasteryLevelData(int32_t heroId, int32_t level) const;
    float GetRequiredExpOfMasteryLevelSection(int32_t heroId, int32_t masteryLevel) const;
    // The rows of a season, filtered lazily on each enumeration.
    BattlePassSeasonRange GetBattlePassDataWithSeasonId(std::string seasonId) const;
    // The rows of the account's current season, read once per call from the season provider.
    BattlePassSeasonRange GetBattlePassDataCurrentSeasons() const;
    // Where the account's current battle-pass season id comes from (the backend client's account state);
    // without a provider the season id is empty.
    void SetCurrentSeasonIdProvider(std::function<std::string()> provider)
    {
        _seasonIdProvider = std::move(provider);
    }

    // Walks an effect and the effects it chains to: the effect itself, then the chain of its HitEffectId,
    // then that of its EndEffectId. Ids below 1 and ids without a row end a branch. An effect already on the
    // current path is not entered again (a cycle in downloaded data is logged once and cut), while an effect
    // reached on two separate branches is visited on each.
    void ForEachEffectInChain(int32_t effectId,
                              const std::function<void(const Data::EffectData&)>& visit) const;

private:
    Storage _storage;
    DataTable<int32_t, RecordPtr<Data::CharacterSkinData>> _skinData;
    std::shared_ptr<const ::frontend::Layout> _shopLayout;
    std::function<std::string()> _seasonIdProvider;
};

} // namespace Vantrel::Engine::Data
