#include "session/assets/UserLevelDataWrapper.h"

#include "level/UserLevelSerializer.h"

#include <stdexcept>

namespace Vantrel::Engine
{

std::shared_ptr<UserLevelDataWrapper>
UserLevelDataWrapper::FromContentBytes(std::span<const std::uint8_t> bytes)
{
    auto level = UserLevelEditor::UserLevelSerializer::DeserializeLevel(bytes);
    if (!level)
    {
        throw std::runtime_error("the asset holds no level data record");
    }
    auto wrapper = std::make_shared<UserLevelDataWrapper>();
    wrapper->Data = std::move(*level);
    return wrapper;
}

} // namespace Vantrel::Engine
