/*
 * Turns encoded image bytes into a sprite backed by its own texture. The async variant reads the
 * file on the thread pool, then resumes and builds the texture and sprite outside the pool's work.
 */
#include "framework/tools/UtilsSprites.h"

#include "framework/tools/UtilsFiles.h"
#include "platform/async/ThreadSwitch.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture2D.h"

namespace Vantrel::Tools::Utils
{

using Platform::Task;

std::shared_ptr<Platform::Sprite> GetSprite(const std::vector<std::uint8_t>& bytes)
{
    if (bytes.empty())
    {
        return nullptr;
    }
    // The 2 by 2 size is just a starting value; the rectangle below is taken after LoadImage
    // because decoding can change the texture's dimensions.
    auto texture = std::make_shared<Platform::Texture2D>(2, 2, Platform::TextureFormat::RGBA32, false);
    (void)texture->LoadImage(bytes);
    const Platform::Rect whole(0.0f, 0.0f, static_cast<float>(texture->Width()),
                               static_cast<float>(texture->Height()));
    return Platform::Sprite::Create(texture, whole, Platform::Vector2(0.0f, 0.0f));
}

Task<std::shared_ptr<Platform::Sprite>> GetSpriteAsync(std::string spritePath)
{
    Task<std::string> read = Platform::RunOnThreadPool([spritePath] { return ReadAllText(spritePath); });
    const std::string text = co_await read;
    // The string holds raw bytes, as ReadAllText opens the file in binary mode; an empty file
    // therefore gives a null sprite.
    co_return GetSprite(std::vector<std::uint8_t>(text.begin(), text.end()));
}

} // namespace Vantrel::Tools::Utils
