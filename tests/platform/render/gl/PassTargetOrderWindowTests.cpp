/*
 * Runs short lists of clears, copies, draws and re-creations on the render backend and compares
 * the middle pixel of the targets with the colour that running them strictly in order would leave.
 * MakeOrderTarget builds the command that creates a target, OrderTarget gives its identifier, and
 * the test turns each OrderOp into one backend command. Pixels are read after the last command of
 * a case, so no read-back comes between the commands and forces waiting work to finish early.
 */
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Color32.h"
#include "platform/render/Material.h"
#include "platform/render/RenderCommand.h"
#include "platform/render/RenderTargetIdentifier.h"
#include "platform/render/RenderTextureDescriptor.h"
#include "platform/render/ShaderGlobals.h"
#include "platform/render/features/GaussianblurRenderFeature.h"
#include "platform/render/gl/GlRenderBackend.h"

#include "WindowTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace Vantrel::Platform
{
namespace
{

// Targets of three sizes: the backend puts off whole copies and clears, and each case checks that what a
// target holds in the end is what the commands, run one by one, would leave in it.
enum class OrderStep
{
    Clear,  // `to` cleared to `color`
    Copy,   // `from` copied into `to`
    Draw,   // `from` drawn into `to` through the Gaussian's across pass
    Regrow, // `to` made again at twice its size
};

// `from` matters for Copy and Draw, and `color` for Clear; the other steps fill them with 0 or an
// empty colour. That 0 equals kSmall but does not mean it there.
struct OrderOp
{
    OrderStep step;
    int from;
    int to;
    Color color;
};

struct OrderExpect
{
    int target;
    Color color;
};

// `ops` run in the order listed. `expected` may leave out targets whose content the case does not
// care about.
struct OrderCase
{
    const char* what;
    std::vector<OrderOp> ops;
    std::vector<OrderExpect> expected;
};

const Color kRed{1.0f, 0.0f, 0.0f, 1.0f};
const Color kGreen{0.0f, 1.0f, 0.0f, 1.0f};
const Color kBlue{0.0f, 0.0f, 1.0f, 1.0f};
// These values index the id table in OrderTarget and the width table in MakeOrderTarget without a
// range check, so the three have to stay in step.
constexpr int kSmall = 0;
constexpr int kLarge = 1;
constexpr int kOther = 2;

RenderTargetIdentifier OrderTarget(int index)
{
    // Static, so the names are turned into ids once, on the first call.
    static const int ids[] = {Material::PropertyToID("orderSmall"), Material::PropertyToID("orderLarge"),
                              Material::PropertyToID("orderOther")};
    return RenderTargetIdentifier::Temporary(ids[index]);
}

RenderCommand MakeOrderTarget(int index, int scale)
{
    // Heights are half the widths, giving 32x16, 128x64 and 64x32 at scale 1. A copy between two
    // different targets therefore has to rescale, which leaves a flat colour as it is. Scale 2
    // makes the small target 64x32.
    static const int widths[] = {32, 128, 64};
    RenderCommand command;
    command.Kind = RenderCommandKind::GetTemporaryTarget;
    command.PropertyId = OrderTarget(index).PropertyId();
    command.Target = OrderTarget(index);
    command.Descriptor.Width = widths[index] * scale;
    command.Descriptor.Height = widths[index] * scale / 2;
    command.Filter = FilterMode::Bilinear;
    return command;
}

TEST(PassTargetOrderWindowTest, TargetsHoldWhatTheCommandsLeaveInThemWhateverIsPutOff)
{
    REQUIRE_WINDOW(window);
    // In the first case the small target is cleared red, copied to the large one, then cleared
    // green. A copy that ran after the second clear would leave the large target green, so red
    // there shows that the put-off copy was settled in time. The third case is the reverse: the
    // blue clear may be dropped, since the copy covers the whole target. Where a blur draw is
    // involved, a flat colour is expected to come through unchanged.
    const std::vector<OrderCase> cases = {
        {"the copied source written again",
         {{OrderStep::Clear, 0, kSmall, kRed},
          {OrderStep::Copy, kSmall, kLarge, {}},
          {OrderStep::Clear, 0, kSmall, kGreen}},
         {{kLarge, kRed}, {kSmall, kGreen}}},
        {"the copy's destination written again",
         {{OrderStep::Clear, 0, kSmall, kRed},
          {OrderStep::Copy, kSmall, kLarge, {}},
          {OrderStep::Clear, 0, kLarge, kBlue}},
         {{kLarge, kBlue}, {kSmall, kRed}}},
        {"a clear overwritten by a whole copy",
         {{OrderStep::Clear, 0, kLarge, kBlue},
          {OrderStep::Clear, 0, kSmall, kRed},
          {OrderStep::Copy, kSmall, kLarge, {}}},
         {{kLarge, kRed}}},
        {"the copied source made again at a new size",
         {{OrderStep::Clear, 0, kSmall, kRed},
          {OrderStep::Copy, kSmall, kLarge, {}},
          {OrderStep::Regrow, 0, kSmall, {}},
          {OrderStep::Clear, 0, kSmall, kGreen}},
         {{kLarge, kRed}, {kSmall, kGreen}}},
        {"a copy of a copy, the first source written again",
         {{OrderStep::Clear, 0, kSmall, kRed},
          {OrderStep::Copy, kSmall, kLarge, {}},
          {OrderStep::Copy, kLarge, kOther, {}},
          {OrderStep::Clear, 0, kSmall, kGreen}},
         {{kOther, kRed}, {kLarge, kRed}, {kSmall, kGreen}}},
        {"a draw reading a copy's destination, its source written again",
         {{OrderStep::Clear, 0, kSmall, kRed},
          {OrderStep::Copy, kSmall, kLarge, {}},
          {OrderStep::Draw, kLarge, kOther, {}},
          {OrderStep::Clear, 0, kSmall, kBlue}},
         {{kOther, kRed}, {kLarge, kRed}}},
        {"a draw into the copied source",
         {{OrderStep::Clear, 0, kLarge, kGreen},
          {OrderStep::Clear, 0, kSmall, kRed},
          {OrderStep::Copy, kSmall, kOther, {}},
          {OrderStep::Draw, kLarge, kSmall, {}}},
         {{kOther, kRed}, {kSmall, kGreen}}},
    };
    std::string error;
    const auto gaussian = std::make_shared<Material>(RenderFeatures::GaussianblurRenderFeature::SHADER_NAME);
    for (const OrderCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        // A new backend for each case, so neither targets nor put-off work carry over from the one
        // before.
        auto backend = GlRenderBackend::Create(window->Gl(), error);
        ASSERT_NE(backend, nullptr) << error;
        ShaderGlobals globals;
        backend->SetCameraRect(0, 0, 1280, 720);
        backend->BeginCamera(RenderTextureDescriptor{});
        // All three exist before the first step, also those that a case leaves alone.
        for (int index : {kSmall, kLarge, kOther})
        {
            backend->Execute(MakeOrderTarget(index, 1), globals);
        }
        for (const OrderOp& op : c.ops)
        {
            RenderCommand command;
            // Set up front for all steps; Regrow throws them away by replacing the whole command.
            command.Source = OrderTarget(op.from);
            command.Target = OrderTarget(op.to);
            switch (op.step)
            {
            case OrderStep::Clear:
                command.Kind = RenderCommandKind::ClearTarget;
                command.ClearColor = op.color;
                break;
            case OrderStep::Copy:
                // Without a material the blit is a plain copy. Draw uses the same kind of command
                // but adds a material and a pass.
                command.Kind = RenderCommandKind::Blit;
                break;
            case OrderStep::Draw:
                command.Kind = RenderCommandKind::Blit;
                command.DrawMaterial = gaussian;
                command.PassIndex = 0;
                break;
            case OrderStep::Regrow:
                // Asks for a target under an id that is already in use, at twice the size. A copy
                // taken from the old one must still show the old content.
                command = MakeOrderTarget(op.to, 2);
                break;
            }
            backend->Execute(command, globals);
        }
        for (const OrderExpect& expect : c.expected)
        {
            int width = 0;
            int height = 0;
            // Read before EndCamera, while the camera's temporary targets are still in place.
            const std::vector<Color32> pixels =
                backend->ReadPixels(OrderTarget(expect.target), width, height);
            // Fatal, because the index below would run past the end of an empty vector.
            ASSERT_FALSE(pixels.empty()) << "target " << expect.target;
            // Row height / 2, column width / 2: for 32x16 that is 8 * 32 + 16 = 272.
            const Color32 middle = pixels[static_cast<std::size_t>(height / 2 * width + width / 2)];
            EXPECT_TRUE(Near(middle, expect.color, 2))
                << "target " << expect.target << " holds " << int(middle.r) << "," << int(middle.g) << ","
                << int(middle.b);
        }
        backend->EndCamera();
        EXPECT_EQ(window->Gl().GetError(), static_cast<GLenum>(GL_NO_ERROR));
    }
}

} // namespace
} // namespace Vantrel::Platform
