#pragma once

#include "match/core/ui/lobby/IMatchMakingScreen.h"

namespace Vantrel::Engine::Testing
{

// The matchmaking screen as the hand-over closes it: counts.
class CountingMatchMakingScreen final : public UI::IMatchMakingScreen
{
public:
    void Open() override { ++opened; }
    void Close() override { ++closed; }
    int opened = 0;
    int closed = 0;
};

} // namespace Vantrel::Engine::Testing
