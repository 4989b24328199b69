#pragma once

#include "platform/engine/Transform.h"
#include "platform/engine/math/Vector3.h"

#include <string_view>

// Scene-tree searches of Vantrel::Tools::Utils.
namespace Vantrel::Tools::Utils
{

// The first descendant (depth first, children in order) whose object name equals childName; parent itself is
// never compared. Null when there is none (or parent is null).
Platform::Transform* RecursiveFindChild(const Platform::Transform* parent, std::string_view childName);
// Sets the local scale of every descendant of parent (not parent), parents before their children.
void RecursiveSetScaleChild(const Platform::Transform& parent, const Platform::Vector3& scale);

} // namespace Vantrel::Tools::Utils
