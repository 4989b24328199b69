#pragma once

#include <cstdint>
#include <string>

namespace Vantrel::Engine::Data
{

// One entry of the game-mode choice. Store table GameModeSelectionData, keyed by ID (counted from 1).
struct GameModeSelectionData
{
    int32_t ID = 0;
    std::string bg_path;
    std::string icon_path;
    std::string title_key;
    std::string player_count_key;
    std::string video_path;
    std::string video_desc_key;

    // Localised texts of title_key, player_count_key and video_desc_key.
    std::string Title() const;
    std::string PlayerCountDesc() const;
    std::string VideoDesc() const;

    // Calls visit(name, field) for every field in declaration order; the name is the field's member name in
    // the data assets.
    template <typename Self, typename Visitor> static void VisitFields(Self& self, Visitor&& visit)
    {
        visit("ID", self.ID);
        visit("bg_path", self.bg_path);
        visit("icon_path", self.icon_path);
        visit("title_key", self.title_key);
        visit("player_count_key", self.player_count_key);
        visit("video_path", self.video_path);
        visit("video_desc_key", self.video_desc_key);
    }
};

} // namespace Vantrel::Engine::Data
