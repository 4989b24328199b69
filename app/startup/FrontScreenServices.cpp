/*
 * Listens on the event bus for newly created title, nickname and settings screens and answers each
 * event by pushing the matching backend into the screen it carries. Registration lasts from
 * constructor to destructor, so a screen announced outside that span gets nothing from here. The
 * handlers share only what the constructor was given, keep no screen, and ignore an event whose
 * screen is null.
 */
#include "app/startup/FrontScreenServices.h"

#include "platform/toolkit/EventBus.h"
#include "ui/lobby/EnterNickNameUI.h"
#include "ui/lobby/FrontendNicknameBackend.h"
#include "ui/lobby/SettingUI.h"
#include "ui/title/FrontendAccountSync.h"
#include "ui/title/TitleUI.h"

#include <memory>

namespace Vantrel::Engine
{

FrontScreenServices::FrontScreenServices(AuthManager& auth, FrontendServiceClient& frontend,
                                         Platform::Services::IAnalytics* analytics)
    : _auth(auth), _frontend(frontend), _analytics(analytics)
{
    Platform::EventBus::Register<UI::TitleScreenCreated>(*this);
    Platform::EventBus::Register<UI::Lobby::EnterNickNameScreenCreated>(*this);
    Platform::EventBus::Register<UI::SettingScreenCreated>(*this);
}

FrontScreenServices::~FrontScreenServices()
{
    // Mirrors the constructor: an event type registered there needs its line here too, or the bus
    // is left with a listener that is gone.
    Platform::EventBus::Unregister<UI::TitleScreenCreated>(*this);
    Platform::EventBus::Unregister<UI::Lobby::EnterNickNameScreenCreated>(*this);
    Platform::EventBus::Unregister<UI::SettingScreenCreated>(*this);
}

void FrontScreenServices::OnEvent(const UI::TitleScreenCreated& e)
{
    if (e.Screen == nullptr)
    {
        return;
    }
    UI::TitleServices services;
    services.Auth = &_auth;
    // Made anew for each title screen, while the frontend client under it is shared.
    services.Accounts = std::make_shared<UI::FrontendAccountSync>(_frontend);
    services.Analytics = _analytics;
    e.Screen->SetServices(std::move(services));
}

void FrontScreenServices::OnEvent(const UI::Lobby::EnterNickNameScreenCreated& e)
{
    if (e.Screen != nullptr)
    {
        e.Screen->SetBackend(std::make_shared<UI::Lobby::FrontendNicknameBackend>(_frontend));
    }
}

} // namespace Vantrel::Engine

namespace Vantrel::Engine
{

void FrontScreenServices::OnEvent(const UI::SettingScreenCreated& e)
{
    if (e.Screen != nullptr)
    {
        e.Screen->SetAuth(&_auth);
    }
}

} // namespace Vantrel::Engine
