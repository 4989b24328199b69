/*
 * Keeps one process-wide quality level in a function-local static, which the getter and the setter
 * both reach through Level().
 */
#include "platform/render/QualitySettings.h"

#include "platform/engine/Debug.h"

#include <string>

namespace Vantrel::Platform
{

namespace
{
int& Level()
{
    static int level = 0;
    return level;
}
} // namespace

int QualitySettings::GetQualityLevel()
{
    return Level();
}

void QualitySettings::SetQualityLevel(int level)
{
    // A refused level leaves the earlier one in force.
    if (level < 0)
    {
        Debug::LogError("QualitySettings: refused the quality level " + std::to_string(level));
        return;
    }
    Level() = level;
}

} // namespace Vantrel::Platform
