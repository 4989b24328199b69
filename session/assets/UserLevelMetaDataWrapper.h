#pragma once

#include "level/UserLevelMetaData.h"

#include <cstdint>
#include <memory>
#include <span>

namespace Vantrel::Engine
{

// A level metadata asset of the content system: the bytes of a metadata file (".kmmeta").
class UserLevelMetaDataWrapper
{
public:
    UserLevelEditor::UserLevelMetaData Data;

    // Throws when the bytes are not a level metadata file.
    static std::shared_ptr<UserLevelMetaDataWrapper> FromContentBytes(std::span<const std::uint8_t> bytes);
};

} // namespace Vantrel::Engine
