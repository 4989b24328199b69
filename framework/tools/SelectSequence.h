#pragma once

#include "framework/tools/Sequence.h"
#include "framework/tools/SequenceCallable.h"
#include "framework/tools/SequenceSource.h"

#include <cstddef>
#include <iterator>
#include <optional>
#include <ranges>
#include <type_traits>
#include <utility>

namespace Vantrel::Core
{

// A lazy projection: every enumeration walks the source from its start and calls the selector once per
// element.
template <typename S, typename F> class SelectSequence
{
public:
    using SourceIterator = std::ranges::iterator_t<const S>;
    using value_type = std::remove_cvref_t<std::invoke_result_t<F, const SequenceDetail::ValueOf<S>&>>;

    SelectSequence(SequenceSource<S> source, F selector)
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
        const S& source = _source.Require();
        return Iterator(this, std::ranges::begin(source), std::ranges::end(source));
    }
    std::default_sentinel_t end() const { return {}; }

private:
    SequenceSource<S> _source;
    F _selector;
};

} // namespace Vantrel::Core
