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

const std::string* NrbfDocument::FindLibrary(ObjectId id) const
{
    auto it =
        std::find_if(_libraries.begin(), _libraries.end(), [id](const auto& l) { return l.first == id; });
    return it == _libraries.end() ? nullptr : &it->second;
}

ObjectId NrbfDocument::Add(NrbfObject::Content content)
{
    while (Contains(_nextId) || FindLibrary(_nextId) != nullptr)
    {
        ++_nextId;
    }
    const ObjectId id = _nextId++;
    Insert(id, std::move(content));
    return id;
}

void NrbfDocument::Insert(ObjectId id, NrbfObject::Content content)
{
    if (id == 0 || Contains(id))
    {
        throw std::invalid_argument("object id " + std::to_string(id) + " is zero or already used");
    }
    _index.emplace(id, _objects.size());
    _objects.push_back(NrbfObject{id, std::move(content)});
}

void NrbfDocument::Reserve(std::size_t objects)
{
    _objects.reserve(objects);
    _index.reserve(objects);
}

const NrbfObject* NrbfDocument::Find(ObjectId id) const
{
    auto it = _index.find(id);
    return it == _index.end() ? nullptr : &_objects[it->second];
}

NrbfObject* NrbfDocument::Find(ObjectId id)
{
    auto it = _index.find(id);
    return it == _index.end() ? nullptr : &_objects[it->second];
}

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
