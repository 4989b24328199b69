/*
 * Drives the popup that previews a runner skin and starts its purchase. The Open paths end in
 * Initialize, which picks the skin row and the product to show, draws price and labels through the
 * UpdateData steps and builds the model through UpdateRunnerModel. _productData is the shared
 * state: the drawing, the buy button and the charge question work from it, and an empty one means
 * the skin is not for sale. Awake has to run before the popup can be reached through its two
 * opener interfaces. OnClose releases the model and the callbacks, so each opening brings its own.
 */
#include "ui/shop/SkinPreviewPopupUI.h"

#include "backend/account/UserDataManager.h"
#include "backend/shop/IAPManager.h"
#include "data/localization/LocalizationKey.h"
#include "data/localization/LocalizationKeyExtension.h"
#include "data/localization/LocalizationManager.h"
#include "data/tables/CharacterSkinDataExtension.h"
#include "data/tables/DataManager.h"
#include "data/tables/HeroData.h"
#include "framework/debug/DebugPrint.h"
#include "framework/display/AtlasManager.h"
#include "framework/ui/TypeUIInfo.h"
#include "framework/ui/UIManager.h"
#include "ui/AnnouncementUI.h"
#include "ui/CommonDialogUI.h"
#include "ui/UIModelInstance.h"
#include "ui/shop/IShopUI.h"
#include "ui/shop/LockerRoomAccount.h"
#include "ui/shop/ShopPurchaseCheck.h"
#include "ui/shop/ShopUI.h"

#include <cmath>
#include <memory>
#include <string>
#include <typeindex>
#include <utility>

namespace Vantrel::UI
{

namespace
{
using Engine::Data::CurrencyType;
using Engine::Data::LocalizationKey;

constexpr const char* kPreviewLogTag = "SkinPreviewPopupUI";

std::string PreviewText(const std::string& key)
{
    return Engine::Data::LocalizationManager::Instance().Get(key);
}

void PreviewNotice(const std::string& message)
{
    AnnouncementUI::Open(message).Forget();
}

// Like the helpers below, skips a reference that resolves to nothing, so a scene without one of
// the optional widgets still gets the rest of the popup drawn.
void PreviewShow(const Platform::Ref<Platform::GameObject>& object, bool shown)
{
    if (Platform::GameObject* o = object.Get())
    {
        o->SetActive(shown);
    }
}

template <class W> void PreviewShowWidget(const Platform::Ref<W>& widget, bool shown)
{
    if (W* w = widget.Get())
    {
        w->gameObject().SetActive(shown);
    }
}

void PreviewWrite(const Platform::Ref<Platform::Text>& text, const std::string& value)
{
    if (Platform::Text* t = text.Get())
    {
        t->SetText(value);
    }
}

// Gives null when there is no atlas manager, and the caller then sets an empty picture.
std::shared_ptr<Platform::Sprite> PreviewSprite(const std::string& name)
{
    const Core::AtlasManager* atlases = Core::AtlasManager::Current();
    return atlases != nullptr ? atlases->GetSprite(name) : nullptr;
}
} // namespace

void SkinPreviewPopupUI::Open(std::int32_t skinId, Action afterPurchase,
                              std::optional<Engine::Data::ProductData> shopProductData)
{
    Core::UIManager* screens = Core::UIManager::Current();
    if (screens == nullptr)
    {
        return;
    }
    if (SkinPreviewPopupUI* popup = screens->OpenUI<SkinPreviewPopupUI>())
    {
        popup->Initialize(skinId, std::move(afterPurchase), std::move(shopProductData));
    }
}

void SkinPreviewPopupUI::OpenSkinPreview(std::int32_t skinId,
                                         Engine::Data::RecordPtr<Engine::Data::ProductData> product,
                                         std::function<void()> afterPurchase)
{
    // A null record becomes an empty optional, which makes Initialize fall back to the product
    // named by the skin's own row. The record is copied, so the popup does not depend on the card
    // keeping it.
    std::optional<Engine::Data::ProductData> shown;
    if (product != nullptr)
    {
        shown = *product;
    }
    Open(skinId, std::move(afterPurchase), std::move(shown));
}

void SkinPreviewPopupUI::Open(std::int32_t skinId, std::function<void()> afterPurchase,
                              std::function<void()> onClose)
{
    Core::UIManager* screens = Core::UIManager::Current();
    SkinPreviewPopupUI* popup = screens != nullptr ? screens->OpenUI<SkinPreviewPopupUI>() : nullptr;
    if (popup == nullptr)
    {
        return;
    }
    // Set first: a skin the table lacks closes the popup at once, and that close runs it.
    popup->_onClose = std::move(onClose);
    popup->Initialize(skinId, std::move(afterPurchase), std::nullopt);
}

void SkinPreviewPopupUI::Close()
{
    OnClickClose();
}

void SkinPreviewPopupUI::OpenShopCurrencySection(bool closeOtherScreens)
{
    Core::UIManager* screens = Core::UIManager::Current();
    if (screens == nullptr)
    {
        return;
    }
    // Closing comes before the search and the opening below; done afterwards it would close the
    // shop screen too.
    if (closeOtherScreens)
    {
        screens->CloseAllUI();
    }
    for (const std::shared_ptr<Core::TypeUIInfo>& entry : screens->Registry())
    {
        Core::IBaseUI* screen = entry->Screen();
        // dynamic_cast of a null screen gives null, so entries without a screen are skipped
        // together with those that are not a shop.
        auto* shop = dynamic_cast<IShopUI*>(screen);
        if (shop == nullptr)
        {
            continue;
        }
        // typeid on a reference to a polymorphic object gives its dynamic type, so OpenUI is asked
        // for the concrete shop class and not for IBaseUI.
        const Core::IBaseUI& shopScreen = *screen;
        screens->OpenUI(std::type_index(typeid(shopScreen)));
        shop->MoveTab(ShopTabType::Currency);
        return;
    }
    Core::DebugPrint::LogWarning(kPreviewLogTag, "the scene holds no shop screen");
}

void SkinPreviewPopupUI::Awake()
{
    // The row's creation binds the buy button.
    ShopBaseSlotUI::Awake();
    if (Platform::Button* close = _btnClose.Get())
    {
        _closeListener = close->OnClick().AddListener([this] { OnClickClose(); });
    }
    if (ToggleSwitch* toggle = _toggleSkinImage.Get())
    {
        _toggleListener = toggle->ToggleOn().AddListener([this](bool on) { ShowSkinImage(on); });
    }
    // Records that the listener ids below were handed out, so OnDestroy does not remove listeners
    // that were never added.
    _wired = true;
    // The popup registers itself under both interfaces before it hides, so shop cards and runner
    // screens can reach it while its object is inactive.
    ShopSkinPreviewOpener::SetInstance(this);
    ISkinPreviewPopupUI::SetInstance(this);
    gameObject().SetActive(false);
}

void SkinPreviewPopupUI::OnDestroy()
{
    ShopBaseSlotUI::OnDestroy();
    if (_wired)
    {
        if (Platform::Button* close = _btnClose.Get())
        {
            close->OnClick().RemoveListener(_closeListener);
        }
        if (ToggleSwitch* toggle = _toggleSkinImage.Get())
        {
            toggle->ToggleOn().RemoveListener(_toggleListener);
        }
        _wired = false;
    }
    // Cleared only while it still points here: another popup may have registered itself since, and
    // its registration must survive this one's destruction.
    if (ShopSkinPreviewOpener::Instance() == this)
    {
        ShopSkinPreviewOpener::SetInstance(nullptr);
    }
    if (ISkinPreviewPopupUI::Instance() == this)
    {
        ISkinPreviewPopupUI::SetInstance(nullptr);
    }
    DestroyRunnerModel();
}

void SkinPreviewPopupUI::Initialize(std::int32_t skinId, Action afterPurchase,
                                    std::optional<Engine::Data::ProductData> shopProductData)
{
    const Engine::Data::DataManager& data = Engine::Data::DataManager::Instance();
    const Engine::Data::RecordPtr<Engine::Data::CharacterSkinData>* found = data.SkinData().Find(skinId);
    // Find gives a pointer to the stored record pointer, so both a missing entry and an entry
    // holding null end up as a null _skinData.
    _skinData = found != nullptr ? *found : nullptr;
    // The same popup object is filled again for each skin; without the reset a skin that has no
    // product would keep the price and buy action of the one shown before.
    _productData.reset();
    if (_skinData != nullptr)
    {
        if (const Engine::Data::RecordPtr<Engine::Data::ProductData>* product =
                data.Products().Find(_skinData->ProductID);
            product != nullptr && *product != nullptr)
        {
            _productData = **product;
        }
    }
    if (shopProductData)
    {
        // The caller's product wins over the skin's own. If the skin row names product 7 and a
        // card passes product 9, product 9 is drawn and bought; with nothing passed it is 7.
        _productData = std::move(shopProductData);
    }
    _afterPurchase = std::move(afterPurchase);

    if (_skinData == nullptr)
    {
        // Returns right after the notice, because everything further down dereferences _skinData.
        OnClickClose();
        PreviewNotice(kInvalidRequestText);
        return;
    }
    PreviewWrite(_textSkinTier, Engine::Data::CharacterSkinDataExtension::SkinTierName(*_skinData));

    if (_productData)
    {
        // Copied because UpdateData assigns its argument to _productData; passing a reference into
        // that same optional would make source and target one object.
        const Engine::Data::ProductData product = *_productData;
        UpdateData(product);
    }
    else
    {
        // Without a product UpdateData does not run, so this branch resets by hand the widgets an
        // earlier skin may have left on: price, label marks, currency icon and cover.
        if (Platform::Text* price = _slotBaseData.PriceText.Get())
        {
            price->gameObject().SetActive(true);
            price->SetColor(_enoughTextColor);
            price->SetText(PreviewText(kNotForSaleKey));
        }
        for (const Platform::Ref<Platform::GameObject>* mark :
             {&_slotBaseData.HotLabelImage, &_slotBaseData.SaleLabelImage, &_slotBaseData.BonusLabelImage,
              &_slotBaseData.DiscountLayer})
        {
            PreviewShow(*mark, false);
        }
        PreviewShowWidget(_slotBaseData.CurrencyImage, false);
        // Nothing to afford: a cover left from an earlier skin would hide the button's message.
        PreviewShow(_inpurchasableLayer, false);
    }

    // An owned skin leaves the popup open for viewing but disables the buy button. If the account
    // data is unavailable the skin counts as not owned and the button stays enabled.
    const auto* accounts = dynamic_cast<const Engine::UserDataManager*>(Engine::IUserDataManager::Instance());
    const bool owned = accounts != nullptr && accounts->HasHeroSkin(_skinData->HeroId, _skinData->ID);
    if (Platform::Button* buy = _slotBaseData.SlotButton.Get())
    {
        buy->SetInteractable(!owned);
    }

    PreviewShowWidget(_runnerImage, true);
    PreviewShow(_previewModelParent, true);
    UpdateRunnerModel(_skinData->HeroId, _skinData->ID);
    // Runs after UpdateData, whose last step is SetBuyLimitCount, so the count ends up hidden
    // whatever that step did with it.
    PreviewShowWidget(_slotBaseData.BuyLimitCountText, false);
}

void SkinPreviewPopupUI::Refresh()
{
    if (_skinData == nullptr)
    {
        return;
    }
    // The empty optional discards a product passed in by a card and looks the skin's own up again;
    // the ownership check is repeated as well, which disables the button after a purchase.
    Initialize(_skinData->ID, {}, std::nullopt);
}

void SkinPreviewPopupUI::OnClose()
{
    DestroyRunnerModel();
    _afterPurchase = nullptr;
    // The member is emptied before the call, so a callback that closes or reopens the popup
    // neither runs itself twice nor loses the new callback it installs.
    if (Action closed = std::exchange(_onClose, nullptr))
    {
        closed();
    }
}

void SkinPreviewPopupUI::OnClickClose()
{
    if (Core::UIManager* screens = Core::UIManager::Current())
    {
        (void)screens->CloseUI<SkinPreviewPopupUI>();
    }
}

void SkinPreviewPopupUI::ShowSkinImage(bool show)
{
    PreviewShowWidget(_runnerImage, show);
    PreviewShow(_previewModelParent, !show);
}

// ---- the row's steps ------------------------------------------------------------------------------------

void SkinPreviewPopupUI::UpdateData(const Engine::Data::ProductData& productData)
{
    // Stored before the other steps: IsPurchaseAvailable and SetBuyLimitCount take no product
    // argument, and the later click handlers read this member too.
    _productData = productData;
    PreviewShowWidget(_slotBaseData.PriceText, true);
    SetPriceText(productData);
    SetProductInfo(productData);
    SetCurrencySprite(productData.CurrencyType);
    // SetLabel receives the text that is actually on the widget, so SetPriceText has to have run
    // by now. Without a price widget it gets an empty string.
    const Platform::Text* price = _slotBaseData.PriceText.Get();
    SetLabel(price != nullptr ? price->GetText() : std::string());
    SetBuyLimitCount();
}

void SkinPreviewPopupUI::SetPriceText(const Engine::Data::ProductData& productData)
{
    // One answer decides both the colour and the cover, so the two cannot disagree.
    const bool available = IsPurchaseAvailable();
    if (Platform::Text* price = _slotBaseData.PriceText.Get())
    {
        price->SetText(ShopPurchaseCheck::PriceText(productData.Price));
        price->SetColor(available ? _enoughTextColor : _notEnoughTextColor);
    }
    PreviewShow(_inpurchasableLayer, !available);
}

// ---- buying ---------------------------------------------------------------------------------------------

void SkinPreviewPopupUI::OnClickSlot()
{
    if (_productData)
    {
        // Product and action are both handed on as copies. The purchase keeps its own action even
        // if the popup closes meanwhile and OnClose clears _afterPurchase, and a further click
        // still finds the member set.
        const Engine::Data::ProductData product = *_productData;
        OnClickBuyRunnerSkin(product, _afterPurchase);
        return;
    }
    // The button stays clickable for a skin without a product so that it can explain why: the
    // skin's own text when it has one, otherwise the general coming-soon text.
    if (_skinData != nullptr && !_skinData->PurchaseFailKey.empty())
    {
        PreviewNotice(PreviewText(_skinData->PurchaseFailKey));
        return;
    }
    PreviewNotice(Engine::Data::LocalizationKeyExtension::Get(LocalizationKey::SKIN_PREVIEW_COMING_SOON));
}

void SkinPreviewPopupUI::OnClickBuyRunnerSkin(const Engine::Data::ProductData& productData,
                                              Action afterPurchase)
{
    // Only exactly zero means nothing is left to buy; any other value passes on to the next check.
    if (productData.BuyLimitCount == 0)
    {
        PreviewNotice(PreviewText(kBuyLimitExceededKey));
        return;
    }
    if (LockerRoomAccount::InLobbySession())
    {
        PreviewNotice(
            Engine::Data::LocalizationKeyExtension::Get(LocalizationKey::ERROR_MSG_BLOCK_SHOP_GAME_READY));
        return;
    }
    // Only gold and gems are checked against the balance here. A gem product priced 500 that the
    // player cannot afford leads to the charge question, one priced 0 goes on to the purchase, and
    // other currencies skip the check and are left to the purchase flow.
    const bool paidInBalance =
        productData.CurrencyType == CurrencyType::Gold || productData.CurrencyType == CurrencyType::Gem;
    if (paidInBalance && productData.Price > 0.0 && !ShopUI::IsPurchaseAvailable(productData))
    {
        OpenChargePopup();
        return;
    }
    // The task is let go without waiting, so the click returns at once; anything that must follow
    // a purchase belongs in afterPurchase.
    Platform::Task<void> flow =
        Engine::IAPManager::Instance().PurchaseProduct(productData.ProductId, std::move(afterPurchase));
    flow.Forget();
}

void SkinPreviewPopupUI::OpenChargePopup()
{
    // The question is about the shown product, not about an argument, so _productData has to be
    // the product whose purchase was just turned down.
    if (!_productData)
    {
        return;
    }
    LocalizationKey question{};
    switch (_productData->CurrencyType)
    {
    case CurrencyType::Gem:
        question = LocalizationKey::SHOPUI_NOT_ENOUGH_GEM_PRODUCT;
        break;
    case CurrencyType::Gold:
        question = LocalizationKey::SHOPUI_NOT_ENOUGH_GOLD_PRODUCT;
        break;
    // Other currencies have no question text, and no dialog opens for them.
    default:
        return;
    }
    CommonDialogUI::Open(Engine::Data::LocalizationKeyExtension::Get(question),
                         [] { OpenShopCurrencySection(true); }, {});
}

// ---- the model ------------------------------------------------------------------------------------------

void SkinPreviewPopupUI::UpdateRunnerModel(std::int32_t heroId, std::int32_t skinId)
{
    const Engine::Data::DataManager& data = Engine::Data::DataManager::Instance();
    const Engine::Data::CharacterSkinData* skin = data.GetSkin(skinId, heroId);
    if (skin == nullptr)
    {
        // An unknown skin id falls back to the first skin of the hero's list, so the popup still
        // shows the right runner. From here on picture, names and model come from that row, not
        // from the requested id.
        const auto* skins = data.CharacterSkinData().Find(heroId);
        if (skins != nullptr && *skins != nullptr && !(*skins)->empty())
        {
            skin = (*skins)->front().get();
        }
    }
    // The old model goes before the null check, so a hero without skins leaves an empty stage and
    // not the previous runner.
    DestroyRunnerModel();
    if (skin == nullptr)
    {
        Core::DebugPrint::LogError(kPreviewLogTag, "runner " + std::to_string(heroId) + " has no skins");
        return;
    }

    Platform::GameObject* parent = _previewModelParent.Get();
    // Waited for within the frame: the model stands before the popup draws.
    Platform::GameObject* model = UIModelInstance::Instantiate(
        skin->LobbyAssetPath, parent != nullptr ? &parent->transform() : nullptr, kPreviewLogTag);
    // A model that fails to load is not fatal: the rotator stays detached from the
    // DestroyRunnerModel call above, and picture and names are still written.
    if (model != nullptr)
    {
        _runnerModel = Platform::Ref<Platform::GameObject>(model);
        if (SkinPreviewRotator* rotator = _previewRotator.Get())
        {
            rotator->ApplyModel(model);
        }
    }

    if (Platform::Image* picture = _runnerImage.Get())
    {
        picture->SetSprite(PreviewSprite(skin->RunnerBgPath));
    }
    const Engine::Data::HeroData* hero = data.GetHero(skin->HeroId);
    PreviewWrite(_textHeroName, hero != nullptr ? hero->FullName() : std::string());
    PreviewWrite(_slotBaseData.DescText, PreviewText(skin->NameKey));
}

// Forgets the model and detaches the rotator before the release, so neither is left holding an
// object that is being given back. Runs before each new model, on close and on destruction.
void SkinPreviewPopupUI::DestroyRunnerModel()
{
    Platform::GameObject* model = _runnerModel.Get();
    _runnerModel = {};
    if (SkinPreviewRotator* rotator = _previewRotator.Get())
    {
        rotator->ApplyModel(nullptr);
    }
    UIModelInstance::Release(model);
}

} // namespace Vantrel::UI
