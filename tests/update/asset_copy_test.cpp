// Copies of packaged files into the resource folder and the packaged list "filemap.bin".
#include "RunFixture.h"

using namespace runtest;

namespace {

class AssetCopy : public RunTest {
protected:
    void SetUp() override
    {
        RunTest::SetUp();
        MakeUpdater();
    }
};

}  // namespace

TEST_F(AssetCopy, BaseResReportsEachChunk)
{
    WriteBytes(assets + "/base_res", std::string(10000, 'r'));
    WriteBytes(assets + "/other", std::string(10000, 'o'));
    std::vector<int32_t> seen;
    updater->setCopyPercentObserver([&](int32_t p) { seen.push_back(p); });
    ASSERT_EQ(updater->copyFile_apk_to_sdcard("other", root + "other"), 0);
    EXPECT_TRUE(seen.empty()) << "only base_res moves the copy percentage";
    ASSERT_EQ(updater->copyFile_apk_to_sdcard("base_res", root + "base_res"), 0);
    EXPECT_EQ(seen, (std::vector<int32_t>{30, 61, 92, 100}));
    EXPECT_EQ(ReadBytes(root + "base_res"), std::string(10000, 'r'));
    EXPECT_FALSE(Exists(root + "base_res.part"));
}

TEST_F(AssetCopy, MissingOrUnwritable)
{
    CupdateProcess::setUpdateError(0);
    EXPECT_EQ(updater->copyFile_apk_to_sdcard("absent", root + "absent"), -1);
    EXPECT_EQ(CupdateProcess::getUpdateError(), UPDATE_ERROR_CHECK);
    EXPECT_NE(Log().find("--ERROR-2-  can't open ->absent"), std::string::npos);
    WriteBytes(assets + "/x", "x");
    EXPECT_EQ(updater->copyFile_apk_to_sdcard("x", root + "no/such/folder/x"), -1);
    EXPECT_FALSE(Exists(root + "no"));
}

TEST_F(AssetCopy, LocalVersionKeptAppVersionFresh)
{
    WriteBytes(root + "localVersion.xml", "device copy");
    EXPECT_EQ(updater->copyLocalVersionToResource(), 0);
    EXPECT_EQ(ReadBytes(root + "localVersion.xml"), "device copy");
    std::filesystem::remove(root + "appVersion.xml");
    EXPECT_EQ(updater->copyAppVersionToResource(), 0);
    EXPECT_EQ(ReadBytes(root + "appVersion.xml"), ReadBytes(assets + "/appVersion.xml"));
}

TEST_F(AssetCopy, FileMapEntries)
{
    struct Case {
        const char* what;
        std::string bytes;
        bool ok;
        std::vector<std::string> entries;
    } cases[] = {
        {"two entries", "a/b.png;c.png;", true, {"a/b.png", "c.png"}},
        {"no closing ;", "a.png", true, {}},
        {"bytes after the last ;", "a.png;tail", true, {"a.png"}},
        {"511 bytes", std::string(511, 'n') + ";", true, {std::string(511, 'n')}},
        {"512 bytes", std::string(512, 'n') + ";", false, {}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> out{"stale"};
        const bool ok = CupdateProcess::parseFileMapBin(std::vector<unsigned char>(c.bytes.begin(), c.bytes.end()), out);
        EXPECT_EQ(ok, c.ok) << c.what;
        if (ok) EXPECT_EQ(out, c.entries) << c.what;
        else EXPECT_EQ(out, std::vector<std::string>{"stale"}) << c.what << ": nothing taken";
    }
}

TEST_F(AssetCopy, ParallelCopyOfTheList)
{
    const std::string dest = root + "copy/";
    std::filesystem::create_directories(dest);
    WriteBytes(assets + "/filemap.bin", fixtures::WriteFileMapBin({"a/b.png", "c.png"}));
    WriteBytes(assets + "/a/b.png", "bee");
    WriteBytes(assets + "/c.png", "sea");
    ASSERT_EQ(updater->copyAssest_apk_to_sdcard(dest), 0);
    EXPECT_EQ(ReadBytes(dest + "a/b.png"), "bee");
    EXPECT_EQ(ReadBytes(dest + "c.png"), "sea");
    EXPECT_EQ(updater->m_unbindTotalSize, 2);

    // The list is taken from its end.
    {
        std::lock_guard<std::mutex> hold(CupdateProcess::mutex);
        CupdateProcess::m_assetPathList = {"a/b.png", "c.png"};
    }
    EXPECT_EQ(updater->get_a_Assest_file_path(), "c.png");
    EXPECT_EQ(updater->get_a_Assest_file_path(), "a/b.png");
    EXPECT_EQ(updater->get_a_Assest_file_path(), "");
}

TEST_F(AssetCopy, ListsThatCopyNothing)
{
    const std::string dest = root + "copy/";
    std::filesystem::create_directories(dest);
    EXPECT_EQ(updater->copyAssest_apk_to_sdcard(dest), -1) << "no filemap.bin";
    WriteBytes(assets + "/filemap.bin", "a.png");
    EXPECT_EQ(updater->copyAssest_apk_to_sdcard(dest), 0);
    EXPECT_EQ(updater->m_unbindTotalSize, 0);
    for (const std::string& bad : {std::string("../escape.png;"), std::string("/abs.png;"), std::string("a/../../e.png;"),
                                   std::string(600, 'x') + ";"}) {
        WriteBytes(assets + "/filemap.bin", bad);
        EXPECT_EQ(updater->copyAssest_apk_to_sdcard(dest), -1) << bad.substr(0, 20);
    }
    EXPECT_TRUE(std::filesystem::is_empty(dest));
    EXPECT_FALSE(Exists(root + "escape.png"));
}

TEST_F(AssetCopy, FileHelpers)
{
    WriteBytes(root + "count/a.txt", "1");
    WriteBytes(root + "count/sub/b.txt", "22");
    WriteBytes(root + "count/.hidden", "h");
    WriteBytes(root + "count/.dir/c.txt", "c");
    int32_t n = 0;
    CupdateProcess::fileNumAtPath(root + "count/", &n);
    EXPECT_EQ(n, 2);
    EXPECT_EQ(CupdateProcess::getFileSize(root + "count/sub/b.txt"), 2.0);
    EXPECT_EQ(CupdateProcess::getFileSize(root + "count/none"), 0.0);
    EXPECT_GT(CupdateProcess::getPathFreeSpace(root), 0);
    EXPECT_EQ(CupdateProcess::getPathFreeSpace(root + "no/such"), 0);
    EXPECT_EQ(updater->copyFile(root + "count/a.txt", root + "count/copy.txt"), 0);
    EXPECT_EQ(ReadBytes(root + "count/copy.txt"), "1");
    EXPECT_EQ(updater->copyFile(root + "count/a.txt", root + "none/copy.txt"), -3);
}

TEST_F(AssetCopy, FirstCopyStepMarksTheLocalFile)
{
    WriteBytes(root + "localVersion.xml", fixtures::WriteLocalVersionXml(local));
    ASSERT_EQ(updater->getLocalResVersion(root + "localVersion.xml"), 0);
    {
        std::lock_guard<std::mutex> hold(CupdateProcess::mutex);
        updater->m_hasCopyRes = "no";
    }
    EXPECT_EQ(updater->copyResToDoc(), 0);
    EXPECT_EQ(updater->getUpdateProgress(), UPDATE_PROGRESS_FIRST_COPY_DONE);
    EXPECT_EQ(updater->getHasCopyRes(), "yes");
    EXPECT_NE(ReadBytes(root + "localVersion.xml").find("<has_copy_res>yes</has_copy_res>"), std::string::npos);
    EXPECT_TRUE(std::filesystem::is_directory(root + "res"));
}
