#pragma once

// The content set's tables and texts in the data manager, with a few rows the shipped sheets lack so the
// missing-row rules can be shown: a reward whose content is not in the content table, a power-up content
// without an item row and a skin content that no hero lists.
//
// Needs VANTREL_GAME_DATA_ASSET and VANTREL_LOCALIZATION_ASSET (see tests/ui/rewards/CMakeLists.txt).

#include "data/localization/LocalizationDataAsset.h"
#include "data/localization/LocalizationManager.h"
#include "data/tables/ContentDetailData.h"
#include "data/tables/DataManager.h"
#include "data/tables/GameDataAsset.h"
#include "data/tables/RewardData.h"
#include "definition/reward.pb.h"

#include <memory>
#include <string>

namespace Vantrel::Testing
{

class RewardTables final
{
public:
    static constexpr int kGold = 9001;
    static constexpr int kGem = 9002;
    static constexpr int kMaterial = 9008;
    static constexpr int kCommonBox = 7001;
    static constexpr int kLegendaryBox = 7004;
    static constexpr int kCommonPowerUp = 20001; // Common in the item sheet
    static constexpr int kRarePowerUp = 20002;   // Rare
    static constexpr int kLegendaryPowerUp = 20007;
    static constexpr int kRunnerCard = 2; // Rare in the hero sheet
    static constexpr int kSkin = 102;     // Rare in the skin sheet
    // Rows added here.
    static constexpr int kPowerUpWithoutItem = 29999;
    static constexpr int kSkinOfNoHero = 99901;
    static constexpr int kUnknownContent = 424242;
    static constexpr const char* kRewardOfUnknownContent = "rw_lost_content";

    RewardTables() = delete;

    static void Load()
    {
        auto tables = Engine::Data::GameDataAsset::Load(VANTREL_GAME_DATA_ASSET);
        AddContent(*tables, kPowerUpWithoutItem, Engine::Data::ContentType::PowerUp);
        AddContent(*tables, kSkinOfNoHero, Engine::Data::ContentType::RunnerSkin);
        auto reward = std::make_shared<Engine::Data::RewardData>();
        reward->ID = kRewardOfUnknownContent;
        reward->ContentId = kUnknownContent;
        reward->Amount = 7;
        tables->RewardData.Set(reward->ID, reward);
        Engine::Data::DataManager::Instance().ConvertToData(*tables);
        auto texts = Engine::Data::LocalizationDataAsset::Load(VANTREL_LOCALIZATION_ASSET);
        Engine::Data::LocalizationManager::Instance().ConvertToData(*texts);
    }

    static frontend::RewardClaimEntry Entry(const std::string& contentId, int amount,
                                            const std::string& replacementId = "", int replacementAmount = 0)
    {
        frontend::RewardClaimEntry entry;
        entry.set_contentid(contentId);
        entry.set_amount(amount);
        entry.set_replacementcontentid(replacementId);
        entry.set_replacementamount(replacementAmount);
        return entry;
    }
    static frontend::RewardClaimEntry Entry(int contentId, int amount)
    {
        return Entry(std::to_string(contentId), amount);
    }

private:
    static void AddContent(Engine::Data::GameDataAsset& tables, int id, Engine::Data::ContentType type)
    {
        auto row = std::make_shared<Engine::Data::ContentDetailData>();
        row->ID = id;
        row->ContentType = type;
        row->NameKey = "content_added_" + std::to_string(id);
        tables.ContentData.Set(id, row);
    }
};

} // namespace Vantrel::Testing
