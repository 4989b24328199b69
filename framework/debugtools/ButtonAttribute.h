#pragma once

#include <string>

namespace Vantrel::Core
{

// Marks a method to show as a labelled button in the editor; the game never reads it.
struct ButtonAttribute
{
    explicit ButtonAttribute(std::string label) : Label(std::move(label)) {}
    std::string Label;
};

} // namespace Vantrel::Core
