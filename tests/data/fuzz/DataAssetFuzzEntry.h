#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace Vantrel::Engine::Data::Fuzzing
{

// Reads the bytes as a data asset: the first byte picks the game-data, animation-data or localisation asset
// ('g', 'a', 'l'; any other byte by its value), the rest is the asset's JSON text. Any input may be refused
// with DataFormatException; a read asset must convert into a data store or be refused the same way, and its
// own serialisation must read back to the same text. The result is empty when all of that held, otherwise
// it names what broke (another exception type, the JSON library's own text in a refusal, a round trip that
// differs).
std::string CheckDataAsset(const std::uint8_t* data, std::size_t size);

} // namespace Vantrel::Engine::Data::Fuzzing
