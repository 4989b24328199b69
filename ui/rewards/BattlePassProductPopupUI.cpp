/*
 * Offers the pass upgrades open to the account and closes itself when no slot has one to show. The
 * account's tier selects content types, and each is traced through the content, reward and product
 * tables to a product, stored under the tier it grants. Every slot then looks up its own target
 * tier in that map. The map is built anew at each RefreshSlots, so it follows the account's
 * current tier.
 */
#include "ui/rewards/BattlePassProductPopupUI.h"

#include "data/tables/ContentDetailData.h"
#include "data/tables/DataManager.h"
#include "data/tables/RewardData.h"
#include "framework/ui/UIManager.h"
#include "match/core/backend/IUserDataManager.h"
#include "platform/async/Waits.h"
#include "platform/engine/GameObject.h"

#include <algorithm>

namespace Vantrel::UI::Lobby::BattlePass
{

using Engine::Data::BattlePassType;
using Engine::Data::ContentType;

// The VVIP content depends on the tier held: VVIP1 is offered from Normal, VVIP2 from VIP. Other
// tiers get an empty list. The lists are static, so the returned reference stays valid.
const std::vector<ContentType>&
BattlePassProductPopupUI::PurchasableBattlePassProducts::OfferedContents(BattlePassType tier)
{
    static const std::vector<ContentType> normal{ContentType::BattlePassVIP, ContentType::BattlePassVVIP1};
    static const std::vector<ContentType> vip{ContentType::BattlePassVVIP2};
    static const std::vector<ContentType> none;
    switch (tier)
    {
    case BattlePassType::Normal:
        return normal;
    case BattlePassType::VIP:
        return vip;
    default:
        return none;
    }
}

// Returns a pointer to a static value so that null can mean a content that grants no pass tier.
// Both VVIP contents grant the same tier.
const BattlePassType*
BattlePassProductPopupUI::PurchasableBattlePassProducts::ContentToPassTier(ContentType content)
{
    static const BattlePassType vip = BattlePassType::VIP;
    static const BattlePassType vvip = BattlePassType::VVIP;
    switch (content)
    {
    case ContentType::BattlePassVIP:
        return &vip;
    case ContentType::BattlePassVVIP1:
    case ContentType::BattlePassVVIP2:
        return &vvip;
    default:
        return nullptr;
    }
}

// Follows the tables link by link: content type to content id, content id to reward id, reward id
// to a product whose RewardIds hold it. The first match wins at each step, and a missing link
// drops that offer alone. With complete tables a Normal account gets entries for VIP and VVIP, a
// VIP account one for VVIP.
BattlePassProductPopupUI::PurchasableBattlePassProducts::ProductMap
BattlePassProductPopupUI::PurchasableBattlePassProducts::GetPurchasableProductMap(BattlePassType tier)
{
    ProductMap map;
    const Engine::Data::DataManager& data = Engine::Data::DataManager::Instance();
    for (const ContentType type : OfferedContents(tier))
    {
        const auto content =
            std::find_if(data.ContentData().begin(), data.ContentData().end(),
                         [type](const auto& entry)
                         { return entry.second != nullptr && entry.second->ContentType == type; });
        if (content == data.ContentData().end())
        {
            continue;
        }
        const int32_t contentId = content->second->ID;
        const auto reward =
            std::find_if(data.RewardData().begin(), data.RewardData().end(),
                         [contentId](const auto& entry)
                         { return entry.second != nullptr && entry.second->ContentId == contentId; });
        if (reward == data.RewardData().end())
        {
            continue;
        }
        const std::string& rewardId = reward->second->ID;
        const auto product =
            std::find_if(data.Products().begin(), data.Products().end(),
                         [&rewardId](const auto& entry)
                         {
                             return entry.second != nullptr &&
                                    std::find(entry.second->RewardIds.begin(), entry.second->RewardIds.end(),
                                              rewardId) != entry.second->RewardIds.end();
                         });
        if (product == data.Products().end())
        {
            continue;
        }
        if (const BattlePassType* granted = ContentToPassTier(type))
        {
            // No offer overwrites another, as the contents offered to one tier each grant a
            // different tier.
            map[*granted] = product->second;
        }
    }
    return map;
}

// Reads the account at the moment of conversion; without one the map is empty. The cast carries
// the tier over by number, so both BattlePassType names must number the tiers alike.
BattlePassProductPopupUI::PurchasableBattlePassProducts::operator ProductMap() const
{
    const Engine::IUserDataManager* accounts = Engine::IUserDataManager::Instance();
    if (accounts == nullptr)
    {
        return {};
    }
    return GetPurchasableProductMap(static_cast<BattlePassType>(accounts->UserData().BattlePass.Type));
}

// The listener id and the _listening flag are not copied, since that subscription belongs to the
// original; a copy makes its own in Awake.
BattlePassProductPopupUI::BattlePassProductPopupUI(const BattlePassProductPopupUI& other)
    : Cloneable(other), Core::IBaseUI(other), _layerType(other._layerType), _slots(other._slots),
      _btnClose(other._btnClose)
{
}

void BattlePassProductPopupUI::Awake()
{
    if (Platform::Button* close = _btnClose.Get())
    {
        _closeListener = close->OnClick().AddListener([this] { OnClickClose(); });
        _listening = true;
    }
    // The popup starts hidden, with its close button already wired.
    gameObject().SetActive(false);
}

void BattlePassProductPopupUI::OnDestroy()
{
    if (Platform::Button* close = _btnClose.Get(); close != nullptr && _listening)
    {
        close->OnClick().RemoveListener(_closeListener);
    }
    _listening = false;
}

Platform::Task<void> BattlePassProductPopupUI::OnOpen()
{
    const Platform::Ref<BattlePassProductPopupUI> self(this);
    // Prices are set before the wait, so the task ends no earlier than a frame after the slots
    // were filled.
    RefreshSlots();
    Platform::Task<void> frame = Platform::NextFrame();
    co_await frame;
    (void)self;
}

// A slot whose tier is not on offer is given a null product. For a VIP account the VVIP slot gets
// its product, while a VIP slot gets null.
void BattlePassProductPopupUI::RefreshSlots()
{
    const PurchasableBattlePassProducts::ProductMap offers = PurchasableBattlePassProducts();
    bool anyOffered = false;
    for (const Platform::Ref<BattlePassProductSlotUI>& ref : _slots)
    {
        BattlePassProductSlotUI* slot = ref.Get();
        if (slot == nullptr)
        {
            continue;
        }
        const auto offer = offers.find(slot->TargetTier());
        slot->ShowPrice(offer != offers.end() ? offer->second : nullptr);
        anyOffered = anyOffered || offer != offers.end();
    }
    // Reached without an account, at the top tier, or when the offers match none of the slots
    // present.
    if (!anyOffered)
    {
        OnClickClose();
    }
}

void BattlePassProductPopupUI::OnClickClose()
{
    if (Core::UIManager::HasInstance())
    {
        Core::UIManager::Instance().CloseUI<BattlePassProductPopupUI>();
    }
}

} // namespace Vantrel::UI::Lobby::BattlePass
