#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace Vantrel::Platform::AudioInternal
{

// RIFF WAVE files read through SDL (PCM of 8 to 32 bits, float, ADPCM), converted to float samples with at
// most two channels.
class WavDecoder
{
public:
    struct Result
    {
        int channels = 0;
        int frequency = 0;
        std::vector<float> samples;
    };

    static bool LooksLikeWav(std::span<const std::uint8_t> bytes);
    static bool Decode(std::span<const std::uint8_t> bytes, std::size_t maxSamples, Result& result,
                       std::string& error);
};

} // namespace Vantrel::Platform::AudioInternal
