#pragma once

#include "platform/async/detail/TaskStateBase.h"

#include <optional>
#include <utility>

namespace Vantrel::Platform::Detail
{

// A task state that carries a result of type T (nothing for void).
template <class T> class TaskState : public TaskStateBase
{
public:
    template <class U> void SetValue(U&& value) { _value.emplace(std::forward<U>(value)); }
    T& Value() { return *_value; }

protected:
    std::optional<T> _value;
};

template <> class TaskState<void> : public TaskStateBase
{
};

// A state completed from outside (a completion source, a ready-made task), freed with delete.
template <class T> class ExternalTaskState final : public TaskState<T>
{
public:
    template <class U> void Succeed(U&& value)
    {
        this->SetValue(std::forward<U>(value));
        this->CompleteAndResume();
    }
    void Succeed() { this->CompleteAndResume(); }
    void Fail(std::exception_ptr failure)
    {
        this->SetFailure(std::move(failure));
        this->CompleteAndResume();
    }

protected:
    void Destroy() noexcept override { delete this; }
};

} // namespace Vantrel::Platform::Detail
