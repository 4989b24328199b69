#pragma once

namespace Vantrel::Core::Extensions
{

class GenericExtensions
{
public:
    GenericExtensions() = delete;

    // True for a null collection or one whose count is 0.
    template <class C> static bool NullOrEmpty(const C* collection)
    {
        return collection == nullptr || collection->empty();
    }
    template <class C> static bool NullOrEmpty(const C& collection) { return collection.empty(); }
};

} // namespace Vantrel::Core::Extensions
