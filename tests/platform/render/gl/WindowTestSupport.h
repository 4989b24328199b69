/*
 * Gives render tests a hidden window and a tolerant pixel comparison. The macro calls the opener
 * and sorts its two ways of failing by the error string: null with an empty string skips the test,
 * null with a message fails it.
 */
#pragma once

#include "platform/engine/math/Color.h"
#include "platform/engine/math/Color32.h"
#include "platform/render/gl/Window.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

namespace Vantrel::Platform
{

// Opens the hidden test window, or gives null without an error when this machine has no display at all.
inline std::unique_ptr<Window> OpenWindowOrSkip(std::string& error)
{
    const char* display = std::getenv("DISPLAY");
    // An empty DISPLAY counts as unset. `error` must stay untouched on this path, or the macro
    // would report a failure instead of a skip.
    if (display == nullptr || *display == '\0')
    {
        return nullptr;
    }
    WindowOptions options;
    options.Title = "Vantrel render test";
    options.Width = 1280;
    options.Height = 720;
    options.Hidden = true;
    options.VSync = false;
    return Window::Open(options, error);
}

// Whether a pixel has the colour, each channel within `tolerance` of 255 steps.
inline bool Near(const Color32& pixel, const Color& expected, int tolerance)
{
    // Adding 0.5 before the cast rounds to the nearest step: 0.5 becomes 127.5 + 0.5 = 128. Alpha
    // is not compared.
    const auto channel = [](float v) { return static_cast<int>(v * 255.0f + 0.5f); };
    return std::abs(pixel.r - channel(expected.r)) <= tolerance &&
           std::abs(pixel.g - channel(expected.g)) <= tolerance &&
           std::abs(pixel.b - channel(expected.b)) <= tolerance;
}

} // namespace Vantrel::Platform

// Declares `windowError` and the named variable in the caller's scope, so it fits once per scope.
// Skip and assert both return from the enclosing function, which must therefore return void.
#define REQUIRE_WINDOW(window)                                                                               \
    std::string windowError;                                                                                 \
    auto window = ::Vantrel::Platform::OpenWindowOrSkip(windowError);                                        \
    if (!window && windowError.empty())                                                                      \
    {                                                                                                        \
        GTEST_SKIP() << "no DISPLAY (run under xvfb-run)";                                                   \
    }                                                                                                        \
    ASSERT_NE(window, nullptr) << windowError
