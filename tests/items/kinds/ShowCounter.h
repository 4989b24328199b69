#pragma once

#include "platform/engine/Cloneable.h"

#include <memory>

namespace Vantrel::Engine::Testing
{

// Counts each time a pooled visual's copy is shown (activated), shared by every copy cloned from one
// template, so visuals that end and go back to their pool before others are shown still count.
class ShowCounter final : public Platform::Cloneable<ShowCounter>
{
public:
    explicit ShowCounter(std::shared_ptr<int> shows) : _shows(std::move(shows)) {}
    ShowCounter(const ShowCounter& other) = default;

protected:
    void OnEnable() override { ++*_shows; }

private:
    std::shared_ptr<int> _shows;
};

} // namespace Vantrel::Engine::Testing
