#pragma once

#include "platform/engine/AssetKind.h"
#include "platform/engine/ComponentClass.h"
#include "platform/engine/FieldValueError.h"
#include "platform/engine/TypeNames.h"

#include <span>
#include <string>
#include <string_view>

namespace Vantrel::Platform
{

// What a field reader may ask about the prefab it reads: the objects by path, their components, and whether
// a content address exists. Paths are relative to the prefab's root ("" is the root, "Body/Arm" its child
// Body's child Arm). Every question that has no answer throws FieldValueError.
class PrefabReadContext
{
public:
    struct ComponentEntry
    {
        const ComponentClass* Class = nullptr;
        int Index = -1; // in the prefab's component list
    };

    virtual ~PrefabReadContext() = default;

    // The index of the object at path.
    virtual int ObjectIndex(std::string_view path) const = 0;
    // The components of an object (its transform first), in order.
    virtual std::span<const ComponentEntry> ComponentsOf(int objectIndex) const = 0;
    // Throws when nothing of the kind exists at the address.
    virtual void RequireAddress(AssetKind kind, std::string_view address) const = 0;
    // Lists the asset at the address among those an instance takes as it is built (DataPrefab::Assets).
    virtual void TakeAsset(AssetKind kind, std::string_view address) const = 0;

    // The index of the component of type T on the object at path: of the named class when className is not
    // empty, else the first one that is a T.
    template <class T> int ComponentIndex(std::string_view path, std::string_view className) const
    {
        const int object = ObjectIndex(path);
        for (const ComponentEntry& entry : ComponentsOf(object))
        {
            if (!className.empty() && entry.Class->Name() != className)
            {
                continue;
            }
            if (entry.Class->template Is<T>())
            {
                return entry.Index;
            }
            if (!className.empty())
            {
                throw FieldValueError(entry.Class->Name() + " is not a " + TypeNames::ShortOf<T>());
            }
        }
        const std::string wanted = className.empty() ? TypeNames::ShortOf<T>() : std::string(className);
        throw FieldValueError("object \"" + std::string(path) + "\" has no " + wanted);
    }
};

} // namespace Vantrel::Platform
