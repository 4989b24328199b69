#pragma once

// The records of the game-data and animation-data tables, declared. The assets and the store hold them
// through shared pointers only, so a file that reads a record's fields includes that record's own header.
namespace Vantrel::Engine::Data
{

struct AccountLevelData;
struct AdvertisementData;
struct AnimationData;
struct BasicUserData;
struct BattlePassData;
struct BuffData;
struct BuffStatData;
struct CharacterSkinData;
struct ClaimableLootBoxTaskData;
struct ContentDetailData;
struct EffectData;
struct EffectUIData;
struct EnvConstData;
struct FactionData;
struct GameConfigData;
struct GameModeSelectionData;
struct GamePlayConsts;
struct HeroData;
struct HeroLevelData;
struct HeroParryData;
struct InteractionInfoData;
struct ItemData;
struct ItemRarityData;
struct ItemUpgradeData;
struct LootBoxTierData;
struct MapData;
struct MasteryLevelData;
struct MissionData;
struct MmrTierData;
struct OtherTaskData;
struct ProductData;
struct ProjectileShooterData;
struct RankBasedConstData;
struct RankBasedItemsData;
struct RewardData;
struct RoomSetOptionData;
struct RoomUpgradeData;
struct ShopCategoryOrderData;
struct ShopLayoutData;
struct SkillData;
struct SkillDestructionData;
struct SkillViewStatData;
struct SoundData;
struct SponsorshipData;
struct SponsorshipRewardData;
struct StadiumData;
struct SystemConstData;
struct ThemeData;
struct TileInfoData;
struct WelcomeAttendanceData;

} // namespace Vantrel::Engine::Data
