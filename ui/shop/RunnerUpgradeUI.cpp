/*
 * Runs the upgrade popup from opening to the backend call. OpenFor opens it and calls RefreshUI,
 * which fills the panels and lets RefreshUpgradeButton compute an UpgradeState and cache its
 * verdict in _isMaxLevel and _isUpgradable. A click acts on those cached flags and, if the upgrade
 * is allowed, starts RunUpgrade. That coroutine replaces the account data from the response,
 * refreshes the popup and raises a RunnerUIEvent, so the flags are computed afresh from the new
 * account before the next click.
 */
#include "ui/shop/RunnerUpgradeUI.h"

#include "backend/account/UserStateExtensions.h"
#include "backend/frontend/FrontendServiceClient.h"
#include "data/localization/LocalizationKey.h"
#include "data/localization/LocalizationKeyExtension.h"
#include "data/localization/LocalizationManager.h"
#include "data/tables/CurrencyType.h"
#include "data/tables/CurrencyTypeExtension.h"
#include "data/tables/DataManager.h"
#include "data/tables/HeroData.h"
#include "data/tables/HeroLevelData.h"
#include "data/tables/SkillData.h"
#include "framework/debug/DebugPrint.h"
#include "framework/display/AtlasManager.h"
#include "framework/sound/SoundManager.h"
#include "framework/ui/UIManager.h"
#include "match/core/backend/IFrontendServiceClient.h"
#include "platform/async/Waits.h"
#include "platform/engine/GameObject.h"
#include "ui/AnnouncementUI.h"
#include "ui/CommonLoadingUI.h"
#include "ui/lobby/LobbyUI.h"
#include "ui/shop/GalleryController.h"
#include "ui/shop/RunnerAccount.h"
#include "ui/shop/RunnerCardProgress.h"
#include "ui/shop/RunnerUIEvent.h"

#include <sstream>
#include <stdexcept>

namespace Vantrel::UI
{

namespace
{
constexpr const char* kUpgradeLogTag = "RunnerUpgradeUI";
using Engine::Data::DataManager;
using Engine::Data::LocalizationKey;
using Engine::Data::LocalizationKeyExtension;

// A float in its shortest round-trip text.
std::string FloatText(float value)
{
    // Default stream formatting keeps six significant digits and drops trailing zeros, so 1500.0f
    // becomes "1500".
    std::ostringstream text;
    text << value;
    return text.str();
}

void SetText(const Platform::Ref<Platform::Text>& text, const std::string& value)
{
    if (Platform::Text* target = text.Get())
    {
        target->SetText(value);
    }
}

void SetCost(RunnerUpgradeCost* cost, const std::string& text, const Platform::Color& color)
{
    if (cost == nullptr)
    {
        return;
    }
    if (Platform::Text* label = cost->Text.Get())
    {
        label->SetText(text);
        label->SetColor(color);
    }
}

void SetIcon(RunnerUpgradeCost* cost, Engine::Data::CurrencyType currency)
{
    if (cost == nullptr)
    {
        return;
    }
    if (Platform::Image* icon = cost->Icon.Get())
    {
        icon->SetSprite(Core::AtlasManager::Instance().GetSprite(
            Engine::Data::CurrencyTypeExtension::GetIconPath(currency)));
    }
}
} // namespace

// Works out everything the button needs in one pass, without touching the popup. The cost of going
// from level N to N + 1 stands in the row of level N.
RunnerUpgradeUI::UpgradeState RunnerUpgradeUI::StateOf(std::int32_t heroId)
{
    UpgradeState state;
    const Engine::UserHero* owned = RunnerAccount::Owned(heroId);
    state.Owned = owned != nullptr;
    // A runner the account lacks is treated as level 1, so its first cost can still be shown;
    // Owned keeps it from being upgradable.
    state.Level = owned != nullptr ? owned->Level : 1;
    if (!DataManager::HasInstance())
    {
        // Without tables HasNext stays false, so IsMaxLevel() is true and IsUpgradable false.
        return state;
    }
    const DataManager& data = DataManager::Instance();
    const Engine::Data::HeroLevelData* row = RunnerCardProgress::HasLevelRow(heroId, state.Level)
                                                 ? data.GetHeroLevelData(heroId, state.Level)
                                                 : nullptr;
    state.HasRow = row != nullptr;
    state.HasNext = RunnerCardProgress::HasLevelRow(heroId, state.Level + 1);
    if (row != nullptr)
    {
        state.GoldCost = row->UpgradeCost;
        state.CardCost = row->UpgradeCardCost;
    }
    // Both checks accept an exact match: with 20 cards and 999 gold against a cost of 20 and 1000,
    // EnoughCards is true and EnoughGold false. Without a level row the costs are 0, which is why
    // IsUpgradable asks for HasRow as well.
    state.EnoughCards = RunnerAccount::HeroMaterial() >= state.CardCost;
    state.EnoughGold = !(state.GoldCost > static_cast<float>(RunnerAccount::Gold()));
    const Engine::Data::HeroData* hero = data.GetHero(heroId);
    state.IsUpgradable = state.Owned && hero != nullptr && hero->Playable && state.HasRow && state.HasNext &&
                         state.EnoughCards && state.EnoughGold;
    return state;
}

// Reads the tables without checking that they exist, so callers test DataManager::HasInstance()
// first. The result belongs to the table.
const Engine::Data::SkillData* RunnerUpgradeUI::SkillOf(const Engine::Data::HeroData& hero)
{
    const auto& skills = DataManager::Instance().Skills();
    if (const auto* skill = skills.Find(hero.SkillId); skill != nullptr && *skill != nullptr)
    {
        return skill->get();
    }
    // The loop returns in its first pass; it is just a way to reach the first entry.
    for (const auto& [id, skill] : skills)
    {
        (void)id;
        return skill.get();
    }
    return nullptr;
}

void RunnerUpgradeUI::OpenFor(std::int32_t heroId)
{
    if (!Core::UIManager::HasInstance())
    {
        return;
    }
    RunnerUpgradeUI* popup = Core::UIManager::Instance().OpenUI<RunnerUpgradeUI>();
    if (popup == nullptr)
    {
        Core::DebugPrint::LogError(kUpgradeLogTag, "the scene holds no runner upgrade popup");
        return;
    }
    popup->RefreshUI(heroId);
}

void RunnerUpgradeUI::Awake()
{
    // The popup starts hidden and is shown by OnOpen.
    gameObject().SetActive(false);
    if (Platform::Button* close = _btnClose.Get())
    {
        _closeListener = close->OnClick().AddListener([this] { OnClickClose(); });
    }
    if (Platform::Button* upgrade = _btnUpgrade.Get())
    {
        _upgradeListener = upgrade->OnClick().AddListener([this] { OnClickUpgrade(); });
    }
}

void RunnerUpgradeUI::OnDisable()
{
    Platform::VideoPlayer* video = _video.Get();
    if (video != nullptr)
    {
        // Playback ends with the popup's visibility. The clip is set again by the next RefreshUI,
        // while the texture is kept for reuse.
        video->Stop();
        video->SetClipAddress(std::string());
    }
}

void RunnerUpgradeUI::OnDestroy()
{
    if (Platform::Button* close = _btnClose.Get())
    {
        close->OnClick().RemoveListener(_closeListener);
    }
    if (Platform::Button* upgrade = _btnUpgrade.Get())
    {
        upgrade->OnClick().RemoveListener(_upgradeListener);
    }
}

Platform::Task<void> RunnerUpgradeUI::OnOpen()
{
    gameObject().SetActive(true);
    Platform::Task<void> frame = Platform::NextFrame();
    co_await frame;
}

void RunnerUpgradeUI::RefreshUI(std::int32_t heroId)
{
    // Must come first, since RefreshUpgradeButton reads the id from the field.
    _heroId = heroId;
    if (RunnerUpgradeBasicUI* basic = _runnerUpgradeBasicUI.Get())
    {
        basic->RefreshUI(heroId, false, false);
    }
    if (RunnerUpgradeStatUI* stats = _runnerUpgradeStatUI.Get())
    {
        // _upgradeFlag is true just for the first refresh after a successful upgrade, so the rows
        // play their effect once; it is cleared at the end of this method.
        stats->RefreshUI(_heroId, _upgradeFlag);
    }
    RefreshUpgradeButton();
    if (DataManager::HasInstance())
    {
        const Engine::Data::HeroData* hero = DataManager::Instance().GetHero(heroId);
        const Engine::Data::SkillData* skill = hero != nullptr ? SkillOf(*hero) : nullptr;
        // A missing hero or skill blanks both texts, so those of the runner shown before do not
        // remain.
        SetText(_skillNameText, skill != nullptr ? skill->FullName() : std::string());
        SetText(_skillDescText, skill != nullptr ? skill->Desc() : std::string());
        if (skill != nullptr)
        {
            PlaySkillVideo(*skill);
        }
    }
    _upgradeFlag = false;
}

void RunnerUpgradeUI::PlaySkillVideo(const Engine::Data::SkillData& skill)
{
    Platform::VideoPlayer* video = _video.Get();
    if (video == nullptr)
    {
        return;
    }
    // A target already set on the player wins. Otherwise the popup creates its own texture on
    // first use and hands the same one out again later.
    if (video->TargetTexture() == nullptr)
    {
        if (_videoTexture == nullptr)
        {
            _videoTexture = std::make_shared<Platform::RenderTexture>(kVideoWidth, kVideoHeight);
            _videoTexture->Create();
        }
        video->SetTargetTexture(_videoTexture);
    }
    video->SetClipAddress(skill.VideoPath);
    if (Platform::RawImage* image = _videoRawImage.Get())
    {
        // Takes the texture from the player, not from _videoTexture, so the image follows
        // whichever target is in use.
        image->SetTexture(video->TargetTexture());
    }
    video->Play();
}

void RunnerUpgradeUI::RefreshUpgradeButton()
{
    Platform::Button* button = _btnUpgrade.Get();
    if (button != nullptr)
    {
        // Undoes the lock set by RunUpgrade. The button stays enabled at the last level and when
        // the account cannot pay, because OnClickUpgrade then explains the refusal; it is disabled
        // below for a runner not owned.
        button->SetInteractable(true);
    }
    RunnerUpgradeCost* gold = _upgradeGoldCost.Get();
    RunnerUpgradeCost* cards = _upgradeMaterialCost.Get();
    SetIcon(gold, Engine::Data::CurrencyType::Gold);
    SetIcon(cards, Engine::Data::CurrencyType::RunnerMaterial);

    const UpgradeState state = StateOf(_heroId);
    if (!state.Owned && button != nullptr)
    {
        button->SetInteractable(false);
    }
    _isUpgradable = state.IsUpgradable;
    _isMaxLevel = state.IsMaxLevel();
    if (_isMaxLevel)
    {
        const std::string max = LocalizationKeyExtension::Get(LocalizationKey::UI_PROGRESS_MAX);
        SetText(_upgradeText, max);
        // The colour expression is evaluated before SetCost can test for null, hence the check
        // here.
        SetCost(gold, max, gold != nullptr ? gold->MaxLevelTextColor : Platform::Color());
        SetCost(cards, max, cards != nullptr ? cards->MaxLevelTextColor : Platform::Color());
        return;
    }
    SetText(_upgradeText, LocalizationKeyExtension::Get(LocalizationKey::UI_UPGRADE_BUTTON));
    if (gold != nullptr)
    {
        // Shows what the account has against what is needed, for example "1200/1500" in
        // NotEnoughTextColor.
        SetCost(gold, std::to_string(RunnerAccount::Gold()) + "/" + FloatText(state.GoldCost),
                state.EnoughGold ? gold->UpgradeTextColor : gold->NotEnoughTextColor);
    }
    if (cards != nullptr)
    {
        SetCost(cards, std::to_string(RunnerAccount::HeroMaterial()) + "/" + std::to_string(state.CardCost),
                state.EnoughCards ? cards->UpgradeTextColor : cards->NotEnoughTextColor);
    }
}

void RunnerUpgradeUI::OnClickUpgrade()
{
    // Tested first because _isUpgradable is false at the last level too, and the message for
    // missing means would be shown instead.
    if (_isMaxLevel)
    {
        AnnouncementUI::Open(Engine::Data::LocalizationManager::Instance().Get(kMaxLevelKey)).Forget();
    }
    else if (_isUpgradable)
    {
        SyncUpgrade(_heroId).Forget();
    }
    else
    {
        AnnouncementUI::Open(Engine::Data::LocalizationManager::Instance().Get(kNotEnoughKey)).Forget();
    }
}

void RunnerUpgradeUI::OnClickClose()
{
    if (Core::UIManager::HasInstance())
    {
        Core::UIManager::Instance().CloseUI<RunnerUpgradeUI>();
    }
}

Platform::Task<void> RunnerUpgradeUI::SyncUpgrade(std::int32_t heroId)
{
    // Wraps this in a Ref so that the coroutine does not depend on the popup outliving the call.
    return RunUpgrade(Platform::Ref<RunnerUpgradeUI>(this), heroId);
}

// Locks the input, calls the backend, then runs one common ending that unlocks it again. A
// std::exception from the call is logged and leads to the same ending, so the loading screen and
// the escape lock do not stay behind.
Platform::Task<void> RunnerUpgradeUI::RunUpgrade(Platform::Ref<RunnerUpgradeUI> self, std::int32_t heroId)
{
    if (Core::UIManager::HasInstance())
    {
        Core::UIManager::Instance().SetIsEscapeLocked(true);
    }
    if (Platform::Button* button = self.Get() != nullptr ? self->_btnUpgrade.Get() : nullptr)
    {
        button->SetInteractable(false);
    }
    CommonLoadingUI::Open();
    try
    {
        // The cast gives null when there is no client or it is of another type; the throw then
        // goes to the handler below.
        auto* client =
            dynamic_cast<Engine::FrontendServiceClient*>(Engine::IFrontendServiceClient::Instance());
        if (client == nullptr)
        {
            throw std::runtime_error("no frontend client to upgrade the runner");
        }
        Platform::Task<std::unique_ptr<frontend::UpgradeHeroResponse>> call =
            client->UpgradeHero(heroId, false);
        std::unique_ptr<frontend::UpgradeHeroResponse> response = co_await call;
        // Without a user state in the response the local account is left as it was, and the
        // response is logged.
        if (response != nullptr && response->has_userstate())
        {
            Core::SoundManager::Instance().Play(kUpgradeSoundId,
                                                Core::SoundManager::SameClipPlayType::StopAndPlay);
            // Has to precede the refresh at the end, which reads level, gold and cards from
            // RunnerAccount.
            RunnerAccount::Replace(Engine::UserStateExtensions::GetUserData(response->userstate()));
            // The lobby's stage celebrates the new level.
            if (GalleryController* gallery = GalleryController::Current())
            {
                gallery->GenerateLevelUpEffect();
            }
            // Asked again after the await, as the popup may have been destroyed meanwhile. The
            // flag is set on success alone, so a failed call plays no effect.
            if (RunnerUpgradeUI* popup = self.Get())
            {
                popup->_upgradeFlag = true;
            }
        }
        else
        {
            Core::DebugPrint::LogError(kUpgradeLogTag, "UpgradeHeroResponse is null; " +
                                                           (response != nullptr ? response->ShortDebugString()
                                                                                : std::string("null")));
        }
    }
    catch (const std::exception& e)
    {
        Core::DebugPrint::LogError(kUpgradeLogTag, std::string("UpgradeHero error; ") + e.what());
    }
    CommonLoadingUI::Close();
    // Checked anew, since the manager seen before the await need not exist any more.
    if (Core::UIManager::HasInstance())
    {
        Core::UIManager::Instance().SetIsEscapeLocked(false);
        Core::UIManager::Instance().RefreshUI<LobbyUI>();
    }
    if (RunnerUpgradeUI* popup = self.Get())
    {
        // Also gives the button back, through RefreshUpgradeButton, if the runner is owned.
        popup->RefreshUI(heroId);
    }
    // Raised last, when the account and the popup are up to date. It is sent even if the popup is
    // gone, and it carries the runner id but not the outcome of the call.
    RunnerUIEvent::Trigger(RunnerUIEvent::E::UpgradeRunner, heroId, 0);
}

} // namespace Vantrel::UI
