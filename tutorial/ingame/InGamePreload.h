#pragma once

#include "platform/engine/Event.h"

#include <functional>

namespace Vantrel::Engine::Tutorial::InGame
{

// A command's load of what it needs in the match: run at once when the match scene is already loaded,
// else once, when the next scene has loaded (the tutorial map, entered after the scenario has started). A
// second Preload before that scene replaces the first subscription, so the loader runs once.
class InGamePreload
{
public:
    explicit InGamePreload(std::function<void()> loader) : _loader(std::move(loader)) {}
    ~InGamePreload() { Unsubscribe(); }
    InGamePreload(const InGamePreload&) = delete;
    InGamePreload& operator=(const InGamePreload&) = delete;

    void Preload();
    // Waiting for the next scene.
    bool IsSubscribed() const { return _subscription != 0; }

private:
    void Run();
    void Unsubscribe();

    std::function<void()> _loader;
    Platform::Event<>::SubscriptionId _subscription = 0;
};

} // namespace Vantrel::Engine::Tutorial::InGame
