#pragma once

#include <string>

namespace Vantrel::Engine::UserLevelEditor
{

// Which level the editor edits, as the level browser hands it over in the player preferences before it opens
// the editor; each is the empty text while its key is unset.
class EditorLevelIdentity
{
public:
    static constexpr const char* kMapNameKey = "CustomLevelName";
    static constexpr const char* kCreatorIdKey = "CustomLevelCreatorId";
    static constexpr const char* kCreatorTagKey = "CustomLevelCreatorTag";

    EditorLevelIdentity() = delete;

    static std::string MapName();
    static std::string CreatorId();
    static std::string CreatorTag();
};

} // namespace Vantrel::Engine::UserLevelEditor
