#pragma once

#include <functional>
#include <utility>

namespace Vantrel::Engine::UserLevelEditor
{

// The value callback of a property row: bound by the panel for one record, unbound before the next. A row
// without a bound callback ignores the user.
template <class T> class InteractionSlotCallback
{
public:
    using Callback = std::function<void(T)>;

    void AssignCallback(Callback callback) { _callback = std::move(callback); }
    void ClearCallback() { _callback = nullptr; }
    bool IsBound() const { return static_cast<bool>(_callback); }

protected:
    InteractionSlotCallback() = default;
    // A copied row starts unbound.
    InteractionSlotCallback(const InteractionSlotCallback&) {}
    InteractionSlotCallback& operator=(const InteractionSlotCallback&) = delete;

    void Report(T value) const
    {
        if (_callback)
        {
            _callback(value);
        }
    }

private:
    Callback _callback;
};

} // namespace Vantrel::Engine::UserLevelEditor
