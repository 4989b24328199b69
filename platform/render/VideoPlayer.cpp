/*
 * Puts a still picture, or a freshly created target, where a video would play.
 */
#include "platform/render/VideoPlayer.h"

namespace Vantrel::Platform
{

// The copy shares the target and the still image with the original, but counts its stills from 0.
VideoPlayer::VideoPlayer(const VideoPlayer& other)
    : Cloneable(other), _clipAddress(other._clipAddress), _targetTexture(other._targetTexture),
      _stillImage(other._stillImage)
{
}

void VideoPlayer::Play()
{
    RenderTexture* target = _targetTexture.get();
    if (target == nullptr)
    {
        return;
    }
    if (_stillImage != nullptr)
    {
        target->Blit(*_stillImage);
    }
    else
    {
        target->Release();
        target->Create();
    }
    ++_stillsShown;
}

} // namespace Vantrel::Platform
