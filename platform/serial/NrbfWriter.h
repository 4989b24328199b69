#pragma once

#include "platform/serial/NrbfDocument.h"

#include <cstdint>
#include <vector>

namespace Vantrel::Platform::Serial
{

// Writes a document as one binary serialisation stream, laid out the way the platform's serializer lays out
// an object graph when it always transmits member types:
// - the header (root id 1, the document's header id), the root's record, then the records of the queue;
// - a library record right before the first record that names the library;
// - the first record of a class carries its layout (ClassWithMembersAndTypes, for a system class
//   SystemClassWithMembersAndTypes); later records of the same layout are ClassWithId records;
// - texts are written in place where first met; value-type instances are written in place where first met,
//   under a negative id; any other object gets a MemberReference where first met and joins the end of the
//   queue; every later use of an object is a MemberReference to it;
// - ids count from 1 in the order objects and libraries are first met;
// - runs of null array elements become ObjectNull (1), ObjectNullMultiple256 (2 to 255) or
// ObjectNullMultiple;
// - a MessageEnd record closes the stream.
// Objects the root does not reach are not written. An inconsistent document (a missing root, object or
// library, a value that does not fit its member type, an element count that differs from the lengths) throws
// std::invalid_argument.
class NrbfWriter
{
public:
    static std::vector<std::uint8_t> Write(const NrbfDocument& document);
};

} // namespace Vantrel::Platform::Serial
