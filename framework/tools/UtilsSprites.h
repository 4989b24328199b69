#pragma once

#include "platform/async/Task.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Vantrel::Platform
{
class Sprite;
}

// Sprites from image bytes, helpers of Vantrel::Tools::Utils. Tasks continue on the main thread.
namespace Vantrel::Tools::Utils
{

// Null for an empty array; otherwise a new 32-bit RGBA texture without mipmaps holding the decoded PNG or
// JPEG picture and a sprite covering all of it, pivot at the bottom-left corner, default pixels per unit.
// Bytes that do not decode are not reported (the texture stays as it was made).
std::shared_ptr<Platform::Sprite> GetSprite(const std::vector<std::uint8_t>& bytes);
// Reads the file's bytes on the thread pool and returns GetSprite of them.
Platform::Task<std::shared_ptr<Platform::Sprite>> GetSpriteAsync(std::string spritePath);

} // namespace Vantrel::Tools::Utils
