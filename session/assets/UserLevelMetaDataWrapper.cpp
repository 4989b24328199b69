/*
 * Turns the bytes of a metadata asset into a shared wrapper that owns the decoded record; bytes
 * that yield no record end in an exception, so callers never receive a null wrapper.
 */
#include "session/assets/UserLevelMetaDataWrapper.h"

#include "level/UserLevelSerializer.h"

#include <stdexcept>

namespace Vantrel::Engine
{

std::shared_ptr<UserLevelMetaDataWrapper>
UserLevelMetaDataWrapper::FromContentBytes(std::span<const std::uint8_t> bytes)
{
    auto meta = UserLevelEditor::UserLevelSerializer::DeserializeMetaData(bytes);
    if (!meta)
    {
        throw std::runtime_error("the asset holds no level metadata record");
    }
    auto wrapper = std::make_shared<UserLevelMetaDataWrapper>();
    wrapper->Data = std::move(*meta);
    return wrapper;
}

} // namespace Vantrel::Engine
