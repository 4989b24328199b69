#pragma once

#include "framework/tools/Sequence.h"
#include "framework/tools/SequenceSource.h"

#include <cstddef>
#include <iterator>
#include <ranges>
#include <unordered_set>
#include <utility>

namespace Vantrel::Core
{

// A lazy sequence of the first occurrence of each distinct value, in source order; every enumeration starts
// with an empty set of seen values.
template <typename S> class DistinctSequence
{
public:
    using SourceIterator = std::ranges::iterator_t<const S>;
    using value_type = SequenceDetail::ValueOf<S>;

    explicit DistinctSequence(SequenceSource<S> source) : _source(std::move(source)) {}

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
        const S& source = _source.Require();
        return Iterator(std::ranges::begin(source), std::ranges::end(source));
    }
    std::default_sentinel_t end() const { return {}; }

private:
    SequenceSource<S> _source;
};

} // namespace Vantrel::Core
