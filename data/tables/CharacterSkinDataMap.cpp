/*
 * Ties each skin field to the column header it is read from; two columns also state what an empty
 * cell means.
 */
#include "data/tables/CharacterSkinDataMap.h"

namespace Vantrel::Engine::Data
{

CharacterSkinDataMap::CharacterSkinDataMap()
{
    Map(&CharacterSkinData::HeroId).Name("hero_id");
    Map(&CharacterSkinData::ID).Name("id");
    Map(&CharacterSkinData::ProductID).Name("product_id");
    Map(&CharacterSkinData::PurchaseFailKey).Name("product_purchase_fail_key").EmptyValue(std::string());
    Map(&CharacterSkinData::RarityType).Name("rarity_type");
    Map(&CharacterSkinData::NameKey).Name("name_key");
    Map(&CharacterSkinData::PortraitPath).Name("portrait_path");
    Map(&CharacterSkinData::AssetPath).Name("asset_path");
    Map(&CharacterSkinData::LobbyAssetPath).Name("lobby_asset_path");
    Map(&CharacterSkinData::RoomAssetPath).Name("room_asset_path");
    Map(&CharacterSkinData::RunnerBgPath).Name("runner_bg_path");
    // A blank cell reads as true, although a record that never went through this map starts with
    // false.
    Map(&CharacterSkinData::BotAvailable).Name("bot_available").EmptyValue(true);
}

} // namespace Vantrel::Engine::Data
