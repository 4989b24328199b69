#include "app/startup/FrontScreenServices.h"

#include "platform/engine/Object.h"
#include "platform/engine/PrefabRegistry.h"
#include "platform/toolkit/EventBus.h"
#include "session/scenes/GameSceneManager.h"
#include "ui/lobby/EnterNickNameUI.h"
#include "ui/lobby/FrontendNicknameBackend.h"
#include "ui/title/FrontendAccountSync.h"
#include "ui/title/PatchUI.h"
#include "ui/title/TitleUI.h"

#include <memory>
#include <stdexcept>

namespace Vantrel::Engine
{

FrontScreenServices::FrontScreenServices(AuthManager& auth, FrontendServiceClient& frontend,
                                         Platform::Services::IAnalytics* analytics)
    : _auth(auth), _frontend(frontend), _analytics(analytics)
{
    Platform::EventBus::Register<UI::TitleScreenCreated>(*this);
    Platform::EventBus::Register<UI::Lobby::EnterNickNameScreenCreated>(*this);
}

FrontScreenServices::~FrontScreenServices()
{
    Platform::EventBus::Unregister<UI::TitleScreenCreated>(*this);
    Platform::EventBus::Unregister<UI::Lobby::EnterNickNameScreenCreated>(*this);
    if (GameSceneManager* scenes = _scenes.Get())
    {
        scenes->SetPatchUI(nullptr);
    }
    if (Platform::GameObject* patch = _patchObject.Get())
    {
        Platform::Object::Destroy(*patch);
    }
}

void FrontScreenServices::OnEvent(const UI::TitleScreenCreated& e)
{
    if (e.Screen == nullptr)
    {
        return;
    }
    UI::TitleServices services;
    services.Auth = &_auth;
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

UI::PatchUI& FrontScreenServices::LoadPatchUI(GameSceneManager& scenes)
{
    Platform::GameObject* object = Platform::PrefabRegistry::Instantiate(kPatchUIAddress);
    if (object == nullptr)
    {
        throw std::runtime_error(std::string("no content-catalog screen at \"") + kPatchUIAddress + "\"");
    }
    UI::PatchUI* patch = object->GetComponent<UI::PatchUI>();
    if (patch == nullptr)
    {
        Platform::Object::Destroy(*object);
        throw std::runtime_error(std::string("the prefab \"") + kPatchUIAddress +
                                 "\" holds no content-catalog screen");
    }
    // The screen's object is inactive until the start-up shows it: its catalog loading, which runs the
    // start-up's continuation, cannot start before the continuation is stored.
    object->SetName("PatchUI");
    Platform::Object::DontDestroyOnLoad(*object);
    if (Platform::GameObject* previous = _patchObject.Get())
    {
        Platform::Object::Destroy(*previous);
    }
    _patchObject = Platform::Ref<Platform::GameObject>(object);
    _scenes = Platform::Ref<GameSceneManager>(&scenes);
    scenes.SetPatchUI(patch);
    return *patch;
}

} // namespace Vantrel::Engine
