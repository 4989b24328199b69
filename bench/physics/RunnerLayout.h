#pragma once

#include <LinearMath/btVector3.h>

#include <random>
#include <vector>

namespace Vantrel::Bench
{

constexpr int kTiles = 5000;
constexpr int kRowLength = 1000;
constexpr int kRows = kTiles / kRowLength;
constexpr float kRowSpacing = 6.0f;
constexpr float kTick = 1.0f / 60.0f;
constexpr float kSpeed = 12.0f;
constexpr float kGravity = 30.0f;
constexpr float kRadius = 0.5f;
constexpr float kHeight = 2.0f;
constexpr float kStepOffset = 0.3f;

// The level both sides build: five floors of 1,000 unit tiles, 6 units apart; runners spread over them,
// half running each way, turning at the ends.
struct RunnerLayout
{
    std::vector<btVector3> tiles;
    std::vector<btVector3> feet;
    std::vector<float> speeds;

    explicit RunnerLayout(int runners)
    {
        for (int i = 0; i < kTiles; ++i)
        {
            tiles.emplace_back(static_cast<float>(i % kRowLength),
                               static_cast<float>(i / kRowLength) * kRowSpacing, 0.0f);
        }
        std::mt19937 random(7);
        std::uniform_real_distribution<float> along(10.0f, static_cast<float>(kRowLength) - 10.0f);
        for (int i = 0; i < runners; ++i)
        {
            const float row = static_cast<float>(i % kRows) * kRowSpacing;
            feet.emplace_back(along(random), row + 0.5f + 0.05f, 0.0f);
            speeds.push_back(i % 2 == 0 ? kSpeed : -kSpeed);
        }
    }

    // The runner's motion this tick, turning it at the ends of its floor.
    float Step(std::size_t runner, float x)
    {
        float& speed = speeds[runner];
        if ((x > kRowLength - 5.0f && speed > 0.0f) || (x < 5.0f && speed < 0.0f))
        {
            speed = -speed;
        }
        return speed * kTick;
    }
};

} // namespace Vantrel::Bench
