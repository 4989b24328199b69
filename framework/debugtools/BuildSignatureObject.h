#pragma once

#include <string>

namespace Vantrel::Core
{

// The build's signature, kept as a data asset.
struct BuildSignatureObject
{
    std::string Signature;
};

} // namespace Vantrel::Core
