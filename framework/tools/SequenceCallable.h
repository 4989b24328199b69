#pragma once

#include "framework/tools/NullReferenceException.h"

#include <functional>
#include <type_traits>
#include <utility>

namespace Vantrel::Core::SequenceDetail
{

// Whether a callable handed to a sequence query is absent: nullptr itself, a null function pointer, an empty
// std::function or anything else that compares equal to nullptr.
template <typename F> bool IsNull(const F& f)
{
    if constexpr (std::is_null_pointer_v<F>)
    {
        return true;
    }
    else if constexpr (std::is_pointer_v<F>)
    {
        return f == nullptr;
    }
    else if constexpr (requires { static_cast<bool>(f); } &&
                       !std::is_class_v<std::remove_cvref_t<decltype(f)>>)
    {
        return !static_cast<bool>(f);
    }
    else if constexpr (requires { f == nullptr; })
    {
        return f == nullptr;
    }
    else
    {
        return false;
    }
}

// Calls f, raising the null-reference error for an absent callable.
template <typename F, typename... Args> decltype(auto) Call(const F& f, Args&&... args)
{
    if constexpr (std::is_null_pointer_v<F>)
    {
        throw Tools::NullReferenceException();
        return false; // an absent predicate never answers
    }
    else
    {
        if (IsNull(f))
        {
            throw Tools::NullReferenceException();
        }
        return std::invoke(f, std::forward<Args>(args)...);
    }
}

} // namespace Vantrel::Core::SequenceDetail
