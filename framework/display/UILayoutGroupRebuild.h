#pragma once

#include "platform/engine/Cloneable.h"
#include "platform/engine/Ref.h"

namespace Vantrel::Platform
{
class RectTransform;
class LayoutGroup;
} // namespace Vantrel::Platform

namespace Vantrel::Core
{

// Forces an immediate layout pass on its object's layout group; screens call Rebuild after changing the
// children of a layout. Prefabs carry it by name (a copy finds its own object's group when it starts).
class UILayoutGroupRebuild : public Platform::Cloneable<UILayoutGroupRebuild>
{
public:
    UILayoutGroupRebuild() = default;
    UILayoutGroupRebuild(const UILayoutGroupRebuild& other) : Cloneable(other) {}

    void Rebuild();

protected:
    void Start() override;

private:
    void TakeFields();

    Platform::Ref<Platform::RectTransform> _layoutGroup;
    Platform::Ref<Platform::LayoutGroup> _layoutGroupComponent;
    bool _taken = false;
};

} // namespace Vantrel::Core
