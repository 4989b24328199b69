/*
 * Draws one reward by looking up its content, choosing the big or small image by content type and
 * writing the name with the amount. Each refresh sets the active state of both images, so one card
 * can change from one kind of reward to another.
 */
#include "ui/shop/ShopSpecialOfferSubSlotUI.h"

#include "data/localization/LocalizationManager.h"
#include "data/tables/ContentDetailData.h"
#include "data/tables/ContentType.h"
#include "data/tables/DataManager.h"
#include "framework/display/AtlasManager.h"
#include "platform/engine/GameObject.h"

#include <string>

namespace Vantrel::UI
{

void ShopSpecialOfferSubSlotUI::Refresh(const Engine::Data::RewardData& rewardData,
                                        const Engine::Data::ProductData&)
{
    // The offer switches off cards that have no reward, so a reused card has to be switched on
    // again.
    gameObject().SetActive(true);
    const auto* found = Engine::Data::DataManager::Instance().ContentData().Find(rewardData.ContentId);
    const Engine::Data::ContentDetailData* content = found != nullptr ? found->get() : nullptr;
    // Without content this is false, so the small image is the one shown, with a null sprite.
    const bool big = content != nullptr && (content->ContentType == Engine::Data::ContentType::RunnerCard ||
                                            content->ContentType == Engine::Data::ContentType::RunnerSkin);
    Platform::Image* shown = big ? _bigRewardImage.Get() : _smallRewardImage.Get();
    Platform::Image* hidden = big ? _smallRewardImage.Get() : _bigRewardImage.Get();
    if (hidden != nullptr)
    {
        hidden->gameObject().SetActive(false);
    }
    if (shown != nullptr)
    {
        shown->gameObject().SetActive(true);
        shown->SetSprite(content != nullptr ? Core::AtlasManager::Instance().GetSprite(content->IconPath)
                                            : nullptr);
    }
    // An amount of 3 adds " x 3" to the localized name. Without content the text is emptied, so an
    // earlier reward's name does not stay.
    if (Platform::Text* name = _itemNameText.Get())
    {
        name->SetText(content != nullptr
                          ? Engine::Data::LocalizationManager::Instance().Get(content->NameKey) + " x " +
                                std::to_string(rewardData.Amount)
                          : std::string());
    }
}

} // namespace Vantrel::UI
