/*
 * Draws one daily product, counts down to its restock and turns a click into a purchase or a
 * rewarded video. Results from the video service are stored as closures in a mutex-guarded
 * mailbox, and Update takes them out and runs them in the card's own frame. The card owns the
 * mailbox and the video completion holds it weakly, so a completion that comes after the card is
 * gone does nothing. Until Refresh has supplied a product, Update and clicks return at once. A
 * rewarded video ends in SyncReward, a coroutine that uses no card state and can finish without
 * the card.
 */
#include "ui/shop/ShopTodayItemSubSlotUI.h"

#include "data/localization/LocalizationManager.h"
#include "data/tables/DataManager.h"
#include "data/tables/ProductDisplayType.h"
#include "framework/debug/DebugPrint.h"
#include "framework/display/AtlasManager.h"
#include "framework/tools/TimeUtils.h"
#include "match/core/backend/BattlePassType.h"
#include "match/core/backend/IFrontendServiceClient.h"
#include "match/core/backend/IUserDataManager.h"
#include "match/core/backend/UserData.h"
#include "platform/async/Waits.h"
#include "platform/services/IRewardedAds.h"
#include "ui/AnnouncementUI.h"
#include "ui/CommonLoadingUI.h"
#include "ui/rewards/ClaimRewardContainer.h"
#include "ui/rewards/ClaimRewardRequest.h"
#include "ui/shop/ShopUI.h"

#include <exception>
#include <utility>

namespace Vantrel::UI
{

namespace
{
using Engine::Data::ProductDisplayType;

// Null both when there is no account manager and when the manager has no account, so callers make
// one check for the two cases.
std::shared_ptr<const Engine::UserData> Account()
{
    const Engine::IUserDataManager* accounts = Engine::IUserDataManager::Instance();
    return accounts != nullptr ? accounts->UserDataPtr() : nullptr;
}

Engine::BattlePassType PassType()
{
    const std::shared_ptr<const Engine::UserData> account = Account();
    return account != nullptr ? account->BattlePass.Type : Engine::BattlePassType::None;
}

// Normal and None both count as holding no pass, and so does a missing account, which PassType
// reports as None.
bool HoldsPass()
{
    const Engine::BattlePassType type = PassType();
    return type == Engine::BattlePassType::VIP || type == Engine::BattlePassType::VVIP;
}
} // namespace

// The product, the mailbox, the click listener and the ad subscription are left out on purpose of
// ownership: the copy starts with a mailbox of its own, so a result meant for one card cannot run
// on the other, and it registers its own listeners.
ShopTodayItemSubSlotUI::ShopTodayItemSubSlotUI(const ShopTodayItemSubSlotUI& other)
    : Cloneable(other), _rewardIcon(other._rewardIcon), _slotButton(other._slotButton),
      _itemDescTxt(other._itemDescTxt), _itemNameTxt(other._itemNameTxt),
      _expirationText(other._expirationText), _claimedUI(other._claimedUI), _utcNow(other._utcNow)
{
}

void ShopTodayItemSubSlotUI::Awake()
{
    if (Platform::Button* button = _slotButton.Get())
    {
        _clickListener = button->OnClick().AddListener([this] { OnClickSlot(); });
        // OnDestroy uses the listener id only when this flag is set, as the id has no meaning
        // before AddListener has returned one.
        _wired = true;
    }
}

void ShopTodayItemSubSlotUI::OnDestroy()
{
    // The service may have gone since: only the one still registered is told.
    if (_subscribedAds != nullptr && _subscribedAds == Platform::Services::IRewardedAds::Instance())
    {
        _subscribedAds->LoadFailed().Unsubscribe(_loadFailSubscription);
    }
    _subscribedAds = nullptr;
    if (!_wired)
    {
        return;
    }
    if (Platform::Button* button = _slotButton.Get())
    {
        button->OnClick().RemoveListener(_clickListener);
    }
    _wired = false;
}

void ShopTodayItemSubSlotUI::OnEnable()
{
    const std::lock_guard<std::mutex> hold(_mailbox->Lock);
    _mailbox->Accepting = true;
}

void ShopTodayItemSubSlotUI::OnDisable()
{
    {
        // One lock covers the flag and the three slots: a callback on another thread either stores
        // its action before this block and has it wiped, or finds Accepting false and stores
        // nothing.
        const std::lock_guard<std::mutex> hold(_mailbox->Lock);
        _mailbox->Accepting = false;
        _mailbox->OnCompleteAd = nullptr;
        _mailbox->OnRewardedVideoLoadSuccess = nullptr;
        _mailbox->OnRewardedVideoLoadFail = nullptr;
    }
    // The result that would have closed it is gone: input must not stay blocked.
    if (std::exchange(_overlayOpen, false))
    {
        CommonLoadingUI::Close();
    }
}

void ShopTodayItemSubSlotUI::Refresh(Product product)
{
    _productData = std::move(product);
    UpdateData();
}

void ShopTodayItemSubSlotUI::UpdateData()
{
    if (_productData == nullptr)
    {
        return;
    }
    const Engine::Data::ProductData& product = *_productData;
    Core::AtlasManager& atlases = Core::AtlasManager::Instance();
    if (Platform::Image* icon = _rewardIcon.Get())
    {
        // First choice of icon, from the product itself; it is replaced below when the first
        // reward leads to a content record.
        icon->SetSprite(atlases.GetSprite(product.IconPath));
    }
    const Engine::Data::DataStore& tables = Engine::Data::DataManager::Instance();
    // Only the first reward id is looked up. Find yields a pointer to a record pointer, so both
    // levels are tested before use.
    const auto* reward =
        product.RewardIds.empty() ? nullptr : tables.RewardData().Find(product.RewardIds.front());
    if (reward == nullptr || *reward == nullptr)
    {
        return;
    }
    const auto* content = tables.ContentData().Find((*reward)->ContentId);
    if (Platform::Image* icon = _rewardIcon.Get();
        icon != nullptr && content != nullptr && *content != nullptr)
    {
        icon->SetSprite(atlases.GetSprite((*content)->IconPath));
    }
    const Engine::Data::LocalizationManager& texts = Engine::Data::LocalizationManager::Instance();
    if (Platform::Text* name = _itemNameTxt.Get())
    {
        name->SetText(texts.Get(product.NameKey));
    }
    if (Platform::Text* desc = _itemDescTxt.Get())
    {
        desc->SetText(texts.Get(product.DescKey));
    }
    _rewardData = **reward;
    // Reset first, so a product without a content record does not keep the content of the product
    // drawn before it.
    _contentData.reset();
    if (content != nullptr && *content != nullptr)
    {
        _contentData = **content;
    }

    _restockTime = product.Expiration;
    if (Platform::Text* text = _expirationText.Get())
    {
        Clock::duration left = _restockTime - _utcNow();
        // A positive remainder is padded by a minute: 30 seconds left are formatted as 1 minute 30
        // seconds. Zero or a negative remainder is passed on unpadded.
        if (left > Clock::duration::zero())
        {
            left += std::chrono::minutes(1);
        }
        text->SetText(Tools::TimeUtils::TimeToStringDHM(left));
    }
    if (Platform::GameObject* claimed = _claimedUI.Get())
    {
        // A count of 0 means nothing is left to take. For the pass offer the mark also depends on
        // the pass: count 0 with VIP shows it, count 0 with Normal does not.
        bool shown = product.BuyLimitCount == 0;
        if (product.DisplayType == ProductDisplayType::TodayOfferVIPFree)
        {
            shown = shown && PassType() != Engine::BattlePassType::Normal;
        }
        claimed->SetActive(shown);
    }
}

void ShopTodayItemSubSlotUI::RunWaitingActions()
{
    bool loadFailed = false;
    {
        const std::lock_guard<std::mutex> hold(_mailbox->Lock);
        loadFailed = _mailbox->LoadFailed;
    }
    // The flag is read but not cleared, so the button is disabled again in each frame, whatever
    // else may have enabled it in between.
    if (loadFailed)
    {
        if (Platform::Button* button = _slotButton.Get())
        {
            button->SetInteractable(false);
        }
    }
    // The order of this list is the order in which waiting actions run: completion, load success,
    // load failure.
    for (std::function<void()> Mailbox::*slot :
         {&Mailbox::OnCompleteAd, &Mailbox::OnRewardedVideoLoadSuccess, &Mailbox::OnRewardedVideoLoadFail})
    {
        std::function<void()> action;
        {
            const std::lock_guard<std::mutex> hold(_mailbox->Lock);
            // Taking the action out empties the slot, so it runs once. It is called after the lock
            // is released, because std::mutex is not recursive and an action that led back to the
            // mailbox would block on it.
            action = std::exchange((*_mailbox).*slot, nullptr);
        }
        if (action)
        {
            // Every result closes the overlay the card opened for its video.
            _overlayOpen = false;
            // The flag is already down here: a paid result leads to SyncReward, which opens and
            // closes the overlay itself, and OnDisable must not close that one.
            action();
        }
    }
}

void ShopTodayItemSubSlotUI::Update()
{
    if (_productData == nullptr)
    {
        return;
    }
    // Runs before the expiry check, so a waiting result is handled in the frame in which the
    // product expires too.
    RunWaitingActions();
    Platform::Text* text = _expirationText.Get();
    const Clock::time_point now = _utcNow();
    if (_restockTime > now)
    {
        if (text != nullptr)
        {
            text->SetText(
                Tools::TimeUtils::TimeToStringDHMHideZero(_restockTime - now + std::chrono::minutes(1)));
        }
        return;
    }
    // The first action moves the restock time 24 hours ahead, and SyncCatalogAfterExpire calls it
    // before its first wait. The following frames then take the countdown branch; otherwise each
    // frame would start another fetch until the new catalogue arrived.
    Platform::Task<void> resync =
        ShopUI::SyncCatalogAfterExpire([this] { _restockTime = _utcNow() + std::chrono::hours(24); },
                                       ShopUI::CategoryRefresh(ShopTabType::TodayItem));
    resync.Forget();
    if (text != nullptr)
    {
        text->SetText(kRestockedText);
    }
}

void ShopTodayItemSubSlotUI::Notice(const char* key)
{
    AnnouncementUI::Open(Engine::Data::LocalizationManager::Instance().Get(key)).Forget();
}

void ShopTodayItemSubSlotUI::OnClickSlot()
{
    if (_productData == nullptr)
    {
        return;
    }
    const Engine::Data::ProductData& product = *_productData;
    switch (product.DisplayType)
    {
    case ProductDisplayType::TodayOfferVIPFree:
        // The pass is checked before the count, so an account without a pass is told about the
        // pass even when the count is 0.
        if (!HoldsPass())
        {
            Notice(kPassRequiredKey);
            return;
        }
        if (product.BuyLimitCount == 0)
        {
            Notice(ShopUI::kTodayOfferReceivedKey);
            return;
        }
        ShopUI::OnClickSlot(product, ShopUI::CategoryRefresh(ShopTabType::TodayItem));
        return;
    case ProductDisplayType::TodayOfferFree:
        // The count is not tested here; ShopUI::OnClickSlot makes that decision through
        // ShopPurchaseCheck.
        ShopUI::OnClickSlot(product, ShopUI::CategoryRefresh(ShopTabType::TodayItem));
        return;
    case ProductDisplayType::TodayOfferAdFree:
        if (product.BuyLimitCount == 0)
        {
            Notice(ShopUI::kTodayOfferReceivedKey);
            return;
        }
        ShowRewardedVideo(product);
        return;
    default:
        return;
    }
}

void ShopTodayItemSubSlotUI::ShowRewardedVideo(const Engine::Data::ProductData& product)
{
    Platform::Services::IRewardedAds* ads = Platform::Services::IRewardedAds::Instance();
    if (ads == nullptr)
    {
        // A missing service takes the ordinary failure path: the next frame disables the button
        // and logs the warning.
        LoadRewardedVideoFail("no rewarded video service");
        return;
    }
    const std::shared_ptr<const Engine::UserData> account = Account();
    // Set before Show or Load, so the user and product are in place when the video starts. Without
    // an account the user id is empty.
    ads->SetServerSideVerification(account != nullptr ? account->UserId() : std::string(), product.ProductId);
    // Drops the subscription of an earlier click, so repeated clicks leave one handler. If the
    // instance has changed, the old pointer is compared but not dereferenced.
    if (_subscribedAds == ads)
    {
        ads->LoadFailed().Unsubscribe(_loadFailSubscription);
    }
    // The handler captures the card itself, unlike the completion below, so it has to be
    // unsubscribed in OnDestroy.
    _loadFailSubscription =
        ads->LoadFailed().Subscribe([this](const std::string& message) { LoadRewardedVideoFail(message); });
    _subscribedAds = ads;

    // The completion may outlive the card: it reaches the card only through the mailbox.
    std::weak_ptr<Mailbox> mailbox = _mailbox;
    // The product is fixed when the video is requested: a Refresh during the video does not change
    // which reward is claimed.
    Product shown = _productData;
    auto completion = [mailbox, shown](bool rewarded)
    {
        const std::shared_ptr<Mailbox> box = mailbox.lock();
        if (box == nullptr)
        {
            return;
        }
        const std::lock_guard<std::mutex> hold(box->Lock);
        if (box->Accepting)
        {
            box->OnCompleteAd = CompletionAction(rewarded, shown);
        }
    };
    if (ads->IsReady())
    {
        CommonLoadingUI::Open();
        _overlayOpen = true;
        ads->Show(completion);
        return;
    }
    ads->SetCompletion(completion);
    // Even if a callback fires inside Load, it only fills the mailbox. Its action runs from
    // Update, after the overlay below has been opened, so Close cannot come before Open.
    ads->Load(true);
    CommonLoadingUI::Open();
    _overlayOpen = true;
}

// Stores the same action as the completion in ShowRewardedVideo, but for the product the card
// holds now, not the one held when a video was requested.
void ShopTodayItemSubSlotUI::OnCompleteRewardedVideo(bool rewarded)
{
    Product shown = _productData;
    const std::lock_guard<std::mutex> hold(_mailbox->Lock);
    if (_mailbox->Accepting)
    {
        _mailbox->OnCompleteAd = CompletionAction(rewarded, std::move(shown));
    }
}

// The closure holds the result and the product but no card, so the sync it starts does not depend
// on the card's lifetime. An unrewarded video only closes the overlay.
std::function<void()> ShopTodayItemSubSlotUI::CompletionAction(bool rewarded, Product product)
{
    return [rewarded, product]
    {
        CommonLoadingUI::Close();
        if (rewarded)
        {
            Platform::Task<void> sync = SyncReward(product);
            sync.Forget();
        }
    };
}

void ShopTodayItemSubSlotUI::LoadRewardedVideoFail(const std::string& message)
{
    // Any thread: the button is disabled by the card's next frame, on the main thread.
    const std::lock_guard<std::mutex> hold(_mailbox->Lock);
    _mailbox->LoadFailed = true;
    if (!_mailbox->Accepting)
    {
        return;
    }
    // The message is captured by value, since the closure runs in a later frame, when the caller's
    // string may be gone.
    _mailbox->OnRewardedVideoLoadFail = [message]
    {
        CommonLoadingUI::Close();
        Core::DebugPrint::LogWarning(kLogTag, kLoadFailWarning + message);
    };
}

// The product is taken by value: the parameter lives in the coroutine frame and stays valid across
// the waits, while the caller has long moved on.
Platform::Task<void> ShopTodayItemSubSlotUI::SyncReward(Product product)
{
    if (product == nullptr)
    {
        co_return;
    }
    Engine::IFrontendServiceClient* client = Engine::IFrontendServiceClient::Instance();
    if (client == nullptr)
    {
        Core::DebugPrint::LogWarning(kLogTag, "no frontend client to sync the account with");
        co_return;
    }
    CommonLoadingUI::Open();
    bool claimable = false;
    // With 3 attempts and a 3-second interval, an unclaimable product costs 9 seconds of waiting
    // plus the syncs, as the last miss is followed by a wait too.
    for (std::int32_t attempt = 0; attempt < RETRY_SYNC_COUNT; ++attempt)
    {
        try
        {
            Platform::Task<std::shared_ptr<Engine::UserData>> sync = client->Sync();
            co_await sync;
        }
        catch (const std::exception& error)
        {
            // A failed sync does not end the loop: the account at hand is still checked, and the
            // next attempt follows after the wait.
            Core::DebugPrint::LogWarning(kLogTag, std::string("the account sync failed: ") + error.what());
        }
        const std::shared_ptr<const Engine::UserData> account = Account();
        if (account != nullptr && account->HasClaimable(product->ProductId))
        {
            try
            {
                Platform::Task<Engine::IFrontendServiceClient::Catalog> fetching = client->GetCatalog();
                co_await fetching;
            }
            catch (const std::exception& error)
            {
                // This exit skips the common Close after the loop, so it closes the overlay
                // itself. Nothing has been claimed at this point.
                CommonLoadingUI::Close();
                Core::DebugPrint::LogError(kLogTag,
                                           std::string("the catalogue fetch failed: ") + error.what());
                co_return;
            }
            claimable = true;
            break;
        }
        Platform::Task<void> wait = Platform::Delay(static_cast<float>(RETRY_SYNC_INTERVAL_SEC));
        co_await wait;
    }
    CommonLoadingUI::Close();
    if (!claimable)
    {
        Core::DebugPrint::LogWarning(kLogTag, kNotClaimableWarning + product->ProductId);
        co_return;
    }
    std::shared_ptr<Rewards::ClaimRewardRequest> request = Rewards::ClaimRewardRequest::Create();
    request->SetClaimRewardContainers({Rewards::ClaimRewardContainer(product->ProductId, product->RewardIds)})
        .AddOnClaimEvent(ShopUI::CategoryRefresh(ShopTabType::TodayItem));
    Platform::Task<void> claim = request->ClaimRewards();
    // Waiting here keeps the request alive in the coroutine frame until the claim is done.
    co_await claim;
}

} // namespace Vantrel::UI
