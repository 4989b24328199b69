#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace Vantrel::Platform::AudioInternal
{

// Ogg Vorbis files decoded with stb_vorbis into float samples with at most two channels.
class VorbisDecoder
{
public:
    struct Result
    {
        int channels = 0;
        int frequency = 0;
        std::vector<float> samples;
    };

    static bool LooksLikeOgg(std::span<const std::uint8_t> bytes);
    static bool Decode(std::span<const std::uint8_t> bytes, std::size_t maxSamples, Result& result,
                       std::string& error);
};

} // namespace Vantrel::Platform::AudioInternal
