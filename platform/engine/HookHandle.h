#pragma once

#include <functional>
#include <utility>

namespace Vantrel::Platform
{

// Owns a registration (a stage callback, a hook) and removes it when destroyed or reset.
// Move-only. Safe to outlive the thing it registered with: the release then does nothing.
class HookHandle
{
public:
    HookHandle() = default;
    explicit HookHandle(std::function<void()> release) : _release(std::move(release)) {}
    HookHandle(const HookHandle&) = delete;
    HookHandle& operator=(const HookHandle&) = delete;
    HookHandle(HookHandle&& other) noexcept : _release(std::exchange(other._release, nullptr)) {}
    HookHandle& operator=(HookHandle&& other) noexcept
    {
        if (this != &other)
        {
            Reset();
            _release = std::exchange(other._release, nullptr);
        }
        return *this;
    }
    ~HookHandle() { Reset(); }

    // Removes the registration now.
    void Reset()
    {
        if (auto release = std::exchange(_release, nullptr))
        {
            release();
        }
    }

    bool Active() const { return static_cast<bool>(_release); }

private:
    std::function<void()> _release;
};

} // namespace Vantrel::Platform
