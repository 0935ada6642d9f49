// The single-file download (resume, restart, size limit, free space, stop) and installing one package.
#include <chrono>
#include <thread>

#include "PackageFixture.h"
#include "VerUpdate/CUpdateHttp.h"
#include "fixtures/UpdateWriters.h"
#include "loopback/HttpFileServer.h"

using namespace pkgtest;

namespace {

// The letter at index i is 'a' + (i * 7) % 26, so the text runs a, h, o, v, c and repeats every 26
// bytes. A shorter body is a prefix of a longer one, and only small letters occur.
std::string Body(size_t n)
{
    std::string s;
    for (size_t i = 0; i < n; ++i) s += static_cast<char>('a' + (i * 7) % 26);
    return s;
}

// Every test gets its own server object, so files, faults and recorded requests of one test are
// gone in the next.
class DownloadTest : public PackageTest {
protected:
    loopback::HttpFileServer server;
};

}  // namespace

TEST_F(DownloadTest, WholeFileWithTheFixedAgentAndNoRange)
{
    const std::string body = Body(20000);
    server.setFile("/pkg/p1.zip", body);
    // The expected size is static state of the class, not an argument of download(). It has to be
    // set before the call, because the space test, the resume and the size limit depend on it.
    CupdateProcess::setUpdateFileSize(static_cast<int32_t>(body.size()));
    EXPECT_EQ(updater->download(server.url("/pkg/p1.zip")), 0);
    // The local name is the last part of the address path, so /pkg/p1.zip lands in the root
    // without its folder.
    EXPECT_EQ(ReadBytes(root + "p1.zip"), body);
    const auto requests = server.requestsFor("/pkg/p1.zip");
    // An assertion that ends the test, because requests[0] is read next and an empty list has no
    // such element.
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].range, "");
    EXPECT_EQ(requests[0].userAgent, "Mozilla/4.0 (compatible; MSIE 7.0; Windows NT 6.0)");
    EXPECT_EQ(CupdateProcess::gethaveDownload(), static_cast<int32_t>(body.size()));
}

// The first call gets 20000 of 50000 bytes and returns 1, leaving the part on disk. The second
// takes its start from the size of that part, asks for bytes=20000- and appends the other 30000.
TEST_F(DownloadTest, CutTransferResumesWithARange)
{
    const std::string body = Body(50000);
    server.setFile("/p.zip", body);
    server.cutOnce("/p.zip", 20000);
    CupdateProcess::setUpdateFileSize(static_cast<int32_t>(body.size()));
    EXPECT_EQ(updater->download(server.url("/p.zip")), 1);
    EXPECT_EQ(CupdateProcess::getUpdateError(), UPDATE_ERROR_DOWNLOAD);
    EXPECT_EQ(ReadBytes(root + "p.zip"), body.substr(0, 20000));
    EXPECT_EQ(updater->download(server.url("/p.zip")), 0);
    EXPECT_EQ(ReadBytes(root + "p.zip"), body);
    const auto requests = server.requestsFor("/p.zip");
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[1].range, "bytes=20000-");
    EXPECT_EQ(requests[1].status, 206);
    // Complete on disk: no third request.
    EXPECT_EQ(updater->download(server.url("/p.zip")), 0);
    EXPECT_EQ(server.requestsFor("/p.zip").size(), 2u);
}

TEST_F(DownloadTest, WholeFileAnswerToAResumeRestartsTheFile)
{
    const std::string body = Body(30000);
    server.setFile("/p.zip", body);
    server.ignoreRange("/p.zip");
    // '#' never occurs in Body, so a single old byte left in the file would show. The part is
    // shorter than the expected 30000 bytes, which is what makes the updater try a resume at 1000.
    WriteBytes(root + "p.zip", std::string(1000, '#'));
    CupdateProcess::setUpdateFileSize(static_cast<int32_t>(body.size()));
    EXPECT_EQ(updater->download(server.url("/p.zip")), 0);
    EXPECT_EQ(ReadBytes(root + "p.zip"), body);
    const auto requests = server.requestsFor("/p.zip");
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].range, "bytes=1000-");
    // Status 200 instead of 206 means the answer starts at byte 0. Appending it to the part would
    // give 31000 bytes, so the file has to be started again.
    EXPECT_EQ(requests[0].status, 200);
}

TEST_F(DownloadTest, FailuresLeaveNoForeignBytes)
{
    const std::string body = Body(4000);
    server.setFile("/ok.zip", body);
    server.setFile("/big.zip", Body(9000));
    server.setStatus("/missing.zip", 404, "<html>not here</html>");
    server.setStatus("/broken.zip", 500, "oops");
    server.setRedirect("/bounce.zip", "file:///etc/passwd");
    // The file keeps the name in the address that was asked for. The bytes of ok.zip therefore end
    // up in moved.zip.
    server.setRedirect("/moved.zip", server.url("/ok.zip"));
    // Each row uses a file name of its own, so a part left by one row can't turn the next row's
    // download into a resume. In the first row 9000 bytes are served where 5000 are expected, and
    // none of them may remain.
    const struct {
        const char* name;
        const char* path;
        const char* file;
        int32_t expected;
        int result;
        size_t bytesAfter;
    } cases[] = {
        {"transfer past the expected size", "/big.zip", "big.zip", 5000, 1, 0},
        {"404 page", "/missing.zip", "missing.zip", 4000, 1, 0},
        {"500 page", "/broken.zip", "broken.zip", 4000, 1, 0},
        {"redirect to a file address", "/bounce.zip", "bounce.zip", 4000, 1, 0},
        {"redirect to http is followed", "/moved.zip", "moved.zip", 4000, 0, 4000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The error is static and outlasts a row. Without the reset the last row, which expects 0,
        // could see the error left by the failures before it.
        CupdateProcess::setUpdateError(0);
        CupdateProcess::setUpdateFileSize(c.expected);
        EXPECT_EQ(updater->download(server.url(c.path)), c.result);
        EXPECT_EQ(CupdateProcess::getUpdateError(), c.result == 0 ? 0 : UPDATE_ERROR_DOWNLOAD);
        EXPECT_EQ(ReadBytes(root + c.file).size(), c.bytesAfter);
    }
    EXPECT_NE(Log().find("--ERROR-2- downloadbycurl code=:404"), std::string::npos);
}

// The result tells two failures apart: -1 is a refusal before any request is made, 1 is a transfer
// that was tried and failed. The refused paths end in nothing, in a dot part, or in a name the
// updater uses for its own files in the root.
TEST_F(DownloadTest, AddressesWithoutAPlainNameOfOurOwnAreRefused)
{
    const char* const paths[] = {"/", "/dir/..", "/dir/.", "/localVersion.xml", "/appVersion.xml", "/updateReslog.txt"};
    for (const char* path : paths) {
        SCOPED_TRACE(path);
        CupdateProcess::setUpdateFileSize(10);
        EXPECT_EQ(updater->download(server.url(path)), -1);
    }
    EXPECT_EQ(updater->download(""), -1);
    EXPECT_NE(Log().find("ERROR-2  url length is 0"), std::string::npos);
    EXPECT_TRUE(server.requests().empty());
    // Other schemes never reach the network.
    CupdateProcess::setUpdateFileSize(10);
    // x.zip is an acceptable local name, so this address passes the name test and fails as a
    // transfer, with 1 and not -1.
    EXPECT_EQ(updater->download("ftp://127.0.0.1:1/x.zip"), 1);
    // An empty file may be left behind; what counts is that it holds no bytes.
    EXPECT_FALSE(Exists(root + "x.zip") && !ReadBytes(root + "x.zip").empty());
}

// The need is the file size plus a fifth of it: 100 MB + 20 MB = 120 MB. So 120 free passes and
// 119 is refused with the storage error, before the server is asked.
TEST_F(DownloadTest, FreeSpaceMustHoldTheFileAndAFifth)
{
    const struct {
        int32_t freeMb;
        bool passes;
    } cases[] = {{120, true}, {119, false}, {0, false}, {1000, true}};
    // A 404 lets the passing rows end at once, with result 1, instead of moving 100 MB.
    server.setStatus("/huge.zip", 404);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.freeMb);
        freeMb = c.freeMb;
        server.clearRequests();
        CupdateProcess::setUpdateError(0);
        CupdateProcess::setUpdateFileSize(100 * 1024 * 1024);
        const int result = updater->download(server.url("/huge.zip"));
        if (c.passes) {
            EXPECT_EQ(result, 1);  // passed the test, then the server had nothing
            EXPECT_EQ(server.requests().size(), 1u);
        } else {
            EXPECT_EQ(result, -1);
            EXPECT_EQ(CupdateProcess::getUpdateError(), UPDATE_ERROR_STORAGE);
            EXPECT_TRUE(server.requests().empty());
        }
    }
}

TEST_F(DownloadTest, StopEndsAStalledTransfer)
{
    server.setFile("/slow.zip", Body(1000));
    server.setStall("/slow.zip", std::chrono::seconds(60));
    CupdateProcess::setUpdateFileSize(1000);
    int result = 0;
    const auto begin = std::chrono::steady_clock::now();
    std::thread worker([&] { result = updater->download(server.url("/slow.zip")); });
    // Stopping only after the request has arrived makes sure that a running transfer is
    // interrupted, not one that has yet to begin.
    ASSERT_TRUE(server.waitForRequests(1, std::chrono::seconds(5)));
    updater->requestStop();
    // The worker writes result without a lock, so it may be read only after the join.
    worker.join();
    EXPECT_EQ(result, 1);
    // The server would stall for 60 seconds. An end within 10 shows that the stop request broke
    // the wait.
    EXPECT_LT(std::chrono::steady_clock::now() - begin, std::chrono::seconds(10));
}

TEST_F(DownloadTest, ContentLengthOfAnAddress)
{
    server.setFile("/len.bin", Body(1234));
    EXPECT_EQ(getDownloadFileLength(server.url("/len.bin").c_str()), 1234);
    EXPECT_EQ(getDownloadFileLength(server.url("/none.bin").c_str()), -1);
    EXPECT_EQ(getDownloadFileLength("file:///etc/passwd"), -1);
    EXPECT_EQ(getDownloadFileLength(nullptr), -1);
}

// ---- installing one package ----

namespace {

// Offers one package that leads from 1.0 to 1.1, adds res/ui/a.png and deletes res/old.txt. The
// tests change info or the served file and then call updateVersion(), which downloads, checks the
// digest, unpacks and records the version. Its failures are -1 for the download, -2 for the digest
// and -3 for the unpacking.
class InstallTest : public DownloadTest {
protected:
    void SetUp() override
    {
        DownloadTest::SetUp();
        fixtures::LocalVersion local;
        local.baseVersion = "1.0";
        local.patchVersion = "1.0";
        WriteBytes(root + "localVersion.xml", fixtures::WriteLocalVersionXml(local));
        package = fixtures::WritePackage({fixtures::AddFile("res/ui/", "a.png", "m", "AAAA"), fixtures::DeleteFile("res/", "old.txt")},
                                         fixtures::kWithOperations);
        server.setFile("/patch/p2.pkg", package);
        info.fromVersion = "1.0";
        info.toVersion = "1.1";
        info.url = server.url("/patch/p2.pkg");
        info.fileName = "p2.pkg";
        // Digest and size are taken from the served bytes. A test that serves another package has
        // to renew both, and the static expected size as well, or it fails earlier than it means
        // to.
        info.md5 = Md5Of(package);
        info.fileSize = static_cast<int32_t>(package.size());
        CupdateProcess::setUpdateFileSize(info.fileSize);
    }
    std::string package;
    _tagUpdateInfo info;
};

}  // namespace

// The second argument chooses the version that is recorded: 2 writes the patch version and leaves
// the base at 1.0, 1 writes the base version.
TEST_F(InstallTest, PatchAndBaseRecordTheirVersions)
{
    WriteBytes(root + "res/old.txt", "old");
    EXPECT_EQ(updater->updateVersion(&info, 2), 0);
    EXPECT_EQ(ReadBytes(root + "res/ui/a.png"), "AAAA");
    EXPECT_FALSE(Exists(root + "res/old.txt"));
    EXPECT_FALSE(Exists(root + "p2.pkg"));
    EXPECT_EQ(updater->getUpdateProgress(), UPDATE_PROGRESS_INSTALLED);
    EXPECT_EQ(updater->m_localPatchResVersion, "1.1");
    std::string local = ReadBytes(root + "localVersion.xml");
    EXPECT_NE(local.find("<local_patch_res_version>1.1</local_patch_res_version>"), std::string::npos);
    EXPECT_NE(local.find("<local_base_res_version>1.0</local_base_res_version>"), std::string::npos);

    info.toVersion = "2.0";
    // The first run deleted p2.pkg, so this one downloads it again. Its delete record now meets a
    // file that is already gone, which is no failure.
    EXPECT_EQ(updater->updateVersion(&info, 1), 0);
    local = ReadBytes(root + "localVersion.xml");
    EXPECT_NE(local.find("<local_base_res_version>2.0</local_base_res_version>"), std::string::npos);
    const std::string log = Log();
    EXPECT_NE(log.find("RIGHT-1- checkResource:name:p2.pkg; mdr:" + info.md5), std::string::npos);
    EXPECT_NE(log.find("RIGHT-1- updateLocalVersion"), std::string::npos);
}

TEST_F(InstallTest, FullSizeFileWithAWrongDigestIsDeleted)
{
    // Same size, other bytes: taken as complete, then refused by its digest.
    std::string wrong = package;
    // Flipping one bit of the last byte keeps the size and changes the digest.
    wrong[wrong.size() - 1] ^= 1;
    WriteBytes(root + "p2.pkg", wrong);
    EXPECT_EQ(updater->updateVersion(&info, 2), -2);
    EXPECT_FALSE(Exists(root + "p2.pkg"));
    EXPECT_EQ(CupdateProcess::getUpdateError(), UPDATE_ERROR_CHECK);
    EXPECT_EQ(updater->getUpdateResult(), UPDATE_RESULT_FAILED);
    // A file of the expected size counts as complete, so the digest is the only thing that can
    // reject it.
    EXPECT_TRUE(server.requests().empty());
    EXPECT_FALSE(Exists(root + "res/ui/a.png"));
    EXPECT_NE(ReadBytes(root + "localVersion.xml").find("<local_patch_res_version>1.0<"), std::string::npos);
    // The next run fetches it again and installs it.
    EXPECT_EQ(updater->updateVersion(&info, 2), 0);
    EXPECT_EQ(ReadBytes(root + "res/ui/a.png"), "AAAA");
}

// With the server answering 503, the size on disk decides. Ten bytes can still be the start of the
// package and are kept, while a file ten bytes longer than the package can't be completed by a
// resume.
TEST_F(InstallTest, FailedDownloadKeepsAShortFileAndDropsALongOne)
{
    server.setStatus("/patch/p2.pkg", 503);
    const struct {
        const char* name;
        size_t onDisk;
        bool kept;
    } cases[] = {{"shorter part stays for resuming", 10, true}, {"longer file is deleted", package.size() + 10, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WriteBytes(root + "p2.pkg", std::string(c.onDisk, 'z'));
        EXPECT_EQ(updater->updateVersion(&info, 2), -1);
        EXPECT_EQ(updater->getUpdateResult(), UPDATE_RESULT_FAILED);
        EXPECT_EQ(Exists(root + "p2.pkg"), c.kept);
    }
    EXPECT_NE(Log().find("--ERROR-1- download:" + info.url), std::string::npos);
}

TEST_F(InstallTest, BrokenPackageStaysAndVersionsStay)
{
    const std::string broken = fixtures::WritePackage({fixtures::AddFile("res/", "../../x", "m", "AAAA")}, fixtures::kWithOperations);
    server.setFile("/patch/p2.pkg", broken);
    // The digest has to match the broken package, otherwise the run would end with -2 and never
    // reach the unpacking that this test is about.
    info.md5 = Md5Of(broken);
    info.fileSize = static_cast<int32_t>(broken.size());
    CupdateProcess::setUpdateFileSize(info.fileSize);
    EXPECT_EQ(updater->updateVersion(&info, 2), -3);
    EXPECT_TRUE(Exists(root + "p2.pkg"));
    EXPECT_EQ(updater->getUpdateResult(), UPDATE_RESULT_FAILED);
    EXPECT_NE(ReadBytes(root + "localVersion.xml").find("<local_patch_res_version>1.0<"), std::string::npos);
    EXPECT_NE(Log().find("--ERROR-1- unbindRes:" + root + "p2.pkg"), std::string::npos);
}
