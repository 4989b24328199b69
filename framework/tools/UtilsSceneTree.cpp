/*
 * Walks a transform's descendants recursively, either to find one by name or to give them all one
 * local scale. The recursion ends at transforms without children.
 */
#include "framework/tools/UtilsSceneTree.h"

#include "platform/engine/GameObject.h"

namespace Vantrel::Tools::Utils
{

namespace
{

Platform::Transform* FindChildDepthFirst(const Platform::Transform& parent, std::string_view childName)
{
    for (Platform::Transform* child : parent.Children())
    {
        if (child->gameObject().Name() == childName)
        {
            return child;
        }
        // A child's whole subtree is searched before its next sibling, so a deep match under the
        // first child wins over a direct second child of the same name.
        if (Platform::Transform* found = FindChildDepthFirst(*child, childName))
        {
            return found;
        }
    }
    return nullptr;
}

} // namespace

Platform::Transform* RecursiveFindChild(const Platform::Transform* parent, std::string_view childName)
{
    // Checked once here, so the recursive helper can take a reference.
    if (parent == nullptr)
    {
        return nullptr;
    }
    return FindChildDepthFirst(*parent, childName);
}

void RecursiveSetScaleChild(const Platform::Transform& parent, const Platform::Vector3& scale)
{
    for (Platform::Transform* child : parent.Children())
    {
        child->SetLocalScale(scale);
        RecursiveSetScaleChild(*child, scale);
    }
}

} // namespace Vantrel::Tools::Utils
