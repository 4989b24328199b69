/*
 * Answers queries over sequences in two ways: the eager ones walk the source at once, and the lazy
 * ones wrap it in a SequenceSource and return an object to enumerate later. Most queries come as a
 * pair, where the reference overload does the work and the pointer overload tests for null and
 * forwards the dereferenced source. The exception for a null source depends on the query: the
 * pointer overloads pick one of the Require helpers at the end of the class or test inline. Select
 * and Distinct don't test at the call and pass the null on to SequenceSource. An absent predicate
 * or filter is also a valid input for Count, All and Any, while Max and Where reject an absent
 * function.
 */
#pragma once

#include "framework/tools/ArgumentNullException.h"
#include "framework/tools/DistinctSequence.h"
#include "framework/tools/InvalidOperationException.h"
#include "framework/tools/MinMaxAvgResult.h"
#include "framework/tools/NullReferenceException.h"
#include "framework/tools/SelectSequence.h"
#include "framework/tools/Sequence.h"
#include "framework/tools/SequenceCallable.h"
#include "framework/tools/SequenceSource.h"
#include "framework/tools/WhereSequence.h"

#include <functional>
#include <limits>
#include <optional>
#include <ranges>
#include <type_traits>
#include <unordered_set>
#include <utility>
#include <vector>

namespace Vantrel::Core
{

// Allocation-light queries over any sequence (anything a range-for can walk). Eager operations walk the
// source once and stop as soon as the answer is known; Select, Where and Distinct are lazy and read the
// source only when enumerated. Overloads taking a pointer give an absent (null) source its defined failure.
class SequenceOps
{
public:
    template <Sequence S> static SequenceDetail::ValueOf<S> First(const S& source)
    {
        // The body returns in its first pass, so the throw below is reached only when the source
        // is empty.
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
        // The optional doubles as the "nothing seen" mark and spares the element type a default
        // constructor.
        std::optional<SequenceDetail::ValueOf<S>> last;
        for (const auto& element : source)
        {
            // emplace builds a new value in place of the old one, so elements need not be
            // assignable. For {4, 7, 9} it runs three times and leaves 9.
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

    // Gets all three results in one walk. For {3, -1, 4} the minimum goes 3, -1, -1, the maximum
    // 3, 3, 4, and the sum 6 over 3 elements gives an average of 2.
    template <Sequence S> static MinMaxAvgResult MinMaxAvg(const S& source)
    {
        // The extremes start at the opposite ends of the finite range so that the first ordinary
        // element replaces both. An empty source returns these start values unchanged, with NaN as
        // the average.
        float min = std::numeric_limits<float>::max();
        // The negated max() is needed because min() of a floating-point type is its smallest
        // positive normal value, which would hide negative elements.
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
        // Iterators are used instead of a range-for because the first element seeds the
        // accumulator and must not be folded a second time.
        auto it = std::ranges::begin(source);
        const auto end = std::ranges::end(source);
        if (it == end)
        {
            throw Tools::InvalidOperationException();
        }
        SequenceDetail::ValueOf<S> accumulator = *it;
        for (++it; it != end; ++it)
        {
            // The accumulator is the first argument and the element the second, which matters for
            // functions that aren't commutative. Subtraction over {10, 3, 2} goes 10, 7, 5.
            accumulator = SequenceDetail::Call(predicate, accumulator, *it);
        }
        return accumulator;
    }
    template <typename S, typename F>
    static SequenceDetail::ValueOf<S> Aggregate(const S* source, const F& predicate)
    {
        return Aggregate(RequireForInvalidOperation(source), predicate);
    }

    // Passes nullptr as the filter, which the overload below takes as "count everything".
    template <Sequence S> static int Count(const S& source) { return Count(source, nullptr); }
    template <Sequence S, typename F> static int Count(const S& source, const F& filter)
    {
        const bool all = SequenceDetail::IsNull(filter);
        int counter = 0;
        for (const auto& element : source)
        {
            // The short circuit keeps an absent filter from being called. The call is still
            // compiled for a nullptr filter, so SequenceDetail::Call has to accept that type.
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

    // The lambda takes an int, so elements of another type are converted before they are compared.
    template <Sequence S> static int Max(const S& source)
    {
        return Max(source, [](int value) { return value; });
    }
    template <typename S> static int Max(const S* source) { return Max(RequireForInvalidOperation(source)); }

    template <Sequence S, typename F> static int Max(const S& source, const F& selector)
    {
        // The selector is tested before the source is touched. The pointer overload tests its
        // source first, but both failures raise the same exception.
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
        // Seeding from the first element instead of 0 keeps all-negative sources right: {-5, -2,
        // -9} gives -2. std::invoke also lets the selector be a pointer to a member.
        int best = std::invoke(selector, *it);
        for (++it; it != end; ++it)
        {
            // The result is kept in a local so that the selector runs once per element, even when
            // the value becomes the new best.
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

    // The vector constructor used here takes two iterators of one type, so a source whose end is a
    // different sentinel type does not compile.
    template <Sequence S> static std::vector<SequenceDetail::ValueOf<S>> ToList(const S& source)
    {
        return std::vector<SequenceDetail::ValueOf<S>>(std::ranges::begin(source), std::ranges::end(source));
    }
    template <typename S> static std::vector<SequenceDetail::ValueOf<S>> ToList(const S* source)
    {
        return ToList(RequireForArgumentNull(source));
    }

    // Inserting an element that is already present does nothing, so {3, 3, 5} gives two entries.
    // The source order is not kept, and the element type needs a hash and equality.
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
        // Null is tested here with the same helper as in ToList, so both raise the same error.
        return ToList(RequireForArgumentNull(source));
    }

    // Lazy projection. An lvalue source is read at every enumeration (so later changes are seen); an rvalue
    // is kept.
    template <Sequence S, typename F> static auto Select(const S& source, F selector)
    {
        // Only the address is stored, so the source must outlive the returned sequence.
        return SelectSequence<S, F>(SequenceSource<S>(&source), std::move(selector));
    }
    // For a non-const lvalue, S&& would deduce a reference type and win over the const S&
    // overload, and the move below would empty the caller's object. The constraint leaves only
    // rvalues here.
    template <Sequence S, typename F>
    requires(!std::is_lvalue_reference_v<S>) static auto Select(S&& source, F selector)
    {
        return SelectSequence<S, F>(SequenceSource<S>(std::move(source)), std::move(selector));
    }
    template <typename S, typename F> static auto Select(const S* source, F selector)
    {
        // A null pointer is stored as it is; SequenceSource::Require raises the error when it is
        // asked for the source.
        return SelectSequence<S, F>(SequenceSource<S>(source), std::move(selector));
    }

    template <Sequence S> static auto Distinct(const S& source)
    {
        return DistinctSequence<S>(SequenceSource<S>(&source));
    }
    // Restricted to rvalues for the same reason as in Select, so a temporary is moved into the
    // sequence and doesn't dangle.
    template <Sequence S>
    requires(!std::is_lvalue_reference_v<S>) static auto Distinct(S&& source)
    {
        return DistinctSequence<S>(SequenceSource<S>(std::move(source)));
    }
    template <typename S> static auto Distinct(const S* source)
    {
        return DistinctSequence<S>(SequenceSource<S>(source));
    }

    // Calls the action on each element in order and returns the source itself.
    template <Sequence S, typename F> static S& ForEach(S& source, const F& action)
    {
        // The elements are bound by non-const reference, so the action may change them in place
        // when the source allows it.
        for (auto& element : source)
        {
            SequenceDetail::Call(action, element);
        }
        return source;
    }
    template <typename S, typename F> static S* ForEach(S* source, const F& action)
    {
        // Tested inline because RequireForNullReference returns a const reference, which would
        // stop the action from changing elements.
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
        // Runs before the lazy object is built, so an absent predicate fails at the call and not
        // at the first enumeration.
        RequirePredicate(predicate);
        return WhereImpl(source, std::move(predicate));
    }
    template <typename S, typename P> static auto Where(const S* source, P predicate)
    {
        // This test has to come before the forward, which dereferences the source and only then
        // checks the predicate.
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
        // IsIndexed is settled at compile time, so the choice between the two predicate forms is
        // part of the returned type.
        return WhereSequence<S, P, IsIndexed<S, P>()>(SequenceSource<S>(std::move(source)),
                                                      std::move(predicate));
    }
    template <Sequence S, typename P> static auto WhereImpl(const S& source, P predicate)
    {
        return WhereSequence<S, P, IsIndexed<S, P>()>(SequenceSource<S>(&source), std::move(predicate));
    }

    template <Sequence S> static bool All(const S& source) { return All(source, nullptr); }
    template <Sequence S, typename F> static bool All(const S& source, const F& predicate)
    {
        // Without a predicate the answer is true and the source is not walked. An empty source
        // gives true as well, because no element fails.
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
        // The source is tested first, so a null source throws even when the predicate is absent.
        return All(RequireForNullReference(source), predicate);
    }

    template <Sequence S> static bool Any(const S& source) { return Any(source, nullptr); }
    template <Sequence S, typename F> static bool Any(const S& source, const F& predicate)
    {
        // Without a predicate the first element settles the answer, so the call asks whether the
        // source has any elements.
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
    // True when a const predicate can be called with an element and an int. One that accepts both
    // forms, such as a variadic generic lambda, therefore counts as indexed.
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
    // Returns a reference to the caller's object, so nothing is copied on the way to the reference
    // overload. The two helpers below differ only in the exception.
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
