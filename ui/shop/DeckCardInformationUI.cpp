/*
 * Shows one deck card with its equip and upgrade state, and sends the upgrade request. SetCardInfo
 * is the centre: it copies the card into _deckItem, which the video, equip and upgrade handlers
 * read afterwards, and derives both button states from the card, the account and the upgrade
 * table. An upgrade tap starts two independent tasks, the timed effect and the request; the
 * request ends by calling SetCardInfo with the account's current entry. Both tasks hold a Ref to
 * the popup and look it up again after waiting, as it may be gone by then.
 */
#include "ui/shop/DeckCardInformationUI.h"

#include "backend/frontend/FrontendServiceClient.h"
#include "data/localization/LocalizationKeyExtension.h"
#include "data/tables/DataManager.h"
#include "data/tables/EnumTraits.h"
#include "data/tables/ItemData.h"
#include "data/tables/ItemUpgradeData.h"
#include "framework/debug/DebugPrint.h"
#include "framework/sound/SoundManager.h"
#include "framework/ui/UIManager.h"
#include "match/core/backend/IFrontendServiceClient.h"
#include "match/core/backend/IUserDataManager.h"
#include "match/core/backend/UserData.h"
#include "match/core/ui/ITopFrameUI.h"
#include "platform/async/Waits.h"
#include "ui/CommonLoadingUI.h"
#include "ui/shop/DeckTexts.h"
#include "ui/shop/DeckUI.h"
#include "ui/shop/DeckUIEvent.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>
#include <typeindex>

namespace Vantrel::UI
{

namespace
{

using Engine::Data::LocalizationKey;
using Engine::Data::LocalizationKeyExtension;

// RunEffect uses the result both as the child name under _rarityEffectMap and as the animator
// state name, so both must be lower case in the prefab. The unsigned char parameter matters:
// std::tolower is undefined for most negative char values.
std::string LowerName(Engine::Data::RarityType rarity)
{
    std::string name = Engine::Data::EnumToString(rarity);
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return name;
}

// Looks up by rarity, then by level, and answers null when either step finds nothing.
// UpgradeStateOf relies on that to detect the last level.
const Engine::Data::ItemUpgradeData* UpgradeRow(Engine::Data::RarityType rarity, std::int32_t level)
{
    if (!Engine::Data::DataManager::HasInstance())
    {
        return nullptr;
    }
    const auto* levels = Engine::Data::DataManager::Instance().ItemUpgradeData().Find(rarity);
    if (levels == nullptr || *levels == nullptr)
    {
        return nullptr;
    }
    const auto* row = (*levels)->Find(level);
    return row != nullptr && *row != nullptr ? row->get() : nullptr;
}

bool HasUpgradeRows(Engine::Data::RarityType rarity)
{
    if (!Engine::Data::DataManager::HasInstance())
    {
        return false;
    }
    const auto* levels = Engine::Data::DataManager::Instance().ItemUpgradeData().Find(rarity);
    return levels != nullptr && *levels != nullptr;
}

// Returns a pointer to the held account, not a copy; callers fetch it anew, since an upgrade
// answer can change it.
const Engine::UserData* Account()
{
    const Engine::IUserDataManager* accounts = Engine::IUserDataManager::Instance();
    return accounts != nullptr ? &accounts->UserData() : nullptr;
}

void Show(const Platform::Ref<Platform::GameObject>& object, bool shown)
{
    if (Platform::GameObject* target = object.Get(); target != nullptr && target->ActiveSelf() != shown)
    {
        target->SetActive(shown);
    }
}

} // namespace

// ---- readings
// -----------------------------------------------------------------------------------------------

DeckCardInformationUI::EquipState DeckCardInformationUI::EquipStateOf(const Engine::DeckItem* item,
                                                                      bool isOpenedByDeckUI,
                                                                      std::int32_t accountLevel)
{
    // Outside the deck screen the locked label wins, even for an equipped card.
    if (item == nullptr || !isOpenedByDeckUI)
    {
        return {LocalizationKey::EQUIP_BUTTON_LOCKED, false};
    }
    // A card can be equipped when it is owned, unlocked at this account level and not yet
    // equipped. An unequipped card that fails either of the first two ends at the locked label
    // below.
    if (!item->Equipped && item->Unlocked(accountLevel) && item->Owned())
    {
        return {LocalizationKey::EQUIP_BUTTON, true};
    }
    if (item->Equipped)
    {
        return {LocalizationKey::EQUIP_BUTTON_EQUIPPED, false};
    }
    return {LocalizationKey::EQUIP_BUTTON_LOCKED, false};
}

DeckCardInformationUI::UpgradeState
DeckCardInformationUI::UpgradeStateOf(const Engine::DeckItem* item, bool isOpenedByDeckUI, std::int32_t gold)
{
    if (item == nullptr || !isOpenedByDeckUI || !HasUpgradeRows(item->RarityType))
    {
        return {};
    }
    const Engine::Data::ItemUpgradeData* row = UpgradeRow(item->RarityType, item->Level);
    if (row == nullptr)
    {
        return {};
    }
    // The row of the current level holds the price of the next one, so the last level shows by the
    // absence of a following row. With rows 1 to 10, a card at level 10 finds no row 11 and gets
    // the maximum text instead of a price.
    if (UpgradeRow(item->RarityType, item->Level + 1) == nullptr)
    {
        return {false, LocalizationKeyExtension::Get(LocalizationKey::UI_PROGRESS_MAX)};
    }
    // Both costs must be met, and the boundary counts: for a price of 500 gold and 20 cards,
    // exactly 500 and 20 enable the button, while 499 gold disables it and the text still reads
    // "500".
    return {gold >= row->GoldCost && item->Count >= row->CardCost, std::to_string(row->GoldCost)};
}

// ---- life
// ---------------------------------------------------------------------------------------------------

void DeckCardInformationUI::Awake()
{
    if (Platform::Button* close = _btnClose.Get())
    {
        _closeListener = close->OnClick().AddListener([this] { OnClickClose(); });
    }
    if (Platform::Button* equip = _btnEquip.Get())
    {
        _equipListener = equip->OnClick().AddListener([this] { OnClickEquip(); });
    }
    if (Platform::Button* upgrade = _btnUpgrade.Get())
    {
        _upgradeListener = upgrade->OnClick().AddListener([this] { OnClickUpgrade(); });
    }
    if (Platform::Toggle* toggle = _toggleHideInfo.Get())
    {
        _toggleListener = toggle->OnValueChanged().AddListener([this](bool on) { OnToggleInfo(on); });
    }
    IDeckCardInformationUI::SetInstance(this);
    gameObject().SetActive(false);
}

void DeckCardInformationUI::OnDisable()
{
    StopVideo();
    StopEffect();
}

void DeckCardInformationUI::OnDestroy()
{
    if (IDeckCardInformationUI::Instance() == this)
    {
        IDeckCardInformationUI::SetInstance(nullptr);
    }
    if (Platform::Button* close = _btnClose.Get())
    {
        close->OnClick().RemoveListener(_closeListener);
    }
    if (Platform::Button* equip = _btnEquip.Get())
    {
        equip->OnClick().RemoveListener(_equipListener);
    }
    if (Platform::Button* upgrade = _btnUpgrade.Get())
    {
        upgrade->OnClick().RemoveListener(_upgradeListener);
    }
    if (Platform::Toggle* toggle = _toggleHideInfo.Get())
    {
        toggle->OnValueChanged().RemoveListener(_toggleListener);
    }
}

void DeckCardInformationUI::OnClose()
{
    gameObject().SetActive(false);
}

// ---- drawing
// ------------------------------------------------------------------------------------------------

void DeckCardInformationUI::SetCardInfo(const Engine::DeckItem& deckItem, bool isOpenedByDeckUI)
{
    HideAllEffects();
    // deckItem must not refer to _deckItem itself: the reset destroys the held card before the
    // argument is read. An ItemId of 0 means no card and leaves the optional empty.
    _deckItem.reset();
    if (deckItem.ItemId != 0)
    {
        _deckItem = deckItem;
    }
    _isUpgradableState = isOpenedByDeckUI;
    const Engine::DeckItem* item = _deckItem.has_value() ? &*_deckItem : nullptr;
    const Engine::UserData* account = Account();

    const EquipState equip =
        EquipStateOf(item, isOpenedByDeckUI, account != nullptr ? account->AccountLevel() : 0);
    if (Platform::Button* button = _btnEquip.Get())
    {
        button->SetInteractable(equip.Enabled);
    }
    if (Platform::Text* text = _unEquippableText.Get())
    {
        text->SetText(LocalizationKeyExtension::Get(equip.Key));
    }
    const UpgradeState upgrade =
        UpgradeStateOf(item, isOpenedByDeckUI, account != nullptr ? account->Gold() : 0);
    if (Platform::Button* button = _btnUpgrade.Get())
    {
        button->SetInteractable(upgrade.Enabled);
    }
    if (Platform::Text* text = _upgradeCostText.Get())
    {
        text->SetText(upgrade.CostText);
    }
    Show(_upgradableAnimLayer, upgrade.Enabled);

    if (item == nullptr)
    {
        return;
    }
    if (DeckItemInfoUI* face = _itemInfoUI.Get())
    {
        face->ShowItemInfo(*item);
    }
    if (Platform::Text* name = _itemNameText.Get())
    {
        name->SetText(DeckTexts::Name(item->ItemId));
    }
    if (Platform::Text* description = _itemDescText.Get())
    {
        description->SetText(DeckTexts::Description(item->ItemId));
    }
    const Engine::Data::ItemData* row = Engine::Data::DataManager::HasInstance()
                                            ? Engine::Data::DataManager::Instance().GetItem(item->ItemId)
                                            : nullptr;
    if (SkillViewStatListUI* stats = _skillViewStatListUI.Get(); stats != nullptr && row != nullptr)
    {
        // Compares the current level with the next; at kMaxStatLevel the cap makes both sides
        // equal.
        stats->ShowStatList(row->SkillID, item->Level, std::min(item->Level + 1, kMaxStatLevel));
    }
    if (Platform::Toggle* toggle = _toggleHideInfo.Get())
    {
        // The toggle is set without its listener, so OnToggleInfo does not run and ShowPage has to
        // switch the page.
        toggle->SetIsOnWithoutNotify(true);
    }
    ShowPage(true);
}

void DeckCardInformationUI::ShowPage(bool info)
{
    Show(_infoParent, info);
    Show(_videoParent, !info);
    Show(_infoIndicator, info);
    Show(_vidoeIndicator, !info);
}

void DeckCardInformationUI::OnToggleInfo(bool isOn)
{
    // The page is switched before the video starts, so its parent is already switched on when Play
    // is called.
    ShowPage(isOn);
    if (isOn)
    {
        StopVideo();
    }
    else
    {
        PlayVideo();
    }
}

void DeckCardInformationUI::PlayVideo()
{
    Platform::VideoPlayer* video = _videoPlayer.Get();
    const Engine::Data::ItemData* row = _deckItem.has_value() && Engine::Data::DataManager::HasInstance()
                                            ? Engine::Data::DataManager::Instance().GetItem(_deckItem->ItemId)
                                            : nullptr;
    if (video == nullptr || row == nullptr)
    {
        return;
    }
    // The texture is created on the first play and reused for later cards; the player draws into
    // it and the raw image shows it.
    if (_renderTexture == nullptr)
    {
        _renderTexture = std::make_shared<Platform::RenderTexture>(kVideoWidth, kVideoHeight);
        _renderTexture->Create();
    }
    video->SetClipAddress(row->VideoPath);
    video->SetTargetTexture(_renderTexture);
    if (Platform::RawImage* image = _videoRawImage.Get())
    {
        image->SetTexture(_renderTexture);
    }
    video->Play();
}

void DeckCardInformationUI::StopVideo()
{
    if (Platform::VideoPlayer* video = _videoPlayer.Get())
    {
        video->Stop();
    }
}

// ---- buttons
// ------------------------------------------------------------------------------------------------

void DeckCardInformationUI::OnClickClose()
{
    if (Core::UIManager::HasInstance())
    {
        Core::UIManager::Instance().CloseUI<DeckCardInformationUI>();
    }
}

void DeckCardInformationUI::OnClickEquip()
{
    // Read before the close, and 0 when no card is held; the event goes out after the close
    // request.
    const std::int32_t itemId = _deckItem.has_value() ? _deckItem->ItemId : 0;
    OnClickClose();
    DeckUIEvent::Trigger(DeckUIEvent::E::WaitingEquipDeckItem, itemId);
}

void DeckCardInformationUI::OnClickUpgrade()
{
    if (!_deckItem.has_value())
    {
        return;
    }
    // Neither task waits for the other, so the effect plays even when the request fails.
    // RunUpgrade catches standard exceptions of the call itself, since nobody awaits the forgotten
    // task.
    PlayUpgradeEffect(_deckItem->RarityType).Forget();
    SyncItemUpgrade(_deckItem->ItemId).Forget();
}

// ---- the upgrade effect
// -------------------------------------------------------------------------------------

void DeckCardInformationUI::HideAllEffects()
{
    if (Platform::GameObject* effects = _rarityEffectMap.Get())
    {
        Platform::Transform& root = effects->transform();
        for (std::size_t i = 0; i < root.ChildCount(); ++i)
        {
            Platform::GameObject& effect = root.GetChild(i).gameObject();
            if (effect.ActiveSelf())
            {
                effect.SetActive(false);
            }
        }
    }
    if (Platform::Animator* animator = _upgradeAnimator.Get();
        animator != nullptr && animator->gameObject().ActiveSelf())
    {
        animator->gameObject().SetActive(false);
    }
}

void DeckCardInformationUI::StopEffect()
{
    // A held token source marks a running effect: PlayUpgradeEffect creates it, and this method or
    // the end of RunEffect drops it. With none held, nothing is touched.
    if (_effectTokenSource.has_value())
    {
        _effectTokenSource->Cancel();
        _effectTokenSource->Dispose();
        _effectTokenSource.reset();
        HideAllEffects();
    }
}

Platform::Task<void> DeckCardInformationUI::PlayUpgradeEffect(Engine::Data::RarityType rarity)
{
    StopEffect();
    HideAllEffects();
    Platform::GameObject* effects = _rarityEffectMap.Get();
    // A rarity without a child of its name plays nothing, not even the animator, and holds no
    // token source.
    if (effects == nullptr || effects->transform().Find(LowerName(rarity)) == nullptr)
    {
        return Platform::Task<void>::CompletedTask();
    }
    _effectTokenSource.emplace();
    return RunEffect(Platform::Ref<DeckCardInformationUI>(this), rarity, _effectDuration,
                     _effectTokenSource->Token());
}

// Static with a Ref instead of this, because the popup can be destroyed during the delay. The
// parameters are taken by value so they live in the coroutine across the wait.
Platform::Task<void> DeckCardInformationUI::RunEffect(Platform::Ref<DeckCardInformationUI> self,
                                                      Engine::Data::RarityType rarity, float seconds,
                                                      Platform::CancellationToken token)
{
    const std::string name = LowerName(rarity);
    if (DeckCardInformationUI* popup = self.Get())
    {
        Platform::GameObject* effects = popup->_rarityEffectMap.Get();
        if (Platform::Transform* effect = effects != nullptr ? effects->transform().Find(name) : nullptr)
        {
            effect->gameObject().SetActive(true);
        }
        if (Platform::Animator* animator = popup->_upgradeAnimator.Get())
        {
            animator->gameObject().SetActive(true);
            animator->Play(name, 0, 0.0f);
        }
    }
    Platform::Task<void> wait = Platform::Delay(seconds, token);
    co_await wait;
    if (DeckCardInformationUI* popup = self.Get())
    {
        popup->HideAllEffects();
        popup->_effectTokenSource.reset();
    }
}

// ---- the upgrade request
// ------------------------------------------------------------------------------------

Platform::Task<void> DeckCardInformationUI::SyncItemUpgrade(std::int32_t itemId)
{
    return RunUpgrade(Platform::Ref<DeckCardInformationUI>(this), itemId);
}

// Locks the UI, asks the backend, then unlocks and redraws. Standard exceptions inside the try are
// logged and fall through, so the unlock below runs for them too and the card is redrawn from the
// account as it stands.
Platform::Task<void> DeckCardInformationUI::RunUpgrade(Platform::Ref<DeckCardInformationUI> self,
                                                       std::int32_t itemId)
{
    if (Core::UIManager::HasInstance())
    {
        Core::UIManager::Instance().SetIsEscapeLocked(true);
    }
    // Blocks a second request while this one is pending; SetCardInfo at the end sets the button
    // again.
    if (Platform::Button* button = self.Get() != nullptr ? self->_btnUpgrade.Get() : nullptr)
    {
        button->SetInteractable(false);
    }
    CommonLoadingUI::Open();
    try
    {
        // A null instance also casts to null, so a missing client and one of another type both end
        // in the throw, which the catch below logs.
        auto* client =
            dynamic_cast<Engine::FrontendServiceClient*>(Engine::IFrontendServiceClient::Instance());
        if (client == nullptr)
        {
            throw std::runtime_error("no frontend client to upgrade the item");
        }
        Platform::Task<std::unique_ptr<frontend::UpgradeDeckItemResponse>> call =
            client->UpgradeDeckItem(itemId);
        // The client makes the answer's account the held one.
        std::unique_ptr<frontend::UpgradeDeckItemResponse> response = co_await call;
        // An answer without a userstate counts as a failure even though the call returned: no
        // sound, and its content is logged.
        if (response != nullptr && response->has_userstate())
        {
            Core::SoundManager::Instance().Play(kUpgradeSoundId,
                                                Core::SoundManager::SameClipPlayType::StopAndPlay);
        }
        else
        {
            Core::DebugPrint::LogError(
                kLogTag, "UpgradeDeckItemResponse is null; " +
                             (response != nullptr ? response->ShortDebugString() : std::string("null")));
        }
    }
    catch (const std::exception& e)
    {
        Core::DebugPrint::LogError(kLogTag, std::string("SyncItemUpgrade error; ") + e.what());
    }
    // These steps come before the popup check because the loading screen and the escape lock do
    // not belong to the popup and would stay on if it was destroyed during the call.
    CommonLoadingUI::Close();
    if (Core::UIManager::HasInstance())
    {
        Core::UIManager& screens = Core::UIManager::Instance();
        screens.SetIsEscapeLocked(false);
        if (ITopFrameUI* topFrame = ITopFrameUI::Instance())
        {
            // typeid on the dereferenced interface gives the concrete class of the top frame,
            // which is the type the refresh is asked for.
            screens.RefreshUI(std::type_index(typeid(*topFrame)));
        }
        screens.RefreshUI<DeckUI>();
    }
    DeckCardInformationUI* popup = self.Get();
    if (popup == nullptr)
    {
        co_return;
    }
    // A copy, since SetCardInfo resets _deckItem before reading its argument. It is the fallback
    // when the account does not list the item.
    std::optional<Engine::DeckItem> shown = popup->_deckItem;
    if (const Engine::UserData* account = Account())
    {
        // The account's entry wins over the held one: if the answer raised the card from level 3
        // to 4, the redraw uses level 4 and prices the step to 5.
        const auto owned =
            std::find_if(account->OwnedDeckItems.begin(), account->OwnedDeckItems.end(),
                         [itemId](const Engine::DeckItem& item) { return item.ItemId == itemId; });
        if (owned != account->OwnedDeckItems.end())
        {
            shown = *owned;
        }
    }
    popup->SetCardInfo(shown.value_or(Engine::DeckItem()), true);
}

} // namespace Vantrel::UI
