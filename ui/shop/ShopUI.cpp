/*
 * Runs the shop screen and the static purchase helpers its cards call. A click goes through
 * OnClickSlot, which lets ShopPurchaseCheck decide and then shows a notice, opens a dialog or
 * starts the purchase. Opening the screen clears the product lists, hides the sections and walks
 * the layout's placements: each section is stored, its slot shown and its category refreshed. A
 * refresh reads the stored section, filters the products and hands them to the slot, so the
 * section has to be stored first. Later refreshes come through CategoryRefresh, which looks up the
 * current screen when it is called and holds no pointer to it.
 */
#include "ui/shop/ShopUI.h"

#include "backend/shop/IAPManager.h"
#include "data/localization/LocalizationKey.h"
#include "data/localization/LocalizationKeyExtension.h"
#include "data/localization/LocalizationManager.h"
#include "data/tables/CurrencyTypeExtension.h"
#include "data/tables/DataManager.h"
#include "framework/debug/DebugPrint.h"
#include "framework/display/AtlasManager.h"
#include "framework/tools/CompositeFormat.h"
#include "framework/ui/TypeUIInfo.h"
#include "framework/ui/UIManager.h"
#include "match/core/backend/IFrontendServiceClient.h"
#include "match/core/backend/IUserDataManager.h"
#include "match/core/backend/UserData.h"
#include "match/core/ui/ITopFrameUI.h"
#include "platform/async/Waits.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/LayoutRebuilder.h"
#include "ui/AnnouncementUI.h"
#include "ui/CommonDialogUI.h"
#include "ui/shop/IShopUI.h"
#include "ui/shop/ShopBattlePassSlotUI.h"
#include "ui/shop/ShopBoxTicketSlotUI.h"
#include "ui/shop/ShopCurrencySlotUI.h"
#include "ui/shop/ShopLockerRoomSlotUI.h"
#include "ui/shop/ShopLootBoxSlotUI.h"
#include "ui/shop/ShopProductFilter.h"
#include "ui/shop/ShopPurchaseCheck.h"
#include "ui/shop/ShopRunnerSlotUI.h"
#include "ui/shop/ShopSectionLayout.h"
#include "ui/shop/ShopSkinSlotUINew.h"
#include "ui/shop/ShopSpecialOfferSlotUI.h"
#include "ui/shop/ShopTodayItemSlotUI.h"

namespace Vantrel::UI
{

namespace
{
using Engine::Data::CurrencyType;
using Engine::Data::LocalizationKey;

constexpr const char* kLogTag = ShopUI::kLogTag;

// Without an account the default Balances are returned, so the purchase checks need no null case
// of their own.
ShopPurchaseCheck::Balances AccountBalances()
{
    const Engine::IUserDataManager* accounts = Engine::IUserDataManager::Instance();
    const std::shared_ptr<const Engine::UserData> account =
        accounts != nullptr ? accounts->UserDataPtr() : nullptr;
    if (account == nullptr)
    {
        return {};
    }
    return {account->Gold(), account->Gem()};
}

void Notice(const char* key)
{
    AnnouncementUI::Open(Engine::Data::LocalizationManager::Instance().Get(key)).Forget();
}

// Starts the purchase and does not wait for it. The caller learns nothing from the return;
// whatever should follow a purchase has to be in afterPurchase.
void Purchase(const std::string& productId, ShopUI::Action afterPurchase)
{
    Platform::Task<void> flow =
        Engine::IAPManager::Instance().PurchaseProduct(productId, std::move(afterPurchase));
    flow.Forget();
}

// Finds the shop through the IShopUI interface among the registered screens and stops at the first
// match. With no UI manager it does nothing; with no shop it logs a warning.
void MoveShopToCurrency()
{
    if (!Core::UIManager::HasInstance())
    {
        return;
    }
    for (const std::shared_ptr<Core::TypeUIInfo>& entry : Core::UIManager::Instance().Registry())
    {
        // dynamic_cast turns a null screen into null, so entries without a screen are passed over
        // like those of another type.
        if (auto* shop = dynamic_cast<IShopUI*>(entry->Screen()))
        {
            shop->MoveTab(ShopTabType::Currency);
            return;
        }
    }
    Core::DebugPrint::LogWarning(kLogTag, "the scene holds no shop screen");
}
} // namespace

// Static, so a card can call it without knowing the screen. The decision is made afresh from the
// balances at the time of the click.
void ShopUI::OnClickSlot(const Engine::Data::ProductData& productData, Action afterPurchase)
{
    switch (ShopPurchaseCheck::Decide(productData, AccountBalances()))
    {
    case ShopPurchaseStep::AlreadyReceived:
        Notice(kTodayOfferReceivedKey);
        return;
    case ShopPurchaseStep::LimitExceeded:
        Notice(kBuyLimitExceededKey);
        return;
    case ShopPurchaseStep::NotForSale:
        Notice(kNotForSaleKey);
        return;
    case ShopPurchaseStep::BuyAtOnce:
        Purchase(productData.ProductId, std::move(afterPurchase));
        return;
    case ShopPurchaseStep::Charge:
        // The purchase ends here: afterPurchase is dropped, and after topping up the player has to
        // click the product again.
        OpenChargePopup(productData);
        return;
    case ShopPurchaseStep::Confirm:
    {
        const std::string question = Tools::CompositeFormat::Format(
            Engine::Data::LocalizationKeyExtension::Get(LocalizationKey::SHOPUI_PURCHASE_PRODUCT),
            Engine::Data::LocalizationManager::Instance().Get(productData.DescKey));
        // The dialog answers later, so the closure owns copies of the id and the follow-up action
        // and does not refer to productData. The closure is not mutable, so each call passes
        // Purchase a copy of the action and leaves the captured one intact.
        CommonDialogUI::Open(question,
                             [productId = productData.ProductId, afterPurchase = std::move(afterPurchase)]
                             { Purchase(productId, afterPurchase); },
                             {});
        return;
    }
    }
}

bool ShopUI::IsPurchaseAvailable(const Engine::Data::ProductData& productData)
{
    return ShopPurchaseCheck::IsAffordable(productData, AccountBalances());
}

void ShopUI::OpenChargePopup(const Engine::Data::ProductData& productData)
{
    // Only a placeholder: each case sets the question, and the default case returns before it is
    // used. Products priced in another currency therefore open no popup.
    LocalizationKey question{};
    switch (productData.CurrencyType)
    {
    case CurrencyType::Gem:
        question = LocalizationKey::SHOPUI_NOT_ENOUGH_GEM_PRODUCT;
        break;
    case CurrencyType::Gold:
        question = LocalizationKey::SHOPUI_NOT_ENOUGH_GOLD_PRODUCT;
        break;
    default:
        return;
    }
    CommonDialogUI::Open(Engine::Data::LocalizationKeyExtension::Get(question), [] { MoveShopToCurrency(); },
                         {});
}

std::string ShopUI::GetPriceText(const Engine::Data::ProductData& productData)
{
    return ShopPurchaseCheck::PriceText(productData.Price);
}

// Reads the system clock directly; a clock set on a card through SetUtcClock has no effect on this
// check.
bool ShopUI::IsValidProductTime(std::chrono::system_clock::time_point startTime,
                                std::chrono::system_clock::time_point endTime)
{
    return ShopPurchaseCheck::IsWithinWindow(std::chrono::system_clock::now(), startTime, endTime);
}

// Both actions are taken by value, so they live in the coroutine frame across the fetch and the
// caller need not keep them.
Platform::Task<void> ShopUI::SyncCatalogAfterExpire(Action delayTime, Action slotRefresh)
{
    // Comes before the client check and the first wait, so the caller's time is moved on even when
    // there is no client. A card that calls this from its Update would otherwise try again in each
    // frame.
    if (delayTime)
    {
        delayTime();
    }
    Engine::IFrontendServiceClient* client = Engine::IFrontendServiceClient::Instance();
    if (client == nullptr)
    {
        Core::DebugPrint::LogWarning(kLogTag, "no frontend client to fetch the catalogue with");
        co_return;
    }
    Platform::Task<Engine::IFrontendServiceClient::Catalog> fetching = client->GetCatalog();
    co_await fetching;
    // Runs only after the fetch has completed, so the section is rebuilt from the new catalogue.
    // If the fetch throws, this step is not reached.
    if (slotRefresh)
    {
        slotRefresh();
    }
}

std::shared_ptr<Platform::Sprite> ShopUI::GetCurrencySprite(Engine::Data::CurrencyType type)
{
    const std::string name = Engine::Data::CurrencyTypeExtension::GetIconPath(type);
    // A currency without an icon path gives null, and the atlas is not asked for an empty name.
    if (name.empty())
    {
        return nullptr;
    }
    return Core::AtlasManager::Instance().GetSprite(name);
}

ShopUI* ShopUI::Current()
{
    if (!Core::UIManager::HasInstance())
    {
        return nullptr;
    }
    return Core::UIManager::Instance().GetUI<ShopUI>();
}

// Does nothing when no shop is found, so a callback that arrives after the shop has closed is
// harmless to call.
void ShopUI::RefreshCategoryOfCurrent(ShopTabType category)
{
    if (ShopUI* shop = Current())
    {
        shop->RefreshCategory(category);
    }
}

// The closure captures the category alone. The screen is looked up when the closure runs, so it
// can be stored in dialogs, purchases and claims that outlast the screen from which it came.
ShopUI::Action ShopUI::CategoryRefresh(ShopTabType category)
{
    return [category] { RefreshCategoryOfCurrent(category); };
}

// ---- the screen

ShopUI::ShopUI(const ShopUI& other)
    : Cloneable(other), Core::IBaseUI(other), IShopUI(other), _layerType(other._layerType),
      _animator(other._animator), _btnBack(other._btnBack), _btnProbLink(other._btnProbLink),
      _centerMenuPanel(other._centerMenuPanel), _centerMenuViewport(other._centerMenuViewport),
      _lockerRoomSlot(other._lockerRoomSlot), _battlePassSlot(other._battlePassSlot),
      _specialOfferSlots(other._specialOfferSlots), _todayItemSlot(other._todayItemSlot),
      _skinSlot(other._skinSlot), _runnerAndItemSlot(other._runnerAndItemSlot),
      _boxTicketSlot(other._boxTicketSlot), _lootBoxSlot(other._lootBoxSlot),
      _currencySlot(other._currencySlot), _specialOfferButton(other._specialOfferButton),
      _todayItemButton(other._todayItemButton), _lockerRoomButton(other._lockerRoomButton),
      _currencyButton(other._currencyButton)
{
}

void ShopUI::Awake()
{
    // The screen starts hidden; the setup below still runs to its end in this call.
    gameObject().SetActive(false);
    if (Platform::RectTransform* viewport = _centerMenuViewport.Get())
    {
        Platform::ScrollRect* scroll = viewport->gameObject().GetComponent<Platform::ScrollRect>();
        // A ScrollRect already on the viewport is reused with its own settings. Only one added
        // here has vertical scrolling switched off, since the menu moves sideways.
        if (scroll == nullptr)
        {
            scroll = &viewport->gameObject().AddComponent<Platform::ScrollRect>();
            scroll->SetVertical(false);
        }
        scroll->SetViewport(viewport);
        if (Platform::RectTransform* panel = _centerMenuPanel.Get())
        {
            scroll->SetContent(panel);
        }
        _centerMenuScrollRect = Platform::Ref<Platform::ScrollRect>(scroll);
    }
    // Pairs each button with its action, so wiring and its null check are written once. The
    // actions capture this screen, which is why OnDestroy has to take them off again.
    const std::pair<Platform::Ref<Platform::Button>, std::function<void()>> bindings[] = {
        {_btnBack, [this] { BackButtonOnClick(); }},
        {_btnProbLink, [this] { OnClickProbLink(); }},
        {_specialOfferButton, [this] { MoveToSpecialOffer(); }},
        {_todayItemButton, [this] { MoveToTodayItem(); }},
        {_lockerRoomButton, [this] { MoveToLockerRoom(); }},
        {_currencyButton, [this] { MoveToCurrency(); }},
    };
    _bindings.clear();
    for (const auto& [button, action] : bindings)
    {
        if (Platform::Button* target = button.Get())
        {
            // The listener id is kept beside its button, as both are needed to remove the
            // listener. Unset buttons get no entry.
            _bindings.push_back({button, target->OnClick().AddListener(action)});
        }
    }
}

// A button may already be gone, hence the check on each one; those still there must not keep an
// action that points to this screen.
void ShopUI::OnDestroy()
{
    for (const Binding& binding : _bindings)
    {
        if (Platform::Button* target = binding.Button.Get())
        {
            target->OnClick().RemoveListener(binding.Id);
        }
    }
    _bindings.clear();
}

// An empty list means there is nothing to redraw, so an enable that comes before OnOpen has filled
// the lists does no work.
void ShopUI::OnEnable()
{
    // Ownership may have changed while another screen (the locker room) stood over the shop.
    if (!_skinProducts.empty())
    {
        RefreshSkinCategory();
    }
    if (!_runnerAndItemProducts.empty())
    {
        RefreshRunnerAndItemCategory();
    }
}

// OnOpen switches the animator on again, so it stays off from this point until the screen is next
// opened.
void ShopUI::OnDisable()
{
    if (Platform::Animator* animator = _animator.Get())
    {
        animator->SetEnabled(false);
    }
}

Platform::Task<void> ShopUI::OnOpen()
{
    if (Platform::ScrollRect* scroll = _centerMenuScrollRect.Get())
    {
        scroll->SetHorizontalNormalizedPosition(0.0f);
    }
    if (Platform::Animator* animator = _animator.Get())
    {
        animator->SetEnabled(true);
    }
    // The sections are built before MoveTab is called, as scrolling relies on the slot positions
    // that the build has just laid out.
    Refresh();
    MoveTab(ShopTabType::LockerRoom);
    Platform::Task<void> endOfFrame = Platform::Yield(Platform::FrameStage::EndOfFrame);
    // The task completes at the end of the frame, so a caller that awaits it continues after the
    // freshly built screen has been through that frame.
    co_await endOfFrame;
}

void ShopUI::Refresh()
{
    ClearData();
    SetLayout();
}

// Empties the product lists only. _battlePassProduct is kept, because RefreshBattlePassCategory
// passes it back to the filter.
void ShopUI::ClearData()
{
    for (Products* list : {&_todayItemProducts, &_specialOffer, &_skinProducts, &_runnerAndItemProducts,
                           &_boxTicketProducts, &_lootBoxProducts, &_gemProducts, &_goldProducts})
    {
        list->clear();
    }
}

// Hides the slots that the layout may place, along with the today-item and currency buttons, which
// are shown only together with their sections. The locker-room slot is left alone, as it does not
// come from the layout.
void ShopUI::HideSections()
{
    auto hide = [](Platform::Component* slot)
    {
        if (slot != nullptr)
        {
            slot->gameObject().SetActive(false);
        }
    };
    hide(_battlePassSlot.Get());
    for (const Platform::Ref<ShopSpecialOfferSlotUI>& slot : _specialOfferSlots)
    {
        hide(slot.Get());
    }
    hide(_todayItemSlot.Get());
    hide(_skinSlot.Get());
    hide(_runnerAndItemSlot.Get());
    hide(_currencySlot.Get());
    hide(_boxTicketSlot.Get());
    hide(_lootBoxSlot.Get());
    hide(_todayItemButton.Get());
    hide(_currencyButton.Get());
}

void ShopUI::Place(Platform::Component* slot)
{
    if (slot == nullptr)
    {
        return;
    }
    // The layout's positions only grow, so each placed section goes behind those placed before it; the
    // hidden ones take no room in the panel.
    Platform::GameObject& object = slot->gameObject();
    object.SetActive(true);
    object.transform().SetAsLastSibling();
}

// Keeps the mapping from category to stored section in one place: SetLayout writes through the
// returned reference and Section reads through it.
std::optional<::frontend::LayoutComponents>& ShopUI::SectionField(ShopTabType category)
{
    switch (category)
    {
    case ShopTabType::SpecialOffer:
        return _specialOfferComponent;
    case ShopTabType::BattlePass:
        return _battlePassComponent;
    case ShopTabType::TodayItem:
        return _todayOfferComponent;
    case ShopTabType::RunnerSkin:
        return _skinComponent;
    case ShopTabType::RunnerAndItem:
        return _runnerAndItemComponent;
    case ShopTabType::BoxTicket:
        return _boxTicketComponent;
    case ShopTabType::LootBox:
        return _lootBoxComponent;
    case ShopTabType::Currency:
    case ShopTabType::None:
    case ShopTabType::LockerRoom:
        break;
    }
    return _currencyComponent;
}

// The const_cast only lets the const reader share SectionField, which changes nothing itself. The
// result is null until a layout has supplied the category, and the refresh methods treat that as a
// section without products.
const ::frontend::LayoutComponents* ShopUI::Section(ShopTabType category) const
{
    const std::optional<::frontend::LayoutComponents>& field =
        const_cast<ShopUI*>(this)->SectionField(category);
    return field ? &*field : nullptr;
}

void ShopUI::SetLayout()
{
    // Everything goes dark first, so a section that the layout does not place stays hidden.
    HideSections();
    const std::shared_ptr<const ::frontend::Layout>& layout =
        Engine::Data::DataManager::Instance().ShopLayout();
    // Without a layout the placement is skipped; the locker room is still put first and the panel
    // rebuilt.
    if (layout != nullptr)
    {
        // The loop over placement.Slots below indexes the offer slots directly, so it relies on
        // Place keeping within the number passed in here.
        const int offers = static_cast<int>(_specialOfferSlots.size());
        for (const ShopSectionLayout::Placement& placement : ShopSectionLayout::Place(*layout, offers))
        {
            // The placement names its section by index, so the order in which sections are shown
            // can differ from their order in the layout.
            const ::frontend::LayoutComponents& section =
                layout->components(static_cast<int>(placement.SectionIndex));
            // A copy is stored, so later refreshes of one category work from this member and do
            // not need the layout again. It has to be set before RefreshCategory reads it below.
            SectionField(placement.Category) = section;
            switch (placement.Category)
            {
            case ShopTabType::SpecialOffer:
                for (int k = 0; k < placement.Slots; ++k)
                {
                    Place(_specialOfferSlots[static_cast<std::size_t>(k)].Get());
                }
                break;
            case ShopTabType::BattlePass:
                Place(_battlePassSlot.Get());
                break;
            case ShopTabType::TodayItem:
                Place(_todayItemSlot.Get());
                // The shortcut button appears only when the section it leads to has been placed.
                if (Platform::Button* button = _todayItemButton.Get())
                {
                    button->gameObject().SetActive(true);
                }
                break;
            case ShopTabType::RunnerSkin:
                Place(_skinSlot.Get());
                break;
            case ShopTabType::RunnerAndItem:
            {
                Place(_runnerAndItemSlot.Get());
                std::string ids;
                for (const ::frontend::LayoutComponent& entry : section.components())
                {
                    // The comma is put in front of each id but the first: "a" and then "b" give
                    // "a,b", with none left at the end.
                    ids += (ids.empty() ? "" : ",") + entry.productid();
                }
                Core::DebugPrint::Log(kLogTag, Tools::CompositeFormat::Format(
                                                   kRunnerAndItemLog, section.components_size(), ids));
                break;
            }
            case ShopTabType::Currency:
                Place(_currencySlot.Get());
                if (Platform::Button* button = _currencyButton.Get())
                {
                    button->gameObject().SetActive(true);
                }
                break;
            case ShopTabType::BoxTicket:
                Place(_boxTicketSlot.Get());
                break;
            case ShopTabType::LootBox:
                Place(_lootBoxSlot.Get());
                break;
            case ShopTabType::None:
            case ShopTabType::LockerRoom:
                break;
            }
            // Follows Place on purpose of order: Place shows the slot, and a refresh that finds no
            // products may hide it again. The other way round, an empty section would end up
            // visible.
            RefreshCategory(placement.Category);
        }
    }
    if (ShopLockerRoomSlotUI* lockerRoom = _lockerRoomSlot.Get())
    {
        // Place sends each section to the end, so the locker room is moved to the front once all
        // of them are in.
        lockerRoom->gameObject().transform().SetAsFirstSibling();
    }
    // Done at once, since MoveTab reads the slots' positions right after the build and would
    // otherwise see the old ones.
    RebuildLayout();
}

void ShopUI::RebuildLayout()
{
    if (Platform::RectTransform* panel = _centerMenuPanel.Get())
    {
        Platform::LayoutRebuilder::ForceRebuildLayoutImmediate(*panel);
    }
}

// Shared by the full build in SetLayout and by the single refreshes from CategoryRefresh. None and
// LockerRoom have no product list and are ignored.
void ShopUI::RefreshCategory(ShopTabType category)
{
    switch (category)
    {
    case ShopTabType::SpecialOffer:
        RefreshSpecialOfferCategory();
        break;
    case ShopTabType::BattlePass:
        RefreshBattlePassCategory();
        break;
    case ShopTabType::TodayItem:
        RefreshTodayOfferCategory();
        break;
    case ShopTabType::RunnerSkin:
        RefreshSkinCategory();
        break;
    case ShopTabType::RunnerAndItem:
        RefreshRunnerAndItemCategory();
        break;
    case ShopTabType::Currency:
        RefreshCurrencyCategory();
        break;
    case ShopTabType::BoxTicket:
        RefreshBoxTicketCategory();
        break;
    case ShopTabType::LootBox:
        RefreshLootBoxCategory();
        break;
    case ShopTabType::None:
    case ShopTabType::LockerRoom:
        break;
    }
}

namespace
{
std::shared_ptr<const Engine::UserData> ShopAccount()
{
    const Engine::IUserDataManager* accounts = Engine::IUserDataManager::Instance();
    return accounts != nullptr ? accounts->UserDataPtr() : nullptr;
}
} // namespace

void ShopUI::RefreshSpecialOfferCategory()
{
    _specialOffer.clear();
    if (const ::frontend::LayoutComponents* section = Section(ShopTabType::SpecialOffer))
    {
        _specialOffer = ShopProductFilter::SpecialOffers(*section, Engine::Data::DataManager::Instance());
    }
    for (std::size_t k = 0; k < _specialOfferSlots.size(); ++k)
    {
        if (ShopSpecialOfferSlotUI* slot = _specialOfferSlots[k].Get())
        {
            // Slots beyond the offers are given null and not skipped, so they do not keep an old
            // offer: with three slots and two offers, the third gets null.
            slot->Refresh(k < _specialOffer.size() ? _specialOffer[k] : nullptr);
        }
    }
}

// Called again after a purchase, a claim or an expiry. Without a stored section the list stays
// empty, and the slot hides itself on an empty list.
void ShopUI::RefreshTodayOfferCategory()
{
    _todayItemProducts.clear();
    if (const ::frontend::LayoutComponents* section = Section(ShopTabType::TodayItem))
    {
        _todayItemProducts = ShopProductFilter::Existing(*section, Engine::Data::DataManager::Instance());
    }
    if (ShopTodayItemSlotUI* slot = _todayItemSlot.Get())
    {
        slot->Refresh(_todayItemProducts);
    }
}

void ShopUI::RefreshSkinCategory()
{
    _skinProducts.clear();
    const std::shared_ptr<const Engine::UserData> account = ShopAccount();
    // The filter needs the account, so without one the list stays empty, just as without a
    // section, and the slot is hidden below.
    if (const ::frontend::LayoutComponents* section = Section(ShopTabType::RunnerSkin);
        section != nullptr && account != nullptr)
    {
        _skinProducts = ShopProductFilter::Skins(*section, Engine::Data::DataManager::Instance(), *account);
    }
    if (ShopSkinSlotUINew* slot = _skinSlot.Get())
    {
        slot->Refresh(_skinProducts);
        if (_skinProducts.empty())
        {
            // This method does not show the slot again when products return; Place does that in
            // the next SetLayout.
            slot->gameObject().SetActive(false);
        }
    }
    // Hiding a slot or changing its content can move its neighbours, so the panel is laid out
    // again at once.
    RebuildLayout();
}

// Unlike the lists, the product is not cleared first. The current one goes into the filter
// together with the account's pass type, and it stays as it is when the section or the account is
// missing.
void ShopUI::RefreshBattlePassCategory()
{
    const std::shared_ptr<const Engine::UserData> account = ShopAccount();
    if (const ::frontend::LayoutComponents* section = Section(ShopTabType::BattlePass);
        section != nullptr && account != nullptr)
    {
        _battlePassProduct = ShopProductFilter::BattlePass(*section, Engine::Data::DataManager::Instance(),
                                                           account->BattlePass.Type, _battlePassProduct);
    }
    if (ShopBattlePassSlotUI* slot = _battlePassSlot.Get())
    {
        slot->Refresh(_battlePassProduct);
    }
}

void ShopUI::RefreshRunnerAndItemCategory()
{
    _runnerAndItemProducts.clear();
    const std::shared_ptr<const Engine::UserData> account = ShopAccount();
    // As with the skins, a missing account counts as no products: the list stays empty and the
    // slot is hidden.
    if (const ::frontend::LayoutComponents* section = Section(ShopTabType::RunnerAndItem);
        section != nullptr && account != nullptr)
    {
        _runnerAndItemProducts =
            ShopProductFilter::RunnersAndItems(*section, Engine::Data::DataManager::Instance(), *account);
    }
    if (ShopRunnerSlotUI* slot = _runnerAndItemSlot.Get())
    {
        slot->Refresh(_runnerAndItemProducts);
        if (_runnerAndItemProducts.empty())
        {
            slot->gameObject().SetActive(false);
        }
    }
    RebuildLayout();
}

// The filter takes no account here, so this section is filled even when no account is loaded.
void ShopUI::RefreshBoxTicketCategory()
{
    _boxTicketProducts.clear();
    if (const ::frontend::LayoutComponents* section = Section(ShopTabType::BoxTicket))
    {
        _boxTicketProducts = ShopProductFilter::Existing(*section, Engine::Data::DataManager::Instance());
    }
    if (ShopBoxTicketSlotUI* slot = _boxTicketSlot.Get())
    {
        slot->Refresh(_boxTicketProducts);
    }
}

void ShopUI::RefreshLootBoxCategory()
{
    _lootBoxProducts.clear();
    if (const ::frontend::LayoutComponents* section = Section(ShopTabType::LootBox))
    {
        _lootBoxProducts = ShopProductFilter::Existing(*section, Engine::Data::DataManager::Instance());
    }
    if (ShopLootBoxSlotUI* slot = _lootBoxSlot.Get())
    {
        slot->Refresh(_lootBoxProducts);
    }
}

void ShopUI::RefreshCurrencyCategory()
{
    // One section feeds both lists, split by display type. Both are emptied first, so a missing
    // section leaves neither with old products.
    _gemProducts.clear();
    _goldProducts.clear();
    if (const ::frontend::LayoutComponents* section = Section(ShopTabType::Currency))
    {
        const Engine::Data::DataStore& tables = Engine::Data::DataManager::Instance();
        _gemProducts =
            ShopProductFilter::OfDisplayType(*section, tables, Engine::Data::ProductDisplayType::Gem);
        _goldProducts =
            ShopProductFilter::OfDisplayType(*section, tables, Engine::Data::ProductDisplayType::Gold);
    }
    if (ShopCurrencySlotUI* slot = _currencySlot.Get())
    {
        slot->Refresh(_gemProducts, _goldProducts);
    }
}

Platform::Component* ShopUI::TargetSlot(ShopTabType tab) const
{
    switch (tab)
    {
    case ShopTabType::SpecialOffer:
    case ShopTabType::BattlePass:
        return _battlePassSlot.Get();
    case ShopTabType::TodayItem:
        return _todayItemSlot.Get();
    case ShopTabType::RunnerSkin:
        return _skinSlot.Get();
    case ShopTabType::RunnerAndItem:
        return _runnerAndItemSlot.Get();
    case ShopTabType::Currency:
        return _currencySlot.Get();
    case ShopTabType::BoxTicket:
        return _boxTicketSlot.Get();
    case ShopTabType::LootBox:
        return _lootBoxSlot.Get();
    case ShopTabType::None:
    case ShopTabType::LockerRoom:
        break;
    }
    // Tabs without a slot to scroll to give null; MoveTab deals with LockerRoom before it asks.
    return nullptr;
}

void ShopUI::MoveTab(ShopTabType tabType)
{
    Platform::ScrollRect* scroll = _centerMenuScrollRect.Get();
    if (scroll != nullptr)
    {
        // Stops leftover scrolling first, so it cannot carry the panel away from the position set
        // below. This happens even when the tab turns out to have no target.
        scroll->StopMovement();
    }
    const std::optional<ShopTabType> target = ShopSectionLayout::ScrollTarget(tabType);
    if (!target)
    {
        return;
    }
    // The locker room is the first child of the panel, so the start of the scroll range shows it
    // and no slot position is needed.
    if (*target == ShopTabType::LockerRoom)
    {
        if (scroll != nullptr)
        {
            scroll->SetHorizontalNormalizedPosition(0.0f);
        }
        return;
    }
    Platform::Component* slot = TargetSlot(*target);
    Platform::RectTransform* panel = _centerMenuPanel.Get();
    if (slot == nullptr || panel == nullptr)
    {
        return;
    }
    // Only a RectTransform has an anchored position; with another kind of transform the panel
    // stays where it is.
    const auto* rect = dynamic_cast<const Platform::RectTransform*>(&slot->gameObject().transform());
    if (rect == nullptr)
    {
        return;
    }
    // Moves the panel by the slot's offset in the opposite direction: a slot at x = 1200 puts the
    // panel at x = -1200. The vertical position is set to 0.
    panel->SetAnchoredPosition(Platform::Vector2(-rect->AnchoredPosition().x, 0.0f));
}

void ShopUI::BackButtonOnClick()
{
    ITopFrameUI::Active(false);
    // Captures nothing, because it may run later from a transition and closes this very screen.
    // The top frame is refreshed before it is shown again, so it does not appear with old content.
    auto close = []
    {
        if (Core::UIManager::HasInstance())
        {
            Core::UIManager::Instance().CloseUI<ShopUI>();
        }
        if (ITopFrameUI* frame = ITopFrameUI::Instance())
        {
            frame->Refresh();
        }
        ITopFrameUI::Active(true);
    };
    // Without a manager there is no transition to wait for. The closure then skips CloseUI through
    // its own check but still brings back the top frame hidden above.
    if (!Core::UIManager::HasInstance())
    {
        close();
        return;
    }
    Core::UIManager& screens = Core::UIManager::Instance();
    if (screens.HasScreenTransitionUI())
    {
        // The transition takes over the closure and with it the duty to show the top frame again;
        // the branch below calls it directly.
        screens.StartTransition(std::move(close));
    }
    else
    {
        close();
    }
}

void ShopUI::OnClickProbLink()
{
    OpenProbLinkPage();
}

void ShopUI::OpenProbLinkPage()
{
    const std::string* url =
        Engine::Data::DataManager::HasInstance()
            ? Engine::Data::DataManager::Instance().GameConfigData().Find(kProbLinkUrlKey)
            : nullptr;
    // The tests run from left to right, so the address is dereferenced only when it exists and
    // opened only when it is not empty. A missing entry, an empty one and a failed open all end in
    // the same warning.
    if (url == nullptr || url->empty() || !Platform::Application::OpenURL(*url))
    {
        Core::DebugPrint::LogWarning(kLogTag, std::string("no loot-box odds page to open for \"") +
                                                  kProbLinkUrlKey + "\"");
    }
}

} // namespace Vantrel::UI
