#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Vantrel::Platform
{

class Sprite;
class Texture2D;

// A named set of sprites packed into shared textures. Sprites are found by their name, exactly (case
// matters); the first sprite added under a name is the one found. Atlases are shared assets.
class SpriteAtlas
{
public:
    explicit SpriteAtlas(std::string name);

    // The atlas's name, which is also the tag that late-binding requests ask for.
    const std::string& Name() const { return _name; }

    // False (and nothing changes) for a null sprite or a name already present.
    bool Add(std::shared_ptr<Sprite> sprite);
    std::shared_ptr<Sprite> GetSprite(std::string_view name) const;
    bool Contains(std::string_view name) const { return GetSprite(name) != nullptr; }
    int SpriteCount() const { return static_cast<int>(_sprites.size()); }
    const std::vector<std::shared_ptr<Sprite>>& GetSprites() const { return _sprites; }

    // An atlas from its description and its texture:
    //   {"name": "Icons", "sprites": [{"name": "coin", "rect": [x, y, width, height],
    //    "pivot": [0.5, 0.5], "pixelsPerUnit": 100, "border": [left, bottom, right, top]}, ...]}
    // "pivot" (default the centre), "pixelsPerUnit" (default 100) and "border" (default none) may be left
    // out. Null, with `error` set, for text that is not such a description or a sprite outside the texture.
    static std::shared_ptr<SpriteAtlas>
    FromDescription(std::string_view json, std::shared_ptr<Texture2D> texture, std::string& error);

private:
    std::string _name;
    std::vector<std::shared_ptr<Sprite>> _sprites;
};

} // namespace Vantrel::Platform
