#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace Vantrel::Platform::Content::Fuzzing
{

// Parses the bytes as a content catalog twice, as downloaded from a server and as shipped with the program.
// Any input may be refused with ContentException; the result is empty when everything held, otherwise it
// names what broke: another exception type, a library's own message in a refusal, or a parsed catalog that
// breaks its contract (a file location climbing out with "..", a downloaded catalog naming a local file, a
// listed key that finds nothing, a dependency that is not a location of the catalog).
std::string CheckCatalog(const std::uint8_t* data, std::size_t size);

} // namespace Vantrel::Platform::Content::Fuzzing
