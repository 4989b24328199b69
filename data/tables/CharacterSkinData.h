#pragma once

#include "data/tables/RarityType.h"

#include <cstdint>
#include <string>

namespace Vantrel::Engine::Data
{

// One skin of one hero. Store table CharacterSkinData, keyed by hero id with the hero's skins in authoring
// order.
struct CharacterSkinData
{
    int32_t HeroId = 0;
    int32_t ID = 0;
    std::string ProductID;
    std::string PurchaseFailKey;
    Data::RarityType RarityType = static_cast<Data::RarityType>(0);
    std::string NameKey;
    std::string PortraitPath;
    std::string AssetPath;
    std::string LobbyAssetPath;
    std::string RoomAssetPath;
    std::string RunnerBgPath;
    bool BotAvailable = false;

    // Calls visit(name, field) for every field in declaration order; the name is the field's member name in
    // the data assets.
    template <typename Self, typename Visitor> static void VisitFields(Self& self, Visitor&& visit)
    {
        visit("HeroId", self.HeroId);
        visit("ID", self.ID);
        visit("ProductID", self.ProductID);
        visit("PurchaseFailKey", self.PurchaseFailKey);
        visit("RarityType", self.RarityType);
        visit("NameKey", self.NameKey);
        visit("PortraitPath", self.PortraitPath);
        visit("AssetPath", self.AssetPath);
        visit("LobbyAssetPath", self.LobbyAssetPath);
        visit("RoomAssetPath", self.RoomAssetPath);
        visit("RunnerBgPath", self.RunnerBgPath);
        visit("BotAvailable", self.BotAvailable);
    }
};

} // namespace Vantrel::Engine::Data
