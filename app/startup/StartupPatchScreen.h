#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

namespace Vantrel::UI
{
class PatchUI;
}

namespace Vantrel::Engine
{

class GameSceneManager;

// The content-catalog screen of a program's start-up: the shipped screen made inactive (its catalog loading,
// which runs the start-up's continuation, cannot start before the continuation is stored), kept across scene
// loads and handed to the scene manager before it wakes; the scene manager's start-up shows it. The screen
// goes with this; the scene manager is told so when it is still there. Main thread only.
class StartupPatchScreen final
{
public:
    static constexpr const char* kPrefabAddress = "ui/title/PatchUI";

    // Throws std::runtime_error when the prefab is not registered or holds no catalog screen.
    explicit StartupPatchScreen(GameSceneManager& scenes);
    ~StartupPatchScreen();
    StartupPatchScreen(const StartupPatchScreen&) = delete;
    StartupPatchScreen& operator=(const StartupPatchScreen&) = delete;

    UI::PatchUI& Screen() const { return *_screen; }

private:
    Platform::Ref<Platform::GameObject> _object;
    UI::PatchUI* _screen = nullptr;
    Platform::Ref<GameSceneManager> _scenes;
};

} // namespace Vantrel::Engine
