/*
 * Static front for the preferences store of the current engine. It keeps no state of its own:
 * values, defaults and saving are all handled by the store.
 */
#include "platform/engine/PlayerPrefs.h"

#include "platform/engine/Engine.h"
#include "platform/engine/PlayerPrefsStore.h"

namespace Vantrel::Platform
{

namespace
{
// Looked up on every call and not cached, so calls follow whichever engine is current. An engine
// is therefore needed even for a getter that would return its default.
PlayerPrefsStore& Store()
{
    return Engine::Require().Prefs();
}
} // namespace

int PlayerPrefs::GetInt(std::string_view key, int defaultValue)
{
    return Store().GetInt(key, defaultValue);
}
void PlayerPrefs::SetInt(std::string_view key, int value)
{
    Store().SetInt(key, value);
}
float PlayerPrefs::GetFloat(std::string_view key, float defaultValue)
{
    return Store().GetFloat(key, defaultValue);
}
void PlayerPrefs::SetFloat(std::string_view key, float value)
{
    Store().SetFloat(key, value);
}
std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue)
{
    return Store().GetString(key, defaultValue);
}
void PlayerPrefs::SetString(std::string_view key, std::string_view value)
{
    Store().SetString(key, value);
}
bool PlayerPrefs::HasKey(std::string_view key)
{
    return Store().HasKey(key);
}
void PlayerPrefs::DeleteKey(std::string_view key)
{
    Store().DeleteKey(key);
}
void PlayerPrefs::DeleteAll()
{
    Store().DeleteAll();
}
// The setters and deletes above do not call this themselves; the result is passed on from the
// store.
bool PlayerPrefs::Save()
{
    return Store().Save();
}

} // namespace Vantrel::Platform
