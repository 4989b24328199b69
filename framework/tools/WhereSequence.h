/*
 * Filters a source lazily: nothing is stored, and the predicate runs as the iterator advances.
 * begin() moves to the first passing element, each increment steps past the current one and
 * searches again, and reaching the source's end equals the default sentinel. Iterators call the
 * predicate through a pointer to their sequence, so the sequence must outlive them and stay in
 * place.
 */
#pragma once

#include "framework/tools/Sequence.h"
#include "framework/tools/SequenceCallable.h"
#include "framework/tools/SequenceSource.h"

#include <cstddef>
#include <iterator>
#include <ranges>
#include <utility>

namespace Vantrel::Core
{

// A lazy filter; an indexed predicate receives each element's position in the source, passing or not.
template <typename S, typename P, bool Indexed> class WhereSequence
{
public:
    using SourceIterator = std::ranges::iterator_t<const S>;
    using value_type = SequenceDetail::ValueOf<S>;

    WhereSequence(SequenceSource<S> source, P predicate)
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
            // Searching at once makes a fresh iterator rest on a passing element or on the end,
            // which is what operator* and the comparison rely on.
            Search();
        }
        // Reads the source again after the predicate did, so a source that computes its elements
        // on dereference does that work twice for a passing one.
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
            // The index advances with the iterator, rejected elements included. Keeping even
            // values of 3, 8, 5, 6 stops at 8 with index 1 and at 6 with index 3.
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
        // Null in a default-constructed iterator, which must not be advanced.
        const WhereSequence* _owner = nullptr;
        SourceIterator _it{};
        SourceIterator _end{};
        int _index = 0;
    };

    // Every call starts from the source's first element and tests the predicate anew.
    Iterator begin() const
    {
        const S& source = _source.Require();
        return Iterator(this, std::ranges::begin(source), std::ranges::end(source));
    }
    std::default_sentinel_t end() const { return {}; }

private:
    SequenceSource<S> _source;
    P _predicate;
};

} // namespace Vantrel::Core
