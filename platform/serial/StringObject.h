#pragma once

#include <string>

namespace Vantrel::Platform::Serial
{

// A text object (BinaryObjectString), UTF-8 as the stream holds it.
struct StringObject
{
    std::string Text;
};

} // namespace Vantrel::Platform::Serial
