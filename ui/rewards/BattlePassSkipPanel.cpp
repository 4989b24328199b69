/*
 * Sells a step skip for gems, from the price label to the refreshed window. SetPanel looks up the
 * product, and a press then either reports that it is missing, turns to the shop for lack of gems,
 * or asks for confirmation. Confirming starts a coroutine that shows the loading overlay, awaits
 * the backend and refreshes the window. The stored product links these steps: while it is null, a
 * press ends in a notice.
 */
#include "ui/rewards/BattlePassSkipPanel.h"

#include "backend/frontend/FrontendServiceClient.h"
#include "data/localization/LocalizationKey.h"
#include "data/localization/LocalizationKeyExtension.h"
#include "data/localization/LocalizationManager.h"
#include "data/tables/DataManager.h"
#include "framework/debug/DebugPrint.h"
#include "framework/tools/CompositeFormat.h"
#include "framework/ui/TypeUIInfo.h"
#include "framework/ui/UIManager.h"
#include "match/core/backend/IFrontendServiceClient.h"
#include "match/core/backend/IUserDataManager.h"
#include "match/core/session/IGameLauncher.h"
#include "platform/engine/GameObject.h"
#include "ui/AnnouncementUI.h"
#include "ui/CommonDialogUI.h"
#include "ui/CommonLoadingUI.h"
#include "ui/rewards/BattlePassUI.h"
#include "ui/shop/IShopUI.h"
#include "ui/shop/ShopTabJump.h"

#include <exception>
#include <string>

namespace Vantrel::UI::Lobby::BattlePass
{

namespace
{

using Engine::Data::LocalizationKey;

void Notice(LocalizationKey key)
{
    AnnouncementUI::Open(Engine::Data::LocalizationKeyExtension::Get(key)).Forget();
}

// The shop screen of the scene opened (when it is not on show) on its currency section.
void OpenCurrencyShop()
{
    (void)ShopTabJump::Open(ShopTabType::Currency, BattlePassSkipPanel::kLogTag);
}

} // namespace

void BattlePassSkipPanel::Awake()
{
    if (Platform::Button* button = _btnSkip.Get())
    {
        _skipListener = button->OnClick().AddListener([this] { OnClickSkip(); });
        _listening = true;
    }
    // Fills in the price at once, so the product is looked up before the first press.
    SetPanel();
}

void BattlePassSkipPanel::OnDestroy()
{
    if (Platform::Button* button = _btnSkip.Get(); button != nullptr && _listening)
    {
        button->OnClick().RemoveListener(_skipListener);
    }
    _listening = false;
}

void BattlePassSkipPanel::SetPanel()
{
    // Cleared first, so that a missing config entry or product leaves null here instead of the
    // product of an earlier call.
    _stepSkipProductData = nullptr;
    const Engine::Data::DataManager& data = Engine::Data::DataManager::Instance();
    // Two lookups in a row: the game config maps the fixed key to a product id, and the product
    // table maps that id to the record.
    if (const std::string* productId = data.GameConfigData().Find(STEP_SKIP_PRODUCT_ID))
    {
        if (const auto* product = data.Products().Find(*productId))
        {
            _stepSkipProductData = *product;
        }
    }
    if (_stepSkipProductData == nullptr)
    {
        return;
    }
    if (Platform::Text* cost = _txtSkipCost.Get())
    {
        cost->SetText(Tools::CompositeFormat::Format("{0:0}", _stepSkipProductData->Price));
    }
}

void BattlePassSkipPanel::OnClickSkip()
{
    if (_stepSkipProductData == nullptr)
    {
        Notice(LocalizationKey::ERROR_MSG_FAILED_TO_GET_CATALOG);
        return;
    }
    const Engine::IUserDataManager* accounts = Engine::IUserDataManager::Instance();
    // Without an account manager the balance counts as 0, so a product with a price above 0 takes
    // the branch for too few gems.
    const double gems = accounts != nullptr ? static_cast<double>(accounts->UserData().Gem()) : 0.0;
    // An exact balance is enough: a price of 100 with 100 gems goes on to the question, while 99
    // gems do not.
    if (_stepSkipProductData->Price > gems)
    {
        const Engine::IGameLauncher* launcher = Engine::IGameLauncher::Instance();
        // The lobby session matters just for the way to the shop. A player with enough gems can
        // still buy the skip while a session is up.
        if (launcher != nullptr && launcher->LobbySessionState() != Engine::LobbySessionState::None)
        {
            Notice(LocalizationKey::ERROR_MSG_BLOCK_SHOP_GAME_READY);
            return;
        }
        OpenChargePopup();
        return;
    }
    // The product's description serves as the format string of the question, with the price as its
    // argument {0}.
    const std::string question = Tools::CompositeFormat::Format(
        Engine::Data::LocalizationManager::Instance().Get(_stepSkipProductData->DescKey),
        _stepSkipProductData->Price);
    // The dialog may be answered after the panel is gone, so the confirm callback goes through a
    // Ref and then buys nothing.
    const Platform::Ref<BattlePassSkipPanel> self(this);
    CommonDialogUI::Open(question,
                         [self]
                         {
                             if (BattlePassSkipPanel* panel = self.Get())
                             {
                                 panel->OnPurchase();
                             }
                         },
                         {});
}

// Leaving for the shop needs the player's consent; declining has no action attached.
void BattlePassSkipPanel::OpenChargePopup()
{
    CommonDialogUI::Open(
        Engine::Data::LocalizationKeyExtension::Get(LocalizationKey::SHOPUI_NOT_ENOUGH_GEM_PRODUCT),
        [] { OpenCurrencyShop(); }, {});
}

void BattlePassSkipPanel::OnPurchase()
{
    // The purchase ends every failure itself; the task is kept for whoever watches it.
    _purchase = PurchaseBattlePassSkipAsync();
}

// The product is read from the panel before the first suspension. After the co_await the code
// touches static members and global screens, but no field of the panel.
Platform::Task<void> BattlePassSkipPanel::PurchaseBattlePassSkipAsync()
{
    const Engine::Data::RecordPtr<Engine::Data::ProductData> product = _stepSkipProductData;
    CommonLoadingUI::Open();
    try
    {
        // Purchase is called on the concrete client, hence the cast. It yields null both when
        // there is no instance and when the instance is of another type.
        auto* client =
            dynamic_cast<Engine::FrontendServiceClient*>(Engine::IFrontendServiceClient::Instance());
        if (client == nullptr || product == nullptr)
        {
            // Thrown so that a missing client or product takes the same path as a failed purchase:
            // a logged warning, then the overlay closes and the window refreshes.
            throw std::runtime_error("no frontend client to buy with");
        }
        Platform::Task<std::vector<frontend::RewardClaimEntry>> buying = client->Purchase(product->ProductId);
        co_await buying;
    }
    catch (const std::exception& error)
    {
        Core::DebugPrint::LogWarning(
            kLogTag, Tools::CompositeFormat::Format("Error occured while purchasing battle pass skip : {0}",
                                                    std::string(error.what())));
    }
    // Placed after the catch so that success and a caught failure both take the overlay down
    // before the window refreshes.
    CommonLoadingUI::Close();
    if (Core::UIManager::HasInstance())
    {
        Core::UIManager::Instance().RefreshUI<BattlePassUI>();
    }
}

} // namespace Vantrel::UI::Lobby::BattlePass
