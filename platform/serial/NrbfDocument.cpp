/*
 * Keeps objects in a deque in the order they were added, with an index from id to position.
 * Objects are never removed or reordered here, which is what keeps the stored positions right.
 * Insert and TryInsert take the caller's id, while Add picks a free one and goes through Insert.
 * Libraries sit in a list of their own that is searched from the front.
 */
#include "platform/serial/NrbfDocument.h"

#include <algorithm>
#include <stdexcept>

namespace Vantrel::Platform::Serial
{

void NrbfDocument::AddLibrary(ObjectId id, std::string name)
{
    if (id == 0 || FindLibrary(id) != nullptr)
    {
        throw std::invalid_argument("library id " + std::to_string(id) + " is zero or already used");
    }
    _libraries.emplace_back(id, std::move(name));
}

// The pointer goes into a vector, so it holds only until the next AddLibrary.
const std::string* NrbfDocument::FindLibrary(ObjectId id) const
{
    auto it =
        std::find_if(_libraries.begin(), _libraries.end(), [id](const auto& l) { return l.first == id; });
    return it == _libraries.end() ? nullptr : &it->second;
}

// With objects 1, 2 and 5 present, successive calls return 3, 4 and 6: _nextId only moves up, and
// it steps over 5.
ObjectId NrbfDocument::Add(NrbfObject::Content content)
{
    // Ids above every id taken so far are free; below it, look.
    while (_nextId <= _maxId && (Contains(_nextId) || FindLibrary(_nextId) != nullptr))
    {
        ++_nextId;
    }
    // _maxId follows objects only, so a library may still hold an id above it.
    while (FindLibrary(_nextId) != nullptr)
    {
        ++_nextId;
    }
    const ObjectId id = _nextId++;
    Insert(id, std::move(content));
    return id;
}

std::size_t NrbfDocument::Insert(ObjectId id, NrbfObject::Content content)
{
    // The index is asked first and records the position the object is about to get, so a refused
    // id leaves _objects untouched.
    if (id == 0 || !_index.Insert(id, static_cast<std::int64_t>(_objects.size())))
    {
        throw std::invalid_argument("object id " + std::to_string(id) + " is zero or already used");
    }
    _maxId = std::max(_maxId, id);
    _objects.push_back(NrbfObject{id, std::move(content)});
    return _objects.size() - 1;
}

// On false, position keeps its old value, but content was taken by value, so what the caller moved
// in is gone.
bool NrbfDocument::TryInsert(ObjectId id, NrbfObject::Content content, std::size_t& position)
{
    if (id == 0 || !_index.Insert(id, static_cast<std::int64_t>(_objects.size())))
    {
        return false;
    }
    _maxId = std::max(_maxId, id);
    position = _objects.size();
    _objects.push_back(NrbfObject{id, std::move(content)});
    return true;
}

void NrbfDocument::Reserve(std::size_t objects)
{
    // Only the index can reserve; a deque has no such call.
    _index.Reserve(objects);
}

// Adding at the end of a deque leaves references to its elements valid, so the pointer outlasts
// later additions.
const NrbfObject* NrbfDocument::Find(ObjectId id) const
{
    const auto position = _index.Find(id);
    return position ? &_objects[static_cast<std::size_t>(*position)] : nullptr;
}

NrbfObject* NrbfDocument::Find(ObjectId id)
{
    const auto position = _index.Find(id);
    return position ? &_objects[static_cast<std::size_t>(*position)] : nullptr;
}

// An id that is not present gives null, just as in the two lookups below.
const ClassObject* NrbfDocument::FindClass(ObjectId id) const
{
    const NrbfObject* object = Find(id);
    return object ? object->AsClass() : nullptr;
}

const StringObject* NrbfDocument::FindString(ObjectId id) const
{
    const NrbfObject* object = Find(id);
    return object ? object->AsString() : nullptr;
}

const ArrayObject* NrbfDocument::FindArray(ObjectId id) const
{
    const NrbfObject* object = Find(id);
    return object ? object->AsArray() : nullptr;
}

} // namespace Vantrel::Platform::Serial
