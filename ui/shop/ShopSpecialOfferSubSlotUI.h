#pragma once

#include "data/tables/ProductData.h"
#include "data/tables/RewardData.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Vantrel::UI
{

// One reward of a special offer: a runner card or skin in the big picture, any other content in the small
// one, and "<name> x <amount>".
class ShopSpecialOfferSubSlotUI final : public Platform::Cloneable<ShopSpecialOfferSubSlotUI>
{
public:
    ShopSpecialOfferSubSlotUI() = default;
    ShopSpecialOfferSubSlotUI(const ShopSpecialOfferSubSlotUI& other)
        : Cloneable(other), _smallRewardImage(other._smallRewardImage),
          _bigRewardImage(other._bigRewardImage), _itemNameText(other._itemNameText)
    {
    }

    // Shows the card with the reward; a reward whose content the table lacks shows no picture and no name.
    void Refresh(const Engine::Data::RewardData& rewardData, const Engine::Data::ProductData& productData);

private:
    Platform::Ref<Platform::Image> _smallRewardImage;
    VANTREL_FIELD(ShopSpecialOfferSubSlotUI, _smallRewardImage);
    Platform::Ref<Platform::Image> _bigRewardImage;
    VANTREL_FIELD(ShopSpecialOfferSubSlotUI, _bigRewardImage);
    Platform::Ref<Platform::Text> _itemNameText;
    VANTREL_FIELD(ShopSpecialOfferSubSlotUI, _itemNameText);
};

} // namespace Vantrel::UI
