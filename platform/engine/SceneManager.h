#pragma once

#include "platform/engine/AsyncOperation.h"
#include "platform/engine/Event.h"
#include "platform/engine/LoadSceneMode.h"
#include "platform/engine/Scene.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace Vantrel::Platform
{

class GameObject;

// Scenes of the current engine. A scene is registered by name with a builder that creates its objects; the
// objects a builder creates at the root go into the scene being loaded and wake (Awake, OnEnable) together
// once the builder has finished.
//
// Loads and unloads are queued and advance once per frame after deferred destruction, one operation at a
// time: a load reports progress 0 when requested, 0.9 after the next frame, and completes a frame later
// (or as soon as AllowSceneActivation is set again, which a held load waits for while the operations behind
// it wait too). On completion: Single mode destroys every object of the other scenes (not the persistent
// scene's), then the builder runs, the scene becomes active (Single, or when no scene is active), its objects
// wake, SceneLoaded is raised with the scene and the mode, and the operation's Completed event is raised.
class SceneManager
{
public:
    using Builder = std::function<void(Scene scene)>;

    SceneManager() = delete;

    // Registers (or replaces) the builder of a scene.
    static void RegisterScene(std::string name, Builder builder);
    static bool IsSceneRegistered(std::string_view name);

    // Null (and an error log) when no scene of that name is registered.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name,
                                                          LoadSceneMode mode = LoadSceneMode::Single);
    // A load that completes at the end of the current frame (no 0.9 hold).
    static std::shared_ptr<AsyncOperation> LoadScene(std::string_view name,
                                                     LoadSceneMode mode = LoadSceneMode::Single);
    // Destroys the scene's objects and removes it. Null (and an error log) for an invalid scene, the
    // persistent scene or the last loaded scene. When it was active, the first other loaded scene becomes
    // active.
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(Scene scene);
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(std::string_view name);

    // The scene new root objects are created in.
    static Scene GetActiveScene();
    // False for an invalid, not yet loaded or persistent scene.
    static bool SetActiveScene(Scene scene);
    static Scene GetSceneByName(std::string_view name);
    // Loaded scenes, without the persistent one.
    static int SceneCount();
    static Scene GetSceneAt(int index);
    // The scene that holds the objects kept across loads (Object::DontDestroyOnLoad).
    static Scene PersistentScene();
    static void MoveGameObjectToScene(GameObject& root, Scene scene);

    static Event<Scene, LoadSceneMode>& SceneLoaded();
    static Event<Scene>& SceneUnloaded();
    // (previous active scene, new active scene)
    static Event<Scene, Scene>& ActiveSceneChanged();
};

} // namespace Vantrel::Platform
