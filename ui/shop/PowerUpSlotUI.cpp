#include "ui/shop/PowerUpSlotUI.h"

#include "data/tables/DataManager.h"
#include "data/tables/EnumTraits.h"
#include "data/tables/ItemData.h"
#include "data/tables/ItemRarityData.h"
#include "framework/display/AtlasManager.h"
#include "platform/engine/math/Color.h"

#include <algorithm>
#include <cctype>

namespace Vantrel::UI
{

PowerUpSlotUI::PowerUpSlotUI(const PowerUpSlotUI& other)
    : Cloneable(other), _imageIcon(other._imageIcon), _imageBg(other._imageBg),
      _imgGradeFrame(other._imgGradeFrame)
{
}

std::string PowerUpSlotUI::GetRarityBackgroundPath(Engine::Data::RarityType rarity)
{
    std::string name = Engine::Data::EnumToString(rarity);
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return SLOT_BG_PATH_PREFIX + name;
}

void PowerUpSlotUI::ShowPowerUp(std::int32_t itemId)
{
    const Engine::Data::DataStore& data = Engine::Data::DataManager::Instance();
    const Engine::Data::ItemData* item = data.GetItem(itemId);
    if (item == nullptr)
    {
        return;
    }
    const Core::AtlasManager& atlases = Core::AtlasManager::Instance();
    if (Platform::Image* icon = _imageIcon.Get())
    {
        icon->SetSprite(atlases.GetSprite(item->IconPath));
    }
    if (Platform::Image* background = _imageBg.Get())
    {
        background->SetSprite(atlases.GetSprite(GetRarityBackgroundPath(item->RarityType)));
    }
    if (Platform::Image* frame = _imgGradeFrame.Get())
    {
        Platform::Color color;
        const auto* rarity = data.ItemRarityData().Find(item->RarityType);
        if (rarity != nullptr && Platform::Color::TryParseHtmlString((*rarity)->ColorHexCode, color))
        {
            frame->SetColor(color);
        }
    }
}

void PowerUpSlotUI::Reset()
{
    if (Platform::Image* icon = _imageIcon.Get())
    {
        icon->SetSprite(nullptr);
    }
    if (Platform::Image* background = _imageBg.Get())
    {
        background->SetSprite(nullptr);
    }
    if (Platform::Image* frame = _imgGradeFrame.Get())
    {
        frame->SetColor(Platform::Color(0.0f, 0.0f, 0.0f, 1.0f));
    }
}

} // namespace Vantrel::UI
