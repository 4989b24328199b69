/*
 * Walks a battle-pass table and yields only the rows of one season. The range holds a pointer to
 * the table and its own copy of the season text; its iterators point to that copy. The table must
 * therefore outlive the range, and the range must outlive its iterators.
 */
#pragma once

#include "data/tables/BattlePassData.h"
#include "data/tables/DataTable.h"
#include "data/tables/DataTypes.h"

#include <cstddef>
#include <iterator>
#include <string>
#include <utility>

namespace Vantrel::Engine::Data
{

// The battle-pass rows of one season: a filter over the live BattlePassData table, evaluated afresh every
// time it is enumerated (begin() is never cached), in table order. Seasons compare as exact (ordinal) texts.
class BattlePassSeasonRange
{
public:
    using Table = DataTable<std::string, RecordPtr<Data::BattlePassData>>;

    class Iterator
    {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = Data::BattlePassData;
        using difference_type = std::ptrdiff_t;
        using pointer = const Data::BattlePassData*;
        using reference = const Data::BattlePassData&;

        Iterator() = default;
        Iterator(Table::const_iterator current, Table::const_iterator end, const std::string* seasonId)
            : _current(current), _end(end), _seasonId(seasonId)
        {
            // Moves to the first matching row at once, so a season without rows makes begin()
            // equal end().
            Skip();
        }

        reference operator*() const { return *_current->second; }
        pointer operator->() const { return _current->second.get(); }
        Iterator& operator++()
        {
            ++_current;
            Skip();
            return *this;
        }
        Iterator operator++(int)
        {
            Iterator copy = *this;
            ++*this;
            return copy;
        }
        // Compares positions only, so it is meaningful just for iterators over the same table.
        bool operator==(const Iterator& other) const { return _current == other._current; }

    private:
        // Stops at a match or at the end. For rows S1, S2, S1 and season S1, incrementing from the
        // first row lands on S2 and skips on to the third. Null records are passed over too, which
        // is why dereferencing needs no check.
        void Skip()
        {
            while (_current != _end && (!_current->second || _current->second->SeasonId != *_seasonId))
            {
                ++_current;
            }
        }

        Table::const_iterator _current{};
        Table::const_iterator _end{};
        const std::string* _seasonId = nullptr;
    };

    BattlePassSeasonRange(const Table& table, std::string seasonId)
        : _table(&table), _seasonId(std::move(seasonId))
    {
    }

    Iterator begin() const { return Iterator(_table->begin(), _table->end(), &_seasonId); }
    Iterator end() const { return Iterator(_table->end(), _table->end(), &_seasonId); }

    const std::string& SeasonId() const { return _seasonId; }

private:
    const Table* _table;
    std::string _seasonId;
};

} // namespace Vantrel::Engine::Data
