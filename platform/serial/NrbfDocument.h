#pragma once

#include "platform/serial/IdIndex.h"
#include "platform/serial/NrbfObject.h"

#include <cstddef>
#include <deque>
#include <string>
#include <utility>
#include <vector>

namespace Vantrel::Platform::Serial
{

// The object graph of one stream: libraries, objects by id and the root. The reader fills it with the
// stream's ids; a producer adds objects with ids of its own choosing (Add numbers them 1, 2, ...), and the
// writer lays them out and numbers them in stream order. References are ids, so a graph with loops is
// harmless to hold; whoever walks it follows ids with the checks of its own schema.
class NrbfDocument
{
public:
    ObjectId RootId() const { return _rootId; }
    void SetRootId(ObjectId id) { _rootId = id; }
    std::int32_t HeaderId() const { return _headerId; }
    void SetHeaderId(std::int32_t id) { _headerId = id; }

    // Libraries, in the order they were added; their ids are apart from object ids. Adding an id twice throws
    // std::invalid_argument.
    void AddLibrary(ObjectId id, std::string name);
    const std::string* FindLibrary(ObjectId id) const;
    const std::vector<std::pair<ObjectId, std::string>>& Libraries() const { return _libraries; }

    // Adds an object under the next id that neither an object nor a library uses, and returns that id.
    ObjectId Add(NrbfObject::Content content);
    // Adds an object under the given id and returns its position in Objects(); 0 and an id already taken
    // throw std::invalid_argument.
    std::size_t Insert(ObjectId id, NrbfObject::Content content);
    // The same without throwing: false (and nothing added) for 0 or an id already taken.
    bool TryInsert(ObjectId id, NrbfObject::Content content, std::size_t& position);
    void Reserve(std::size_t objects);

    bool Contains(ObjectId id) const { return _index.Find(id).has_value(); }
    const NrbfObject* Find(ObjectId id) const;
    NrbfObject* Find(ObjectId id);
    const ClassObject* FindClass(ObjectId id) const;
    const StringObject* FindString(ObjectId id) const;
    const ArrayObject* FindArray(ObjectId id) const;
    const NrbfObject* Root() const { return Find(_rootId); }

    // Objects in the order they were added. A deque, so that a growing document never holds its objects
    // twice while they move.
    const std::deque<NrbfObject>& Objects() const { return _objects; }
    std::size_t ObjectCount() const { return _objects.size(); }
    // The object at a position of Objects(), to fill in after Insert.
    NrbfObject& ObjectAt(std::size_t position) { return _objects.at(position); }

private:
    ObjectId _rootId = 1;
    std::int32_t _headerId = -1;
    ObjectId _nextId = 1;
    ObjectId _maxId = 0;
    std::vector<std::pair<ObjectId, std::string>> _libraries;
    std::deque<NrbfObject> _objects;
    IdIndex _index;
};

} // namespace Vantrel::Platform::Serial
