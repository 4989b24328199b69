#pragma once

#include "backend/auth/AuthEvent.h"
#include "framework/ui/IBaseUI.h"
#include "match/core/ui/title/ITitleUI.h"
#include "platform/async/Task.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/Event.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/toolkit/EventListener.h"
#include "platform/toolkit/ProgressBar.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/title/AgreementUI.h"
#include "ui/title/GoogleSigninHandler.h"
#include "ui/title/TitleServices.h"

#include <functional>
#include <memory>
#include <string>

namespace Vantrel::UI
{

// The first screen of the game. It waits for the sign-in manager's start-up, then: a signed-in user goes
// on at once; a device that launched before (the preference "LaunchedOnce", in Unix seconds) offers the
// Google group and play; a first launch signs in anonymously. With a user, the account is refreshed (a
// failed refresh is logged and the start goes on), the content downloads with a progress bar, a server
// region is settled, new players are split between the control tutorial and the lobby, and the lobby
// scene is loaded. A sign-out (a failed sign-in among them) brings the buttons back, and after a failed
// anonymous sign-in a notice says so, so play tries again. As it is created it raises TitleScreenCreated on
// the event bus, where the program's start-up hands it its services (SetServices).
class TitleUI final : public Platform::Cloneable<TitleUI>,
                      public Core::IBaseUI,
                      public ITitleUI,
                      public Platform::EventListener<Engine::AuthEvent>
{
public:
    static constexpr const char* kLogTag = "TitleUI";
    static constexpr const char* LaunchedOnceKey = "LaunchedOnce";
    static constexpr const char* CheckingFilesText = "Checking files";
    static constexpr const char* OpenRegionsKey = "open_regions";
    static constexpr const char* NetworkErrorKey = "error_network_connection";

    TitleUI() = default;
    TitleUI(const TitleUI& other);
    ~TitleUI() override;

    // ITitleUI and the screen contract.
    void SetProgress(const std::string& text, float percentage) override;
    void Refresh() override {}
    Core::UILayerType LayerType() const override { return _layerType; }
    void SetLayerType(Core::UILayerType layerType) override { _layerType = layerType; }
    void OnClose() override {}

    void SetButtonStates(bool state);
    // The agreement gate: at once when the device remembers an agreement, else through the popup.
    void GetAgreement(std::function<void()> callback);
    void StartDownload();
    void UpdateDownloadProgress(float finished, float total, float percentage);
    void FinishDownload();

    void OnGoogleSignin();
    void OnAppleSignin();
    void OnGoToLobby();
    void OnEvent(const Engine::AuthEvent& e) override;

    void SetServices(TitleServices services) { _services = std::move(services); }
    AgreementUI* Agreement() const { return _agreementUI.Get(); }
    // The running steps, for those who wait for them.
    const Platform::Task<void>& StartTask() const { return _starting; }
    const Platform::Task<void>& GoToLobbyTask() const { return _goingToLobby; }
    const Platform::Task<void>& SignInTask() const { return _signingIn; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void OnDestroy() override;

private:
    Platform::Task<void> StartAsync();
    Platform::Task<void> GoToLobbyAsync();
    Platform::Task<void> SignInAnonymously();
    void RegionDecided();
    void LogAnalytics(const char* event) const;
    void SetUserProperty(const char* name, const char* value) const;
    Engine::AuthManager* Auth() const;
    void HideSignInButtons();
    void StopListeningToDownload();

    Core::UILayerType _layerType{};
    Platform::Ref<Platform::Image> _logoKrImg;
    VANTREL_FIELD(TitleUI, _logoKrImg);
    Platform::Ref<Platform::Image> _logoKwmImg;
    VANTREL_FIELD(TitleUI, _logoKwmImg);
    Platform::Ref<Platform::Text> _txtCompany;
    VANTREL_FIELD(TitleUI, _txtCompany);
    Platform::Ref<Platform::Text> _loadingTxt;
    VANTREL_FIELD(TitleUI, _loadingTxt);
    Platform::Ref<Platform::Text> _versionTxt;
    VANTREL_FIELD(TitleUI, _versionTxt);
    Platform::Ref<Platform::Image> _loadingProgressBarImg;
    VANTREL_FIELD(TitleUI, _loadingProgressBarImg);
    Platform::Ref<Platform::ProgressBar> _loadingProgressBar;
    VANTREL_FIELD(TitleUI, _loadingProgressBar);
    Platform::Ref<Platform::GameObject> _googleSigninRoot;
    VANTREL_FIELD(TitleUI, _googleSigninRoot);
    Platform::Ref<GoogleSigninHandler> _googleSigninHandler;
    VANTREL_FIELD(TitleUI, _googleSigninHandler);
    Platform::Ref<Platform::Button> _btnGoogleSignin;
    VANTREL_FIELD(TitleUI, _btnGoogleSignin);
    Platform::Ref<Platform::Button> _btnAppleSignin;
    VANTREL_FIELD(TitleUI, _btnAppleSignin);
    Platform::Ref<Platform::Button> _btnGoToLobby;
    VANTREL_FIELD(TitleUI, _btnGoToLobby);
    Platform::Ref<AgreementUI> _agreementUI;
    VANTREL_FIELD(TitleUI, _agreementUI);

    TitleServices _services;
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
    bool _anonymousSignInRunning = false;
    Platform::UIEvent<>::ListenerId _googleListener{};
    Platform::UIEvent<>::ListenerId _appleListener{};
    Platform::UIEvent<>::ListenerId _lobbyListener{};
    bool _listening = false;
    Platform::Event<float, float, float>::SubscriptionId _progressSubscription = 0;
    Platform::Event<>::SubscriptionId _finishedSubscription = 0;
    Platform::Event<>::SubscriptionId _failedSubscription = 0;
    Platform::Task<void> _starting;
    Platform::Task<void> _goingToLobby;
    Platform::Task<void> _signingIn;
};

} // namespace Vantrel::UI
