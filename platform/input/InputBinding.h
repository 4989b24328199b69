#pragma once

#include "platform/input/InputControl.h"

#include <optional>
#include <string>

namespace Vantrel::Platform
{

// One binding of an action map, in the map's order. A composite binding ("2DVector") has no control of its
// own: the bindings right after it marked as its parts ("up", "down", "left", "right" by name) feed it.
struct InputBinding
{
    std::string name;
    std::string id;
    std::string path;
    // Interactions of this binding ("Press"), comma-separated.
    std::string interactions;
    // Binding groups, separated by ';'.
    std::string groups;
    std::string action;
    bool isComposite = false;
    bool isPartOfComposite = false;
    // The control the path names; empty for composites and for paths this layer does not know.
    std::optional<InputControl> control;

    // True when the groups hold the group.
    bool InGroup(const std::string& group) const;
};

} // namespace Vantrel::Platform
