/*
 * Draws one rewarded-ad row and carries the video service's answers back to the main thread.
 * ApplyData stores the record and UpdateData paints it; a click gives the service the handlers
 * built by Completion and LoadFailHandler. Those handlers touch no row member: they post work that
 * fills the shared Pending box, and Update empties that box on the next frame. The box is held
 * weakly by the handlers, so an answer that arrives after the row is freed is dropped. Awake must
 * run before a click, because the handlers copy the poster it takes.
 */
#include "ui/rewards/AdvertisementSlotUI.h"

#include "data/localization/LocalizationKey.h"
#include "data/localization/LocalizationKeyExtension.h"
#include "data/tables/DataManager.h"
#include "framework/debug/DebugPrint.h"
#include "match/core/backend/IAuthManager.h"
#include "match/core/backend/IUserDataManager.h"
#include "match/core/backend/UserData.h"
#include "platform/async/AsyncScheduler.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/math/Color.h"
#include "ui/CommonLoadingUI.h"
#include "ui/rewards/AdvertisementListUI.h"

#include <utility>

namespace Vantrel::UI::Lobby
{

namespace
{

// The pointer is borrowed from the manager and is null when no manager exists, so callers read it
// at once and do not store it.
const Engine::UserData* Account()
{
    const Engine::IUserDataManager* accounts = Engine::IUserDataManager::Instance();
    return accounts != nullptr ? &accounts->UserData() : nullptr;
}

} // namespace

void AdvertisementSlotUI::Awake()
{
    if (Platform::AsyncScheduler* scheduler = Platform::AsyncScheduler::TryCurrent())
    {
        _poster = scheduler->Poster();
    }
    if (Platform::Button* button = _btnShowAd.Get())
    {
        // The listener captures this, so it must be removed before the row goes; _wired records
        // that _clickListener holds a real id for OnDestroy to remove.
        _clickListener = button->OnClick().AddListener([this] { OnClickShowAd(); });
        _wired = true;
    }
}

void AdvertisementSlotUI::OnDestroy()
{
    // The service may have gone since: only the one still registered is told.
    if (_subscribedAds != nullptr && _subscribedAds == Platform::Services::IRewardedAds::Instance())
    {
        _subscribedAds->LoadFailed().Unsubscribe(_loadFailSubscription);
    }
    _subscribedAds = nullptr;
    if (Platform::Button* button = _btnShowAd.Get(); button != nullptr && _wired)
    {
        button->OnClick().RemoveListener(_clickListener);
    }
    _wired = false;
}

void AdvertisementSlotUI::ApplyData(const std::shared_ptr<Core::UI::ISlotUIData>& data)
{
    // The base call comes first because SlotData is read right after it.
    VTScrollSlotUIBase::ApplyData(data);
    if (const AdvertisementSlotData* record = SlotData().get())
    {
        UpdateData(*record, record->Available);
    }
}

void AdvertisementSlotUI::UpdateData(const AdvertisementSlotData& adData, bool available)
{
    const Engine::Data::DataStore& tables = Engine::Data::DataManager::Instance();
    const std::string& taskId = adData.AdvertisementData.TaskId;
    // Both are cleared first so that a row redrawn for another task cannot keep the former task's
    // reward when a lookup below finds nothing.
    _rewardData.reset();
    _contentData.reset();
    // Only the first reward id is shown: a task with two rewards displays the first. Find gives a
    // pointer to a table entry that is itself a pointer, hence the two null tests that follow.
    const auto* reward = adData.AdvertisementData.RewardIds.empty()
                             ? nullptr
                             : tables.RewardData().Find(adData.AdvertisementData.RewardIds.front());
    if (reward != nullptr && *reward != nullptr)
    {
        _rewardData = **reward;
        if (ContentSlotUI* content = _contentSlotUI.Get())
        {
            content->ShowContent(_rewardData->ContentId, _rewardData->Amount);
        }
    }
    // A reward the table lacks shows no content in the row.
    if (ContentSlotUI* content = _contentSlotUI.Get())
    {
        content->gameObject().SetActive(_rewardData.has_value());
    }

    const Engine::UserData* account = Account();
    // Without an account the task counts as unclaimed. The label follows claimed and the colour
    // follows available: an available but claimed task reads as claimed in white, while an
    // unavailable, unclaimed one shows the ads label in grey. Neither can be pressed, since the
    // button needs available and not claimed.
    const bool claimed = account != nullptr && account->HasClaimed(taskId);
    if (Platform::Text* text = _txtAdsButton.Get())
    {
        text->SetText(Engine::Data::LocalizationKeyExtension::Get(
            claimed ? Engine::Data::LocalizationKey::ADVERTISEMENT_UI_CLAIMED
                    : Engine::Data::LocalizationKey::ADVERTISEMENT_UI_ADS));
        text->SetColor(available ? Platform::Color(1.0f, 1.0f, 1.0f, 1.0f)
                                 : Platform::Color(0.5f, 0.5f, 0.5f, 1.0f));
    }
    if (Platform::Button* button = _btnShowAd.Get())
    {
        button->SetInteractable(available && !claimed);
    }
    if (SlotData() != nullptr)
    {
        // The flag is written back to the row's own record, so drawing that record again through
        // ApplyData keeps the latest availability.
        SlotData()->Available = available;
    }
    if (_rewardData.has_value())
    {
        if (const auto* content = tables.ContentData().Find(_rewardData->ContentId);
            content != nullptr && *content != nullptr)
        {
            _contentData = **content;
        }
    }
    // A task watched but not yet paid changes with the next synchronisation of the account.
}

void AdvertisementSlotUI::PostPending(const Platform::MainThreadPoster& poster,
                                      const std::weak_ptr<Pending>& pending,
                                      std::function<void(Pending&)> store)
{
    // The queued work holds the box weakly as well, so waiting in the queue does not prolong its
    // life. The lock is taken on the main thread, when the work runs.
    std::function<void()> work = [pending, store = std::move(store)]
    {
        if (const std::shared_ptr<Pending> box = pending.lock())
        {
            store(*box);
        }
    };
    if (!poster.TryPost(std::move(work)))
    {
        Core::DebugPrint::LogWarning(kLogTag, "a video callback came after the main thread's loop ended");
    }
}

Platform::Services::IRewardedAds::Completion AdvertisementSlotUI::Completion()
{
    // Everything the callback needs is copied here, on the caller's thread, so the service can
    // keep it and call it later from elsewhere without reading the row.
    const Platform::MainThreadPoster poster = _poster;
    const std::weak_ptr<Pending> pending = _pending;
    const Platform::Ref<AdvertisementSlotUI> self(this);
    return [poster, pending, self](bool rewarded)
    {
        PostPending(poster, pending,
                    [self, rewarded](Pending& box)
                    {
                        // Storing replaces an action still waiting: two completions before one
                        // Update leave just the later one.
                        box.OnCompleteAd = [self, rewarded]
                        {
                            // The overlay closes whether or not the reward was earned; a video
                            // without a reward ends here with no resync.
                            CommonLoadingUI::Close();
                            if (!rewarded)
                            {
                                return;
                            }
                            // The backend pays the watched video on its own; the account shows it once
                            // synced.
                            const AdvertisementSlotUI* row = self.Get();
                            // The row may have gone between the click and this frame, so it is
                            // resolved again here; without a row or a parent list there is nothing
                            // to resync.
                            if (AdvertisementListUI* list =
                                    row != nullptr
                                        ? row->gameObject().GetComponentInParent<AdvertisementListUI>(true)
                                        : nullptr)
                            {
                                list->ReSyncUserData();
                            }
                        };
                    });
    };
}

void AdvertisementSlotUI::OnCompleteRewardedVideo(bool rewarded)
{
    Completion()(rewarded);
}

std::function<void(const std::string&)> AdvertisementSlotUI::LoadFailHandler() const
{
    const Platform::MainThreadPoster poster = _poster;
    const std::weak_ptr<Pending> pending = _pending;
    // The button reference is captured instead of the row, as the handler needs nothing else from
    // it.
    const Platform::Ref<Platform::Button> button = _btnShowAd;
    return [poster, pending, button](const std::string& message)
    {
        PostPending(poster, pending,
                    [button, message](Pending& box)
                    {
                        // On the main thread: the row offers no video until it is rebuilt.
                        if (Platform::Button* shown = button.Get())
                        {
                            shown->SetInteractable(false);
                        }
                        box.OnRewardedVideoLoadFail = [message]
                        {
                            CommonLoadingUI::Close();
                            Core::DebugPrint::LogWarning(kLogTag, kLoadFailWarning + message);
                        };
                    });
    };
}

void AdvertisementSlotUI::LoadRewardedVideoFail(const std::string& message)
{
    LoadFailHandler()(message);
}

void AdvertisementSlotUI::Update()
{
    // Taken out before they run: an action may leave a new one for the next frame.
    std::function<void()> complete = std::exchange(_pending->OnCompleteAd, nullptr);
    std::function<void()> failed = std::exchange(_pending->OnRewardedVideoLoadFail, nullptr);
    // Completion runs before failure when both arrived in the same frame. Both are already in
    // locals, so whatever the first does to the box cannot lose the second.
    if (complete)
    {
        complete();
    }
    if (failed)
    {
        failed();
    }
}

void AdvertisementSlotUI::OnClickShowAd()
{
    const AdvertisementSlotData* record = SlotData().get();
    Platform::Services::IRewardedAds* ads = Platform::Services::IRewardedAds::Instance();
    if (record == nullptr || ads == nullptr)
    {
        return;
    }
    const Engine::IAuthManager* auth = Engine::IAuthManager::Instance();
    const std::optional<std::string> userId = auth != nullptr ? auth->UserId() : std::nullopt;
    // This comes before Show and Load so that the coming video carries this row's task. With no
    // auth manager or no user id, an empty id is passed.
    ads->SetServerSideVerification(userId.value_or(std::string()), record->AdvertisementData.TaskId);

    // The earlier subscription is dropped first: three clicks leave one failure handler, not
    // three. A service other than the one subscribed to is not touched through the old pointer,
    // which may no longer be valid.
    if (_subscribedAds != nullptr && _subscribedAds == ads)
    {
        ads->LoadFailed().Unsubscribe(_loadFailSubscription);
    }
    _loadFailSubscription = ads->LoadFailed().Subscribe(LoadFailHandler());
    _subscribedAds = ads;

    if (ads->IsReady())
    {
        CommonLoadingUI::Open();
        ads->Show(Completion());
        return;
    }
    // The completion is handed over before loading starts, so an early answer finds it. The
    // overlay may open after Load because the closing actions run only from Update, even if the
    // load fails at once.
    ads->SetCompletion(Completion());
    ads->Load(true);
    CommonLoadingUI::Open();
}

} // namespace Vantrel::UI::Lobby
