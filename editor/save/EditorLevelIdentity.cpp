#include "editor/save/EditorLevelIdentity.h"

#include "platform/engine/PlayerPrefs.h"

namespace Vantrel::Engine::UserLevelEditor
{

std::string EditorLevelIdentity::MapName()
{
    return Platform::PlayerPrefs::GetString(kMapNameKey);
}

std::string EditorLevelIdentity::CreatorId()
{
    return Platform::PlayerPrefs::GetString(kCreatorIdKey);
}

std::string EditorLevelIdentity::CreatorTag()
{
    return Platform::PlayerPrefs::GetString(kCreatorTagKey);
}

} // namespace Vantrel::Engine::UserLevelEditor
