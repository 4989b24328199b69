/*
 * Checks text layout, primitive meshes, the null renderer, and the trail and line components by
 * their computed results, without opening a window. The text cases parse markup into runs, lay the
 * runs out in a box and read glyph positions back; the built-in font's even advance lets the
 * expected numbers be worked out by hand. The trail and line cases each set up an engine and one
 * object, then compare the points the component reports with where the object was put.
 */
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/PrimitiveMeshes.h"
#include "platform/render/TrailRenderer.h"
#include "platform/render/gl/NullRenderer.h"
#include "platform/ui/Font.h"
#include "platform/ui/RichText.h"
#include "platform/ui/TextLayout.h"
#include "platform/ui/TextMetrics.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using namespace Vantrel::Platform;

namespace
{

// Rebuilds one line's text by dividing each glyph's top by the line height. This holds only for
// text laid from the top of the box, since other anchors shift the tops, and only for ASCII, since
// code points are cut to char.
std::string LineText(const TextLayout::Result& result, int line)
{
    std::string text;
    for (const auto& glyph : result.glyphs)
    {
        if (std::lround(glyph.lineTop / result.lineHeight) == line)
        {
            text += static_cast<char>(glyph.codePoint);
        }
    }
    return text;
}

TextLayout::Settings Box(float width, float height, TextAnchor anchor = TextAnchor::UpperLeft)
{
    TextLayout::Settings settings;
    settings.fontSize = 10.0f; // the built-in font: 5 units a character, lines 12 apart
    settings.width = width;
    settings.height = height;
    settings.alignment = anchor;
    return settings;
}

TEST(TextLayoutTest, BreaksLinesWhereTheTextMeasureDoes)
{
    struct Case
    {
        const char* text;
        float width;
        std::vector<std::string> lines;
    };
    // At 5 units a character, "hello world" is 55 wide: it fits in 100 but breaks at the space in
    // 40. A word with no space is cut where the width ends, five characters in 25. Spaces at a
    // break leave no glyph on either line, even when there are two.
    const Case cases[] = {
        {"hello world", 100.0f, {"hello world"}}, {"hello world", 40.0f, {"hello", "world"}},
        {"one\ntwo", 100.0f, {"one", "two"}},     {"abcdefghij", 25.0f, {"abcde", "fghij"}},
        {"ab  cd", 15.0f, {"ab", "cd"}},
    };
    const Font& font = *Font::Default();
    for (const Case& c : cases)
    {
        const auto runs = RichText::Parse(c.text);
        const auto result = TextLayout::Lay(runs, font, Box(c.width, 1000.0f));
        ASSERT_EQ(result.lineCount, static_cast<int>(c.lines.size())) << c.text;
        for (std::size_t i = 0; i < c.lines.size(); ++i)
        {
            EXPECT_EQ(LineText(result, static_cast<int>(i)), c.lines[i]) << c.text;
        }
        // Measuring and laying out must agree on the line count, or a box sized from the measure
        // would not fit its text.
        const auto measured = TextMetrics::Measure(runs, font, 10.0f, 1.0f, c.width);
        EXPECT_EQ(measured.lineCount, result.lineCount) << c.text;
    }
}

TEST(TextLayoutTest, AlignsLinesAndTruncatesWhatDoesNotFit)
{
    const Font& font = *Font::Default();
    const auto runs = RichText::Parse("ab\ncdef");
    auto centred = TextLayout::Lay(runs, font, Box(100.0f, 100.0f, TextAnchor::MiddleCenter));
    // The line break makes no glyph, so index 2 is the "c" that starts the second line.
    ASSERT_EQ(centred.glyphs.size(), 6u);
    EXPECT_FLOAT_EQ(centred.glyphs[0].x, 45.0f);               // "ab" is 10 wide
    EXPECT_FLOAT_EQ(centred.glyphs[2].x, 40.0f);               // "cdef" is 20 wide
    EXPECT_FLOAT_EQ(centred.glyphs[0].lineTop, 50.0f - 12.0f); // two lines of 12 centred in 100
    auto right = TextLayout::Lay(runs, font, Box(100.0f, 100.0f, TextAnchor::LowerRight));
    // "ab" spans 90 to 100, so "b" starts at 95. The last line sits on the bottom edge, with its
    // top at 100 - 12 = 88.
    EXPECT_FLOAT_EQ(right.glyphs[1].x, 95.0f);
    EXPECT_FLOAT_EQ(right.glyphs[5].lineTop, 88.0f);
    // A height of 20 holds one line of 12 but not two, so the second line is dropped whole and
    // only "ab" is left.
    auto truncated = TextLayout::Lay(runs, font, Box(100.0f, 20.0f));
    EXPECT_EQ(truncated.lineCount, 1);
    EXPECT_EQ(truncated.glyphs.size(), 2u);
}

TEST(TextLayoutTest, RichTextRunsKeepTheirIndexAndMonospaceAdvance)
{
    const Font& font = *Font::Default();
    const auto runs = RichText::Parse("a<mspace=2em>bc</mspace><color=red>d</color>");
    const auto result = TextLayout::Lay(runs, font, Box(1000.0f, 100.0f));
    ASSERT_EQ(result.glyphs.size(), 4u);
    // 2em at font size 10 is 20 units, which replaces the usual advance of 5. The "d" after the
    // tag then starts at 5 + 20 + 20 = 45.
    EXPECT_FLOAT_EQ(result.glyphs[1].advance, 20.0f);
    EXPECT_FLOAT_EQ(result.glyphs[3].x, 5.0f + 20.0f + 20.0f);
    // A glyph's `run` indexes the parsed runs, which is how its colour is found after layout.
    EXPECT_TRUE(runs[static_cast<std::size_t>(result.glyphs[3].run)].hasColor);
}

TEST(PrimitiveMeshesTest, MeshesHaveTheirSizeUnitNormalsAndValidTriangles)
{
    struct Case
    {
        PrimitiveType type;
        float halfX;
        float halfY;
    };
    const Case cases[] = {
        {PrimitiveType::Cube, 0.5f, 0.5f},
        {PrimitiveType::Sphere, 0.5f, 0.5f},
        {PrimitiveType::Capsule, 0.5f, 1.0f},
        {PrimitiveType::Quad, 0.5f, 0.5f},
    };
    for (const Case& c : cases)
    {
        const auto mesh = PrimitiveMeshes::Build(c.type);
        ASSERT_FALSE(mesh.indices.empty());
        EXPECT_EQ(mesh.indices.size() % 3, 0u);
        // Only the X and Y extents are measured. The capsule is the one shape whose half height,
        // 1.0, differs from its half width.
        float maxX = 0.0f;
        float maxY = 0.0f;
        for (const auto& v : mesh.vertices)
        {
            maxX = std::max(maxX, std::abs(v.position[0]));
            maxY = std::max(maxY, std::abs(v.position[1]));
            const float length =
                std::sqrt(v.normal[0] * v.normal[0] + v.normal[1] * v.normal[1] + v.normal[2] * v.normal[2]);
            EXPECT_NEAR(length, 1.0f, 1e-4f);
        }
        EXPECT_NEAR(maxX, c.halfX, 1e-4f) << static_cast<int>(c.type);
        EXPECT_NEAR(maxY, c.halfY, 1e-4f) << static_cast<int>(c.type);
        for (std::uint32_t index : mesh.indices)
        {
            EXPECT_LT(index, mesh.vertices.size());
        }
    }
}

TEST(NullRendererTest, CountsFramesAndCapturesNothing)
{
    NullRenderer renderer;
    renderer.Render();
    renderer.Render();
    EXPECT_EQ(renderer.FrameCount(), 2);
    EXPECT_EQ(renderer.CaptureFrame(), nullptr);
    std::string error;
    // Two rendered frames still leave nothing to save, so the call must return false and fill in
    // the reason.
    EXPECT_FALSE(renderer.SaveScreenshot("/tmp/never.png", error));
    EXPECT_EQ(error, "no frame to capture");
}

} // namespace

namespace
{

TEST(TrailRendererTest, KeepsThePointsOfTheLastSecondsSpacedByTheMinimumDistance)
{
    Engine engine;
    GameObject& runner = GameObject::Create("Runner");
    TrailRenderer& trail = runner.AddComponent<TrailRenderer>();
    trail.SetTime(0.5f);
    trail.SetMinVertexDistance(0.25f);
    for (int i = 0; i < 10; ++i)
    {
        // The object moves before the step, so each step sees the new position.
        runner.Transform().SetPosition({0.1f * static_cast<float>(i), 0.0f, 0.0f});
        engine.Step(0.1f);
    }
    // Points every 0.3 units (0.1 steps never reach 0.25 twice in a row), only those of the last 0.5 s.
    ASSERT_FALSE(trail.Points().empty());
    for (const auto& point : trail.Points())
    {
        EXPECT_LE(point.Age, 0.5f + 1e-5f);
    }
    for (std::size_t i = 1; i < trail.Points().size(); ++i)
    {
        EXPECT_GE(Vector3::Distance(trail.Points()[i - 1].Position, trail.Points()[i].Position),
                  0.25f - 1e-5f);
    }
    // Points fall at 0, 0.3, 0.6 and 0.9, so the last move records one, and the newest point is at
    // the back.
    EXPECT_NEAR(trail.Points().back().Position.x, 0.9f, 1e-5f);
    trail.SetEmitting(false);
    // Six steps make 0.6 s, longer than the 0.5 s lifetime, so even the newest point expires while
    // no new ones are added.
    for (int i = 0; i < 6; ++i)
    {
        engine.Step(0.1f);
    }
    EXPECT_TRUE(trail.Points().empty());
    trail.SetEnabled(false);
    // A disabled trail must leave the shared list at once, with no further step.
    EXPECT_TRUE(TrailRenderer::All().empty());
}

TEST(LineRendererTest, LocalPointsFollowTheObject)
{
    Engine engine;
    GameObject& holder = GameObject::Create("Line");
    holder.Transform().SetPosition({1.0f, 2.0f, 3.0f});
    LineRenderer& line = holder.AddComponent<LineRenderer>();
    line.SetPositions({{0, 0, 0}, {1, 0, 0}});
    // World space is the default, so points come back as given. Once it is off, the object's
    // position is added to the same stored points: x is 1 + 1 = 2 and z is 0 + 3 = 3.
    EXPECT_FLOAT_EQ(line.WorldPositions()[1].x, 1.0f);
    line.SetUseWorldSpace(false);
    EXPECT_FLOAT_EQ(line.WorldPositions()[1].x, 2.0f);
    EXPECT_FLOAT_EQ(line.WorldPositions()[1].z, 3.0f);
}

} // namespace
