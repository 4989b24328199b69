#include "editor/save/EditorLevelIdentity.h"

#include "platform/engine/Engine.h"
#include "platform/engine/PlayerPrefs.h"

namespace Vantrel::Engine::UserLevelEditor
{

namespace
{

// The preferences live with the running engine; without one (the editor's record tools) no key is set.
std::string Preference(const char* key)
{
    return Platform::Engine::Current() != nullptr ? Platform::PlayerPrefs::GetString(key) : std::string();
}

} // namespace

std::string EditorLevelIdentity::MapName()
{
    return Preference(kMapNameKey);
}

std::string EditorLevelIdentity::CreatorId()
{
    return Preference(kCreatorIdKey);
}

std::string EditorLevelIdentity::CreatorTag()
{
    return Preference(kCreatorTagKey);
}

} // namespace Vantrel::Engine::UserLevelEditor
