#pragma once

#include "framework/tools/ArgumentNullException.h"
#include "framework/tools/InvalidOperationException.h"
#include "framework/tools/MinMaxAvgResult.h"
#include "framework/tools/NullReferenceException.h"

#include <functional>
#include <iterator>
#include <limits>
#include <optional>
#include <ranges>
#include <type_traits>
#include <unordered_set>
#include <utility>
#include <vector>

namespace Vantrel::Core
{

namespace SequenceDetail
{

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

// Holds the source of a lazy sequence: a pointer to an lvalue the caller keeps alive (read again at every
// enumeration, so later changes are seen), a copy of an rvalue, or nothing (an absent source).
template <typename S> class SourceHolder
{
public:
    explicit SourceHolder(const S* source) : _pointer(source) {}
    explicit SourceHolder(S&& source) : _owned(std::move(source)), _pointer(nullptr) {}

    SourceHolder(const SourceHolder& other)
        : _owned(other._owned), _pointer(other._owned ? nullptr : other._pointer)
    {
    }
    SourceHolder& operator=(const SourceHolder&) = delete;

    const S* Get() const { return _owned ? &*_owned : _pointer; }

private:
    std::optional<S> _owned;
    const S* _pointer;
};

template <typename S> using ValueOf = std::ranges::range_value_t<const S>;

} // namespace SequenceDetail

// Anything whose elements a range-for can step through.
template <typename S>
concept Sequence = std::ranges::range<const std::remove_cvref_t<S>>;

// A lazy projection: every enumeration walks the source from its start and calls the selector once per
// element.
template <typename S, typename F> class SelectSequence
{
public:
    using SourceIterator = std::ranges::iterator_t<const S>;
    using value_type = std::remove_cvref_t<std::invoke_result_t<F, const SequenceDetail::ValueOf<S>&>>;

    SelectSequence(SequenceDetail::SourceHolder<S> source, F selector)
        : _source(std::move(source)), _selector(std::move(selector))
    {
    }

    class Iterator
    {
    public:
        using value_type = SelectSequence::value_type;
        using difference_type = std::ptrdiff_t;

        Iterator() = default;
        Iterator(const SelectSequence* owner, SourceIterator it, SourceIterator end)
            : _owner(owner), _it(it), _end(end)
        {
            Produce();
        }
        const value_type& operator*() const { return *_current; }
        Iterator& operator++()
        {
            ++_it;
            Produce();
            return *this;
        }
        void operator++(int) { ++*this; }
        bool operator==(std::default_sentinel_t) const { return _it == _end; }

    private:
        void Produce()
        {
            if (_it != _end)
            {
                _current.emplace(SequenceDetail::Call(_owner->_selector, *_it));
            }
        }
        const SelectSequence* _owner = nullptr;
        SourceIterator _it{};
        SourceIterator _end{};
        std::optional<value_type> _current;
    };

    Iterator begin() const
    {
        const S* source = _source.Get();
        if (source == nullptr)
        {
            throw Tools::NullReferenceException();
        }
        return Iterator(this, std::ranges::begin(*source), std::ranges::end(*source));
    }
    std::default_sentinel_t end() const { return {}; }

private:
    SequenceDetail::SourceHolder<S> _source;
    F _selector;
};

// A lazy filter; an indexed predicate receives each element's position in the source, passing or not.
template <typename S, typename P, bool Indexed> class WhereSequence
{
public:
    using SourceIterator = std::ranges::iterator_t<const S>;
    using value_type = SequenceDetail::ValueOf<S>;

    WhereSequence(SequenceDetail::SourceHolder<S> source, P predicate)
        : _source(std::move(source)), _predicate(std::move(predicate))
    {
    }

    class Iterator
    {
    public:
        using value_type = WhereSequence::value_type;
        using difference_type = std::ptrdiff_t;

        Iterator() = default;
        Iterator(const WhereSequence* owner, SourceIterator it, SourceIterator end)
            : _owner(owner), _it(it), _end(end)
        {
            Search();
        }
        decltype(auto) operator*() const { return *_it; }
        Iterator& operator++()
        {
            ++_it;
            ++_index;
            Search();
            return *this;
        }
        void operator++(int) { ++*this; }
        bool operator==(std::default_sentinel_t) const { return _it == _end; }

    private:
        void Search()
        {
            for (; _it != _end; ++_it, ++_index)
            {
                bool pass;
                if constexpr (Indexed)
                {
                    pass = SequenceDetail::Call(_owner->_predicate, *_it, _index);
                }
                else
                {
                    pass = SequenceDetail::Call(_owner->_predicate, *_it);
                }
                if (pass)
                {
                    return;
                }
            }
        }
        const WhereSequence* _owner = nullptr;
        SourceIterator _it{};
        SourceIterator _end{};
        int _index = 0;
    };

    Iterator begin() const
    {
        const S* source = _source.Get();
        if (source == nullptr)
        {
            throw Tools::NullReferenceException();
        }
        return Iterator(this, std::ranges::begin(*source), std::ranges::end(*source));
    }
    std::default_sentinel_t end() const { return {}; }

private:
    SequenceDetail::SourceHolder<S> _source;
    P _predicate;
};

// A lazy sequence of the first occurrence of each distinct value, in source order; every enumeration starts
// with an empty set of seen values.
template <typename S> class DistinctSequence
{
public:
    using SourceIterator = std::ranges::iterator_t<const S>;
    using value_type = SequenceDetail::ValueOf<S>;

    explicit DistinctSequence(SequenceDetail::SourceHolder<S> source) : _source(std::move(source)) {}

    class Iterator
    {
    public:
        using value_type = DistinctSequence::value_type;
        using difference_type = std::ptrdiff_t;

        Iterator() = default;
        Iterator(SourceIterator it, SourceIterator end) : _it(it), _end(end) { Search(); }
        decltype(auto) operator*() const { return *_it; }
        Iterator& operator++()
        {
            ++_it;
            Search();
            return *this;
        }
        void operator++(int) { ++*this; }
        bool operator==(std::default_sentinel_t) const { return _it == _end; }

    private:
        void Search()
        {
            for (; _it != _end; ++_it)
            {
                if (_seen.insert(*_it).second)
                {
                    return;
                }
            }
        }
        SourceIterator _it{};
        SourceIterator _end{};
        std::unordered_set<value_type> _seen;
    };

    Iterator begin() const
    {
        const S* source = _source.Get();
        if (source == nullptr)
        {
            throw Tools::NullReferenceException();
        }
        return Iterator(std::ranges::begin(*source), std::ranges::end(*source));
    }
    std::default_sentinel_t end() const { return {}; }

private:
    SequenceDetail::SourceHolder<S> _source;
};

// Allocation-light queries over any sequence (anything a range-for can walk). Eager operations walk the
// source once and stop as soon as the answer is known; Select, Where and Distinct are lazy and read the
// source only when enumerated. Overloads taking a pointer give an absent (null) source its defined failure.
class SequenceOps
{
public:
    template <Sequence S> static SequenceDetail::ValueOf<S> First(const S& source)
    {
        for (const auto& element : source)
        {
            return element;
        }
        throw Tools::InvalidOperationException();
    }
    template <typename S> static SequenceDetail::ValueOf<S> First(const S* source)
    {
        return First(RequireForInvalidOperation(source));
    }

    template <Sequence S> static SequenceDetail::ValueOf<S> Last(const S& source)
    {
        std::optional<SequenceDetail::ValueOf<S>> last;
        for (const auto& element : source)
        {
            last.emplace(element);
        }
        if (!last)
        {
            throw Tools::InvalidOperationException();
        }
        return *std::move(last);
    }
    template <typename S> static SequenceDetail::ValueOf<S> Last(const S* source)
    {
        return Last(RequireForInvalidOperation(source));
    }

    // Single-precision sum in source order divided by the count; an empty source gives NaN.
    template <Sequence S> static float Average(const S& source)
    {
        float sum = 0.0f;
        int count = 0;
        for (const float x : source)
        {
            ++count;
            sum += x;
        }
        return sum / static_cast<float>(count);
    }
    template <typename S> static float Average(const S* source)
    {
        return Average(RequireForNullReference(source));
    }

    template <Sequence S> static MinMaxAvgResult MinMaxAvg(const S& source)
    {
        float min = std::numeric_limits<float>::max();
        float max = -std::numeric_limits<float>::max();
        float sum = 0.0f;
        int count = 0;
        for (const float x : source)
        {
            min = (min < x) ? min : x;
            max = (max > x) ? max : x;
            sum += x;
            ++count;
        }
        return MinMaxAvgResult{min, max, sum / static_cast<float>(count)};
    }
    template <typename S> static MinMaxAvgResult MinMaxAvg(const S* source)
    {
        return MinMaxAvg(RequireForNullReference(source));
    }

    // Folds the elements from the first one; a one-element source returns it without calling the function.
    template <Sequence S, typename F>
    static SequenceDetail::ValueOf<S> Aggregate(const S& source, const F& predicate)
    {
        auto it = std::ranges::begin(source);
        const auto end = std::ranges::end(source);
        if (it == end)
        {
            throw Tools::InvalidOperationException();
        }
        SequenceDetail::ValueOf<S> accumulator = *it;
        for (++it; it != end; ++it)
        {
            accumulator = SequenceDetail::Call(predicate, accumulator, *it);
        }
        return accumulator;
    }
    template <typename S, typename F>
    static SequenceDetail::ValueOf<S> Aggregate(const S* source, const F& predicate)
    {
        return Aggregate(RequireForInvalidOperation(source), predicate);
    }

    template <Sequence S> static int Count(const S& source) { return Count(source, nullptr); }
    template <Sequence S, typename F> static int Count(const S& source, const F& filter)
    {
        const bool all = SequenceDetail::IsNull(filter);
        int counter = 0;
        for (const auto& element : source)
        {
            if (all || SequenceDetail::Call(filter, element))
            {
                ++counter;
            }
        }
        return counter;
    }
    template <typename S> static int Count(const S* source) { return Count(source, nullptr); }
    template <typename S, typename F> static int Count(const S* source, const F& filter)
    {
        return Count(RequireForNullReference(source), filter);
    }

    template <Sequence S> static int Max(const S& source)
    {
        return Max(source, [](int value) { return value; });
    }
    template <typename S> static int Max(const S* source) { return Max(RequireForInvalidOperation(source)); }

    template <Sequence S, typename F> static int Max(const S& source, const F& selector)
    {
        if (SequenceDetail::IsNull(selector))
        {
            throw Tools::InvalidOperationException();
        }
        auto it = std::ranges::begin(source);
        const auto end = std::ranges::end(source);
        if (it == end)
        {
            throw Tools::InvalidOperationException();
        }
        int best = std::invoke(selector, *it);
        for (++it; it != end; ++it)
        {
            const int value = std::invoke(selector, *it);
            if (value > best)
            {
                best = value;
            }
        }
        return best;
    }
    template <typename S, typename F> static int Max(const S* source, const F& selector)
    {
        return Max(RequireForInvalidOperation(source), selector);
    }

    template <Sequence S> static std::vector<SequenceDetail::ValueOf<S>> ToList(const S& source)
    {
        return std::vector<SequenceDetail::ValueOf<S>>(std::ranges::begin(source), std::ranges::end(source));
    }
    template <typename S> static std::vector<SequenceDetail::ValueOf<S>> ToList(const S* source)
    {
        return ToList(RequireForArgumentNull(source));
    }

    template <Sequence S> static std::unordered_set<SequenceDetail::ValueOf<S>> ToHashSet(const S& source)
    {
        std::unordered_set<SequenceDetail::ValueOf<S>> set;
        for (const auto& element : source)
        {
            set.insert(element);
        }
        return set;
    }
    template <typename S> static std::unordered_set<SequenceDetail::ValueOf<S>> ToHashSet(const S* source)
    {
        return ToHashSet(RequireForArgumentNull(source));
    }

    template <Sequence S> static std::vector<SequenceDetail::ValueOf<S>> ToArray(const S& source)
    {
        return ToList(source);
    }
    template <typename S> static std::vector<SequenceDetail::ValueOf<S>> ToArray(const S* source)
    {
        return ToList(RequireForArgumentNull(source));
    }

    // Lazy projection. An lvalue source is read at every enumeration (so later changes are seen); an rvalue
    // is kept.
    template <Sequence S, typename F> static auto Select(const S& source, F selector)
    {
        return SelectSequence<S, F>(SequenceDetail::SourceHolder<S>(&source), std::move(selector));
    }
    template <Sequence S, typename F>
    requires(!std::is_lvalue_reference_v<S>) static auto Select(S&& source, F selector)
    {
        return SelectSequence<S, F>(SequenceDetail::SourceHolder<S>(std::move(source)), std::move(selector));
    }
    template <typename S, typename F> static auto Select(const S* source, F selector)
    {
        return SelectSequence<S, F>(SequenceDetail::SourceHolder<S>(source), std::move(selector));
    }

    template <Sequence S> static auto Distinct(const S& source)
    {
        return DistinctSequence<S>(SequenceDetail::SourceHolder<S>(&source));
    }
    template <Sequence S>
    requires(!std::is_lvalue_reference_v<S>) static auto Distinct(S&& source)
    {
        return DistinctSequence<S>(SequenceDetail::SourceHolder<S>(std::move(source)));
    }
    template <typename S> static auto Distinct(const S* source)
    {
        return DistinctSequence<S>(SequenceDetail::SourceHolder<S>(source));
    }

    // Calls the action on each element in order and returns the source itself.
    template <Sequence S, typename F> static S& ForEach(S& source, const F& action)
    {
        for (auto& element : source)
        {
            SequenceDetail::Call(action, element);
        }
        return source;
    }
    template <typename S, typename F> static S* ForEach(S* source, const F& action)
    {
        if (source == nullptr)
        {
            throw Tools::NullReferenceException();
        }
        ForEach(*source, action);
        return source;
    }

    // Lazy filter with an element predicate, or with an (element, index) predicate. The arguments are tested
    // at the call: an absent source names "source", then an absent predicate names "predicate".
    template <Sequence S, typename P> static auto Where(const S& source, P predicate)
    {
        RequirePredicate(predicate);
        return WhereImpl(source, std::move(predicate));
    }
    template <typename S, typename P> static auto Where(const S* source, P predicate)
    {
        if (source == nullptr)
        {
            throw Tools::ArgumentNullException("source");
        }
        return Where(*source, std::move(predicate));
    }
    template <Sequence S, typename P>
    requires(!std::is_lvalue_reference_v<S>) static auto Where(S&& source, P predicate)
    {
        RequirePredicate(predicate);
        return WhereSequence<S, P, IsIndexed<S, P>()>(SequenceDetail::SourceHolder<S>(std::move(source)),
                                                      std::move(predicate));
    }
    template <Sequence S, typename P> static auto WhereImpl(const S& source, P predicate)
    {
        return WhereSequence<S, P, IsIndexed<S, P>()>(SequenceDetail::SourceHolder<S>(&source),
                                                      std::move(predicate));
    }

    template <Sequence S> static bool All(const S& source) { return All(source, nullptr); }
    template <Sequence S, typename F> static bool All(const S& source, const F& predicate)
    {
        if (SequenceDetail::IsNull(predicate))
        {
            return true;
        }
        for (const auto& element : source)
        {
            if (!SequenceDetail::Call(predicate, element))
            {
                return false;
            }
        }
        return true;
    }
    template <typename S> static bool All(const S* source) { return All(source, nullptr); }
    template <typename S, typename F> static bool All(const S* source, const F& predicate)
    {
        return All(RequireForNullReference(source), predicate);
    }

    template <Sequence S> static bool Any(const S& source) { return Any(source, nullptr); }
    template <Sequence S, typename F> static bool Any(const S& source, const F& predicate)
    {
        const bool always = SequenceDetail::IsNull(predicate);
        for (const auto& element : source)
        {
            if (always || SequenceDetail::Call(predicate, element))
            {
                return true;
            }
        }
        return false;
    }
    template <typename S> static bool Any(const S* source) { return Any(source, nullptr); }
    template <typename S, typename F> static bool Any(const S* source, const F& predicate)
    {
        return Any(RequireForNullReference(source), predicate);
    }

private:
    template <typename S, typename P> static constexpr bool IsIndexed()
    {
        return std::is_invocable_v<const P&, const SequenceDetail::ValueOf<S>&, int>;
    }
    template <typename P> static void RequirePredicate(const P& predicate)
    {
        if (SequenceDetail::IsNull(predicate))
        {
            throw Tools::ArgumentNullException("predicate");
        }
    }
    template <typename S> static const S& RequireForInvalidOperation(const S* source)
    {
        if (source == nullptr)
        {
            throw Tools::InvalidOperationException();
        }
        return *source;
    }
    template <typename S> static const S& RequireForNullReference(const S* source)
    {
        if (source == nullptr)
        {
            throw Tools::NullReferenceException();
        }
        return *source;
    }
    template <typename S> static const S& RequireForArgumentNull(const S* source)
    {
        if (source == nullptr)
        {
            throw Tools::ArgumentNullException("collection");
        }
        return *source;
    }
};

} // namespace Vantrel::Core
