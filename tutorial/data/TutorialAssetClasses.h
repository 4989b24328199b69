#pragma once

#include "tutorial/TutorialCommand.h"
#include "tutorial/conditions/TutorialCondition.h"
#include "tutorial/data/TutorialAssetFields.h"

#include <memory>
#include <string_view>

namespace Vantrel::Engine::Tutorial
{

// The classes a scenario asset may name for its conditions and commands, each made from its object's fields.
// Classes are named by their full names ("Vantrel::Engine::Tutorial::AwaitDelayCommand", optionally followed
// by
// ", Vantrel") and resolved through the type registry.
class TutorialAssetClasses
{
public:
    TutorialAssetClasses() = delete;

    // The condition or command the object's "class" names; an unknown class or a class of the other kind
    // refuses the asset.
    static std::unique_ptr<TutorialCondition> MakeCondition(const TutorialAssetFields& fields);
    static std::unique_ptr<TutorialCommand> MakeCommand(const TutorialAssetFields& fields);
};

} // namespace Vantrel::Engine::Tutorial
