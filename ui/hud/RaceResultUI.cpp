/*
 * Shows the local player's match result and leads back to the lobby. SetValue stores the gains,
 * OnOpen activates the object and, once the frame has ended, SetRunner fills in the rank, pictures
 * and account values and starts one count-up per gain. Lookups of match state run inside a scope
 * of the screen's own peer. The work that spans frames holds a Ref or copies instead of relying on
 * the screen, which may be destroyed while a task waits.
 */
#include "ui/hud/RaceResultUI.h"

#include "backend/account/UserDataManager.h"
#include "backend/frontend/FrontendServiceClient.h"
#include "data/localization/LocalizationKey.h"
#include "data/localization/LocalizationKeyExtension.h"
#include "data/tables/CharacterSkinData.h"
#include "data/tables/DataManager.h"
#include "data/tables/HeroData.h"
#include "framework/core/IPlayerManager.h"
#include "framework/core/VT.h"
#include "framework/debug/DebugPrint.h"
#include "framework/display/AtlasManager.h"
#include "framework/tools/CompositeFormat.h"
#include "framework/tools/UtilsPopupGuards.h"
#include "match/core/backend/IFrontendServiceClient.h"
#include "match/core/backend/IUserDataManager.h"
#include "match/core/backend/UserData.h"
#include "match/core/modes/GamePhase.h"
#include "match/core/modes/IGameModeManager.h"
#include "match/core/session/players/IPlayer.h"
#include "match/core/session/players/PlayerManager.h"
#include "match/core/ui/ILootBoxClaimableChecker.h"
#include "platform/async/Waits.h"
#include "platform/engine/FrameStage.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "ui/CommonLoadingUI.h"
#include "ui/MmrTierIcon.h"
#include "ui/hud/MatchExit.h"

#include <cmath>
#include <exception>
#include <stdexcept>

namespace Vantrel::UI
{

namespace
{

constexpr const char* kResultLogTag = "RaceResultUI";

// Having no checker counts as having no ticket.
bool BoxTicketAvailable()
{
    const ILootBoxClaimableChecker* checker = ILootBoxClaimableChecker::Instance();
    return checker != nullptr && checker->IsBoxTicketAvailable();
}

// Null when there is no user data manager; SetRunner then uses zeros for the current values.
const Engine::UserData* Account()
{
    const Engine::IUserDataManager* accounts = Engine::IUserDataManager::Instance();
    return accounts != nullptr ? &accounts->UserData() : nullptr;
}

} // namespace

// Copies the layer and the wired references only. Gains, hero id, peer and failure text start from
// their defaults, to be set by the copy's own SetValue, SetRunner and Awake.
RaceResultUI::RaceResultUI(const RaceResultUI& other)
    : Cloneable(other), Core::IBaseUI(), _layerType(other._layerType), _acquiredExpTxt(other._acquiredExpTxt),
      _acquiredMmrTxt(other._acquiredMmrTxt), _acquiredGoldTxt(other._acquiredGoldTxt),
      _acquiredMasteryTxt(other._acquiredMasteryTxt), _acquiredPassPointsTxt(other._acquiredPassPointsTxt),
      _currentExpTxt(other._currentExpTxt), _currentMmrTxt(other._currentMmrTxt),
      _currentMasteryTxt(other._currentMasteryTxt), _currentGoldTxt(other._currentGoldTxt),
      _currentPassPointTxt(other._currentPassPointTxt), _tierImg(other._tierImg), _rankTxt(other._rankTxt),
      _textTotalPlayer(other._textTotalPlayer), _rankSuffix(other._rankSuffix),
      _heroPictureImg(other._heroPictureImg), _btnLobbyTxt(other._btnLobbyTxt), _btnLobby(other._btnLobby),
      _mmrTierIcon(other._mmrTierIcon)
{
}

void RaceResultUI::Awake()
{
    _peer.Take();
    gameObject().SetActive(false);
    // Has to be fetched before the listener is added, because the wrapper receives the text at
    // that point.
    _lootBoxFailedText = Engine::Data::LocalizationKeyExtension::Get(
        Engine::Data::LocalizationKey::ERROR_MSG_FAILED_TO_GET_MATCH_LOOT_BOX);
    if (Platform::Button* button = _btnLobby.Get())
    {
        // The listener holds a Ref rather than this, so a click that arrives once the screen is
        // gone ends in a completed task.
        Platform::Ref<RaceResultUI> self(this);
        button->OnClick().AddListener(Tools::Utils::PopupOnError(
            [self]() -> Platform::Task<void>
            {
                if (RaceResultUI* screen = self.Get())
                {
                    return screen->OnClickLobby();
                }
                return Platform::Task<void>::CompletedTask();
            },
            _lootBoxFailedText));
    }
    Clear();
}

void RaceResultUI::OnDestroy()
{
    if (Platform::Button* button = _btnLobby.Get())
    {
        button->OnClick().RemoveAllListeners();
    }
}

void RaceResultUI::SetValue(int gold, int accountExp, float mmr, int masteryExp, int passPoints)
{
    // OpenAfterFrame reads these after its wait, so values set later in the opening frame still
    // show. A call after that changes nothing on screen until the next opening.
    _gold = gold;
    _accountExp = accountExp;
    _mmr = mmr;
    _masteryExp = masteryExp;
    _passPoints = passPoints;
}

Platform::Task<void> RaceResultUI::OnOpen()
{
    // Already showing: without this check a second call would fill the screen again and start a
    // second set of count-ups on the same texts.
    if (gameObject().ActiveSelf())
    {
        return Platform::Task<void>::CompletedTask();
    }
    // Nothing in this class puts the earlier scale back when the screen closes.
    Platform::Time::SetTimeScale(1.0f);
    gameObject().SetActive(true);
    return OpenAfterFrame();
}

Platform::Task<void> RaceResultUI::OpenAfterFrame()
{
    // From here on the members are reached through the Ref, not this, since the screen can be
    // destroyed before the frame ends.
    Platform::Ref<RaceResultUI> self(this);
    Platform::Task<void> frameEnd = Platform::Yield(Platform::FrameStage::EndOfFrame);
    co_await frameEnd;
    RaceResultUI* screen = self.Get();
    if (screen == nullptr)
    {
        co_return;
    }
    const Engine::IPlayer* local = nullptr;
    {
        // The local player is looked up as this screen's peer sees it. The block ends the scope
        // before SetRunner, which opens its own.
        const HudPeer::Scope scope(screen->_peer);
        const Core::IPlayerManager* players = Core::VT::PlayerManager();
        local = players != nullptr ? players->Local() : nullptr;
    }
    if (local != nullptr)
    {
        screen->SetRunner(*local, screen->_gold, screen->_accountExp, screen->_mmr, screen->_masteryExp,
                          screen->_passPoints);
    }
    // Runs without a local player too, so the lobby button gets its label even when no values
    // could be filled in.
    screen->RefreshButtonText();
}

void RaceResultUI::OnClose()
{
    gameObject().SetActive(false);
}

void RaceResultUI::SetText(const Platform::Ref<Platform::Text>& text, const std::string& value)
{
    if (Platform::Text* target = text.Get())
    {
        target->SetText(value);
    }
}

void RaceResultUI::Clear()
{
    for (const Platform::Ref<Platform::Text>* text :
         {&_acquiredExpTxt, &_acquiredMmrTxt, &_acquiredGoldTxt, &_acquiredMasteryTxt, &_currentExpTxt,
          &_currentMmrTxt, &_currentMasteryTxt, &_rankTxt})
    {
        SetText(*text, "");
    }
}

const char* RaceResultUI::GetRankSuffix(int rank)
{
    switch (rank)
    {
    case 2:
        return "ND";
    case 3:
        return "RD";
    case 4:
        return "TH";
    default:
        return "ST";
    }
}

void RaceResultUI::SetRunner(const Engine::IPlayer& player, int gold, int accountExp, float mmrDiff,
                             int masteryExp, int passPoints)
{
    const Engine::Data::DataManager* data =
        Engine::Data::DataManager::HasInstance() ? &Engine::Data::DataManager::Instance() : nullptr;
    // Checked before anything is written: without the data tables, or with an unknown hero, the
    // screen keeps what it showed.
    if (data == nullptr || data->GetHero(player.HeroID()) == nullptr)
    {
        Core::DebugPrint::LogError(kResultLogTag, Tools::CompositeFormat::Format(
                                                      "HeroId: {0}.. HeroData is Null!", player.HeroID()));
        return;
    }
    std::size_t total = 0;
    int rank = 0;
    Engine::GamePhase phase = Engine::GamePhase::None;
    {
        // Total, rank and phase are read together under the peer's scope; the code after the block
        // works from these locals.
        const HudPeer::Scope scope(_peer);
        total = Engine::PlayerManager::TotalPlayers().size();
        const Engine::IGameModeManager* modes = Engine::IGameModeManager::Instance();
        if (modes != nullptr)
        {
            if (const auto ordered = Engine::PlayerManager::RankOrderedPlayers(modes->Mode()))
            {
                // Counts entries until the player is met, so the third in the order gets 3.
                // Entries are compared by address, so the argument must be the very object the
                // list holds. Without a mode manager or an order the rank stays 0.
                for (const Engine::IPlayer* entry : *ordered)
                {
                    ++rank;
                    if (entry == &player)
                    {
                        break;
                    }
                }
            }
        }
        if (const Core::IGamePhaseManager* phases = Core::VT::GamePhaseManager())
        {
            phase = phases->CurrentPhase();
        }
    }
    _heroId = player.HeroID();
    const Core::AtlasManager* atlases = Core::AtlasManager::Current();
    if (Platform::Image* badge = _tierImg.Get(); badge != nullptr && atlases != nullptr)
    {
        badge->SetSprite(atlases->GetSprite(kRankBadgeSprite));
    }
    const Engine::Data::CharacterSkinData* skin = data->GetSkin(player.SkinID(), player.HeroID());
    if (Platform::Image* picture = _heroPictureImg.Get();
        picture != nullptr && atlases != nullptr && skin != nullptr)
    {
        picture->SetSprite(atlases->GetSprite(skin->RunnerBgPath));
    }
    SetText(_rankTxt, std::to_string(rank));
    SetText(_rankSuffix, GetRankSuffix(player.LastRank()));
    SetText(_textTotalPlayer, Tools::CompositeFormat::Format("/{0}", total));

    const Engine::UserData* account = Account();
    const float accountMmr = account != nullptr ? account->Mmr() : 0.0f;
    if (MmrTierIcon* icon = _mmrTierIcon.Get())
    {
        // Without an account the icon is given a rating of 0 and unranked.
        const bool ranked = account != nullptr && account->Ranked();
        icon->RefreshMmrName(accountMmr, ranked);
        icon->RefreshTierIcon(accountMmr, ranked);
    }
    std::int64_t mastery = 0;
    // GetHeroData is called on the concrete manager, hence the cast. If the cast fails or the hero
    // has no entry, mastery stays 0.
    if (const auto* accounts =
            dynamic_cast<const Engine::UserDataManager*>(Engine::IUserDataManager::Instance()))
    {
        if (const Engine::UserHero* hero = accounts->GetHeroData(player.HeroID()))
        {
            mastery = static_cast<std::int64_t>(hero->MasteryExp);
        }
    }
    // Each pair shows the account's value as it stands now with the gain counting beside it; the
    // two are not added together here.
    StartCountUp(_currentExpTxt, _acquiredExpTxt,
                 account != nullptr ? static_cast<std::int64_t>(account->Exp()) : 0, accountExp,
                 kCountUpSeconds);
    StartCountUp(_currentMasteryTxt, _acquiredMasteryTxt, mastery, masteryExp, kCountUpSeconds);
    StartCountUp(_currentGoldTxt, _acquiredGoldTxt, account != nullptr ? account->Gold() : 0, gold,
                 kCountUpSeconds);
    StartCountUp(_currentPassPointTxt, _acquiredPassPointsTxt,
                 account != nullptr ? account->BattlePass.PassPoints : 0, passPoints, kCountUpSeconds);
    // Trophies are shown only in the GameResult phase. Opened earlier, for example from the bottom
    // bar, the screen shows the in-progress text instead. The stored gain is in mmr, so
    // GetTrophiesDiff turns it into the trophy amount the pair displays.
    if (phase == Engine::GamePhase::GameResult)
    {
        StartCountUp(_currentMmrTxt, _acquiredMmrTxt, account != nullptr ? account->Trophies() : 0,
                     Engine::UserData::GetTrophiesDiff(accountMmr, mmrDiff), kCountUpSeconds);
    }
    else
    {
        SetText(_currentMmrTxt, kMatchInProgressText);
        SetText(_acquiredMmrTxt, "");
    }
}

// The references come by value because the amount text is handed on to CountUp, which outlives
// this call.
void RaceResultUI::StartCountUp(Platform::Ref<Platform::Text> valueText,
                                Platform::Ref<Platform::Text> amountText, std::int64_t value, int amount,
                                float duration)
{
    SetText(valueText, std::to_string(value));
    Platform::Text* target = amountText.Get();
    if (target == nullptr)
    {
        return;
    }
    // A zero gain hides its text, and a later nonzero one shows it again. The count still runs for
    // zero, unseen.
    target->gameObject().SetActive(amount != 0);
    if (amount != 0)
    {
        target->SetColor(amount >= 1 ? kPositiveColor : kNegativeColor);
    }
    // Not awaited, so the gains count side by side instead of one after another.
    CountUp(Platform::Ref<RaceResultUI>(this), std::move(amountText), amount, duration).Forget();
}

// Static, with every parameter held by value in the coroutine, so a screen destroyed between two
// frames leaves nothing dangling. The Ref is checked after each wait and before each write.
Platform::Task<void> RaceResultUI::CountUp(Platform::Ref<RaceResultUI> self,
                                           Platform::Ref<Platform::Text> amountText, int amount,
                                           float duration)
{
    // A negative amount gets its minus sign from to_string.
    const std::string prefix = amount >= 1 ? "+" : "";
    float elapsed = 0.0f;
    while (elapsed < duration)
    {
        elapsed += Platform::Time::DeltaTime();
        // The cap matters after a long frame: 2.5 of 2 seconds would give t = 1.25 and an eased
        // value of about 1.016, past the full amount.
        const float t = std::min(elapsed / duration, 1.0f);
        // Cubic ease-out, fast at first and slow near the end. One second into a two-second count
        // gives t = 0.5 and 1 - 0.125 = 0.875, so a gain of 100 shows 87 after truncation.
        const float eased = 1.0f - (1.0f - t) * (1.0f - t) * (1.0f - t);
        const int shown = static_cast<int>(static_cast<float>(amount) * eased);
        if (self.Get() == nullptr)
        {
            co_return;
        }
        SetText(amountText, " " + prefix + std::to_string(shown));
        Platform::Task<void> next = Platform::NextFrame();
        co_await next;
    }
    // Writes the exact integer at the end, since a float cannot hold every large int. It is also
    // the only write when the duration is zero or less and the loop never runs.
    if (self.Get() != nullptr)
    {
        SetText(amountText, " " + prefix + std::to_string(amount));
    }
}

void RaceResultUI::RefreshButtonText()
{
    // Makes the same check OnClickLobby repeats at the click, so the ticket state at that moment
    // decides what happens, not the label.
    SetText(_btnLobbyTxt,
            Engine::Data::LocalizationKeyExtension::Get(
                BoxTicketAvailable() ? Engine::Data::LocalizationKey::RACE_RESULT_UI_BUTTON_OPEN_LOOT_BOX
                                     : Engine::Data::LocalizationKey::INGAME_SETTING_RETURNTOLOBBY));
}

Platform::Task<void> RaceResultUI::OnClickLobby()
{
    // Copied into the coroutine so that leaving the match after the claim does not touch the
    // screen, which may be gone by then.
    HudPeer peer = _peer;
    std::exception_ptr failure;
    if (BoxTicketAvailable())
    {
        CommonLoadingUI::Open();
        try
        {
            auto* client =
                dynamic_cast<Engine::FrontendServiceClient*>(Engine::IFrontendServiceClient::Instance());
            if (client == nullptr)
            {
                // Thrown inside the try so that a missing client is handled like a failed claim:
                // logged, kept for later, and the session still ends.
                throw std::runtime_error("no frontend client to claim the match loot box through");
            }
            Platform::Task<std::unique_ptr<frontend::ClaimMatchLootboxResponse>> claim =
                client->ClaimMatchLootbox();
            // Holds back the exit until the claim has finished; the response itself is not used
            // here.
            co_await claim;
        }
        catch (const std::exception& e)
        {
            Core::DebugPrint::LogError(kResultLogTag, std::string("ClaimMatchLootbox failed: ") + e.what());
            // Kept instead of rethrown here, because the player must reach the lobby whether or
            // not the claim succeeded.
            failure = std::current_exception();
        }
    }
    MatchExit::EndSessionAndGoToLobby(peer);
    CommonLoadingUI::Close();
    if (failure)
    {
        // Rethrown last, with the session ended and the loading screen closed, so that it reaches
        // the PopupOnError wrapper set up in Awake.
        std::rethrow_exception(failure);
    }
}

// Leaves directly, without the loot box claim that OnClickLobby makes.
void RaceResultUI::GoToLobby()
{
    MatchExit::EndSessionAndGoToLobby(_peer);
}

} // namespace Vantrel::UI
