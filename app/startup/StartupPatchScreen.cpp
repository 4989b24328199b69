/*
 * Makes the catalog screen from its prefab, lends it to the scene manager and withdraws it again
 * on destruction.
 */
#include "app/startup/StartupPatchScreen.h"

#include "platform/engine/Object.h"
#include "platform/engine/PrefabRegistry.h"
#include "session/scenes/GameSceneManager.h"
#include "ui/title/PatchUI.h"

#include <stdexcept>
#include <string>

namespace Vantrel::Engine
{

StartupPatchScreen::StartupPatchScreen(GameSceneManager& scenes)
{
    Platform::GameObject* object = Platform::PrefabRegistry::Instantiate(kPrefabAddress);
    if (object == nullptr)
    {
        throw std::runtime_error(std::string("no content-catalog screen at \"") + kPrefabAddress + "\"");
    }
    UI::PatchUI* screen = object->GetComponent<UI::PatchUI>();
    if (screen == nullptr)
    {
        // A constructor that throws never gets its destructor run, so the instance has to be
        // destroyed here or it would stay behind.
        Platform::Object::Destroy(*object);
        throw std::runtime_error(std::string("the prefab \"") + kPrefabAddress +
                                 "\" holds no content-catalog screen");
    }
    object->SetName("PatchUI");
    Platform::Object::DontDestroyOnLoad(*object);
    _object = Platform::Ref<Platform::GameObject>(object);
    _screen = screen;
    _scenes = Platform::Ref<GameSceneManager>(&scenes);
    scenes.SetPatchUI(screen);
}

StartupPatchScreen::~StartupPatchScreen()
{
    // The manager or the object may be gone before this, hence both null checks. The manager lets
    // go of the screen first, so it never holds a pointer to a destroyed one.
    if (GameSceneManager* scenes = _scenes.Get())
    {
        scenes->SetPatchUI(nullptr);
    }
    if (Platform::GameObject* object = _object.Get())
    {
        Platform::Object::Destroy(*object);
    }
}

} // namespace Vantrel::Engine
