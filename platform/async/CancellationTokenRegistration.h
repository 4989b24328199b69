#pragma once

#include <cstdint>
#include <memory>

namespace Vantrel::Platform
{
namespace Detail
{
class CancellationState;
}

// Owns a callback registered on a CancellationToken and removes it when destroyed (or Dispose()d). Move-only.
class [[nodiscard]] CancellationTokenRegistration
{
public:
    CancellationTokenRegistration() = default;
    CancellationTokenRegistration(std::weak_ptr<Detail::CancellationState> state, std::uint64_t id)
        : _state(std::move(state)), _id(id)
    {
    }
    CancellationTokenRegistration(const CancellationTokenRegistration&) = delete;
    CancellationTokenRegistration& operator=(const CancellationTokenRegistration&) = delete;
    CancellationTokenRegistration(CancellationTokenRegistration&& other) noexcept;
    CancellationTokenRegistration& operator=(CancellationTokenRegistration&& other) noexcept;
    ~CancellationTokenRegistration() { Dispose(); }

    // Removes the callback; a callback that has not run yet will not run.
    void Dispose();
    bool IsActive() const { return _id != 0; }

private:
    std::weak_ptr<Detail::CancellationState> _state;
    std::uint64_t _id = 0;
};

} // namespace Vantrel::Platform
