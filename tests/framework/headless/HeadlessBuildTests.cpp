#include "framework/tools/CommandLineUtils.h"

#include <gtest/gtest.h>

using Vantrel::Core::CommandLineUtils;

TEST(HeadlessBuild, AnswersTrueAtCompileTime)
{
    static_assert(CommandLineUtils::IsHeadlessMode());
    EXPECT_TRUE(CommandLineUtils::IsHeadlessMode());
}
