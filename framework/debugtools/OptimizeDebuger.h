#pragma once

#include "platform/engine/Ref.h"
#include "platform/engine/math/Vector2.h"
#include "platform/toolkit/PersistentSingleton.h"

#include <array>
#include <string>
#include <vector>

namespace Vantrel::Platform
{
class GameObject;
}

namespace Vantrel::VTDebug
{

// An on-screen list of the scene's top objects (and the usual heavy sub-trees of the screens, the level and
// the match camera) that lets a tester switch each on and off, a page of rows at a time, in the debug GUI of
// a development build. Every scene switch clears it.
class OptimizeDebuger : public Platform::PersistentSingleton<OptimizeDebuger>
{
public:
    static constexpr std::array<const char*, 3> _uiRoot{"UIManager/Root/Top", "UIManager/Root/Center",
                                                        "UIManager/Root/Bottom"};
    static constexpr std::array<const char*, 4> _levelSpawner{
        "LevelSpawner/Parallax", "LevelSpawner/LevelPool", "LevelSpawner/InteractionPool",
        "LevelSpawner/SpawnPointPool"};
    static constexpr std::array<const char*, 4> _inGameCamera{
        "InGameCamera/TargetGroup1", "InGameCamera/HeadFollower", "InGameCamera/TailFollower",
        "InGameCamera/Volume"};
    static constexpr int _addPageCount = 10;

    // Hides the list and forgets its objects.
    void Clear();
    // Shows the list (filled anew) or hides it.
    void SetActive();
    bool IsActive() const { return _active; }

    // The listed objects (null where one has been destroyed since).
    std::vector<Platform::GameObject*> Objects() const;
    // Indices of the rows on the shown page.
    std::vector<int> VisibleRows() const;
    int Page() const { return _page; }
    void PrevPage();
    void NextPage();
    // The row's label: "(True) name" or "(False) name".
    std::string RowLabel(int index) const;
    // Switches the row's object on or off, despawning (or spawning) the networked components below it.
    void Press(int index);

    // The list's name for an object: its path among the known sub-trees, else its own name.
    static std::string DisplayName(const Platform::GameObject& object);

    // Draws the list in the debug GUI's frame (development builds only).
    void OnGUI();

private:
    bool _active = false;
    int _page = 0;
    std::vector<Platform::Ref<Platform::GameObject>> _objs;
    Platform::Vector2 _scroll;
};

} // namespace Vantrel::VTDebug
