// Unpacking the updater's packages record by record, and refusing the broken or unsafe ones whole.
#include <filesystem>
#include <functional>
#include <vector>

#include "PackageFixture.h"
#include "fixtures/UpdateWriters.h"

using namespace pkgtest;
using fixtures::AddFile;
using fixtures::DeleteFile;
using fixtures::NoOpRecord;
using fixtures::PackageRecord;
using fixtures::WritePackage;

namespace {

// A tree as path below the root to content, with "<dir>" as the content of a folder. Two trees can
// be compared with one ==, which also finds files that should not be there.
typedef std::map<std::string, std::string> Files;

struct UnpackCase {
    const char* name;
    // A function, so that the package is built when its row runs.
    std::function<std::string()> package;
    Files before;          // files (or "<dir>" folders) under the root before unpacking
    int result;
    Files after;           // the whole tree afterwards (the log and the package left out)
    // Counts the records that were written. Deletes and skipped records add no entry, so a package
    // with one of each kind can still list just the written ones.
    size_t listed;         // entries of the unpacked-file list
};

std::string Big(size_t n) { return std::string(n, 'q'); }

class UnpackTest : public PackageTest {
protected:
    // Rows may name res/ui/a.png without listing its folders, so this relies on WriteBytes making
    // the parents. Only folders that hold no prepared file need a "<dir>" entry.
    void Prepare(const Files& files)
    {
        for (const auto& f : files) {
            if (f.second == "<dir>")
                std::filesystem::create_directories(root + f.first);
            else
                WriteBytes(root + f.first, f.second);
        }
    }
    // The log and the package lie in the root themselves and would spoil each comparison. Erasing
    // a name that is absent does nothing.
    Files TreeWithoutOwnFiles()
    {
        Files t = Tree(root);
        t.erase("updateReslog.txt");
        t.erase("p.pkg");
        return t;
    }
};

}  // namespace

TEST_F(UnpackTest, RecordsOfBothLayouts)
{
    const std::string png = "\x89PNG body";
    // Each row gives the package, the tree before, the result, the whole tree after and the number
    // of list entries. The tree after names the folders too, so a folder that is wrongly kept or
    // wrongly removed fails the row.
    const UnpackCase cases[] = {
        {"layout without operation bytes: every record writes",
         [&] { return WritePackage({AddFile("res/ui/", "a.png", Md5Of(png), png), AddFile("res/", "b.txt", "m", "bee")},
                                   fixtures::kWithoutOperations); },
         {}, 0, {{"res", "<dir>"}, {"res/ui", "<dir>"}, {"res/ui/a.png", png}, {"res/b.txt", "bee"}}, 2},
        {"a '+' package writes, overwriting an older file",
         [&] { return WritePackage({AddFile("res/ui/", "a.png", "m", png)}, fixtures::kWithOperations); },
         {{"res/ui/a.png", "old"}}, 0, {{"res", "<dir>"}, {"res/ui", "<dir>"}, {"res/ui/a.png", png}}, 1},
        {"a '-' record deletes; its folder stays while it holds a file",
         [&] { return WritePackage({DeleteFile("res/ui/", "a.png"), AddFile("res/", "c", "m", "c")}, fixtures::kWithOperations); },
         {{"res/ui/a.png", "x"}, {"res/ui/keep.png", "k"}}, 0,
         {{"res", "<dir>"}, {"res/ui", "<dir>"}, {"res/ui/keep.png", "k"}, {"res/c", "c"}}, 1},
        {"a '-' for a missing file removes its folder when no regular file is left",
         [&] { return WritePackage({DeleteFile("res/old/", "gone.png")}, fixtures::kWithOperations); },
         {{"res/old/sub", "<dir>"}, {"res/old/.hidden", "h"}}, 0,
         {{"res", "<dir>"}, {"res/old", "<dir>"}, {"res/old/sub", "<dir>"}, {"res/old/.hidden", "h"}}, 0},
        {"a '-' for the last file of a folder removes the folder",
         [&] { return WritePackage({DeleteFile("res/old/", "last.png")}, fixtures::kWithOperations); },
         {{"res/old/last.png", "l"}}, 0, {{"res", "<dir>"}}, 0},
        {"a '-' in the root itself deletes the file and keeps the root",
         [&] { return WritePackage({DeleteFile("", "stale.txt")}, fixtures::kWithOperations); },
         {{"stale.txt", "s"}}, 0, {}, 0},
        {"S = 0 makes an empty file and a list entry",
         [&] { return WritePackage({AddFile("res/", "empty.dat", "m", "")}, fixtures::kWithOperations); },
         {}, 0, {{"res", "<dir>"}, {"res/empty.dat", ""}}, 1},
        {"a record with operation 0x2A is skipped and the next head follows its MD5 text",
         [&] { return WritePackage({AddFile("res/", "first", "m", "1"), NoOpRecord('*', "res/", "skipped", "0123"),
                                    AddFile("res/", "after", "m", "2")}, fixtures::kWithOperations); },
         {}, 0, {{"res", "<dir>"}, {"res/first", "1"}, {"res/after", "2"}}, 2},
        {"server folders ..\\..\\dir\\res\\ui\\ land in res/ui/",
         [&] { return WritePackage({AddFile("..\\..\\dir\\res\\ui\\", "w.png", "m", "w")}, fixtures::kWithOperations); },
         {}, 0, {{"res", "<dir>"}, {"res/ui", "<dir>"}, {"res/ui/w.png", "w"}}, 1},
        {"content of 8191+ bytes is copied in chunks",
         [&] { return WritePackage({AddFile("res/", "big", "m", Big(8192 * 2 + 5))}, fixtures::kWithOperations); },
         {}, 0, {{"res", "<dir>"}, {"res/big", Big(8192 * 2 + 5)}}, 1},
        {"an empty package gives -1", [] { return std::string(); }, {}, -1, {}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The root is wiped and made again, so that the tree afterwards holds only what this row
        // prepared and unpacked.
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root);
        // The list of unpacked files lives in the updater and not on disk. Without this call,
        // entries of earlier rows would add to the count below.
        updater->clearData();
        Prepare(c.before);
        WriteBytes(root + "p.pkg", c.package());
        EXPECT_EQ(updater->unbindRes(root + "p.pkg"), c.result);
        EXPECT_EQ(TreeWithoutOwnFiles(), c.after);
        EXPECT_EQ(updater->m_unbindFileList->size(), c.listed);
    }
}

TEST_F(UnpackTest, ListAndProgressFollowTheRecords)
{
    // The delete record carries an MD5 text as well. Its bytes belong to the package and count
    // towards the progress, though it writes nothing.
    const std::string package = WritePackage({AddFile("res/", "a", "md5a", "xyz"), DeleteFile("res/", "gone", "m5")},
                                             fixtures::kWithOperations);
    WriteBytes(root + "p.pkg", package);
    ASSERT_EQ(updater->unbindRes(root + "p.pkg"), 0);
    // front() on an empty list is undefined, so the test has to end here if the count is wrong.
    // The delete record is not listed, which leaves one entry.
    ASSERT_EQ(updater->m_unbindFileList->size(), 1u);
    const _tagFileInfo* info = updater->m_unbindFileList->front();
    EXPECT_EQ(info->name, "a");
    // The entry holds the full folder on the device, not the folder text from the package.
    EXPECT_EQ(info->path, root + "res/");
    EXPECT_EQ(info->md5, "md5a");
    EXPECT_EQ(info->size, 3);
    // Every byte of the package counted: the install percentage reaches 100.
    EXPECT_EQ(updater->getInstallPercentage(), 100);
    EXPECT_EQ(CupdateProcess::m_unZipedSize, static_cast<int32_t>(package.size()));
}

// A sound record stands before the bad one in each package. If nothing at all is written, the
// updater must have checked the whole package before it touched the first file.
TEST_F(UnpackTest, BrokenOrEscapingPackagesWriteNothing)
{
    // The text res_link/ looks like a folder inside the root, but a write through it would land
    // outside. Checking the path text alone would not notice that.
    std::filesystem::create_directory_symlink(outside, root + "res_link");
    const std::string good = WritePackage({AddFile("res/", "fine.png", "m", "ok")}, fixtures::kWithOperations);
    // Replaces the four lengths in the head and leaves the texts as they are, so head and body
    // disagree. The order is folder, name, MD5, content. The record is taken by value and the
    // caller's copy stays unchanged.
    auto withLengths = [](PackageRecord r, long p, long n, long m, long s) {
        r.folderLength = p;
        r.nameLength = n;
        r.md5Length = m;
        r.contentLength = s;
        return r;
    };
    // The bad record starts at good.size(), which is the base of the cut positions in the table.
    auto after = [&](const std::vector<PackageRecord>& records) {
        // A sound first record must not be written either.
        return good + WritePackage(records, fixtures::kWithOperations);
    };
    const std::string longText(8192, 'a');
    // A cut position is good.size(), then the head of 129 bytes, then the texts. In "content cut
    // short" the folder, name and MD5 take 4 + 1 + 1 = 6 bytes, so + 6 + 5 leaves 5 of the 10
    // content bytes. In "name cut short" + 4 + 2 leaves "ab" of "abcdef". Rows without a result of
    // their own take the default -2.
    const struct {
        const char* name;
        std::string package;
        int result = -2;  // -2 a head, length or path; -5 the content
    } cases[] = {
        {"name ../x", after({AddFile("res/", "../x", "m", "evil")})},
        {"name ..", after({AddFile("res/", "..", "m", "evil")})},
        {"name .", after({AddFile("res/", ".", "m", "evil")})},
        {"empty name", after({AddFile("res/", "", "m", "evil")})},
        {"name with a backslash", after({AddFile("res/", "a\\b", "m", "evil")})},
        {"name with NUL", after({AddFile("res/", std::string("a\0b", 3), "m", "evil")})},
        {"folder with NUL", after({AddFile(std::string("res/\0x/", 7), "a", "m", "evil")})},
        {"absolute folder", after({AddFile(outside, "abs.txt", "m", "evil")})},
        {"folder with ./", after({AddFile("res/./", "a", "m", "evil")})},
        {"folder ending in ..", after({AddFile("res/..", "a", "m", "evil")})},
        {"folder through a link out of the root", after({AddFile("res_link/", "l.txt", "m", "evil")})},
        {"'-' through a link out of the root", after({DeleteFile("res_link/", "victim")})},
        {"'-' of the folder above the root", after({DeleteFile("..", "x")})},
        {"folder length 8192", after({AddFile(longText, "a", "m", "x")})},
        {"name length 8192", after({AddFile("res/", longText, "m", "x")})},
        {"MD5 length 8192", after({AddFile("res/", "a", longText, "x")})},
        {"negative length", after({withLengths(AddFile("res/", "a", "m", "x"), -1, 1, 1, 1)})},
        {"S beyond the package's end", after({withLengths(AddFile("res/", "a", "m", "x"), 4, 1, 1, 1000)}), -5},
        {"huge S", after({withLengths(AddFile("res/", "a", "m", "x"), 4, 1, 1, 0x7fffffffffffL)}), -5},
        {"negative S", after({withLengths(AddFile("res/", "a", "m", "x"), 4, 1, 1, -5)}), -5},
        {"head cut short", fixtures::CutPackage(after({AddFile("res/", "a", "m", "x")}), good.size() + 100)},
        {"folder text cut short", fixtures::CutPackage(after({AddFile("res/deep/", "a", "m", "x")}), good.size() + 129 + 3)},
        {"name cut short", fixtures::CutPackage(after({AddFile("res/", "abcdef", "m", "x")}), good.size() + 129 + 4 + 2)},
        {"MD5 cut short", fixtures::CutPackage(after({AddFile("res/", "a", "0123456789", "x")}), good.size() + 129 + 5 + 4)},
        {"content cut short", fixtures::CutPackage(after({AddFile("res/", "a", "m", "0123456789")}), good.size() + 129 + 6 + 5), -5},
        {"content cut in its second chunk",
         fixtures::CutPackage(after({AddFile("res/", "a", "m", Big(8192 + 100))}), good.size() + 129 + 6 + 8192 + 40), -5},
    };
    // The row that deletes through the link aims at this file. If it vanished, the comparison of
    // the outside tree would show it.
    WriteBytes(outside + "victim", "v");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        updater->clearData();
        WriteBytes(root + "p.pkg", c.package);
        // Taken after the package is written and anew for each row, so the comparison shows only
        // what the unpacking changed.
        const Files rootBefore = TreeWithoutOwnFiles();
        const Files outsideBefore = Tree(outside);
        EXPECT_EQ(updater->unbindRes(root + "p.pkg"), c.result);
        EXPECT_EQ(TreeWithoutOwnFiles(), rootBefore);
        EXPECT_EQ(Tree(outside), outsideBefore);
        // A file that lands above the root is in neither of the two compared trees, so it is
        // looked for by name.
        EXPECT_FALSE(Exists(dir.path() + "/x"));
        EXPECT_TRUE(updater->m_unbindFileList->empty());
    }
    EXPECT_NE(Log().find("is bad, can't read head 129 bytes"), std::string::npos);
    EXPECT_NE(Log().find("is bad, can't read fileName"), std::string::npos);
    // The cut content is named by the chunk that came short.
    EXPECT_NE(Log().find("can't read 10, and fin return is 5"), std::string::npos);
    // The 8292 bytes of content are read as 8192 and then 100. The cut leaves 40 of the second
    // chunk, and the message gives the numbers of that chunk, not of the whole content.
    EXPECT_NE(Log().find("can't read 100, and fin return is 40"), std::string::npos);
}

// Heads in this layout have 128 bytes, one fewer than with the operation byte, and the message has
// to give that length. The second record here is only the first 60 bytes of a head.
TEST_F(UnpackTest, CutHeadOfTheLayoutWithoutOperationsIsNamed)
{
    const std::string package = WritePackage({AddFile("res/", "a", "m", "x")}, fixtures::kWithoutOperations);
    WriteBytes(root + "p.pkg", package + package.substr(0, 60));
    EXPECT_EQ(updater->unbindRes(root + "p.pkg"), -2);
    EXPECT_FALSE(Exists(root + "res/a"));
    EXPECT_NE(Log().find("is bad, can't read head 128 bytes"), std::string::npos);
}

TEST_F(UnpackTest, MissingPackageOrEmptyPath)
{
    EXPECT_EQ(updater->unbindRes(""), -1);
    EXPECT_EQ(updater->unbindRes(root + "none.pkg"), -1);
    EXPECT_NE(Log().find("--ERROR-2- -file open:" + root + "none.pkg"), std::string::npos);
}

// The content is first written to a hidden file beside the target, named .a.png.unpacking, and
// then renamed. When the rename fails, that file has to go and the result is -3.
TEST_F(UnpackTest, UnwritableTargetFailsWithoutAHalfFile)
{
    // A folder stands where the file should go: the rename cannot replace it.
    std::filesystem::create_directories(root + "res/a.png/inner");
    WriteBytes(root + "p.pkg", WritePackage({AddFile("res/", "a.png", "m", "data")}, fixtures::kWithOperations));
    EXPECT_EQ(updater->unbindRes(root + "p.pkg"), -3);
    EXPECT_TRUE(std::filesystem::is_directory(root + "res/a.png"));
    EXPECT_FALSE(Exists(root + "res/.a.png.unpacking"));
}

TEST(PackagePaths, SplitPathKeepsWhatFollowsTheResourceFolder)
{
    CupdateProcess updater;
    updater.m_resRootPath = "/sd/valto/p/";
    updater.m_localResPath = "res";
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"", ""},
        {"..\\..\\dir\\res\\ui\\", "res/ui/"},
        {"../a/../b/res/x/", "res/x/"},
        {"a\\b\\", "a/b/"},
        {"other/res/deep/", "res/deep/"},
        {"ui/", "ui/"},
        {"resources/", "resources/"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(updater.splitPath(c.in), c.out);
        // genRealPath() is the resource root followed by the result of splitPath(), so both are
        // checked with the same row.
        EXPECT_EQ(updater.genRealPath(c.in), std::string("/sd/valto/p/") + c.out);
    }
}

// The staging root is replaced by the resource root and the file name is dropped. A path outside
// the staging root, or one with no folder below it, gives an empty text.
TEST(PackagePaths, StagingFolderMapsBackToTheResourceFolder)
{
    CupdateProcess updater;
    updater.m_resRootPath = "/sd/r/";
    updater.m_tmpRootPath = "/tmp/stage/";
    EXPECT_EQ(updater.genABSResPath("/tmp/stage/res/ui/a.png"), "/sd/r/res/ui/");
    EXPECT_EQ(updater.genABSResPath("/elsewhere/a.png"), "");
    EXPECT_EQ(updater.genABSResPath("/tmp/stage/a.png"), "");
    EXPECT_EQ(updater.genABSResPath(""), "");
    // Every path begins with an empty text, so an unset staging root needs an answer of its own:
    // empty again, even for a path that mapped before.
    updater.m_tmpRootPath.clear();
    EXPECT_EQ(updater.genABSResPath("/tmp/stage/res/a"), "");
}

// What follows the last slash is taken as a file name and is not made. With a slash at the end
// nothing follows it, so y becomes a folder too.
TEST(PackagePaths, GenPathMakesEveryFolderButTheLastPart)
{
    TempDir dir;
    CupdateProcess::genPath(dir.path() + "/a/b/c/file.txt");
    EXPECT_TRUE(std::filesystem::is_directory(dir.path() + "/a/b/c"));
    EXPECT_FALSE(Exists(dir.path() + "/a/b/c/file.txt"));
    CupdateProcess::genPath(dir.path() + "/x/y/");
    EXPECT_TRUE(std::filesystem::is_directory(dir.path() + "/x/y"));
}
