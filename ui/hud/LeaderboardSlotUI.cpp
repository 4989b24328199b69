/*
 * Writes one leaderboard row into its widgets. SetSlot fills name, time and portrait from one
 * LeaderboardInfo, reaching the portrait through the hero's default skin in the data tables.
 * SetRank is separate, so a caller that wants a place number sets it as well. Each widget
 * reference is checked, and a missing one is passed over.
 */
#include "ui/hud/LeaderboardSlotUI.h"

#include "data/tables/CharacterSkinData.h"
#include "data/tables/DataManager.h"
#include "data/tables/HeroData.h"
#include "framework/display/AtlasManager.h"
#include "framework/tools/CompositeFormat.h"
#include "platform/engine/GameObject.h"

#include <cstdint>

namespace Vantrel::UI
{

void LeaderboardSlotUI::SetRank(int rank)
{
    if (Platform::Text* number = _textNumber.Get())
    {
        number->SetText(rank < 0 ? std::string() : std::to_string(rank));
    }
}

std::string LeaderboardSlotUI::FormatTime(float seconds)
{
    // The cast cuts off rather than rounds: 83.456 seconds gives 8345 hundredths, which splits
    // into 1 minute, 23 seconds and 45, so "01:23.45".
    const auto t = static_cast<std::int64_t>(seconds * 100.0f);
    return Tools::CompositeFormat::Format("{0:D2}:{1:D2}.{2:D2}", t / 6000, (t / 100) % 60, t % 100);
}

void LeaderboardSlotUI::SetSlot(const LeaderboardInfo& info)
{
    if (Platform::Text* name = _textName.Get())
    {
        name->SetSupportRichText(false);
        name->SetText(info.Name);
    }
    if (Platform::Text* time = _textTime.Get())
    {
        time->SetText(FormatTime(info.Time));
    }
    // Name and time are already written here, so without the tables only the portrait stays as it
    // was.
    if (!Engine::Data::DataManager::HasInstance())
    {
        return;
    }
    const Engine::Data::DataManager& data = Engine::Data::DataManager::Instance();
    const auto* hero = data.Heroes().Find(info.HeroId);
    if (hero == nullptr || *hero == nullptr)
    {
        return;
    }
    const auto* skin = data.SkinData().Find((*hero)->DefaultSkin);
    const Core::AtlasManager* atlases = Core::AtlasManager::Current();
    if (Platform::Image* portrait = _imageCharacter.Get(); portrait != nullptr && atlases != nullptr)
    {
        if (skin != nullptr && *skin != nullptr)
        {
            portrait->SetSprite(atlases->GetSprite((*skin)->PortraitPath));
        }
        portrait->gameObject().SetActive(true);
    }
}

void LeaderboardSlotUI::EmptySlot()
{
    if (Platform::Text* name = _textName.Get())
    {
        name->SetText("");
    }
    if (Platform::Text* time = _textTime.Get())
    {
        time->SetText(kEmptyTime);
    }
}

} // namespace Vantrel::UI
