/*
 * Resolves a screen layer and a child path to an object in the current UIManager, looking both up
 * afresh on each call and giving null when either is not found.
 */
#include "tutorial/ui/LayerPath.h"

#include "framework/ui/UIManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace Vantrel::UI::Tutorial
{

Platform::Transform* LayerPath::LayerRoot(Core::UILayerType layer)
{
    Core::UIManager* screens = Core::UIManager::Current();
    // GetUILayer returns a reference and so can't report a missing layer; HasUILayer has to be
    // asked first.
    if (screens == nullptr || !screens->HasUILayer(layer))
    {
        return nullptr;
    }
    return &screens->GetUILayer(layer);
}

Platform::GameObject* LayerPath::Find(Core::UILayerType layer, std::string_view path)
{
    Platform::Transform* root = LayerRoot(layer);
    if (root == nullptr)
    {
        return nullptr;
    }
    Platform::Transform* found = root->Find(path);
    return found != nullptr ? &found->gameObject() : nullptr;
}

std::string LayerPath::LayerName(Core::UILayerType layer)
{
    switch (layer)
    {
    case Core::UILayerType::Top:
        return "Top";
    case Core::UILayerType::Center:
        return "Center";
    case Core::UILayerType::Bottom:
        return "Bottom";
    }
    // Any other value is given as its number, so 7 becomes "7".
    return std::to_string(static_cast<int>(layer));
}

} // namespace Vantrel::UI::Tutorial
