/*
 * Builds and draws the list of objects a tester can switch on and off. SetActive fills the list
 * when it opens, the paging methods move _page over it, and OnGUI draws the rows from VisibleRows
 * and passes a clicked one to Press. The list holds Ref handles, not owned objects, so an entry
 * can turn null while listed and is checked before use.
 */
#include "framework/debugtools/OptimizeDebuger.h"

#include "framework/tools/ComponentExtensions.h"
#include "framework/ui/UIManager.h"
#include "platform/engine/GameObject.h"
#include "platform/net/NetworkBehaviour.h"
#include "platform/net/NetworkRunner.h"

#include <algorithm>

#if VANTREL_DEVELOPMENT_BUILD
#include <imgui.h>
#endif

namespace Vantrel::VTDebug
{

using Platform::GameObject;

void OptimizeDebuger::Clear()
{
    _active = false;
    _objs.clear();
}

// Opening rebuilds the list from the loaded objects; closing only hides it, so the old entries
// stay until the next opening or Clear.
void OptimizeDebuger::SetActive()
{
    _active = !_active;
    if (!_active)
    {
        return;
    }
    _objs.clear();
    for (Platform::Transform* transform : Platform::Object::FindObjectsOfType<Platform::Transform>(true))
    {
        GameObject& object = transform->gameObject();
        // An object counts as a top object when its name equals that of its root.
        if (object.Name() != transform->Root().gameObject().Name())
        {
            continue;
        }
        // The debugger's own object and the UI manager's are left out, so a tester can't switch
        // off the list itself or the whole UI. Parts of the UI are added by path below.
        if (object.GetComponent<OptimizeDebuger>() != nullptr ||
            object.GetComponent<Core::UIManager>() != nullptr)
        {
            continue;
        }
        if (object.Name() == "LevelSpawner" || object.Name() == "InGameCamera")
        {
            continue;
        }
        _objs.emplace_back(object);
    }
    auto addPaths = [this](const auto& paths)
    {
        for (const char* path : paths)
        {
            if (GameObject* found = GameObject::Find(path))
            {
                _objs.emplace_back(*found);
            }
        }
    };
    addPaths(_uiRoot);
    addPaths(_levelSpawner);
    addPaths(_inGameCamera);
    // _page is the index of the last row on the page, not a page number, so the first page starts
    // at _addPageCount.
    _page = _addPageCount;
}

std::vector<GameObject*> OptimizeDebuger::Objects() const
{
    std::vector<GameObject*> objects;
    objects.reserve(_objs.size());
    for (const auto& object : _objs)
    {
        objects.push_back(object.Get());
    }
    return objects;
}

// Both ends are included, so neighbouring pages share a row: with 25 objects, _page 10 gives rows
// 0 to 10 and _page 20 gives 10 to 20. NextPage then stops at 25, which gives rows 15 to 24.
std::vector<int> OptimizeDebuger::VisibleRows() const
{
    std::vector<int> rows;
    for (int i = std::max(0, _page - _addPageCount); i <= _page && i < static_cast<int>(_objs.size()); ++i)
    {
        rows.push_back(i);
    }
    return rows;
}

void OptimizeDebuger::PrevPage()
{
    _page = std::max(_page - _addPageCount, _addPageCount);
}

void OptimizeDebuger::NextPage()
{
    _page = std::min(static_cast<int>(_objs.size()), _page + _addPageCount);
}

std::string OptimizeDebuger::DisplayName(const GameObject& object)
{
    const std::string& name = object.Name();
    for (const char* path : _uiRoot)
    {
        // 15 is the length of "UIManager/Root/", so only the last part of the path is compared.
        // The 13 below is the length of both "LevelSpawner/" and "InGameCamera/". A new path with
        // another prefix needs its own offset.
        if (std::string_view(path).substr(15) == name)
        {
            return path;
        }
    }
    for (const char* path : _levelSpawner)
    {
        if (std::string_view(path).substr(13) == name)
        {
            return path;
        }
    }
    for (const char* path : _inGameCamera)
    {
        if (std::string_view(path).substr(13) == name)
        {
            return path;
        }
    }
    return name;
}

std::string OptimizeDebuger::RowLabel(int index) const
{
    if (index < 0 || index >= static_cast<int>(_objs.size()) ||
        _objs[static_cast<std::size_t>(index)] == nullptr)
    {
        return std::string();
    }
    const GameObject& object = *_objs[static_cast<std::size_t>(index)];
    return std::string("(") + (object.ActiveSelf() ? "True" : "False") + ") " + DisplayName(object);
}

void OptimizeDebuger::Press(int index)
{
    if (index < 0 || index >= static_cast<int>(_objs.size()))
    {
        return;
    }
    GameObject* object = _objs[static_cast<std::size_t>(index)].Get();
    if (object == nullptr)
    {
        return;
    }
    // Read before the switch, because it also decides below whether the networked components are
    // despawned or spawned.
    const bool wasActive = object->ActiveSelf();
    Tools::ComponentExtensions::SetActive(&object->Transform(), !wasActive);
    for (Platform::Net::NetworkBehaviour* networked :
         object->GetComponentsInChildren<Platform::Net::NetworkBehaviour>(true))
    {
        if (wasActive)
        {
            // Despawned needs a runner to pass on, so a component without one is skipped.
            if (Platform::Net::NetworkRunner* runner = networked->Runner())
            {
                networked->Despawned(*runner, true);
            }
        }
        else
        {
            networked->Spawned();
        }
    }
}

void OptimizeDebuger::OnGUI()
{
#if VANTREL_DEVELOPMENT_BUILD
    if (!_active)
    {
        return;
    }
    ImGui::Begin("Optimize Debugger");
    ImGui::SetWindowFontScale(32.0f / 13.0f);
    if (ImGui::Button("Prev Page"))
    {
        PrevPage();
    }
    ImGui::SameLine();
    if (ImGui::Button("Next Page"))
    {
        NextPage();
    }
    ImGui::BeginChild("rows");
    for (int row : VisibleRows())
    {
        // ImGui tells buttons apart by label within an ID scope; the row index keeps rows with
        // equal or empty labels distinct.
        ImGui::PushID(row);
        if (ImGui::Button(RowLabel(row).c_str(), ImVec2(ImGui::GetContentRegionAvail().x, 70.0f)))
        {
            Press(row);
        }
        ImGui::PopID();
    }
    _scroll.y = ImGui::GetScrollY();
    ImGui::EndChild();
    ImGui::End();
#endif
}

} // namespace Vantrel::VTDebug
