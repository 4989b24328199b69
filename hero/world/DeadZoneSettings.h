#pragma once

namespace Vantrel::Engine
{

// The dead zone's tuning: the eleven game-play constants and the settings of its presentation.
struct DeadZoneSettings
{
    static constexpr int kAreaWidth = 1920;
    static constexpr int kAreaHeight = 1080;
    static constexpr float kAreaRatio = static_cast<float>(kAreaWidth) / static_cast<float>(kAreaHeight);

    // From the game-play constants table.
    float StartTime = 0.0f;
    float DecreaseSpeed = 0.0f;
    float MinimumWidth = 0.0f;
    float MinimumHeight = 0.0f;
    float LastPhaseStartTime = 0.0f;
    float LastPhaseSpeed = 0.0f;
    float WidthOffset = 0.0f;
    float HeightOffset = 0.0f;
    float MarginWidth = 160.0f;
    float MarginHeight = 240.0f;
    float DamageHpPercent = 0.0f;

    // Presentation.
    int EdgeImageMargin = 90;
    float EdgeImageScale = 1.0f;
    float AuraImageScale = 2.0f;
    float MoveSpeed = 0.1f;
    float RootAlphaDuration = 2.0f;
    float RootAlphaDelayTime = 4.0f;
    float GlowEffectSpeed = 0.5f;

    // Reads the eleven constants (each missing one is logged and keeps its value); false when any is missing.
    bool ReadGamePlayConstants();
};

} // namespace Vantrel::Engine
