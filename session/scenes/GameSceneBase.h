#pragma once

#include "framework/scene/ISceneHandler.h"
#include "framework/sound/VTAudio.h"
#include "platform/async/Routine.h"
#include "platform/async/Task.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Scene.h"
#include "session/scenes/SceneHandlerContents.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Vantrel::Platform
{
class GameObject;
}
namespace Vantrel::Platform::Net
{
class NetworkObject;
class NetworkRunner;
} // namespace Vantrel::Platform::Net

namespace Vantrel::Engine
{

class IGameLauncher;

// The handler of one scene: what the scene needs (its UI objects, its sprite atlases, the effects a level
// scene pools) and the turns the loading sequence gives it (preload, counted load, switch, init, network
// spawn ready, release). Every scene's handler derives from this; the scene manager keeps one per scene type
// for the whole process, so what a handler keeps survives from one visit of its scene to the next unless its
// Release drops it. Main thread only.
class GameSceneBase : public Core::ISceneHandler
{
public:
    static constexpr const char* kLogTag = "LobbyScene";
    static constexpr const char* kLoadAtlasStopwatch = "LobbyScene:LoadAtlas";
    static constexpr const char* kLoadSoundsStopwatch = "LobbyScene:LoadSounds";

    // name: the handler's own name (logs and the first scene's screen view).
    GameSceneBase(std::string name, SceneHandlerContents contents);
    ~GameSceneBase() override;

    const std::string& Name() const { return _name; }

    // ---- the handler's turns, in slot order
    // Hands the scene's networked objects to the running session around SwitchScene.
    Platform::Routine SwitchSceneWrapper(Platform::Scene scene) override;
    // One frame.
    Platform::Routine Init() override;
    // Nothing.
    void NetworkSpawnReady() override;
    // Loads the scene and the common sprite atlases, all at once; a failing atlas is logged and shows the
    // network-error popup, the others still load.
    virtual Platform::Task<void> LoadAtlas();
    // Loads the sound-table entries of those types not loaded yet; a failure ends the task.
    virtual Platform::Task<void> LoadSounds(std::vector<Core::VTAudio::AudioType> audioTypes);
    // Completes at once; the derived handlers instantiate their UI objects.
    virtual Platform::Task<void> LoadUIObjects();
    // The screens the start-up may show while this scene, the process's first, has not loaded yet (its
    // notice and dialogs), made in the scene's screen root. Completes at once; the title's handler makes
    // its cached screens.
    virtual Platform::Task<void> LoadStartupScreens();
    // Releases the UI object instances this handler made and forgets the scene atlases.
    void Release() override;
    // Scene plus common atlas references.
    std::int32_t TotalLoadCount() override;
    // Completes at once; every derived handler loads its counted steps.
    Platform::Task<void> Load() override;
    // One frame.
    Platform::Routine PreLoad() override;
    // Nothing; the handlers that use the launcher store it.
    virtual void SetGameLauncher(IGameLauncher* launcher);
    // Runs SwitchScenePost to its end.
    virtual Platform::Routine SwitchScene();
    // One frame.
    virtual Platform::Routine SwitchScenePost();

    // The networked objects placed in the scene (not spawned from a template) that are active in the
    // hierarchy or marked activated by the user, depth first from each root in the scene's order, inactive
    // branches searched too.
    static std::vector<Platform::Net::NetworkObject*> FindNetworkObjects(Platform::Scene scene);
    // The session runner among the objects of the loaded scenes (the persistent scene included), or null.
    static Platform::Net::NetworkRunner* FindSessionRunner();
    // The record names a screen class the cross-scene screen cache holds already: the scene skips it.
    static bool IsCachedScreen(const UIObjectAssetData& record);
    // A UI object made from its template keeps the template's name, without the copy's "(Clone)", so that
    // screens find their parts by path.
    static void DropCopySuffix(Platform::GameObject& object);

    // ---- what the asset lists
    const std::vector<UIObjectAssetData>& UIObjectAssetDataList() const { return _contents.UIObjects; }
    const std::vector<Platform::Content::ContentReference>& SceneSpriteAtlasRefs() const
    {
        return _contents.SceneSpriteAtlases;
    }
    const std::vector<Platform::Content::ContentReference>& CommonSpriteAtlasRefs() const
    {
        return _contents.CommonSpriteAtlases;
    }
    const std::vector<Platform::Content::ContentReference>& EffectRefs() const { return _contents.Effects; }
    // The UI object instances this handler made and releases with its scene.
    const std::vector<Platform::Ref<Platform::GameObject>>& UIObjectInstances() const
    {
        return _uiObjectInstances;
    }

protected:
    // Derived handlers append the instances Release must release.
    std::vector<Platform::Ref<Platform::GameObject>>& MutableUIObjectInstances()
    {
        return _uiObjectInstances;
    }
    // The UI object list, for handlers that load extra objects on some visits and restore it afterwards.
    std::vector<UIObjectAssetData>& MutableUIObjectAssetDataList() { return _contents.UIObjects; }
    IGameLauncher* GameLauncher() const { return _gameLauncher; }
    void StoreGameLauncher(IGameLauncher* launcher) { _gameLauncher = launcher; }

private:
    enum class AtlasKind
    {
        Scene,
        Common,
    };
    Platform::Task<void> LoadOneAtlas(Platform::Content::ContentReference reference, AtlasKind kind);

    std::string _name;
    SceneHandlerContents _contents;
    std::vector<Platform::Ref<Platform::GameObject>> _uiObjectInstances;
    IGameLauncher* _gameLauncher = nullptr;
};

} // namespace Vantrel::Engine
