/*
 * Turns an Ogg Vorbis file held in memory into interleaved float samples, up to a given limit.
 * Decode checks the size and format, then reads chunk by chunk until the decoder returns no more
 * frames. The result is written only after that loop, so a failed call leaves it as it was and
 * sets the error text. The limit counts floats over all channels, not frames.
 */
#include "platform/audio/internal/VorbisDecoder.h"

#include <algorithm>
#include <climits>
#include <memory>

#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

namespace Vantrel::Platform::AudioInternal
{

namespace
{
// Lets the unique_ptr close the decoder on every way out of Decode.
struct VorbisCloser
{
    void operator()(stb_vorbis* vorbis) const { stb_vorbis_close(vorbis); }
};
} // namespace

bool VorbisDecoder::LooksLikeOgg(std::span<const std::uint8_t> bytes)
{
    // The size test comes first, so a shorter span is never indexed.
    return bytes.size() >= 4 && bytes[0] == 'O' && bytes[1] == 'g' && bytes[2] == 'g' && bytes[3] == 'S';
}

bool VorbisDecoder::Decode(std::span<const std::uint8_t> bytes, std::size_t maxSamples, Result& result,
                           std::string& error)
{
    // The decoder takes the length as an int, which a larger size would not fit.
    if (bytes.size() > static_cast<std::size_t>(INT_MAX))
    {
        error = "Ogg Vorbis file too large";
        return false;
    }
    int openError = 0;
    std::unique_ptr<stb_vorbis, VorbisCloser> vorbis(
        stb_vorbis_open_memory(bytes.data(), static_cast<int>(bytes.size()), &openError, nullptr));
    if (!vorbis)
    {
        error = "not a readable Ogg Vorbis file (error " + std::to_string(openError) + ")";
        return false;
    }
    const stb_vorbis_info info = stb_vorbis_get_info(vorbis.get());
    if (info.channels < 1 || info.sample_rate < 1 || info.sample_rate > 384000)
    {
        error = "Ogg Vorbis file with an unsupported format";
        return false;
    }
    // Asked for fewer channels than the file has, the decoder keeps the first ones (the front pair of the
    // usual layouts).
    const int channels = std::min(info.channels, 2);
    // The stream length is read from the last page; it only sizes the first allocation, the decode below
    // checks the limit again as it goes.
    const std::size_t announced = stb_vorbis_stream_length_in_samples(vorbis.get());
    // Ten seconds of stereo at 48000 Hz are 480000 frames and count as 960000 samples.
    if (announced * static_cast<std::size_t>(channels) > maxSamples)
    {
        error = "Ogg Vorbis file too long";
        return false;
    }
    std::vector<float> samples;
    samples.reserve(announced * static_cast<std::size_t>(channels));
    std::vector<float> chunk(4096 * static_cast<std::size_t>(channels));
    for (;;)
    {
        // Takes the buffer size in floats but returns frames per channel: a full stereo chunk is
        // 8192 floats and 4096 frames.
        const int frames = stb_vorbis_get_samples_float_interleaved(vorbis.get(), channels, chunk.data(),
                                                                    static_cast<int>(chunk.size()));
        if (frames <= 0)
        {
            break;
        }
        const std::size_t count = static_cast<std::size_t>(frames) * static_cast<std::size_t>(channels);
        // Tested before the insert, so the samples stay within the limit even when the announced
        // length was too low.
        if (samples.size() + count > maxSamples)
        {
            error = "Ogg Vorbis file too long";
            return false;
        }
        samples.insert(samples.end(), chunk.begin(), chunk.begin() + static_cast<std::ptrdiff_t>(count));
    }
    result.channels = channels;
    result.frequency = static_cast<int>(info.sample_rate);
    result.samples = std::move(samples);
    return true;
}

} // namespace Vantrel::Platform::AudioInternal
