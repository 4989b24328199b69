#pragma once

namespace Vantrel::Platform
{

// The engine's graphics quality level (0 when the program starts). Main thread only.
class QualitySettings
{
public:
    QualitySettings() = delete;

    static int GetQualityLevel();
    // Negative levels are refused with an error log.
    static void SetQualityLevel(int level);
};

} // namespace Vantrel::Platform
