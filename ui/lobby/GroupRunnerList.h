#pragma once

#include "ui/lobby/GroupRunnerData.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Vantrel::UI::Lobby
{

// The rows of one of the party manager's lists, keyed by runner tag, in the order they were added.
class GroupRunnerList
{
public:
    using Row = std::shared_ptr<GroupRunnerData>;

    std::size_t Count() const { return _rows.size(); }
    bool Empty() const { return _rows.empty(); }
    bool Contains(std::string_view tag) const { return Find(tag) != nullptr; }
    // The row of the tag, or null.
    GroupRunnerData* Find(std::string_view tag) const;
    // Adds the row at the end; false (nothing added) when its tag is present already.
    bool Add(Row row);
    // Removes the row of the tag, if any; the others keep their order.
    void Remove(std::string_view tag);
    void Clear();
    // Reorders the rows, stable, by the predicate "a before b".
    template <class Before> void StableSort(Before before)
    {
        std::stable_sort(_rows.begin(), _rows.end(),
                         [&before](const Row& a, const Row& b) { return before(*a, *b); });
        Reindex();
    }

    const std::vector<Row>& Rows() const { return _rows; }

private:
    void Reindex();

    std::vector<Row> _rows;
    std::unordered_map<std::string, std::size_t> _index;
};

} // namespace Vantrel::UI::Lobby
