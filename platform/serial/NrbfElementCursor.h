#pragma once

#include "platform/serial/NrbfIndex.h"

#include <cstddef>

namespace Vantrel::Platform::Serial
{

// Reads the elements of an array of a scanned stream one after another: primitives in place, or value
// records with each null of a run given as its own element. Reads past the array's count are not allowed.
class NrbfElementCursor
{
public:
    NrbfElementCursor(const NrbfIndex& index, const NrbfArrayView& array)
        : _index(index), _primitive(array.ElementType == BinaryType::Primitive ? array.ElementPrimitive
                                                                               : PrimitiveType::None),
          _pos(array.ElementsBegin)
    {
    }

    NrbfValueView Next()
    {
        if (_primitive != PrimitiveType::None)
        {
            return _index.ReadPrimitive(_pos, _primitive);
        }
        if (_nulls > 0)
        {
            --_nulls;
            return {};
        }
        std::size_t run = 0;
        NrbfValueView value = _index.ReadRecord(_pos, &run);
        if (run > 0)
        {
            _nulls = run - 1;
        }
        return value;
    }

private:
    const NrbfIndex& _index;
    PrimitiveType _primitive;
    std::size_t _pos;
    std::size_t _nulls = 0;
};

} // namespace Vantrel::Platform::Serial
