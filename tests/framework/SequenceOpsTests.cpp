/*
 * Pins down the behaviour of a set of sequence helpers, both those that reduce a sequence to one
 * value and those that return a lazy sequence. Absent sources and callbacks are passed as null
 * pointers or empty functions, and the tests fix which exception results and whether it comes at
 * the call or only during enumeration. A counting source shows how far a helper reads and whether
 * it gives up its iterators, while Collect drives the lazy results to their end.
 */
#include "framework/tools/SequenceOps.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <string>
#include <vector>

using Vantrel::Core::SequenceOps;
using Vantrel::Tools::ArgumentNullException;
using Vantrel::Tools::InvalidOperationException;
using Vantrel::Tools::NullReferenceException;

namespace
{

// A sequence that counts how many elements were stepped over and how many enumerations are still open.
struct CountingSource
{
    std::vector<int> values;
    // Mutable because begin and end are const, yet iterators must count through a const pointer to
    // the source.
    mutable int steps = 0;
    mutable int open = 0;

    // Each live iterator, copies included, holds one unit of the owner's open count. Construction
    // and copying add it, assignment and destruction give it back, so the count returns to zero
    // only when every live iterator is gone.
    struct Iterator
    {
        using value_type = int;
        using difference_type = std::ptrdiff_t;
        const CountingSource* owner = nullptr;
        size_t position = 0;
        bool live = false;

        Iterator() = default;
        Iterator(const CountingSource* o, size_t p, bool l) : owner(o), position(p), live(l)
        {
            if (live)
            {
                ++owner->open;
            }
        }
        Iterator(const Iterator& other) : owner(other.owner), position(other.position), live(other.live)
        {
            if (live)
            {
                ++owner->open;
            }
        }
        Iterator& operator=(const Iterator& other)
        {
            // The old unit is released before owner is overwritten; afterwards the former source
            // could no longer be reached. Self-assignment nets out to zero.
            if (live)
            {
                --owner->open;
            }
            owner = other.owner;
            position = other.position;
            live = other.live;
            if (live)
            {
                ++owner->open;
            }
            return *this;
        }
        ~Iterator()
        {
            if (live)
            {
                --owner->open;
            }
        }
        int operator*() const { return owner->values[position]; }
        Iterator& operator++()
        {
            ++position;
            ++owner->steps;
            return *this;
        }
        void operator++(int) { ++*this; }
        // Compares positions only, so a live iterator can equal the end iterator, which is not
        // live.
        bool operator==(const Iterator& other) const { return position == other.position; }
    };
    Iterator begin() const { return Iterator(this, 0, true); }
    // The end marker is not live, so it does not count as an open enumeration.
    Iterator end() const { return Iterator(this, values.size(), false); }
};

template <typename Seq> std::vector<typename Seq::value_type> Collect(const Seq& sequence)
{
    std::vector<typename Seq::value_type> out;
    for (const auto& element : sequence)
    {
        out.push_back(element);
    }
    return out;
}

const std::vector<int> Empty;

} // namespace

TEST(SequenceOps, FirstLastAggregate)
{
    const std::vector<int> values{4, 7, 9};
    EXPECT_EQ(SequenceOps::First(values), 4);
    EXPECT_EQ(SequenceOps::Last(values), 9);
    EXPECT_EQ(SequenceOps::Aggregate(std::vector<int>{1, 2, 3}, std::plus<int>()), 6);

    int calls = 0;
    // The first element seeds the result, so a single 5 comes back without the function being
    // called.
    const std::vector<int> single{5};
    EXPECT_EQ(SequenceOps::Aggregate(single,
                                     [&](int a, int b)
                                     {
                                         ++calls;
                                         return a + b;
                                     }),
              5);
    EXPECT_EQ(calls, 0);
    // A one-element source never calls an absent function; a second element does.
    EXPECT_EQ(SequenceOps::Aggregate(single, std::function<int(int, int)>()), 5);
    EXPECT_THROW(SequenceOps::Aggregate(values, std::function<int(int, int)>()), NullReferenceException);
}

TEST(SequenceOps, EmptyAndAbsentSources)
{
    const std::vector<int>* absent = nullptr;
    EXPECT_THROW(SequenceOps::First(Empty), InvalidOperationException);
    EXPECT_THROW(SequenceOps::Last(Empty), InvalidOperationException);
    EXPECT_THROW(SequenceOps::Aggregate(Empty, std::plus<int>()), InvalidOperationException);
    EXPECT_THROW(SequenceOps::Max(Empty), InvalidOperationException);
    // An absent source is reported in three ways: First, Last and Max treat it like an empty one,
    // Count and Any raise a null reference error, and ToList raises an argument error.
    EXPECT_THROW(SequenceOps::First(absent), InvalidOperationException);
    EXPECT_THROW(SequenceOps::Last(absent), InvalidOperationException);
    EXPECT_THROW(SequenceOps::Max(absent), InvalidOperationException);
    EXPECT_THROW(SequenceOps::Count(absent), NullReferenceException);
    EXPECT_THROW(SequenceOps::Any(absent), NullReferenceException);
    EXPECT_THROW(SequenceOps::ToList(absent), ArgumentNullException);

    // On an empty source the predicate's answer does not matter: All is true and Any is false.
    EXPECT_TRUE(SequenceOps::All(Empty, [](int) { return false; }));
    EXPECT_FALSE(SequenceOps::Any(Empty, [](int) { return true; }));
    EXPECT_EQ(SequenceOps::Count(Empty), 0);
    EXPECT_TRUE(std::isnan(SequenceOps::Average(std::vector<float>{})));

    // With no elements the extremes keep their starting values, so Min is greater than Max, and
    // the average is NaN.
    const auto mma = SequenceOps::MinMaxAvg(std::vector<float>{});
    EXPECT_EQ(mma.Min, std::numeric_limits<float>::max());
    EXPECT_EQ(mma.Max, -std::numeric_limits<float>::max());
    EXPECT_TRUE(std::isnan(mma.Avg));
}

TEST(SequenceOps, NumericReductions)
{
    // All values are negative, so a maximum that started from zero would give the wrong answer.
    EXPECT_EQ(SequenceOps::Max(std::vector<int>{-5, -3}), -3);
    EXPECT_EQ(SequenceOps::Max(std::vector<int>{2, 9, 9, 1}), 9);
    const std::vector<std::string> words{"a", "abcd", "ab"};
    EXPECT_EQ(SequenceOps::Max(words, [](const std::string& s) { return static_cast<int>(s.size()); }), 4);
    // Unlike the other reductions here, Max reports an absent selector as an invalid operation,
    // not as a null reference.
    EXPECT_THROW(SequenceOps::Max(words, std::function<int(const std::string&)>()),
                 InvalidOperationException);

    EXPECT_FLOAT_EQ(SequenceOps::Average(std::vector<float>{1, 2, 3, 4}), 2.5f);
    const auto mma = SequenceOps::MinMaxAvg(std::vector<float>{3, -1, 4});
    EXPECT_EQ(mma.Min, -1.0f);
    EXPECT_EQ(mma.Max, 4.0f);
    // (3 - 1 + 4) / 3 = 2.
    EXPECT_EQ(mma.Avg, 2.0f);

    // With the exact comparisons a NaN replaces both extremes and the next element replaces the NaN.
    const auto withNan = SequenceOps::MinMaxAvg(std::vector<float>{1, std::nanf(""), 2});
    // The leading 1 is lost: both extremes become NaN at the second element, then 2 at the third.
    EXPECT_EQ(withNan.Min, 2.0f);
    EXPECT_EQ(withNan.Max, 2.0f);

    const std::vector<int> values{1, 2, 3, 4, 5};
    EXPECT_EQ(SequenceOps::Count(values), 5);
    EXPECT_EQ(SequenceOps::Count(values, [](int v) { return v % 2 == 1; }), 3);
}

TEST(SequenceOps, AllAndAnyStopAtTheAnswerAndRelease)
{
    CountingSource source{{1, 2, 3, 4}};
    // 1 passes, one step leads to 2, which fails; 3 and 4 are not reached.
    EXPECT_FALSE(SequenceOps::All(source, [](int v) { return v < 2; }));
    EXPECT_EQ(source.steps, 1);
    EXPECT_EQ(source.open, 0);

    source.steps = 0;
    EXPECT_TRUE(SequenceOps::Any(source, [](int v) { return v == 3; }));
    // Two steps lead from 1 to 3, where the search ends.
    EXPECT_EQ(source.steps, 2);
    EXPECT_EQ(source.open, 0);

    // Without a predicate All answers true, and Any only tells whether there is an element.
    EXPECT_TRUE(SequenceOps::All(source, nullptr));
    EXPECT_TRUE(SequenceOps::Any(source, nullptr));
    EXPECT_FALSE(SequenceOps::Any(Empty, nullptr));

    // An error raised by a callback passes on unchanged after the enumeration is released.
    EXPECT_THROW(SequenceOps::Count(source, [](int) -> bool { throw std::runtime_error("boom"); }),
                 std::runtime_error);
    // The count is back at zero even though the callback threw in mid-enumeration.
    EXPECT_EQ(source.open, 0);
}

TEST(SequenceOps, LazySelectSeesLaterChangesAndRunsPerEnumeration)
{
    std::vector<int> values{1, 2};
    int calls = 0;
    auto doubled = SequenceOps::Select(values,
                                       [&](int v)
                                       {
                                           ++calls;
                                           return v * 2;
                                       });
    // Building the sequence runs nothing; the selector waits for an enumeration.
    EXPECT_EQ(calls, 0);
    // The sequence refers to values and does not copy it, so this later element appears in both
    // passes.
    values.push_back(3);
    EXPECT_EQ(Collect(doubled), (std::vector<int>{2, 4, 6}));
    EXPECT_EQ(Collect(doubled), (std::vector<int>{2, 4, 6}));
    // Three elements over two passes make six calls, so results are not cached.
    EXPECT_EQ(calls, 6);

    const std::vector<int>* absent = nullptr;
    // Select accepts an absent source or selector, and the error surfaces once the result is
    // enumerated. An empty source never needs the selector, so that case gives no error at all.
    auto fromAbsent = SequenceOps::Select(absent, [](int v) { return v; });
    EXPECT_THROW(Collect(fromAbsent), NullReferenceException);

    auto withoutSelector = SequenceOps::Select(values, std::function<int(int)>());
    EXPECT_THROW(Collect(withoutSelector), NullReferenceException);
    EXPECT_TRUE(Collect(SequenceOps::Select(Empty, std::function<int(int)>())).empty());
}

TEST(SequenceOps, WhereChecksArgumentsAtTheCall)
{
    const std::vector<int>* absent = nullptr;
    const std::function<bool(int)> none;
    // In contrast to Select, Where throws before any enumeration. Both arguments are absent here,
    // and the source is the one named.
    try
    {
        (void)SequenceOps::Where(absent, none);
        FAIL();
    }
    catch (const ArgumentNullException& e)
    {
        EXPECT_EQ(e.ParamName(), "source");
    }
    try
    {
        (void)SequenceOps::Where(Empty, none);
        FAIL();
    }
    catch (const ArgumentNullException& e)
    {
        EXPECT_EQ(e.ParamName(), "predicate");
    }
}

TEST(SequenceOps, WhereAndDistinct)
{
    const std::vector<std::string> letters{"a", "b", "c", "d", "e"};
    // A predicate with two parameters also gets the zero-based index, so positions 0, 2 and 4
    // pass.
    auto even = SequenceOps::Where(letters, [](const std::string&, int index) { return index % 2 == 0; });
    EXPECT_EQ(Collect(even), (std::vector<std::string>{"a", "c", "e"}));

    // The vector is a temporary that ends with this statement, so the sequence has to hold the
    // elements itself to be read on the next line.
    auto odd = SequenceOps::Where(std::vector<int>{1, 2, 3, 4, 5}, [](int v) { return v % 2 == 1; });
    EXPECT_EQ(Collect(odd), (std::vector<int>{1, 3, 5}));

    const std::vector<int> repeated{3, 1, 3, 2, 1};
    // The first occurrence of each value keeps its place. The second pass gives the same result,
    // so the record of seen values must start empty for each enumeration.
    auto distinct = SequenceOps::Distinct(repeated);
    EXPECT_EQ(Collect(distinct), (std::vector<int>{3, 1, 2}));
    EXPECT_EQ(Collect(distinct), (std::vector<int>{3, 1, 2}));
}

TEST(SequenceOps, AbandonedEnumerationReleasesTheSource)
{
    CountingSource source{{1, 2, 3}};
    {
        auto selected = SequenceOps::Select(source, [](int v) { return v; });
        // Only one element is read; leaving the scope then drops the iterator in mid-sequence, and
        // its hold on the source must go with it.
        auto it = selected.begin();
        EXPECT_EQ(*it, 1);
        EXPECT_GT(source.open, 0);
    }
    EXPECT_EQ(source.open, 0);
}

TEST(SequenceOps, ForEachReturnsTheSourceAndCopiesKeepOrder)
{
    std::vector<int> values{3, 1, 3};
    int sum = 0;
    // The result is a reference to the very same vector, as the address check shows.
    std::vector<int>& same = SequenceOps::ForEach(values, [&](int v) { sum += v; });
    EXPECT_EQ(&same, &values);
    EXPECT_EQ(sum, 7);
    // With no elements the absent function is never called; with elements, as on the next line, it
    // throws.
    EXPECT_NO_THROW(SequenceOps::ForEach(const_cast<std::vector<int>&>(Empty), std::function<void(int)>()));
    EXPECT_THROW(SequenceOps::ForEach(values, std::function<void(int)>()), NullReferenceException);

    EXPECT_EQ(SequenceOps::ToList(values), values);
    EXPECT_EQ(SequenceOps::ToArray(values), values);
    EXPECT_EQ(SequenceOps::ToHashSet(values).size(), 2u);

    // The map iterates by key, not by insertion, so key 1 comes first.
    const std::map<int, std::string> table{{2, "b"}, {1, "a"}};
    EXPECT_EQ(SequenceOps::First(table).second, "a");
    EXPECT_EQ(Collect(SequenceOps::Select(table, [](const auto& pair) { return pair.first; })),
              (std::vector<int>{1, 2}));
}
