#pragma once

#include "platform/engine/GameObject.h"
#include "ui/shop/ContentSlotUI.h"

namespace Vantrel::UI
{

// A skin reward: the skin's picture. A skin converted into a currency (the player owned it) shows the
// convert layer with the currency's icon and amount over it.
class SkinContentSlotUI : public ContentSlotUI
{
public:
    static constexpr const char* kLogTag = "SkinContentSlotUI";

    // The content id of a skin is the skin id; the amount is not written.
    void ShowContent(std::int32_t contentId, std::int32_t amount) override;
    void OnConverted(std::int32_t contentId, std::int32_t amount) override;

private:
    Platform::Ref<Platform::Image> _imgCurrency;
    VANTREL_FIELD(SkinContentSlotUI, _imgCurrency);
    Platform::Ref<Platform::GameObject> _layerConvert;
    VANTREL_FIELD(SkinContentSlotUI, _layerConvert);
};

} // namespace Vantrel::UI
