/*
 * Turns a WAV file held in memory into interleaved float samples, using SDL both to parse the file
 * and to convert it. LooksLikeWav is a cheap signature test; Decode does the full work of loading,
 * checking the limit, converting and copying. Decode reports a failure by returning false with a
 * text in error, and it fills result only at the very end, so a failed call leaves result as it
 * was.
 */
#include "platform/audio/internal/WavDecoder.h"

#include <SDL.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <memory>

namespace Vantrel::Platform::AudioInternal
{

namespace
{
struct WavBufferFree
{
    void operator()(Uint8* buffer) const { SDL_FreeWAV(buffer); }
};
} // namespace

bool WavDecoder::LooksLikeWav(std::span<const std::uint8_t> bytes)
{
    // The length test comes first so that both compares stay in range. Bytes 4 to 7 hold the RIFF
    // chunk size and are not looked at.
    return bytes.size() >= 12 && std::memcmp(bytes.data(), "RIFF", 4) == 0 &&
           std::memcmp(bytes.data() + 8, "WAVE", 4) == 0;
}

bool WavDecoder::Decode(std::span<const std::uint8_t> bytes, std::size_t maxSamples, Result& result,
                        std::string& error)
{
    // SDL_RWFromConstMem takes the length as an int, so a larger span could not be passed on
    // intact.
    if (bytes.size() > static_cast<std::size_t>(INT_MAX))
    {
        error = "WAV file too large";
        return false;
    }
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (stream == nullptr)
    {
        error = SDL_GetError();
        return false;
    }
    SDL_AudioSpec spec{};
    Uint8* raw = nullptr;
    Uint32 rawLength = 0;
    // freesrc = 1: SDL closes the stream.
    if (SDL_LoadWAV_RW(stream, 1, &spec, &raw, &rawLength) == nullptr)
    {
        error = std::string("not a readable WAV file: ") + SDL_GetError();
        return false;
    }
    // From here on every return hands the samples back through SDL_FreeWAV, as SDL requires.
    std::unique_ptr<Uint8, WavBufferFree> buffer(raw);
    if (spec.channels < 1 || spec.freq < 1)
    {
        error = "WAV file with an unsupported format";
        return false;
    }
    const int channels = std::min<int>(spec.channels, 2);
    const std::size_t frameBytes =
        static_cast<std::size_t>(SDL_AUDIO_BITSIZE(spec.format) / 8) * spec.channels;
    // Counts whole frames only: 16-bit stereo has frames of 4 bytes, so 10 bytes of data give 2
    // frames and the last 2 bytes are dropped.
    const std::size_t frames = frameBytes == 0 ? 0 : rawLength / frameBytes;
    // The limit counts samples over the output channels, and is tested before the conversion
    // buffer is allocated.
    if (frames * static_cast<std::size_t>(channels) > maxSamples)
    {
        error = "WAV file too long";
        return false;
    }

    SDL_AudioCVT cvt;
    // The rate is the same on both sides, so only the sample format and the channel count change.
    // SDL answers 0 when nothing needs converting and a negative value on error.
    const int built = SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, AUDIO_F32SYS,
                                        static_cast<Uint8>(channels), spec.freq);
    if (built < 0)
    {
        error = std::string("WAV format cannot be converted: ") + SDL_GetError();
        return false;
    }
    const std::size_t usedBytes = frames * frameBytes;
    // SDL converts in place, so the buffer needs len_mult times the input size to hold the largest
    // stage.
    std::vector<Uint8> work(usedBytes * static_cast<std::size_t>(std::max(cvt.len_mult, 1)));
    std::memcpy(work.data(), buffer.get(), usedBytes);
    cvt.buf = work.data();
    cvt.len = static_cast<int>(usedBytes);
    if (built > 0 && SDL_ConvertAudio(&cvt) != 0)
    {
        error = std::string("WAV conversion failed: ") + SDL_GetError();
        return false;
    }
    const std::size_t outBytes = built > 0 ? static_cast<std::size_t>(cvt.len_cvt) : usedBytes;
    std::vector<float> samples(outBytes / sizeof(float));
    std::memcpy(samples.data(), work.data(), samples.size() * sizeof(float));
    samples.resize(samples.size() - samples.size() % static_cast<std::size_t>(channels));

    result.channels = channels;
    result.frequency = spec.freq;
    result.samples = std::move(samples);
    return true;
}

} // namespace Vantrel::Platform::AudioInternal
