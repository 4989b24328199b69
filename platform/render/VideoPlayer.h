#pragma once

#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Texture2D.h"

#include <memory>
#include <string>

namespace Vantrel::Platform
{

// Plays a video clip, named by its content address, into a render texture. This build has no video decoder
// (and the content no clips): playing shows the still image in the target instead (transparent black without
// one), and the player never reports playing.
class VideoPlayer final : public Cloneable<VideoPlayer>
{
public:
    VideoPlayer() = default;
    VideoPlayer(const VideoPlayer& other);

    const std::string& ClipAddress() const { return _clipAddress; }
    void SetClipAddress(std::string address) { _clipAddress = std::move(address); }
    const std::shared_ptr<RenderTexture>& TargetTexture() const { return _targetTexture; }
    void SetTargetTexture(std::shared_ptr<RenderTexture> target) { _targetTexture = std::move(target); }
    const std::shared_ptr<Texture2D>& StillImage() const { return _stillImage; }
    void SetStillImage(std::shared_ptr<Texture2D> still) { _stillImage = std::move(still); }

    // Shows the still image in the target; nothing without a target.
    void Play();
    void Stop() {}
    bool IsPlaying() const { return false; }
    // How often Play reached a target.
    int StillsShown() const { return _stillsShown; }

private:
    std::string _clipAddress;
    VANTREL_FIELD(VideoPlayer, _clipAddress);
    std::shared_ptr<RenderTexture> _targetTexture;
    std::shared_ptr<Texture2D> _stillImage;
    int _stillsShown = 0;
};

} // namespace Vantrel::Platform
