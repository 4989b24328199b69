/*
 * Draws one skin of one runner and lets the player wear or buy it. The runner and skin ids are the
 * state everything is drawn from: SetModelData stores them, and UpdateModelData rebuilds the
 * texts, picture, buttons and model from the data tables and the account. Wearing goes to the
 * backend and buying through IAPManager, both as tasks that are started and not awaited by the
 * click handlers. Their results come back as a redraw or a locker room event, so code that runs
 * after a wait or a dialog works on captured values.
 */
#include "ui/shop/LockerRoomModelUI.h"

#include "backend/frontend/FrontendServiceClient.h"
#include "backend/shop/IAPManager.h"
#include "data/localization/LocalizationKey.h"
#include "data/localization/LocalizationKeyExtension.h"
#include "data/localization/LocalizationManager.h"
#include "data/tables/CharacterSkinData.h"
#include "data/tables/CharacterSkinDataExtension.h"
#include "data/tables/DataManager.h"
#include "data/tables/HeroData.h"
#include "data/tables/RewardData.h"
#include "framework/debug/DebugPrint.h"
#include "framework/display/AtlasManager.h"
#include "framework/tools/CompositeFormat.h"
#include "framework/ui/UIManager.h"
#include "match/core/backend/IFrontendServiceClient.h"
#include "platform/content/ContentSystem.h"
#include "platform/toolkit/EventBus.h"
#include "ui/AnnouncementUI.h"
#include "ui/CommonDialogUI.h"
#include "ui/UIModelInstance.h"
#include "ui/shop/LockerRoomAccount.h"
#include "ui/shop/ShopUI.h"
#include "ui/shop/SkinPreviewPopupUI.h"

#include <array>
#include <charconv>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace Vantrel::UI
{

namespace
{
using Engine::Data::CurrencyType;
using Engine::Data::LocalizationKey;

constexpr const char* kLockerModelLogTag = "LockerRoomModelUI";

std::string LockerText(const std::string& key)
{
    return Engine::Data::LocalizationManager::Instance().Get(key);
}

void LockerNotice(const std::string& message)
{
    AnnouncementUI::Open(message).Forget();
}

// A price as the plain number it is: whole prices without a point, others in their shortest exact form.
std::string LockerPriceText(double price)
{
    std::array<char, 64> buffer{};
    const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), price);
    return error == std::errc() ? std::string(buffer.data(), end) : std::string();
}

// Scene references may be unset, so a missing widget is skipped and callers need no check of their
// own.
template <class W> void LockerShowWidget(const Platform::Ref<W>& widget, bool shown)
{
    if (W* w = widget.Get())
    {
        w->gameObject().SetActive(shown);
    }
}

void LockerWrite(const Platform::Ref<Platform::Text>& text, const std::string& value)
{
    if (Platform::Text* t = text.Get())
    {
        t->SetText(value);
    }
}
} // namespace

void LockerRoomModelUI::Awake()
{
    // Looked up once here and kept for OnClickPurchase, which shows it when the skin is already
    // owned.
    _viewPurchaseFailMessage = LockerText(kPurchaseFailKey);
    if (Platform::Toggle* toggle = _viewToggle.Get())
    {
        _toggleListener = toggle->OnValueChanged().AddListener([this](bool on) { ShowModel(on); });
    }
    if (Platform::Button* select = _viewSelect.Get())
    {
        _selectListener = select->OnClick().AddListener([this] { OnClickSelect(); });
    }
    if (Platform::Button* purchase = _viewPurchase.Get())
    {
        _purchaseListener = purchase->OnClick().AddListener([this] { OnClickPurchase(); });
    }
    Platform::EventBus::Register<LockerRoomEvent>(*this);
    Platform::EventBus::Register<Engine::UserDataSyncEvent>(*this);
    // This one flag stands for the bus registrations and the widget listeners together; OnDestroy
    // undoes them only when it is set.
    _listening = true;
}

void LockerRoomModelUI::OnDestroy()
{
    if (_listening)
    {
        Platform::EventBus::Unregister<LockerRoomEvent>(*this);
        Platform::EventBus::Unregister<Engine::UserDataSyncEvent>(*this);
        if (Platform::Toggle* toggle = _viewToggle.Get())
        {
            toggle->OnValueChanged().RemoveListener(_toggleListener);
        }
        if (Platform::Button* select = _viewSelect.Get())
        {
            select->OnClick().RemoveListener(_selectListener);
        }
        if (Platform::Button* purchase = _viewPurchase.Get())
        {
            purchase->OnClick().RemoveListener(_purchaseListener);
        }
        _listening = false;
    }
    // Kept outside the guard because SetModelData can place a model without Awake having
    // registered anything.
    DestroyModel();
}

void LockerRoomModelUI::OnEvent(const LockerRoomEvent& e)
{
    // PurchasedSkin needs no handling here: the callback from AfterPurchase redraws this view
    // itself before it raises that event.
    if (e.EventType == LockerRoomEvent::E::ChangeSkin)
    {
        SetModelData(e.RunnerId, e.RunnerSkinId);
    }
}

void LockerRoomModelUI::OnEvent(const Engine::UserDataSyncEvent& e)
{
    (void)e;
    UpdateModelData();
}

void LockerRoomModelUI::SetModelData(std::int32_t runnerId, std::int32_t runnerSkinId)
{
    _viewRunnerId = runnerId;
    _viewRunnerSkinId = runnerSkinId;
    UpdateModelData();
}

void LockerRoomModelUI::UpdateModelData()
{
    const Engine::Data::DataManager& data = Engine::Data::DataManager::Instance();
    const auto* found = data.SkinData().Find(_viewRunnerSkinId);
    const Engine::Data::CharacterSkinData* skin = found != nullptr ? found->get() : nullptr;
    // Cleared before the lookup, so a skin with no product id or no product row cannot keep the
    // previous skin's product, which OnClickPurchase would otherwise offer.
    _viewProductData.reset();
    if (skin != nullptr && !skin->ProductID.empty())
    {
        if (const auto* product = data.Products().Find(skin->ProductID);
            product != nullptr && *product != nullptr)
        {
            _viewProductData = **product;
        }
    }

    const Engine::Data::HeroData* hero = data.GetHero(_viewRunnerId);
    // A price needs both a playable runner and a product. OnClickPurchase tests the same two
    // conditions, so a skin shown as not for sale also ends in a notice there; change them
    // together.
    LockerWrite(_viewPrice, hero != nullptr && hero->Playable && _viewProductData
                                ? LockerPriceText(_viewProductData->Price)
                                : LockerText(kNotForSaleKey));
    LockerWrite(_viewName, skin != nullptr ? LockerText(skin->NameKey) : std::string());
    LockerWrite(_tierText, skin != nullptr ? Engine::Data::CharacterSkinDataExtension::SkinTierName(*skin)
                                           : std::string());
    if (Platform::Image* picture = _viewImage.Get())
    {
        const Engine::Data::CharacterSkinData* shown = data.GetSkin(_viewRunnerSkinId, _viewRunnerId);
        const Core::AtlasManager* atlases = Core::AtlasManager::Current();
        picture->SetSprite(atlases != nullptr && shown != nullptr ? atlases->GetSprite(shown->RunnerBgPath)
                                                                  : nullptr);
    }

    const Engine::UserHero* record = LockerRoomAccount::HeroRecord(_viewRunnerId);
    const bool owned = LockerRoomAccount::OwnsSkin(record, _viewRunnerSkinId);
    // With skins 3 and 5 owned and 3 worn, viewing 3 shows neither button, 5 shows select and 7
    // shows purchase. The record is read only once owned is true, which relies on OwnsSkin
    // answering false for a null record.
    LockerShowWidget(_viewSelect, owned && record->SelectedSkinId != _viewRunnerSkinId);
    LockerShowWidget(_viewPurchase, record == nullptr || !owned);

    // The old model goes first because PlaceModel overwrites the only reference to it. An unknown
    // skin therefore ends with no model at all.
    DestroyModel();
    if (skin != nullptr)
    {
        PlaceModel(skin->LobbyAssetPath);
    }
    const Platform::Toggle* toggle = _viewToggle.Get();
    // Applied last, since a newly placed model has to take over the toggle's current state.
    // Without a toggle the picture is shown.
    ShowModel(toggle != nullptr && toggle->IsOn());
}

void LockerRoomModelUI::ShowModel(bool on)
{
    if (Platform::GameObject* model = _viewModel.Get())
    {
        model->SetActive(on);
    }
    LockerShowWidget(_viewImage, !on);
}

void LockerRoomModelUI::PlaceModel(const std::string& address)
{
    Platform::GameObject* parent = _viewParent.Get();
    // Leaves _viewModel empty, as DestroyModel set it, when there is no content system to load
    // from or no parent to stand under.
    if (Platform::Content::ContentSystem::Current() == nullptr || parent == nullptr)
    {
        return;
    }
    // Waited for within the frame: the model stands before the detail draws.
    _viewModel = Platform::Ref<Platform::GameObject>(
        UIModelInstance::Instantiate(address, &parent->transform(), kLockerModelLogTag));
}

void LockerRoomModelUI::DestroyModel()
{
    // The pointer is taken before the reference is cleared, so the member no longer names the
    // model when it is released. Release is called even when nothing was placed and receives null
    // then.
    Platform::GameObject* model = _viewModel.Get();
    _viewModel = {};
    UIModelInstance::Release(model);
}

// ---- select -----------------------------------------------------------------------------------------------

void LockerRoomModelUI::OnClickSelect()
{
    Platform::Task<void> selecting = SelectSkinAsync();
    selecting.Forget();
}

Platform::Task<void> LockerRoomModelUI::SelectSkinAsync()
{
    // Copied before the wait: SetModelData may change the members while the call is running, and
    // the event must name the skin that was sent. Nothing after the wait touches a member.
    const std::int32_t runnerId = _viewRunnerId;
    const std::int32_t skinId = _viewRunnerSkinId;
    // The cast gives null both when no client is set and when the client is of another type;
    // either way the task ends without an event.
    auto* client = dynamic_cast<Engine::FrontendServiceClient*>(Engine::IFrontendServiceClient::Instance());
    if (client == nullptr)
    {
        Core::DebugPrint::LogWarning(kLockerModelLogTag, "no frontend client to wear the skin with");
        co_return;
    }
    Platform::Task<std::unique_ptr<frontend::SelectHeroResponse>> call =
        client->SelectHero(runnerId, skinId, true);
    co_await call;
    // Reached only when the call succeeded. It counts as an ordinary skin choice: this view
    // redraws, and a listening filter calls LockerRoomDetailUI::Open for the same skin.
    LockerRoomEvent::Trigger(LockerRoomEvent::E::ChangeSkin, LockerRoomFilterType::Skin, runnerId, skinId);
}

// ---- purchase ---------------------------------------------------------------------------------------------

bool LockerRoomModelUI::IsPurchasedSkin(const Engine::Data::ProductData& productData)
{
    if (productData.DisplayType != Engine::Data::ProductDisplayType::RunnerSkin)
    {
        return false;
    }
    const auto& rewards = Engine::Data::DataManager::Instance().RewardData();
    for (const std::string& rewardId : productData.RewardIds)
    {
        const auto* reward = rewards.Find(rewardId);
        // One owned reward is enough: with two rewards of which only the second is owned, the
        // answer is true. Reward ids without a row are passed over.
        if (reward != nullptr && *reward != nullptr &&
            LockerRoomAccount::AnyRunnerOwnsSkin((*reward)->ContentId))
        {
            return true;
        }
    }
    return false;
}

// Builds the callback for the end of a purchase. The ids are captured now, so the event names the
// skin viewed when the callback was made, while the redraw uses whatever the view shows by then.
// The event is raised even if this component is gone.
std::function<void()> LockerRoomModelUI::AfterPurchase()
{
    return
        [self = Platform::Ref<LockerRoomModelUI>(this), runnerId = _viewRunnerId, skinId = _viewRunnerSkinId]
    {
        if (LockerRoomModelUI* detail = self.Get())
        {
            detail->UpdateModelData();
        }
        LockerRoomEvent::Trigger(LockerRoomEvent::E::PurchasedSkin, LockerRoomFilterType::Skin, runnerId,
                                 skinId);
    };
}

void LockerRoomModelUI::OnPurchaseProgress(const Engine::Data::ProductData& productData)
{
    Platform::Task<void> flow =
        Engine::IAPManager::Instance().PurchaseProduct(productData.ProductId, AfterPurchase());
    flow.Forget();
}

// Runs through the refusals first (not for sale, already owned, no purchases left), then splits on
// whether the skin can be bought directly or the runner has to come first. Every case returns on
// its own, so one click leads to a single notice, dialog or purchase.
void LockerRoomModelUI::OnClickPurchase()
{
    const Engine::Data::DataManager& data = Engine::Data::DataManager::Instance();
    const auto* found = data.SkinData().Find(_viewRunnerSkinId);
    const Engine::Data::CharacterSkinData* skin = found != nullptr ? found->get() : nullptr;
    const Engine::Data::HeroData* hero = data.GetHero(_viewRunnerId);
    if (hero == nullptr || !hero->Playable || !_viewProductData)
    {
        // A skin's own refusal text takes precedence; the coming-soon text serves skins without
        // one and ids with no skin row.
        LockerNotice(
            skin != nullptr && !skin->PurchaseFailKey.empty()
                ? LockerText(skin->PurchaseFailKey)
                : Engine::Data::LocalizationKeyExtension::Get(LocalizationKey::SKIN_PREVIEW_COMING_SOON));
        return;
    }
    // A copy, because an account sync can run UpdateModelData and reset the member while a dialog
    // is still open.
    const Engine::Data::ProductData product = *_viewProductData;
    if (IsPurchasedSkin(product))
    {
        LockerNotice(_viewPurchaseFailMessage);
        return;
    }
    // Only exactly zero refuses; any other count passes on.
    if (product.BuyLimitCount == 0)
    {
        LockerNotice(LockerText(kBuyLimitExceededKey));
        return;
    }

    // The dialog callbacks can run after this component is destroyed, so they hold this reference
    // and test it instead of capturing a bare this.
    const Platform::Ref<LockerRoomModelUI> self(this);
    // A missing record means the runner is not owned, yet its default skin still goes this way.
    // With default skin 100 and no record, 100 is offered directly, while 101 leads to the
    // question about buying the runner.
    if (LockerRoomAccount::HeroRecord(_viewRunnerId) != nullptr || _viewRunnerSkinId == hero->DefaultSkin)
    {
        if (LockerRoomAccount::InLobbySession())
        {
            LockerNotice(Engine::Data::LocalizationKeyExtension::Get(
                LocalizationKey::ERROR_MSG_BLOCK_SHOP_GAME_READY));
            return;
        }
        // Starts the purchase at once, ahead of both the balance check and the confirmation dialog
        // below.
        if (product.CurrencyType == CurrencyType::RunnerMaterial)
        {
            OnPurchaseProgress(product);
            return;
        }
        if (!ShopUI::IsPurchaseAvailable(product))
        {
            // Every currency other than Gem that gets this far uses the gold text.
            const LocalizationKey question = product.CurrencyType == CurrencyType::Gem
                                                 ? LocalizationKey::SHOPUI_NOT_ENOUGH_GEM_PRODUCT
                                                 : LocalizationKey::SHOPUI_NOT_ENOUGH_GOLD_PRODUCT;
            CommonDialogUI::Open(Engine::Data::LocalizationKeyExtension::Get(question),
                                 [] { SkinPreviewPopupUI::OpenShopCurrencySection(false); }, {});
            return;
        }
        const std::string question = Tools::CompositeFormat::Format(
            Engine::Data::LocalizationKeyExtension::Get(LocalizationKey::SHOPUI_PURCHASE_PRODUCT),
            LockerText(product.DescKey));
        // Accepting buys the product captured at the click, not the one the view holds by then;
        // the other callback is empty.
        CommonDialogUI::Open(question,
                             [self, product]
                             {
                                 if (LockerRoomModelUI* detail = self.Get())
                                 {
                                     detail->OnPurchaseProgress(product);
                                 }
                             },
                             {});
        return;
    }

    // The runner is not owned yet: the runner first, through the preview of its default skin.
    const std::int32_t defaultSkin = hero->DefaultSkin;
    CommonDialogUI::Open(Tools::CompositeFormat::Format(LockerText(kAskBuyingRunnerKey), hero->FullName()),
                         [self, defaultSkin]
                         {
                             LockerRoomModelUI* detail = self.Get();
                             if (detail == nullptr)
                             {
                                 return;
                             }
                             // Made before the preview opens, so it carries the viewed skin and
                             // not the one being previewed: viewing 101 with default skin 100
                             // previews 100, but the event afterwards names 101.
                             std::function<void()> bought = detail->AfterPurchase();
                             SkinPreviewPopupUI::Open(
                                 defaultSkin,
                                 [bought = std::move(bought)]
                                 {
                                     // The detail redraws and the event goes out before the
                                     // preview closes.
                                     bought();
                                     if (Core::UIManager* screens = Core::UIManager::Current())
                                     {
                                         (void)screens->CloseUI<SkinPreviewPopupUI>();
                                     }
                                 },
                                 std::nullopt);
                         },
                         {});
}

} // namespace Vantrel::UI
