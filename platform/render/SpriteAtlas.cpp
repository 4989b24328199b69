/*
 * Builds an atlas from a JSON description over one texture and finds its sprites by a linear
 * search on their names. FromDescription reads each entry, checks it, makes the sprite and hands
 * it to Add, which refuses a name it already holds. The first bad entry ends the load: the sprites
 * made so far go with the dropped atlas, and the caller gets null and a reason.
 */
#include "platform/render/SpriteAtlas.h"

#include "platform/render/Sprite.h"
#include "platform/render/Texture2D.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace Vantrel::Platform
{

SpriteAtlas::SpriteAtlas(std::string name) : _name(std::move(name)) {}

bool SpriteAtlas::Add(std::shared_ptr<Sprite> sprite)
{
    // The null test has to come first, since Contains needs the sprite's name. Names are compared
    // only here, so renaming a stored sprite later is not checked against the others.
    if (!sprite || Contains(sprite->Name()))
    {
        return false;
    }
    _sprites.push_back(std::move(sprite));
    return true;
}

std::shared_ptr<Sprite> SpriteAtlas::GetSprite(std::string_view name) const
{
    auto it =
        std::find_if(_sprites.begin(), _sprites.end(), [name](const auto& s) { return s->Name() == name; });
    return it == _sprites.end() ? nullptr : *it;
}

namespace
{
// A wrong length fails before anything is written, but a non-number part way leaves the earlier
// elements of `out` overwritten, so a caller must not use `out` after false.
bool ReadFloats(const nlohmann::json& value, std::size_t count, float* out)
{
    if (!value.is_array() || value.size() != count)
    {
        return false;
    }
    for (std::size_t i = 0; i < count; ++i)
    {
        if (!value[i].is_number())
        {
            return false;
        }
        out[i] = value[i].get<float>();
    }
    return true;
}
} // namespace

std::shared_ptr<SpriteAtlas>
SpriteAtlas::FromDescription(std::string_view json, std::shared_ptr<Texture2D> texture, std::string& error)
{
    if (!texture)
    {
        error = "no texture";
        return nullptr;
    }
    // With exceptions turned off, malformed text yields a discarded value instead of throwing, and
    // is reported through `error` like the other failures.
    const nlohmann::json doc = nlohmann::json::parse(json, nullptr, false);
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("name") || !doc["name"].is_string())
    {
        error = "the description is not an object with a name";
        return nullptr;
    }
    auto atlas = std::make_shared<SpriteAtlas>(doc["name"].get<std::string>());
    // A description without sprites is valid and gives an empty atlas.
    if (!doc.contains("sprites"))
    {
        return atlas;
    }
    if (!doc["sprites"].is_array())
    {
        error = "\"sprites\" is not a list";
        return nullptr;
    }
    for (const auto& entry : doc["sprites"])
    {
        if (!entry.is_object() || !entry.contains("name") || !entry["name"].is_string() ||
            !entry.contains("rect"))
        {
            error = "a sprite needs a name and a rect";
            return nullptr;
        }
        const std::string name = entry["name"].get<std::string>();
        float rect[4];
        // These defaults hold only when the key is absent, because the && below then skips
        // ReadFloats. A key that is present with a JSON null is an error, not a default.
        float pivot[2] = {0.5f, 0.5f};
        float border[4] = {0, 0, 0, 0};
        float pixelsPerUnit = Sprite::kDefaultPixelsPerUnit;
        if (!ReadFloats(entry["rect"], 4, rect) ||
            (entry.contains("pivot") && !ReadFloats(entry["pivot"], 2, pivot)) ||
            (entry.contains("border") && !ReadFloats(entry["border"], 4, border)))
        {
            error = "sprite '" + name + "': bad rect, pivot or border";
            return nullptr;
        }
        if (entry.contains("pixelsPerUnit"))
        {
            if (!entry["pixelsPerUnit"].is_number())
            {
                error = "sprite '" + name + "': bad pixelsPerUnit";
                return nullptr;
            }
            pixelsPerUnit = entry["pixelsPerUnit"].get<float>();
        }
        const Platform::Rect r(rect[0], rect[1], rect[2], rect[3]);
        // The constructor used below does no checking, so these tests have to stay in step with
        // Sprite::Create; here a failure goes to `error` rather than the log. On a texture 128
        // wide, x 96 with width 64 reaches 160 and is refused.
        if (!(r.width > 0.0f) || !(r.height > 0.0f) || r.x < 0.0f || r.y < 0.0f ||
            r.x + r.width > static_cast<float>(texture->Width()) ||
            r.y + r.height > static_cast<float>(texture->Height()) || !(pixelsPerUnit > 0.0f))
        {
            error = "sprite '" + name + "' does not lie inside the texture";
            return nullptr;
        }
        auto sprite = std::make_shared<Sprite>(texture, r, Vector2(pivot[0], pivot[1]), pixelsPerUnit,
                                               Vector4(border[0], border[1], border[2], border[3]));
        sprite->SetName(name);
        // The result is ignored: a repeated name does not fail the load, the later sprite is just
        // dropped. Two entries named "coin" leave one sprite, the first.
        atlas->Add(std::move(sprite));
    }
    return atlas;
}

} // namespace Vantrel::Platform
