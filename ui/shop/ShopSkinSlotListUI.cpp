/*
 * Decides which products the skin list takes, by following each reward id through the reward and
 * content tables and asking LockerRoomAccount about the skins it finds.
 */
#include "ui/shop/ShopSkinSlotListUI.h"

#include "data/tables/ContentDetailData.h"
#include "data/tables/ContentType.h"
#include "data/tables/DataManager.h"
#include "data/tables/ProductDisplayType.h"
#include "data/tables/RewardData.h"
#include "ui/shop/LockerRoomAccount.h"

namespace Vantrel::UI
{

bool ShopSkinSlotListUI::Offers(const Engine::Data::ProductData& product)
{
    if (product.DisplayType != Engine::Data::ProductDisplayType::RunnerSkin)
    {
        return false;
    }
    const Engine::Data::DataStore& tables = Engine::Data::DataManager::Instance();
    for (const std::string& rewardId : product.RewardIds)
    {
        const auto* reward = tables.RewardData().Find(rewardId);
        // A reward id without a record cannot rule the product out; the search goes on with the
        // next id.
        if (reward == nullptr || *reward == nullptr)
        {
            continue;
        }
        const auto* content = tables.ContentData().Find((*reward)->ContentId);
        if (content != nullptr && *content != nullptr &&
            (*content)->ContentType == Engine::Data::ContentType::RunnerSkin &&
            LockerRoomAccount::AnyRunnerOwnsSkin((*content)->ID))
        {
            return false;
        }
    }
    // Also reached when the product has no rewards, or none that resolves to a skin, so such a
    // product is still offered.
    return true;
}

} // namespace Vantrel::UI
