#pragma once

namespace Vantrel::Engine::Tutorial
{

// One command of a tutorial scenario: run it, and see whether it has ended.
class ITutorialCommand
{
public:
    virtual ~ITutorialCommand() = default;
    virtual bool IsCompleted() const = 0;
    virtual void Execute() = 0;
};

} // namespace Vantrel::Engine::Tutorial
