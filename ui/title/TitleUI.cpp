/*
 * Drives the title screen from launch to the lobby: sign-in, account refresh, content download,
 * region choice and tutorial draw. StartAsync waits for the sign-in manager, and sign-in events
 * arrive in OnEvent, which leads to GoToLobbyAsync. That either signs in anonymously, and is
 * entered again on the SignedIn event, or refreshes the account and starts the download. The
 * download's end leads through FinishDownload to RegionDecided, which switches the scene.
 * Coroutines hold a weak liveness token, since the screen can be destroyed while they wait.
 */
#include "ui/title/TitleUI.h"

#include "backend/account/UserDataManager.h"
#include "backend/auth/AuthManager.h"
#include "data/localization/LocalizationManager.h"
#include "data/tables/DataManager.h"
#include "framework/debug/DebugPrint.h"
#include "framework/tools/AnnouncementPopup.h"
#include "framework/tools/CommandLineUtils.h"
#include "framework/tools/UtilsFailure.h"
#include "framework/tools/UtilsText.h"
#include "match/core/backend/IAuthManager.h"
#include "match/core/backend/IUserDataManager.h"
#include "match/core/backend/IVTServiceEndpointFactory.h"
#include "match/core/session/IGameSceneManager.h"
#include "match/core/tutorial/ITutorialInvoker.h"
#include "platform/async/Waits.h"
#include "platform/engine/Engine.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/math/Random.h"
#include "platform/services/IAnalytics.h"
#include "platform/toolkit/EventBus.h"
#include "session/assets/AssetManager.h"
#include "ui/CommonLoadingUI.h"
#include "ui/lobby/IRegionsUI.h"
#include "ui/title/FrontendAccountSync.h"
#include "ui/title/TitleScreenCreated.h"

#include <chrono>
#include <climits>
#include <cstdio>
#include <sstream>
#include <vector>

namespace Vantrel::UI
{

namespace
{
using Core::DebugPrint;

bool Headless()
{
    return Core::CommandLineUtils::IsHeadlessMode();
}

// Keeps empty parts: "a,b" gives two, "a,,b" three, and an empty text none.
std::vector<std::string> SplitAtCommas(const std::string& text)
{
    std::vector<std::string> parts;
    std::string part;
    std::istringstream stream(text);
    while (std::getline(stream, part, ','))
    {
        parts.push_back(part);
    }
    // getline reports no part after a final comma, so it is added here: "a," gives "a" and an
    // empty part.
    if (!text.empty() && text.back() == ',')
    {
        parts.emplace_back();
    }
    return parts;
}

void ShowNotice(const char* key)
{
    Tools::AnnouncementPopup::Open(Engine::Data::LocalizationManager::Instance().Get(key)).Forget();
}
} // namespace

// Copies the layout references and the services. Listener ids, download subscriptions and running
// tasks are not taken over, because they refer to the source screen.
TitleUI::TitleUI(const TitleUI& other)
    : Cloneable(other), Core::IBaseUI(other), ITitleUI(other), EventListener(other),
      _layerType(other._layerType), _logoKrImg(other._logoKrImg), _logoKwmImg(other._logoKwmImg),
      _txtCompany(other._txtCompany), _loadingTxt(other._loadingTxt), _versionTxt(other._versionTxt),
      _loadingProgressBarImg(other._loadingProgressBarImg), _loadingProgressBar(other._loadingProgressBar),
      _googleSigninRoot(other._googleSigninRoot), _googleSigninHandler(other._googleSigninHandler),
      _btnGoogleSignin(other._btnGoogleSignin), _btnAppleSignin(other._btnAppleSignin),
      _btnGoToLobby(other._btnGoToLobby), _agreementUI(other._agreementUI), _services(other._services)
{
}

TitleUI::~TitleUI()
{
    // The subscriptions capture this screen, so they must not outlive it. Repeating the call after
    // OnDestroy does nothing more.
    StopListeningToDownload();
}

Engine::AuthManager* TitleUI::Auth() const
{
    if (_services.Auth != nullptr)
    {
        return _services.Auth;
    }
    // Looked up on each call, since the manager may be registered late. The result is null when
    // there is none or when it is of another type.
    return dynamic_cast<Engine::AuthManager*>(Engine::IAuthManager::Instance());
}

void TitleUI::LogAnalytics(const char* event) const
{
    if (_services.Analytics)
    {
        _services.Analytics->LogEvent(event);
    }
}

void TitleUI::SetUserProperty(const char* name, const char* value) const
{
    if (_services.Analytics)
    {
        _services.Analytics->SetUserProperty(name, value);
    }
}

void TitleUI::Awake()
{
    if (Platform::Image* logo = _logoKrImg.Get())
    {
        logo->gameObject().SetActive(true);
    }
    if (Platform::Image* logo = _logoKwmImg.Get())
    {
        logo->gameObject().SetActive(false);
    }
    if (Platform::ProgressBar* bar = _loadingProgressBar.Get())
    {
        bar->gameObject().SetActive(false);
    }
    if (Platform::Button* google = _btnGoogleSignin.Get())
    {
        _googleListener = google->OnClick().AddListener([this] { OnGoogleSignin(); });
    }
    if (Platform::Button* apple = _btnAppleSignin.Get())
    {
        _appleListener = apple->OnClick().AddListener([this] { OnAppleSignin(); });
    }
    if (Platform::Button* play = _btnGoToLobby.Get())
    {
        _lobbyListener = play->OnClick().AddListener([this] { OnGoToLobby(); });
    }
    _listening = true;
    if (Platform::Text* version = _versionTxt.Get())
    {
        version->SetText("Pub_" + Tools::Utils::GetAppVersion());
    }
    SetButtonStates(false);
    // Comes last, so receivers get a screen whose listeners and initial state are ready, and the
    // services they hand over are in place before Start uses them.
    Platform::EventBus::Trigger(TitleScreenCreated{this});
}

void TitleUI::OnDestroy()
{
    // Listener ids are valid only if Awake ran, which this flag records.
    if (_listening)
    {
        if (Platform::Button* google = _btnGoogleSignin.Get())
        {
            google->OnClick().RemoveListener(_googleListener);
        }
        if (Platform::Button* apple = _btnAppleSignin.Get())
        {
            apple->OnClick().RemoveListener(_appleListener);
        }
        if (Platform::Button* play = _btnGoToLobby.Get())
        {
            play->OnClick().RemoveListener(_lobbyListener);
        }
        _listening = false;
    }
    StopListeningToDownload();
}

void TitleUI::OnEnable()
{
    // Sign-in events reach the screen only while it is enabled; OnDisable ends this.
    Platform::EventBus::Register<Engine::AuthEvent>(*this);
}

void TitleUI::OnDisable()
{
    Platform::EventBus::Unregister<Engine::AuthEvent>(*this);
}

void TitleUI::Start()
{
    _starting = StartAsync();
}

void TitleUI::SetProgress(const std::string& text, float percentage)
{
    if (Platform::Text* label = _loadingTxt.Get())
    {
        label->SetText(text);
    }
    if (Platform::ProgressBar* bar = _loadingProgressBar.Get())
    {
        bar->SetValue(percentage);
        // The bar shows below 1 and disappears at completion: 0.99 keeps it visible, 1.0 hides it.
        bar->gameObject().SetActive(percentage < 1.0f);
    }
    if (Platform::Image* fill = _loadingProgressBarImg.Get())
    {
        fill->SetFillAmount(percentage);
    }
}

void TitleUI::SetButtonStates(bool state)
{
    if (Platform::GameObject* google = _googleSigninRoot.Get())
    {
        google->SetActive(state);
    }
    if (Platform::Button* play = _btnGoToLobby.Get())
    {
        play->gameObject().SetActive(state);
    }
    if (Platform::Button* apple = _btnAppleSignin.Get())
    {
        // The Apple button stays hidden whatever state is asked for.
        apple->gameObject().SetActive(false);
    }
}

void TitleUI::HideSignInButtons()
{
    if (Platform::GameObject* google = _googleSigninRoot.Get())
    {
        google->SetActive(false);
    }
    for (const Platform::Ref<Platform::Button>* button : {&_btnAppleSignin, &_btnGoToLobby})
    {
        if (Platform::Button* found = button->Get())
        {
            found->gameObject().SetActive(false);
        }
    }
}

// Runs the callback at once if the agreement preference exists, whatever its value; otherwise the
// popup receives it as its close callback. Without a popup the error is logged and the callback is
// not run.
void TitleUI::GetAgreement(std::function<void()> callback)
{
    if (Platform::PlayerPrefs::HasKey(AgreementUI::PreferenceKey))
    {
        if (callback)
        {
            callback();
        }
        return;
    }
    LogAnalytics("open_agreement");
    AgreementUI* agreement = _agreementUI.Get();
    if (agreement == nullptr)
    {
        DebugPrint::LogError(kLogTag, "the title has no agreement popup");
        return;
    }
    agreement->SetOnCloseCallback(std::move(callback));
    agreement->OnOpen();
}

// Chooses the first step after launch. A signed-in user continues to the lobby, a signed-out user
// who has launched before gets the buttons, and a first launch goes on without asking, which leads
// to an anonymous sign-in.
Platform::Task<void> TitleUI::StartAsync()
{
    const std::weak_ptr<int> alive = _alive;
    DebugPrint::Log(kLogTag, "Start");
    if (Headless())
    {
        DebugPrint::Log(kLogTag, "Headless Mode; Go to lobby");
        OnGoToLobby();
        co_return;
    }
    // The token is tested first, because Auth reads members that are gone once the screen is
    // destroyed. The manager is looked up again every frame, and there is no time limit.
    while (!alive.expired() && (Auth() == nullptr || !Auth()->UserInitialized()))
    {
        Platform::Task<void> frame = Platform::NextFrame();
        co_await frame;
    }
    if (alive.expired())
    {
        co_return;
    }
    // Read before the key is written below; afterwards every launch would look like a repeated
    // one.
    const bool launchedBefore = Platform::PlayerPrefs::HasKey(LaunchedOnceKey);
    if (!launchedBefore)
    {
        const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(
                                 std::chrono::system_clock::now().time_since_epoch())
                                 .count();
        // The stored value is the launch time in seconds since the epoch, but this method tests
        // only whether the key exists.
        Platform::PlayerPrefs::SetInt(LaunchedOnceKey, static_cast<int>(seconds));
        Platform::PlayerPrefs::Save();
    }
    // Not null here: the loop ended with a live screen and an initialized manager, and nothing has
    // been awaited since.
    Engine::AuthManager* auth = Auth();
    if (auth->IsSignedIn())
    {
        LogAnalytics("returning_user");
        DebugPrint::Log(kLogTag,
                        "OnStartWithSignedIn: " + (auth->User() ? auth->User()->UserId : std::string()));
        // Raised as an event so that an existing session takes the same path through OnEvent as a
        // fresh sign-in.
        Engine::AuthEvent::Trigger(Engine::AuthEvent::E::SignedIn);
    }
    else if (launchedBefore)
    {
        SetButtonStates(true);
    }
    else
    {
        LogAnalytics("first_launch_title_ui");
        OnGoToLobby();
    }
}

void TitleUI::OnEvent(const Engine::AuthEvent& e)
{
    switch (e.EventType)
    {
    case Engine::AuthEvent::E::SignedOut:
        SetButtonStates(true);
        // Only a sign-out during an anonymous attempt shows the notice; an ordinary one just
        // brings the buttons back. Clearing the flag limits it to one notice per attempt.
        if (_anonymousSignInRunning)
        {
            // The sign-in manager says nothing of a failed anonymous sign-in; without a word the player
            // would not know that play tries again.
            _anonymousSignInRunning = false;
            ShowNotice(Engine::AuthManager::FailedToSignInKey);
        }
        break;
    case Engine::AuthEvent::E::SignedIn:
        _anonymousSignInRunning = false;
        SetButtonStates(false);
        OnGoToLobby();
        break;
    }
}

void TitleUI::OnGoogleSignin()
{
    LogAnalytics("google_signin");
    if (Platform::GameObject* google = _googleSigninRoot.Get())
    {
        google->SetActive(true);
    }
    CommonLoadingUI::Open();
    if (GoogleSigninHandler* handler = _googleSigninHandler.Get())
    {
        handler->SignIn(Auth());
    }
}

void TitleUI::OnAppleSignin()
{
    LogAnalytics("apple_signin");
    HideSignInButtons();
    if (Engine::AuthManager* auth = Auth())
    {
        auth->AppleSignin();
    }
}

void TitleUI::OnGoToLobby()
{
    _goingToLobby = GoToLobbyAsync();
}

// Signed in, it refreshes the account and downloads; signed out, it starts an anonymous sign-in
// and ends. Headless runs skip both sign-in and refresh.
Platform::Task<void> TitleUI::GoToLobbyAsync()
{
    const std::weak_ptr<int> alive = _alive;
    DebugPrint::Log(kLogTag, "OnGoToLobby");
    HideSignInButtons();
    if (Headless())
    {
        SetProgress(CheckingFilesText, 0.0f);
        StartDownload();
        co_return;
    }
    Engine::AuthManager* auth = Auth();
    if (auth != nullptr && auth->IsSignedIn())
    {
        LogAnalytics("go_to_lobby_signedin");
        // This local pointer keeps the refresh object alive during the wait, even if the screen
        // and its services are destroyed.
        const std::shared_ptr<IAccountSync> accounts =
            _services.Accounts ? _services.Accounts : std::make_shared<FrontendAccountSync>();
        std::exception_ptr failure;
        try
        {
            Platform::Task<void> sync = accounts->Sync();
            co_await sync;
        }
        catch (...)
        {
            // A failed refresh is only logged; the download starts anyway with the account data at
            // hand.
            failure = std::current_exception();
        }
        if (failure)
        {
            DebugPrint::LogError("OnGoToLobby",
                                 "Sync Error occured : " + Tools::Utils::DescribeFailure(failure));
        }
        // Logging above needs no member, but everything below does, so the screen's life is
        // checked here.
        if (alive.expired())
        {
            co_return;
        }
        SetProgress(CheckingFilesText, 0.0f);
        StartDownload();
        co_return;
    }
    LogAnalytics("anonymous_signin");
    if (auth == nullptr)
    {
        DebugPrint::LogError(kLogTag, "no sign-in manager to sign in with");
        // The buttons were hidden at the start, so they are shown again to let the player retry.
        SetButtonStates(true);
        co_return;
    }
    // Held in a task of its own, so this one can end while the sign-in is pending. A SignedIn
    // event starts GoToLobbyAsync again, this time on the signed-in branch.
    _signingIn = SignInAnonymously();
}

// Requires a sign-in manager, which GoToLobbyAsync has checked. The outcome reaches the screen
// through OnEvent, so the code after the wait only logs.
Platform::Task<void> TitleUI::SignInAnonymously()
{
    Engine::AuthManager* auth = Auth();
    // Set before the call, so that a sign-out raised while it runs is recognized as a failed
    // attempt.
    _anonymousSignInRunning = true;
    try
    {
        Platform::Task<void> signIn = auth->AnonymousSignin();
        co_await signIn;
    }
    catch (const std::exception& e)
    {
        // The sign-in manager has raised the sign-out that brings the buttons back.
        DebugPrint::LogWarning(kLogTag, std::string("Anonymous sign-in failed: ") + e.what());
    }
}

void TitleUI::StopListeningToDownload()
{
    // Uses Current, which can be null, since this also runs from the destructor, when the asset
    // manager may be gone.
    Engine::AssetManager* assets = Engine::AssetManager::Current();
    if (assets == nullptr)
    {
        return;
    }
    // Zero means "not subscribed". All ids return to zero below, so repeated calls are harmless.
    if (_progressSubscription != 0)
    {
        assets->onDownloadProgressUpdated.Unsubscribe(_progressSubscription);
    }
    if (_finishedSubscription != 0)
    {
        assets->onDownloadFinished.Unsubscribe(_finishedSubscription);
    }
    if (_failedSubscription != 0)
    {
        assets->onDownloadFailed.Unsubscribe(_failedSubscription);
    }
    _progressSubscription = _finishedSubscription = _failedSubscription = 0;
}

void TitleUI::StartDownload()
{
    DebugPrint::Log(kLogTag, "StartDownload");
    if (!Headless())
    {
        LogAnalytics("start_download");
    }
    Engine::AssetManager* assets = Engine::AssetManager::Current();
    if (assets == nullptr)
    {
        DebugPrint::Log(kLogTag, "Can't find AssetManager.");
        return;
    }
    // A running download is neither restarted nor subscribed to again; existing subscriptions stay
    // as they are.
    if (assets->IsDownloading())
    {
        return;
    }
    // Drops leftovers of an earlier start, so that one event is not handled twice.
    StopListeningToDownload();
    _progressSubscription =
        assets->onDownloadProgressUpdated.Subscribe([this](float finished, float total, float percentage)
                                                    { UpdateDownloadProgress(finished, total, percentage); });
    _finishedSubscription = assets->onDownloadFinished.Subscribe([this] { FinishDownload(); });
    _failedSubscription = assets->onDownloadFailed.Subscribe(
        [this](const Engine::DownloadOutcome&)
        {
            // The download can start again: play does it.
            StopListeningToDownload();
            ShowNotice(NetworkErrorKey);
            SetButtonStates(true);
        });
    // Started only after subscribing, so an outcome reported immediately is not missed.
    assets->StartDownLoadAssetBundle();
}

void TitleUI::UpdateDownloadProgress(float finished, float total, float percentage)
{
    (void)finished;
    (void)total;
    char text[32];
    // The fraction becomes a whole percentage: 0.456 gives 45.6 and is shown as "46%", and 1.0
    // gives "100%".
    std::snprintf(text, sizeof text, "%.0f%%", static_cast<double>(percentage) * 100.0);
    SetProgress(text, percentage);
}

// Settles the region before leaving the title. A saved region or a headless run goes straight on,
// a single open region is taken without asking, and several open the chooser, whose callback then
// continues to RegionDecided.
void TitleUI::FinishDownload()
{
    // One start, one finish: a later download (the lobby's, say) does not settle the region and switch
    // scenes a second time.
    StopListeningToDownload();
    DebugPrint::Log(kLogTag, "FinishDownload");
    if (!Headless())
    {
        LogAnalytics("finish_download");
    }
    auto* accounts = dynamic_cast<Engine::UserDataManager*>(Engine::IUserDataManager::Instance());
    // The options are loaded on demand and fetched again below, because the pointer was null
    // before loading.
    if (accounts != nullptr && accounts->GameOptions() == nullptr)
    {
        accounts->LoadGameOptionData();
    }
    Engine::GameOptionSaveData* options = accounts != nullptr ? accounts->GameOptions() : nullptr;
    // An empty saved region counts as none.
    const bool regionSaved =
        options != nullptr && options->SelectedRegion() && !options->SelectedRegion()->empty();
    if (!regionSaved && !Headless())
    {
        const std::string* openRegions =
            Engine::Data::DataManager::Instance().GameConfigData().Find(OpenRegionsKey);
        if (openRegions == nullptr || openRegions->empty())
        {
            const Engine::IVTServiceEndpointFactory* endpoints =
                Engine::IVTServiceEndpointFactory::Instance();
            DebugPrint::LogWarning(kLogTag,
                                   std::string("No \"") + OpenRegionsKey +
                                       "\" in the game configuration; the region stays " +
                                       (endpoints != nullptr ? endpoints->CurrentRegion() : std::string()));
        }
        else
        {
            const std::vector<std::string> regions = SplitAtCommas(*openRegions);
            // The count includes empty parts: "a" is one region and is saved directly, while "a,b"
            // and also "a," count as two and go to the chooser.
            if (regions.size() == 1)
            {
                if (options != nullptr)
                {
                    options->SetSelectedRegion(regions.front());
                }
            }
            else if (Lobby::IRegionsUI* chooser = Lobby::IRegionsUI::Instance())
            {
                // The chooser may call back after this screen is gone, so the callback carries the
                // token and tests it before using the screen.
                const std::weak_ptr<int> alive = _alive;
                chooser->Open(
                    [this, alive]
                    {
                        if (!alive.expired())
                        {
                            RegionDecided();
                        }
                    });
                // Leaves without continuing, because the callback does that; falling through would
                // switch scenes before the player has chosen.
                return;
            }
            else
            {
                DebugPrint::LogError(kLogTag,
                                     "No region chooser for the open regions; the region stays as it is");
            }
        }
    }
    RegionDecided();
}

// Splits players who have not completed the control tutorial into two groups, then switches to the
// lobby unless the tutorial has started.
void TitleUI::RegionDecided()
{
    Engine::ITutorialInvoker* tutorial = Engine::ITutorialInvoker::Instance();
    if (!Headless() && tutorial != nullptr && !tutorial->IsCompleted(Engine::TutorialStep::InGameControl))
    {
        const int draw = Platform::Random::Of(Platform::Engine::Require()).Range(0, INT_MAX);
        // An even draw, such as 4, tries the tutorial; an odd one, such as 7, skips it without
        // calling TryStartTutorial. An even draw whose tutorial does not start is counted as a
        // skip too.
        if (draw % 2 == 0 && tutorial->TryStartTutorial(Engine::TutorialStep::InGameControl))
        {
            DebugPrint::Log(kLogTag, "Tutorial A/B: ver_b");
            SetUserProperty("tutorial", "ver_b");
            // No lobby switch here: the started tutorial takes over from the title.
            return;
        }
        DebugPrint::Log(kLogTag, "Tutorial A/B: skip");
        // Asks for the step to be completed; the IsCompleted test above decides whether a later
        // visit draws again.
        tutorial->RequestTutorialComplete(Engine::TutorialStep::InGameControl);
        SetUserProperty("tutorial", "skip");
    }
    if (Engine::IGameSceneManager* scenes = Engine::IGameSceneManager::Instance())
    {
        scenes->SetGameScene(Engine::SceneType::LOBBY, "");
    }
    else
    {
        DebugPrint::LogError(kLogTag, "No scene manager to switch to the lobby");
    }
}

} // namespace Vantrel::UI
