#pragma once

#include <cstdint>
#include <string>

namespace Vantrel::Engine::UserLevelEditor
{

// The number forms of the property rows.
class InteractionSlotFormat
{
public:
    InteractionSlotFormat() = delete;

    // The value to two decimals, ties to even.
    static float RoundToHundredths(float value);
    // The shortest form that reads back as the value, without trailing zeros: 0.5, 10, 1.23.
    static std::string Shortest(float value);
    // Exactly one decimal: 24.0.
    static std::string OneDecimal(float value);
    // The note name of a pitch level: the letter C D E F G A B by level mod 7, then the octave level / 7.
    static std::string PitchName(std::int32_t pitchLevel);
};

} // namespace Vantrel::Engine::UserLevelEditor
