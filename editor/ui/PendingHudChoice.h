#pragma once

#include <optional>

namespace Vantrel::Engine::UserLevelEditor
{

// A game mode or theme picked on the HUD, waiting for the player's confirmation. Picking what the level
// already has asks nothing; picking another value asks once, and the confirmation hands that value over.
template <class T> class PendingHudChoice
{
public:
    // Whether the confirm popup opens.
    bool Pick(const T& value, const T& current)
    {
        if (value == current)
        {
            return false;
        }
        _pending = value;
        return true;
    }

    // The value to apply, once: nothing when no other value waits.
    std::optional<T> Confirm()
    {
        std::optional<T> value = _pending;
        _pending.reset();
        return value;
    }

    bool IsPending() const { return _pending.has_value(); }

private:
    std::optional<T> _pending;
};

} // namespace Vantrel::Engine::UserLevelEditor
