#pragma once

#include "framework/tools/ClassTypeReference.h"
#include "tutorial/TutorialCommand.h"

namespace Vantrel::Engine::Tutorial
{

// Opens a screen by its class through the screen manager, then completes (also when it cannot be opened).
class OpenUICommand final : public TutorialCommand
{
public:
    const Tools::ClassTypeReference& TargetUIClass() const { return _targetUIClass; }
    void SetTargetUIClass(Tools::ClassTypeReference type) { _targetUIClass = std::move(type); }

    void Execute() override;

private:
    Tools::ClassTypeReference _targetUIClass;
};

} // namespace Vantrel::Engine::Tutorial
