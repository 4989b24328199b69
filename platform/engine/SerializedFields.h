#pragma once

#include <vector>

namespace Vantrel::Platform
{

class ComponentField;

// The serialisable fields a component class declares itself (not those of its bases), in declaration
// order. Filled by the field declarations (FieldDeclaration.h) when the program starts and never changed
// afterwards.
template <class C> class SerializedFields
{
public:
    static const std::vector<const ComponentField*>& All() { return List(); }
    static void Add(const ComponentField& field) { List().push_back(&field); }

private:
    static std::vector<const ComponentField*>& List()
    {
        static std::vector<const ComponentField*> fields;
        return fields;
    }
};

} // namespace Vantrel::Platform
