#pragma once

namespace Vantrel::Engine
{

struct GameplayInput;

// A bot's steering, a component on the bot's runner: fills the tick's input and answers true when the bot
// may act (on the state authority only).
class IBotController
{
public:
    virtual ~IBotController() = default;

    virtual bool OnInput(GameplayInput& input) = 0;
};

} // namespace Vantrel::Engine
