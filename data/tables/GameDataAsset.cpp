/*
 * Reads, writes and counts the game-data tables by running one lambda over
 * GameDataAsset::VisitTables, so none of these functions names a table itself. Input flows from
 * Load to Parse to FromJson, and output from ToJson to Serialize. ConvertToData passes the asset
 * to the DataManager singleton.
 */
#include "data/tables/GameDataAsset.h"

#include "data/tables/AccountLevelData.h"
#include "data/tables/AdvertisementData.h"
#include "data/tables/AssetFile.h"
#include "data/tables/AssetJson.h"
#include "data/tables/BasicUserData.h"
#include "data/tables/BattlePassData.h"
#include "data/tables/BuffData.h"
#include "data/tables/BuffStatData.h"
#include "data/tables/CharacterSkinData.h"
#include "data/tables/ClaimableLootBoxTaskData.h"
#include "data/tables/ContentDetailData.h"
#include "data/tables/DataManager.h"
#include "data/tables/EnvConstData.h"
#include "data/tables/FactionData.h"
#include "data/tables/GameConfigData.h"
#include "data/tables/GameModeSelectionData.h"
#include "data/tables/GamePlayConsts.h"
#include "data/tables/HeroData.h"
#include "data/tables/HeroLevelData.h"
#include "data/tables/HeroParryData.h"
#include "data/tables/InteractionInfoData.h"
#include "data/tables/ItemData.h"
#include "data/tables/ItemRarityData.h"
#include "data/tables/ItemUpgradeData.h"
#include "data/tables/LootBoxTierData.h"
#include "data/tables/MapData.h"
#include "data/tables/MasteryLevelData.h"
#include "data/tables/MissionData.h"
#include "data/tables/MmrTierData.h"
#include "data/tables/OtherTaskData.h"
#include "data/tables/ProductData.h"
#include "data/tables/ProjectileShooterData.h"
#include "data/tables/RankBasedConstData.h"
#include "data/tables/RankBasedItemsData.h"
#include "data/tables/RewardData.h"
#include "data/tables/RoomSetOptionData.h"
#include "data/tables/RoomUpgradeData.h"
#include "data/tables/ShopCategoryOrderData.h"
#include "data/tables/ShopLayoutData.h"
#include "data/tables/SkillData.h"
#include "data/tables/SkillDestructionData.h"
#include "data/tables/SkillViewStatData.h"
#include "data/tables/SoundData.h"
#include "data/tables/SponsorshipData.h"
#include "data/tables/SponsorshipRewardData.h"
#include "data/tables/StadiumData.h"
#include "data/tables/SystemConstData.h"
#include "data/tables/ThemeData.h"
#include "data/tables/TileInfoData.h"
#include "data/tables/WelcomeAttendanceData.h"

namespace Vantrel::Engine::Data
{

// Counts by visiting an empty asset, because VisitTables needs an object to take the members from.
// Each call builds and drops one.
int32_t GameDataAsset::DataCount()
{
    int32_t count = 0;
    const GameDataAsset asset;
    VisitTables(asset, [&count](const char*, const auto&) { ++count; });
    return count;
}

void GameDataAsset::ConvertToData()
{
    DataManager::Instance().ConvertToData(*this);
}

std::shared_ptr<GameDataAsset> GameDataAsset::FromJson(const nlohmann::json& document)
{
    // Arrays, scalars and null stop here, before any table is looked up by name; [] is valid JSON,
    // for example, but is refused.
    if (!document.is_object())
    {
        throw DataFormatException(std::string(AssetName) + ": the document is not a JSON object");
    }
    auto asset = std::make_shared<GameDataAsset>();
    // The tables are filled in place through non-const references. If ReadTable throws, the partly
    // filled asset is freed on the way out, so the caller never receives one.
    VisitTables(*asset, [&document](const char* name, auto& table)
                { AssetJson::ReadTable(document, AssetName, name, table); });
    return asset;
}

std::shared_ptr<GameDataAsset> GameDataAsset::Parse(std::string_view text)
{
    return FromJson(AssetFile::ParseDocument(AssetName, text));
}

std::shared_ptr<GameDataAsset> GameDataAsset::Load(const std::filesystem::path& path)
{
    return Parse(AssetFile::ReadText(AssetName, path));
}

nlohmann::ordered_json GameDataAsset::ToJson() const
{
    // ordered_json keeps insertion order, where plain nlohmann::json would sort the keys, so the
    // tables come out in the order of VisitTables.
    nlohmann::ordered_json document = nlohmann::ordered_json::object();
    VisitTables(*this, [&document](const char* name, const auto& table)
                { document[name] = AssetJson::WriteTable(table); });
    return document;
}

std::string GameDataAsset::Serialize(int indent) const
{
    // dump throws nlohmann::json::type_error when a string in the document is not valid UTF-8.
    return ToJson().dump(indent);
}

} // namespace Vantrel::Engine::Data
