/*
 * Checks that a lookup function installed on one interface type serves that type alone and is run
 * afresh by each Find, so a changed or cleared instance shows at once. Find gives null when no
 * lookup is installed or when the lookup itself returns null.
 */
#include "framework/core/InstalledLookup.h"

#include <gtest/gtest.h>

namespace Vantrel::Core::Testing
{
namespace
{

class IFirstSeam : public InstalledLookup<IFirstSeam>
{
public:
    virtual ~IFirstSeam() = default;
};

class ISecondSeam : public InstalledLookup<ISecondSeam>
{
public:
    virtual ~ISecondSeam() = default;
};

class FirstOwner final : public IFirstSeam
{
public:
    // Returns a reference to the static pointer, so the test can assign through it.
    static FirstOwner*& Current()
    {
        static FirstOwner* current = nullptr;
        return current;
    }
};

// Each seam keeps a lookup of its own, and Find follows what the installed lookup returns at each call.
TEST(InstalledLookupTest, EachSeamFindsThroughItsOwnLookupAsItReadsNow)
{
    EXPECT_EQ(IFirstSeam::Find(), nullptr) << "nothing installed";
    IFirstSeam::SetLookup([]() -> IFirstSeam* { return FirstOwner::Current(); });
    EXPECT_EQ(IFirstSeam::Find(), nullptr) << "installed, before the first instance";

    FirstOwner owner;
    FirstOwner::Current() = &owner;
    EXPECT_EQ(IFirstSeam::Find(), &owner);
    EXPECT_EQ(ISecondSeam::Find(), nullptr) << "the other seam's lookup is its own";

    FirstOwner::Current() = nullptr;
    EXPECT_EQ(IFirstSeam::Find(), nullptr) << "after the last instance";
    IFirstSeam::SetLookup(nullptr);
    // An instance is present again, so the null below can only come from the missing lookup.
    FirstOwner::Current() = &owner;
    EXPECT_EQ(IFirstSeam::Find(), nullptr) << "uninstalled";
    FirstOwner::Current() = nullptr;
}

} // namespace
} // namespace Vantrel::Core::Testing
