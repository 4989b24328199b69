/*
 * Turns the numbers of the property rows into text and rounds them. The functions keep no state,
 * and the decimal forms use to_chars, so the locale does not affect them.
 */
#include "editor/ui/InteractionSlotFormat.h"

#include <array>
#include <charconv>
#include <cmath>

namespace Vantrel::Engine::UserLevelEditor
{

float InteractionSlotFormat::RoundToHundredths(float value)
{
    // Works in double so that the product is not rounded to float first. In the default rounding
    // mode 0.125 gives 0.12 and 0.375 gives 0.38.
    return static_cast<float>(std::nearbyint(static_cast<double>(value) * 100.0) / 100.0);
}

std::string InteractionSlotFormat::Shortest(float value)
{
    std::array<char, 32> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    std::string text(buffer.data(), result.ptr);
    // Negative zero would otherwise show its sign.
    return text == "-0" ? "0" : text;
}

std::string InteractionSlotFormat::OneDecimal(float value)
{
    std::array<char, 32> buffer{};
    const auto result =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed, 1);
    return std::string(buffer.data(), result.ptr);
}

std::string InteractionSlotFormat::PitchName(std::int32_t pitchLevel)
{
    static constexpr std::array<const char*, 7> letters{"C", "D", "E", "F", "G", "A", "B"};
    // The second modulo keeps the index within 0 to 6 for negative levels: -1 gives 6, the letter
    // B.
    const std::int32_t letter = ((pitchLevel % 7) + 7) % 7;
    return std::string(letters[static_cast<std::size_t>(letter)]) + std::to_string(pitchLevel / 7);
}

} // namespace Vantrel::Engine::UserLevelEditor
