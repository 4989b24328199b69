#pragma once

#include "platform/toolkit/EventListener.h"
#include "ui/lobby/EnterNickNameScreenCreated.h"
#include "ui/lobby/SettingScreenCreated.h"
#include "ui/title/TitleScreenCreated.h"

namespace Vantrel::Platform::Services
{
class IAnalytics;
}

namespace Vantrel::Engine
{

class AuthManager;
class FrontendServiceClient;

// The program's hand-over of its backends to the screens of the start: while it lives, every title screen
// made gets the sign-in manager, the account refresh over the frontend client and the analytics, and every
// nickname screen made sends its calls over the frontend client, and every settings screen made gets the
// sign-in manager. The backends outlive it. Main thread only.
class FrontScreenServices final : public Platform::EventListener<UI::TitleScreenCreated>,
                                  public Platform::EventListener<UI::Lobby::EnterNickNameScreenCreated>,
                                  public Platform::EventListener<UI::SettingScreenCreated>
{
public:
    // analytics may be null: the title then sends none.
    FrontScreenServices(AuthManager& auth, FrontendServiceClient& frontend,
                        Platform::Services::IAnalytics* analytics);
    ~FrontScreenServices() override;
    FrontScreenServices(const FrontScreenServices&) = delete;
    FrontScreenServices& operator=(const FrontScreenServices&) = delete;

    void OnEvent(const UI::TitleScreenCreated& e) override;
    void OnEvent(const UI::Lobby::EnterNickNameScreenCreated& e) override;
    void OnEvent(const UI::SettingScreenCreated& e) override;

private:
    AuthManager& _auth;
    FrontendServiceClient& _frontend;
    Platform::Services::IAnalytics* _analytics;
};

} // namespace Vantrel::Engine
