#pragma once

#include "tools/import/ImportedContent.h"

#include <string>
#include <vector>

namespace Vantrel::Tools::Import
{

// The sprite names a content set refers to: every sprite column of its tables (portraits, icons, pictures
// and banners of runners, skins, skills, items, tiers, modes, missions, products, stadiums, factions and the
// rest), and the fixed names the game code shows by name. Empty cells name nothing.
class ContentSpriteNames
{
public:
    struct Use
    {
        std::string Name;
        // Where the name stands: "skin 101 portrait_path", or "the game code".
        std::string Where;
    };

    // Every use, in table order, then the fixed names.
    static std::vector<Use> Collect(const ImportedContent& content);
    // The names of Collect, each once, sorted.
    static std::vector<std::string> Distinct(const ImportedContent& content);
    // The sprite names the game code shows without a table naming them.
    static const std::vector<std::string>& FixedNames();
};

} // namespace Vantrel::Tools::Import
