/*
 * Builds the surroundings a shop test runs in and takes them down again. The constructor fills the
 * global game data and texts, then points the global screens, the popup opener and the purchase
 * manager at objects this fixture owns. From then on a purchase runs from the manager through the
 * shop service to the client, and what it displays lands in the recorded lines. The hooks are raw
 * pointers or capture the fixture, so the destructor has to release them while the members still
 * exist.
 */
#pragma once

#include "RecordingShopScreens.h"
#include "ShopSamples.h"

#include "backend/frontend/FrontendShopService.h"
#include "backend/shop/CatalogManager.h"
#include "backend/shop/IAPManager.h"
#include "backend/shop/ProductConverter.h"
#include "data/localization/LocalizationData.h"
#include "data/localization/LocalizationDataAsset.h"
#include "data/localization/LocalizationManager.h"
#include "data/tables/ContentDetailData.h"
#include "data/tables/DataManager.h"
#include "data/tables/GameDataAsset.h"
#include "data/tables/LootBoxTierData.h"
#include "data/tables/RewardData.h"
#include "definition/shop.pb.h"
#include "framework/tools/AnnouncementPopup.h"
#include "tests/backend/frontend/AccountCallsFixture.h"

#include <memory>
#include <string>
#include <vector>

namespace Vantrel::Engine::Testing
{

// The account-calls fixture with the shop's data: rewards of a loot box (content 5001, tier Epic), of gold
// (content 1), of a box without a tier row (5002) and of a content the table lacks; the product names'
// texts; the screens registered; the announcement popup writing to the same lines; and the purchase flow
// bound to the client.
class ShopFixture : public AccountCallsFixture
{
protected:
    static constexpr const char* kPurchasePath = "/frontend.Shop/Purchase";
    static constexpr const char* kCatalogPath = "/frontend.Shop/GetCatalog";
    static constexpr const char* kLayoutPath = "/frontend.Shop/GetLayout";

    ShopFixture()
    {
        Data::GameDataAsset asset;
        AddReward(asset, "reward-box", 5001);
        AddReward(asset, "reward-gold", 1);
        AddReward(asset, "reward-untiered", 5002);
        AddReward(asset, "reward-lost", 777);
        AddContent(asset, 5001, Data::ContentType::LootBox);
        AddContent(asset, 5002, Data::ContentType::LootBox);
        AddContent(asset, 1, Data::ContentType::Gold);
        // Content 5001 alone gets a tier row; 5002 is a loot box too but stays without one, which
        // makes its display fail.
        auto tier = std::make_shared<Data::LootBoxTierData>();
        tier->ContentId = 5001;
        tier->Tier = Data::LootBoxTier::Epic;
        asset.LootBoxData.Add(5001, tier);
        Data::DataManager::Instance().ConvertToData(asset);

        Data::LocalizationDataAsset texts;
        AddText(texts, "shop_box_name", "Box of wonders");
        AddText(texts, "shop_gold_name", "Sack of gold");
        AddText(texts, "ui_purchase_not_available", "Not for sale");
        AddText(texts, "error_msg_failed_to_get_catalog", "The shop could not be loaded");
        Data::LocalizationManager::Instance().ConvertToData(texts);

        UI::ICommonLoadingUI::SetInstance(&screens);
        UI::ILootBoxRewardUI::SetInstance(&screens);
        UI::ICommonRewardPopupUI::SetInstance(&screens);
        // SetOpener hands back the opener it replaces, kept for the destructor to put back. The
        // new one returns a finished task, so a flow that waits for the popup goes on without
        // anyone closing it.
        _previousOpener = Tools::AnnouncementPopup::SetOpener(
            [this](const std::string& message, Tools::AnnouncementPopup::OnClose)
            {
                screens.shown.push_back("Announcement: " + message);
                return Platform::Task<void>::CompletedTask();
            });
        // The service works on the base fixture's client, which outlives it because members of a
        // derived class are destroyed before those of its base.
        shop = std::make_unique<FrontendShopService>(*client);
        IAPManager::Instance().SetShopService(shop.get());
    }

    ~ShopFixture() override
    {
        // This body runs before the members are destroyed, so these hooks no longer lead to the
        // screens or the shop service when those go.
        IAPManager::Instance().SetShopService(nullptr);
        Tools::AnnouncementPopup::SetOpener(std::move(_previousOpener));
        UI::ICommonRewardPopupUI::SetInstance(nullptr);
        UI::ILootBoxRewardUI::SetInstance(nullptr);
        UI::ICommonLoadingUI::SetInstance(nullptr);
    }

    // Installs these products as the shop's table, as a fetched catalogue would.
    static void Install(std::vector<commons::Product> products)
    {
        CatalogManager::Instance().InitProducts(
            ProductConverter::ConvertProtobufProducts(ShopSamples::Listed(std::move(products))));
    }

    // Ids in table order, which follows the order of the backend's list.
    static std::vector<std::string> ProductIds() { return Data::DataManager::Instance().Products().Keys(); }

    RecordingShopScreens screens;
    std::unique_ptr<FrontendShopService> shop;

private:
    static void AddReward(Data::GameDataAsset& asset, const std::string& id, std::int32_t contentId)
    {
        auto reward = std::make_shared<Data::RewardData>();
        reward->ID = id;
        reward->ContentId = contentId;
        // The table's amount is not what the popups show: "reward-gold" has 1 here, while the flow
        // tests expect the 300 from the purchase answer.
        reward->Amount = 1;
        asset.RewardData.Add(id, reward);
    }

    static void AddContent(Data::GameDataAsset& asset, std::int32_t id, Data::ContentType type)
    {
        auto content = std::make_shared<Data::ContentDetailData>();
        content->ID = id;
        content->ContentType = type;
        asset.ContentData.Add(id, content);
    }

    static void AddText(Data::LocalizationDataAsset& asset, const std::string& key, const std::string& text)
    {
        auto row = std::make_shared<Data::LocalizationData>();
        row->Key = key;
        // Expected popup texts such as "Sack of gold" come from this column.
        row->EN_US = text;
        asset.LocalizationData.Add(key, row);
    }

    Tools::AnnouncementPopup::Opener _previousOpener;
};

} // namespace Vantrel::Engine::Testing
