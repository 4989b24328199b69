/*
 * Shows a skin's picture in a content slot and, on conversion, a layer with a currency icon and an
 * amount. ShowContent sets the picture and hides the layer; OnConverted shows the layer and fills
 * it, or hides it again when the content matches no currency.
 */
#include "ui/shop/SkinContentSlotUI.h"

#include "data/tables/CharacterSkinData.h"
#include "data/tables/ContentDetailData.h"
#include "data/tables/CurrencyType.h"
#include "data/tables/CurrencyTypeExtension.h"
#include "data/tables/DataManager.h"
#include "data/tables/EnumTraits.h"
#include "framework/debug/DebugPrint.h"
#include "framework/display/AtlasManager.h"

#include <optional>

namespace Vantrel::UI
{

void SkinContentSlotUI::ShowContent(std::int32_t contentId, std::int32_t /*amount*/)
{
    const Engine::Data::CharacterSkinData* skin = Engine::Data::DataManager::Instance().GetSkin(contentId, 0);
    if (skin == nullptr)
    {
        Core::DebugPrint::LogWarning(kLogTag,
                                     "Can't find skin data with content id : " + std::to_string(contentId));
        return;
    }
    if (Platform::Image* icon = Icon())
    {
        icon->SetSprite(Core::AtlasManager::Instance().GetSprite(skin->RunnerBgPath));
    }
    if (Platform::GameObject* layer = _layerConvert.Get())
    {
        // The slot may have shown a conversion before, so the layer is put away for the new skin.
        layer->SetActive(false);
    }
}

void SkinContentSlotUI::OnConverted(std::int32_t contentId, std::int32_t amount)
{
    Platform::GameObject* layer = _layerConvert.Get();
    if (layer != nullptr)
    {
        layer->SetActive(true);
    }
    // The lookup gives a pointer to a table entry that may itself be null, hence the two tests
    // before ContentType is read.
    const auto* content = Engine::Data::DataManager::Instance().ContentData().Find(contentId);
    // Gold, Gem and RunnerMaterial are named alike in both enums.
    const std::optional<Engine::Data::CurrencyType> currency =
        content == nullptr || *content == nullptr ? std::nullopt
                                                  : Engine::Data::EnumFromName<Engine::Data::CurrencyType>(
                                                        Engine::Data::EnumName((*content)->ContentType));
    // A content type without a currency of the same name has no icon to show, so the layer turned
    // on above is hidden again.
    if (!currency.has_value())
    {
        if (layer != nullptr)
        {
            layer->SetActive(false);
        }
        return;
    }
    if (Platform::Image* image = _imgCurrency.Get())
    {
        image->SetSprite(Core::AtlasManager::Instance().GetSprite(
            Engine::Data::CurrencyTypeExtension::GetIconPath(*currency)));
    }
    if (Platform::Text* text = AmountText())
    {
        text->SetText(FormatAmount(amount));
    }
}

} // namespace Vantrel::UI
