#pragma once

#include "data/tables/RarityType.h"
#include "platform/engine/math/Vector3.h"

#include <cstdint>
#include <string>

namespace Vantrel::Engine::Data
{

// One runner (hero). Store table Heroes, keyed by ID.
struct HeroData
{
    int32_t ID = 0;
    int32_t Order = 0;
    bool Playable = false;
    Data::RarityType RarityType = static_cast<Data::RarityType>(0);
    int32_t UnlockCardCost = 0;
    std::string FullNameKey;
    std::string NicknameKey;
    std::string DescKey;
    std::string SelectSlot_PortraitPath;
    std::string IngameRacePosition_PortraitPath;
    std::string IngameCountdown_PortraitPath;
    std::string IngameCountdown_PortraitBgPath;
    std::string HitActionText;
    std::string HitActionEmojiPath;
    Platform::Vector3 GalleryPosition;
    int32_t SkillId = 0;
    int32_t DefaultSkin = 0;

    // Texts of the key fields in the current language.
    std::string FullName() const;
    std::string Nickname() const;
    std::string Desc() const;
    // A negative Order hides the runner from the runner lists.
    bool ShouldDisplay() const { return Order >= 0; }

    // Calls visit(name, field) for every field in declaration order; the name is the field's member name in
    // the data assets.
    template <typename Self, typename Visitor> static void VisitFields(Self& self, Visitor&& visit)
    {
        visit("ID", self.ID);
        visit("Order", self.Order);
        visit("Playable", self.Playable);
        visit("RarityType", self.RarityType);
        visit("UnlockCardCost", self.UnlockCardCost);
        visit("FullNameKey", self.FullNameKey);
        visit("NicknameKey", self.NicknameKey);
        visit("DescKey", self.DescKey);
        visit("SelectSlot_PortraitPath", self.SelectSlot_PortraitPath);
        visit("IngameRacePosition_PortraitPath", self.IngameRacePosition_PortraitPath);
        visit("IngameCountdown_PortraitPath", self.IngameCountdown_PortraitPath);
        visit("IngameCountdown_PortraitBgPath", self.IngameCountdown_PortraitBgPath);
        visit("HitActionText", self.HitActionText);
        visit("HitActionEmojiPath", self.HitActionEmojiPath);
        visit("GalleryPosition", self.GalleryPosition);
        visit("SkillId", self.SkillId);
        visit("DefaultSkin", self.DefaultSkin);
    }
};

} // namespace Vantrel::Engine::Data
