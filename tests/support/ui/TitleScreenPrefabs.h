#pragma once

// The shipped title-scene screens, registered by their content addresses for screen tests (they reference
// no asset, so no content system is needed to build them).

#include "platform/engine/ComponentClassRegistry.h"
#include "platform/engine/PrefabLibrary.h"
#include "platform/toolkit/ProgressBar.h"
#include "platform/ui/UIComponentClasses.h"
#include "ui/title/TitleComponentClasses.h"

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

namespace Vantrel::Testing
{

// Registers "ui/title/<name>" for every name, read from <contentRoot>/prefabs/ui/title/<name>.json.
inline void RegisterTitleScreenPrefabs(const std::string& contentRoot,
                                       std::initializer_list<const char*> names)
{
    auto classes = std::make_shared<Platform::ComponentClassRegistry>();
    Platform::UIComponentClasses::Register(*classes);
    classes->Register<Platform::ProgressBar>("ProgressBar");
    UI::TitleComponentClasses::Register(*classes);
    Platform::PrefabLoadOptions options;
    options.Classes = classes;
    Platform::PrefabLibrary library(options);
    for (const char* name : names)
    {
        std::ifstream in(contentRoot + "/prefabs/ui/title/" + name + ".json");
        std::ostringstream text;
        text << in.rdbuf();
        library.Add(std::string("ui/title/") + name, std::string(name) + ".json", text.str());
    }
    library.LoadAndRegister();
}

} // namespace Vantrel::Testing
