/*
 * Keeps rows in a vector for order and a map from tag to position for lookup; each change must
 * leave both in step.
 */
#include "ui/lobby/GroupRunnerList.h"

namespace Vantrel::UI::Lobby
{

GroupRunnerData* GroupRunnerList::Find(std::string_view tag) const
{
    const auto found = _index.find(std::string(tag));
    return found == _index.end() ? nullptr : _rows[found->second].get();
}

bool GroupRunnerList::Add(Row row)
{
    // The size before the push is the position the new row will take. The row must not be null.
    const auto [at, added] = _index.try_emplace(row->RunnerTag, _rows.size());
    if (!added)
    {
        return false;
    }
    _rows.push_back(std::move(row));
    return true;
}

void GroupRunnerList::Remove(std::string_view tag)
{
    const auto found = _index.find(std::string(tag));
    if (found == _index.end())
    {
        return;
    }
    _rows.erase(_rows.begin() + static_cast<std::ptrdiff_t>(found->second));
    // Erasing shifts later rows: removing B from A, B, C moves C from 2 to 1.
    Reindex();
}

void GroupRunnerList::Clear()
{
    _rows.clear();
    _index.clear();
}

void GroupRunnerList::Reindex()
{
    _index.clear();
    for (std::size_t at = 0; at < _rows.size(); ++at)
    {
        _index.emplace(_rows[at]->RunnerTag, at);
    }
}

} // namespace Vantrel::UI::Lobby
