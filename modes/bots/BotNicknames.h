#pragma once

#include <string>
#include <vector>

namespace Vantrel::Engine
{

// The display names bots draw from: a few hundred short made-up names of 3 to 13 characters.
class BotNicknames
{
public:
    BotNicknames() = delete;
    static const std::vector<std::string>& All();
};

} // namespace Vantrel::Engine
