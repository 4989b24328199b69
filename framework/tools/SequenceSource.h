#pragma once

#include "framework/tools/NullReferenceException.h"

#include <optional>
#include <utility>

namespace Vantrel::Core
{

// Holds the source of a lazy sequence: a pointer to an lvalue the caller keeps alive (read again at every
// enumeration, so later changes are seen), a copy of an rvalue, or nothing (an absent source).
template <typename S> class SequenceSource
{
public:
    explicit SequenceSource(const S* source) : _pointer(source) {}
    explicit SequenceSource(S&& source) : _owned(std::move(source)), _pointer(nullptr) {}

    SequenceSource(const SequenceSource& other)
        : _owned(other._owned), _pointer(other._owned ? nullptr : other._pointer)
    {
    }
    SequenceSource& operator=(const SequenceSource&) = delete;

    const S* Get() const { return _owned ? &*_owned : _pointer; }

    // The source an enumeration starts from; an absent source raises the null-reference error.
    const S& Require() const
    {
        const S* source = Get();
        if (source == nullptr)
        {
            throw Tools::NullReferenceException();
        }
        return *source;
    }

private:
    std::optional<S> _owned;
    const S* _pointer;
};

} // namespace Vantrel::Core
