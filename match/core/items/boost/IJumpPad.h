#pragma once

namespace Vantrel::Engine::Item
{

// A jump pad as the status effects see it: the object that threw a runner shows its hit.
class IJumpPad
{
public:
    virtual ~IJumpPad() = default;

    virtual void ShowHitEffect() = 0;
};

} // namespace Vantrel::Engine::Item
