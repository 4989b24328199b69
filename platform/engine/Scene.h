#pragma once

#include <string>
#include <vector>

namespace Vantrel::Platform
{

class GameObject;

// A handle to a loaded (or loading) scene of the current engine. Copyable; a handle whose scene has been
// unloaded reads as invalid.
class Scene
{
public:
    Scene() = default;
    explicit Scene(int handle) : _handle(handle) {}

    int Handle() const { return _handle; }
    // The scene still exists (loading or loaded).
    bool IsValid() const;
    // Its objects have been built and activated.
    bool IsLoaded() const;
    // The name it was loaded under ("" for an invalid handle).
    std::string Name() const;
    // The persistent scene that holds the objects kept across loads.
    bool IsPersistent() const;
    std::vector<GameObject*> GetRootGameObjects() const;
    std::size_t RootCount() const;

    bool operator==(const Scene& other) const { return _handle == other._handle; }

private:
    int _handle = 0;
};

} // namespace Vantrel::Platform
