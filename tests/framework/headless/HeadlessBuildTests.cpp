#include "framework/tools/CommandLineUtils.h"

#include <gtest/gtest.h>

using Vantrel::Core::CommandLineUtils;

TEST(HeadlessBuild, AnswersTrueInTheDedicatedServersPrograms)
{
    EXPECT_TRUE(CommandLineUtils::IsHeadlessMode());
}
