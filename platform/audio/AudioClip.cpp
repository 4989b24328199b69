/*
 * Builds clips from raw samples or from encoded bytes. LoadFromFile and FromContentBytes both go
 * through Decode, which tells the format by the bytes and not by a file name, and the constructor
 * then checks the decoded samples. Decode and LoadFromFile report bad input through null and an
 * error text, while the constructor and FromContentBytes throw.
 */
#include "platform/audio/AudioClip.h"

#include "platform/audio/internal/VorbisDecoder.h"
#include "platform/audio/internal/WavDecoder.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace Vantrel::Platform
{

AudioClip::AudioClip(std::string name, int channels, int frequency, std::vector<float> samples)
    : _name(std::move(name)), _channels(channels), _frequency(frequency), _frames(0),
      _samples(std::move(samples))
{
    // This check comes first because the code below divides by the channel count.
    if (channels != 1 && channels != 2)
    {
        throw std::invalid_argument("AudioClip: one or two channels");
    }
    if (frequency < 1)
    {
        throw std::invalid_argument("AudioClip: frequency below 1");
    }
    if (_samples.size() % static_cast<std::size_t>(channels) != 0)
    {
        throw std::invalid_argument("AudioClip: the samples are not a whole number of frames");
    }
    // The limit of 2^26 samples also keeps the frame count within int, even for mono.
    if (_samples.size() > kMaxSamples)
    {
        throw std::invalid_argument("AudioClip: too many samples");
    }
    // 96000 stereo samples make 48000 frames.
    _frames = static_cast<int>(_samples.size() / static_cast<std::size_t>(channels));
}

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, int lengthSamples, int channels, int frequency)
{
    // A negative length counts as 0 and gives an empty clip.
    const std::size_t frames = lengthSamples > 0 ? static_cast<std::size_t>(lengthSamples) : 0;
    return std::make_shared<AudioClip>(std::move(name), channels, frequency,
                                       std::vector<float>(frames * static_cast<std::size_t>(channels), 0.0f));
}

std::shared_ptr<AudioClip> AudioClip::Decode(std::span<const std::uint8_t> bytes, std::string name,
                                             std::string& error)
{
    // Cleared first, so a message from an earlier call does not survive a success.
    error.clear();
    if (AudioInternal::WavDecoder::LooksLikeWav(bytes))
    {
        AudioInternal::WavDecoder::Result result;
        if (!AudioInternal::WavDecoder::Decode(bytes, kMaxSamples, result, error))
        {
            return nullptr;
        }
        // The samples are moved along, so a long clip is not held in memory twice.
        return std::make_shared<AudioClip>(std::move(name), result.channels, result.frequency,
                                           std::move(result.samples));
    }
    if (AudioInternal::VorbisDecoder::LooksLikeOgg(bytes))
    {
        AudioInternal::VorbisDecoder::Result result;
        if (!AudioInternal::VorbisDecoder::Decode(bytes, kMaxSamples, result, error))
        {
            return nullptr;
        }
        return std::make_shared<AudioClip>(std::move(name), result.channels, result.frequency,
                                           std::move(result.samples));
    }
    error = "neither a WAV nor an Ogg Vorbis file";
    return nullptr;
}

std::shared_ptr<AudioClip> AudioClip::LoadFromFile(const std::filesystem::path& path, std::string& error)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
    {
        error = "cannot open " + path.string();
        return nullptr;
    }
    // The extra parentheses around the first iterator keep this line from being parsed as a
    // function declaration.
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)),
                                          std::istreambuf_iterator<char>());
    // Decode only views the bytes; the clip owns its decoded samples, so the buffer may go when
    // this returns.
    return Decode(bytes, path.stem().string(), error);
}

std::shared_ptr<AudioClip> AudioClip::FromContentBytes(std::span<const std::uint8_t> bytes)
{
    std::string error;
    auto clip = Decode(bytes, std::string(), error);
    if (!clip)
    {
        throw std::runtime_error("AudioClip: " + error);
    }
    // Never null here, so callers need no check of their own.
    return clip;
}

} // namespace Vantrel::Platform
