// Several files replaced as one: all new after a commit, all old (or absent again) after any failure,
// including a rename that fails part-way.

#include "platform/engine/AtomicFileSet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

namespace
{

namespace fs = std::filesystem;
using Vantrel::Platform::AtomicFileSet;

class AtomicFileSetTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        _folder =
            fs::temp_directory_path() / ("vantrel-atomic-set-" + std::to_string(std::random_device()()));
        fs::create_directories(_folder);
    }
    void TearDown() override
    {
        std::error_code ignored;
        fs::remove_all(_folder, ignored);
    }
    // A missing file reads as an empty string, so absence is checked through Names() instead.
    std::string Read(const std::string& name) const
    {
        std::ifstream in(_folder / name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    void Put(const std::string& name, const std::string& text) const
    {
        std::ofstream(_folder / name, std::ios::binary) << text;
    }
    // Sorted because a directory is iterated in no particular order. A temporary file left behind
    // shows up as an extra name.
    std::vector<std::string> Names() const
    {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(_folder))
        {
            names.push_back(entry.path().filename().string());
        }
        std::sort(names.begin(), names.end());
        return names;
    }
    // Renames for real except the call numbered `failAt` (0-based), which fails as a full disk would.
    static AtomicFileSet::Renamer FailingAt(int failAt)
    {
        // The counter is shared, so copies of the returned function go on with the same count.
        auto calls = std::make_shared<int>(0);
        return [calls, failAt](const fs::path& from, const fs::path& to, std::error_code& error)
        {
            // With failAt 1 the first call sees 0 and renames, the second sees 1 and fails, and
            // the third sees 2 and renames again. Calls after the failure therefore work, as
            // undoing needs.
            if ((*calls)++ == failAt)
            {
                error = std::make_error_code(std::errc::no_space_on_device);
                return;
            }
            fs::rename(from, to, error);
        };
    }

    // Kept in sorted order, so it can be compared with Names() directly.
    const std::vector<std::string> _names = {"a.asset", "b.asset", "c.asset"};
    fs::path _folder;
};

TEST_F(AtomicFileSetTest, CommitReplacesEveryFile)
{
    // Only the first file exists beforehand, so the commit both replaces a file and creates new
    // ones.
    Put("a.asset", "old a");
    AtomicFileSet set;
    for (const auto& name : _names)
    {
        set.Add(_folder / name).Append("new " + name.substr(0, 1));
    }
    set.Commit();
    EXPECT_EQ(Read("a.asset"), "new a");
    EXPECT_EQ(Read("b.asset"), "new b");
    EXPECT_EQ(Read("c.asset"), "new c");
    EXPECT_EQ(Names(), _names);
}

TEST_F(AtomicFileSetTest, ARenameFailingPartWayLeavesEveryOldFile)
{
    // One round for each member, so the failure falls on the first, the middle and the last file
    // in turn.
    for (int failAt = 0; failAt < 3; ++failAt)
    {
        SCOPED_TRACE("rename " + std::to_string(failAt) + " fails");
        for (const auto& name : _names)
        {
            Put(name, "old " + name);
        }
        AtomicFileSet set(FailingAt(failAt));
        for (const auto& name : _names)
        {
            set.Add(_folder / name).Append("new " + name);
        }
        try
        {
            set.Commit();
            ADD_FAILURE() << "the commit succeeded";
        }
        catch (const fs::filesystem_error& e)
        {
            // The error names the target whose rename failed. That rename number failAt belongs to
            // member failAt also shows that the files are put in place in the order they were
            // added.
            EXPECT_EQ(e.path1(), _folder / _names[static_cast<std::size_t>(failAt)]);
        }
        for (const auto& name : _names)
        {
            EXPECT_EQ(Read(name), "old " + name);
        }
        // The set is still alive here, so the cleaning up has been done by the failed commit and
        // not by the destructor.
        EXPECT_EQ(Names(), _names) << "temporary or kept files were left behind";
    }
}

TEST_F(AtomicFileSetTest, FilesThatDidNotExistAreAbsentAgainAfterAFailure)
{
    Put("b.asset", "old b");
    // The third rename fails when the first two files are already in place: a.asset has to vanish
    // again and b.asset has to get its old content back.
    AtomicFileSet set(FailingAt(2));
    for (const auto& name : _names)
    {
        set.Add(_folder / name).Append("new");
    }
    EXPECT_THROW(set.Commit(), fs::filesystem_error);
    EXPECT_EQ(Names(), (std::vector<std::string>{"b.asset"}));
    EXPECT_EQ(Read("b.asset"), "old b");
}

TEST_F(AtomicFileSetTest, AnIrregularMemberOrATargetGivenTwiceIsRefused)
{
    Put("a.asset", "old a");
    fs::create_directories(_folder / "c.asset");
    {
        // The set ends with the block without a commit, which must leave the old file as it was.
        AtomicFileSet set;
        set.Add(_folder / "a.asset").Append("new a");
        // Both refusals come from Add itself, before any commit is tried.
        EXPECT_THROW(set.Add(_folder / "c.asset"), fs::filesystem_error);
        EXPECT_THROW(set.Add(_folder / "a.asset"), fs::filesystem_error);
    }
    EXPECT_EQ(Read("a.asset"), "old a");

    // A member that became a folder after it was added stops the whole set before any rename.
    AtomicFileSet set;
    set.Add(_folder / "a.asset").Append("new a");
    set.Add(_folder / "b.asset").Append("new b");
    // The folder can still be created, since the new content waits under a temporary name until
    // the commit. Add accepted the target earlier, so the commit has to look at it again.
    fs::create_directories(_folder / "b.asset");
    EXPECT_THROW(set.Commit(), fs::filesystem_error);
    // This file was added before the refused one and is still old, so the members are all checked
    // before the first rename.
    EXPECT_EQ(Read("a.asset"), "old a");
    EXPECT_EQ(Names(), (std::vector<std::string>{"a.asset", "b.asset", "c.asset"}));
}

} // namespace
