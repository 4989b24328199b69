#pragma once

#include "platform/engine/AsyncOperation.h"
#include "platform/engine/Event.h"
#include "platform/engine/LoadSceneMode.h"
#include "platform/engine/Scene.h"

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Vantrel::Platform
{

class Engine;
class GameObject;

// The engine's scenes: the registry of scene builders, the loaded scenes with their ordered roots, the
// persistent scene, the active scene and the queue of asynchronous loads and unloads. Used through
// SceneManager and Scene.
class SceneSystem
{
public:
    using Builder = std::function<void(Scene scene)>;

    static constexpr const char* kInitialSceneName = "Untitled";
    static constexpr const char* kPersistentSceneName = "DontDestroyOnLoad";

    explicit SceneSystem(Engine& engine);
    ~SceneSystem();

    // ---- records
    bool Exists(int handle) const { return Find(handle) != nullptr; }
    bool IsLoaded(int handle) const;
    bool IsPersistent(int handle) const { return handle != 0 && handle == _persistent; }
    std::string Name(int handle) const;
    std::vector<GameObject*> Roots(int handle) const;
    std::size_t RootCount(int handle) const;
    void AddRoot(int handle, GameObject& root);
    void RemoveRoot(GameObject& root);
    int RootIndex(const GameObject& root) const;
    void SetRootIndex(GameObject& root, int index);
    // Moves a root object (and its tree) to another scene.
    void MoveToScene(GameObject& root, int handle);
    // Where new root objects go: the scene being built, else the active scene.
    int CreationTarget() const;
    int PersistentScene() const { return _persistent; }

    // ---- scene manager
    void Register(std::string name, Builder builder);
    bool IsRegistered(std::string_view name) const;
    std::shared_ptr<AsyncOperation> LoadAsync(std::string_view name, LoadSceneMode mode, bool immediate);
    std::shared_ptr<AsyncOperation> UnloadAsync(int handle);
    int Active() const { return _active; }
    bool SetActive(int handle);
    // Loaded or loading scenes, in load order, without the persistent scene.
    std::vector<int> Scenes() const;
    int FindByName(std::string_view name) const;
    // Advances the queued operations; once per frame, after deferred destruction.
    void ProcessOperations();

    Event<Scene, LoadSceneMode>& Loaded() { return _loaded; }
    Event<Scene>& Unloaded() { return _unloaded; }
    Event<Scene, Scene>& ActiveChanged() { return _activeChanged; }

private:
    struct Record
    {
        int handle;
        std::string name;
        bool loaded;
        std::vector<GameObject*> roots;
    };
    struct Operation
    {
        enum class Kind
        {
            Load,
            Unload
        };
        Kind kind;
        std::string name;
        LoadSceneMode mode;
        int scene;
        bool immediate;
        bool ready; // a load that reached 0.9
        std::shared_ptr<AsyncOperation> progress;
    };

    Record* Find(int handle);
    const Record* Find(int handle) const;
    int CreateRecord(std::string name, bool loaded);
    void DestroySceneObjects(int handle);
    void RemoveRecord(int handle);
    void ActivateLoad(Operation& op);
    void RunUnload(Operation& op);
    void ActivateRoots(int handle);

    Engine& _engine;
    std::vector<std::unique_ptr<Record>> _records;
    std::map<std::string, Builder, std::less<>> _builders;
    std::deque<Operation> _operations;
    int _lastHandle = 0;
    int _active = 0;
    int _persistent = 0;
    int _building = 0;
    Event<Scene, LoadSceneMode> _loaded;
    Event<Scene> _unloaded;
    Event<Scene, Scene> _activeChanged;
};

} // namespace Vantrel::Platform
