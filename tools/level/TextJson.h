#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>

namespace Vantrel::Tools
{

// The JSON of level texts: members keep their order, and numbers with a fraction are single precision, as
// every fraction of a level file is, so they print in their shortest form (0.4, not 0.4000000059604645) and
// read back as the same bits.
using TextJson = nlohmann::basic_json<nlohmann::ordered_map, std::vector, std::string, bool, std::int64_t,
                                      std::uint64_t, float>;

} // namespace Vantrel::Tools
