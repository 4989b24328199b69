#pragma once

#include "level/LevelStreamDeclined.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

namespace Vantrel::Engine::UserLevelEditor
{

// The object ids of a level stream as the single pass meets them: each id is met once, and an id a value
// refers to before its object comes waits with where its object goes. Positive ids live in tables that grow
// with the ids met, up to the bound the stream's size sets; negative ids are only checked for being met once.
// Any misuse (an id out of bounds, met twice, awaited twice) declines the stream.
class LevelObjectIds
{
public:
    // What an id stands for: free, referred to by values nothing is filled from, awaited to fill a record, a
    // cell, a list, a list's items or an array of cells, or met (a text: where it lies).
    enum class Wait : std::uint8_t
    {
        Free,
        Loose,
        Root,
        Element,
        Cell,
        List,
        Items,
        Cells,
        Done,
        Text,
    };

    struct Pending
    {
        Wait Op = Wait::Free;
        std::int16_t Record = -1;
        std::int32_t Aux = 0;
        void* Dest = nullptr;
    };

    LevelObjectIds(std::size_t bound, std::size_t room) : _bound(bound)
    {
        Grow(std::min(bound, room));
        _negative.resize(_room);
    }

    // Objects met so far, and ids still awaited.
    std::size_t Objects() const { return _objects; }
    std::size_t Awaited() const { return _awaited; }

    // Marks an id as met (as the given state), returning what it stood for before.
    [[gnu::always_inline]] Pending Claim(std::int32_t id, Wait as = Wait::Done, std::int32_t aux = 0)
    {
        ++_objects;
        if (id < 0)
        {
            ClaimNegative(id);
            return {};
        }
        const std::size_t at = At(id);
        const Wait before = _ops[at];
        if (before >= Wait::Done)
        {
            DeclineLevelStream();
        }
        _ops[at] = as;
        Pending result{before, -1, 0, nullptr};
        if (before != Wait::Free)
        {
            --_awaited;
            if (before != Wait::Loose)
            {
                const Data& data = _data[at];
                result.Record = data.Record;
                result.Aux = data.Aux;
                result.Dest = data.Dest;
            }
        }
        if (as == Wait::Text)
        {
            _data[at].Aux = aux;
        }
        return result;
    }
    // What an id stands for, without claiming it: an awaited id's wait, else a wait with nothing to fill.
    [[gnu::always_inline]] Pending Awaiting(std::int32_t id) const
    {
        const auto at = static_cast<std::size_t>(id);
        if (id <= 0 || at >= _room)
        {
            return {};
        }
        const Wait op = _ops[at];
        if (op == Wait::Free || op == Wait::Loose || op >= Wait::Done)
        {
            return {op, -1, 0, nullptr};
        }
        const Data& data = _data[at];
        return {op, data.Record, data.Aux, data.Dest};
    }
    // Awaits a free id's object.
    void Want(std::int32_t id, const Pending& pending)
    {
        const std::size_t at = At(id);
        if (_ops[at] != Wait::Free)
        {
            DeclineLevelStream();
        }
        _ops[at] = pending.Op;
        _data[at] = Data{pending.Record, pending.Aux, pending.Dest};
        ++_awaited;
    }
    // Awaits an id's object only to know it comes.
    void WantLoose(std::int32_t id)
    {
        const std::size_t at = At(id);
        if (_ops[at] == Wait::Free)
        {
            _ops[at] = Wait::Loose;
            ++_awaited;
        }
    }
    // Where a met text lies.
    std::size_t TextPosition(std::int32_t id)
    {
        const std::size_t at = At(id);
        if (_ops[at] != Wait::Text)
        {
            DeclineLevelStream();
        }
        return static_cast<std::size_t>(_data[at].Aux);
    }

private:
    // What a waiting id (or a met text) carries besides its state; read only where the state says it was set.
    struct Data
    {
        std::int16_t Record;
        std::int32_t Aux;
        void* Dest;
    };

    [[gnu::always_inline]] std::size_t At(std::int32_t id)
    {
        const auto at = static_cast<std::size_t>(id);
        if (id <= 0 || at >= _room) [[unlikely]]
        {
            MakeRoomFor(id);
        }
        return at;
    }
    [[gnu::noinline]] void MakeRoomFor(std::int32_t id)
    {
        if (id <= 0 || static_cast<std::size_t>(id) >= _bound)
        {
            DeclineLevelStream();
        }
        Grow(std::min(_bound, std::max(static_cast<std::size_t>(id) + 1, _room * 2)));
    }
    void Grow(std::size_t room)
    {
        auto ops = std::make_unique_for_overwrite<Wait[]>(room);
        auto data = std::make_unique_for_overwrite<Data[]>(room);
        if (_room != 0)
        {
            std::memcpy(ops.get(), _ops.get(), _room * sizeof(Wait));
            std::memcpy(static_cast<void*>(data.get()), _data.get(), _room * sizeof(Data));
        }
        static_assert(static_cast<std::uint8_t>(Wait::Free) == 0);
        std::memset(ops.get() + _room, 0, (room - _room) * sizeof(Wait));
        _ops = std::move(ops);
        _data = std::move(data);
        _room = room;
    }
    void ClaimNegative(std::int32_t id)
    {
        const auto at = static_cast<std::size_t>(-static_cast<std::int64_t>(id));
        if (at >= _bound)
        {
            DeclineLevelStream();
        }
        if (at >= _negative.size())
        {
            _negative.resize(std::min(_bound, std::max(at + 1, _negative.size() * 2)));
        }
        if (_negative[at] != 0)
        {
            DeclineLevelStream();
        }
        _negative[at] = 1;
    }

    std::size_t _bound;
    std::size_t _room = 0;
    std::size_t _objects = 0;
    std::size_t _awaited = 0;
    std::unique_ptr<Wait[]> _ops;
    std::unique_ptr<Data[]> _data;
    std::vector<std::uint8_t> _negative;
};

} // namespace Vantrel::Engine::UserLevelEditor
