#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/toolkit/EventListener.h"
#include "ui/lobby/EnterNickNameScreenCreated.h"
#include "ui/title/TitleScreenCreated.h"

namespace Vantrel::Platform::Services
{
class IAnalytics;
}
namespace Vantrel::UI
{
class PatchUI;
}

namespace Vantrel::Engine
{

class AuthManager;
class FrontendServiceClient;
class GameSceneManager;

// The program's hand-over of its backends to the screens of the start: while it lives, every title screen
// made gets the sign-in manager, the account refresh over the frontend client and the analytics, and every
// nickname screen made sends its calls over the frontend client. LoadPatchUI makes the content-catalog screen
// of the start-up and hands it to the scene manager. The backends and the scene manager outlive it. Main
// thread only.
class FrontScreenServices final : public Platform::EventListener<UI::TitleScreenCreated>,
                                  public Platform::EventListener<UI::Lobby::EnterNickNameScreenCreated>
{
public:
    static constexpr const char* kPatchUIAddress = "ui/title/PatchUI";

    // analytics may be null: the title then sends none.
    FrontScreenServices(AuthManager& auth, FrontendServiceClient& frontend,
                        Platform::Services::IAnalytics* analytics);
    ~FrontScreenServices() override;
    FrontScreenServices(const FrontScreenServices&) = delete;
    FrontScreenServices& operator=(const FrontScreenServices&) = delete;

    void OnEvent(const UI::TitleScreenCreated& e) override;
    void OnEvent(const UI::Lobby::EnterNickNameScreenCreated& e) override;

    // Makes the shipped content-catalog screen (inactive until the start-up shows it, kept across scene
    // loads) and hands it to the scene manager before it wakes; the screen goes with this. Throws
    // std::runtime_error when the prefab is not registered.
    UI::PatchUI& LoadPatchUI(GameSceneManager& scenes);

private:
    AuthManager& _auth;
    FrontendServiceClient& _frontend;
    Platform::Services::IAnalytics* _analytics;
    Platform::Ref<Platform::GameObject> _patchObject;
    Platform::Ref<GameSceneManager> _scenes;
};

} // namespace Vantrel::Engine
