#include "session/assets/UserLevelDataWrapper.h"

#include "level/LevelLimitCheck.h"
#include "level/UserLevelSerializer.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace Vantrel::Engine
{

std::shared_ptr<UserLevelDataWrapper>
UserLevelDataWrapper::FromContentBytes(std::span<const std::uint8_t> bytes)
{
    std::vector<std::string> warnings;
    auto level = UserLevelEditor::UserLevelSerializer::DeserializeLevel(bytes, warnings);
    if (!level)
    {
        throw std::runtime_error("the asset holds no level data record");
    }
    // Held as the game holds a level file from disk: a member it does not know, or a level outside its
    // limits, is refused.
    for (const std::string& warning : warnings)
    {
        if (warning.starts_with(UserLevelEditor::UserLevelSerializer::UnknownMemberWarning))
        {
            throw std::runtime_error("the asset's level data " + warning);
        }
    }
    UserLevelEditor::LevelLimitCheck::Check(*level);
    auto wrapper = std::make_shared<UserLevelDataWrapper>();
    wrapper->Data = std::move(*level);
    return wrapper;
}

} // namespace Vantrel::Engine
