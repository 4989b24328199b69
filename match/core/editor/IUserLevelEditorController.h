#pragma once

#include <cstdint>

namespace Vantrel::Editor
{

// The level editor's controller, as the editor scene counts its load. The controller registers itself as
// the process's one instance.
class IUserLevelEditorController
{
public:
    virtual ~IUserLevelEditorController() = default;

    // The number of the theme's editor assets: 1 when the theme has a path-blocker line, plus the numbers of
    // tile, wire and climb styles and of interaction and decoration entries.
    virtual std::int32_t GetLoadCount() const = 0;

    static IUserLevelEditorController* Instance() { return Slot(); }
    static void SetInstance(IUserLevelEditorController* instance) { Slot() = instance; }

private:
    static IUserLevelEditorController*& Slot()
    {
        static IUserLevelEditorController* instance = nullptr;
        return instance;
    }
};

} // namespace Vantrel::Editor
