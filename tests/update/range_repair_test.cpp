// The repair pool's byte ranges, the multi-part download and the repair by file map.
#include <cstring>
#include <set>

#include "Engine/Files.h"
#include "Engine/Settings.h"
#include "PackageFixture.h"
#include "fixtures/UpdateWriters.h"
#include "loopback/HttpFileServer.h"

using namespace pkgtest;

namespace {

// A xorshift generator, so the bytes have no short period and a slice taken from a wrong offset
// gets another digest. The start value must not be zero, because the generator would then give
// only zeros. Different salts give different bodies.
std::string Body(size_t n, unsigned salt = 0)
{
    std::string s(n, '\0');
    uint32_t x = 2463534242u + salt;
    for (size_t i = 0; i < n; ++i) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        s[i] = static_cast<char>(x);
    }
    return s;
}

// Base for the tests of the repair pool. Its list, counter and success flag are static members of
// CupdateProcess, so they outlive each updater and are brought back to a known state here.
class RangeTest : public PackageTest {
protected:
    void SetUp() override
    {
        PackageTest::SetUp();
        updater->setStartPauseMs(0);
        CupdateProcess::is_need_download_file_list_ok.store(true);
        // The same mutex guards the counter and the list of damaged files, which the pool's
        // threads share.
        std::lock_guard<std::mutex> hold(CupdateProcess::mutex_download_file);
        CupdateProcess::has_download_files_sum = 0;
    }
    void TearDown() override
    {
        updater->clearData();
        PackageTest::TearDown();
    }
    // Queues one damaged file as the map check would. start is where the file's record begins in
    // the base package, end is one past its last byte. The data follows the head and the texts, so
    // it begins at start + 128 + the lengths of mapPath, name and md5.
    void Damaged(int32_t start, int32_t end, const std::string& mapPath, const std::string& name, const std::string& md5,
                 const std::string& url)
    {
        auto* info = new _tagFileInfo2();
        info->startOffset = start;
        info->endOffset = end;
        // folder is the place on the device, while mapPath below keeps the text of the map. The
        // offset is computed from the map text, because that is what stands in the package.
        info->folder = updater->genRealPath(mapPath);
        info->md5 = md5;
        info->name = name;
        info->baseUrl = url;
        info->mapPath = mapPath;
        std::lock_guard<std::mutex> hold(CupdateProcess::mutex_download_file);
        // The list takes over the raw pointer; the tests never delete an entry themselves.
        CupdateProcess::m_need_download_file_list->push_back(info);
    }
    loopback::HttpFileServer server;
};

}  // namespace

TEST_F(RangeTest, PoolFetchesTheDataOfEachRecord)
{
    const std::string base = Body(6000);
    server.setFile("/base.res", base);
    const std::string md5(32, 'f');
    // start 1000 + "a/" + "b.png" + 32 + 128 = 1167; end offset 5000 -> last byte 4999.
    const std::string slice = base.substr(1167, 4999 - 1167 + 1);
    std::filesystem::create_directories(root + "a");
    Damaged(1000, 5000, "a/", "b.png", Md5Of(slice), server.url("/base.res"));
    updater->downloadfiles();
    const auto requests = server.requestsFor("/base.res");
    ASSERT_EQ(requests.size(), 1u);
    // Both ends of an HTTP range are included, so 1167-4999 asks for 4999 - 1167 + 1 = 3833 bytes.
    EXPECT_EQ(requests[0].range, "bytes=1167-4999");
    EXPECT_EQ(ReadBytes(root + "a/b.png"), slice);
    EXPECT_TRUE(CupdateProcess::is_need_download_file_list_ok.load());
    // In the pool this counter counts finished files, not bytes as in the single download.
    EXPECT_EQ(CupdateProcess::gethaveDownload(), 1);
    EXPECT_TRUE(CupdateProcess::m_need_download_file_list->empty());
}

// The data would begin at 140 and end at 139, so there is nothing to fetch. The MD5 text counts
// with its real length, 3 here and not 32. The damaged file is still deleted, and the record
// counts as done and successful.
TEST_F(RangeTest, RecordWithoutDataIsNotRequested)
{
    server.setFile("/base.res", Body(600));
    WriteBytes(root + "res/e.txt", "damaged");
    // start 0 + 4 + 5 + 3 + 128 = 140 > end offset 140 - 1.
    Damaged(0, 140, "res/", "e.txt", "abc", server.url("/base.res"));
    updater->downloadfiles();
    EXPECT_TRUE(server.requests().empty());
    EXPECT_FALSE(Exists(root + "res/e.txt"));
    EXPECT_TRUE(CupdateProcess::is_need_download_file_list_ok.load());
    EXPECT_EQ(CupdateProcess::gethaveDownload(), 1);
}

TEST_F(RangeTest, BadFetchesFailThePoolButNotTheOtherFiles)
{
    const std::string base = Body(8000, 3);
    server.setFile("/base.res", base);
    server.setStatus("/gone.res", 404, "not found page");
    // Cuts out the bytes that a record's data covers. For good.png from 0 to 1000 the data begins
    // at 4 + 8 + 32 + 128 = 172, and the slice is the 828 bytes from 172 to 999.
    auto sliceOf = [&](int32_t start, const std::string& path, const std::string& name, int32_t end) {
        return base.substr(start + path.size() + name.size() + 32 + 128, end - 1 - (start + path.size() + name.size() + 32 + 128) + 1);
    };
    const std::string goodSlice = sliceOf(0, "res/", "good.png", 1000);
    WriteBytes(root + "res/wrong.png", "old");
    Damaged(0, 1000, "res/", "good.png", Md5Of(goodSlice), server.url("/base.res"));
    // The range is served without trouble, so only the digest can reject it.
    Damaged(2000, 3000, "res/", "wrong.png", std::string(32, '0'), server.url("/base.res"));  // digest of nothing served
    Damaged(4000, 5000, "res/", "lost.png", std::string(32, '1'), server.url("/gone.res"));
    updater->downloadfiles();
    EXPECT_EQ(ReadBytes(root + "res/good.png"), goodSlice);
    // A re-fetch that is not the map's file is never left in place.
    EXPECT_FALSE(Exists(root + "res/wrong.png"));
    // A fetch is written under this hidden name beside the target, and it has to be gone after a
    // failure as well.
    EXPECT_FALSE(Exists(root + "res/.wrong.png.repairing"));
    EXPECT_FALSE(Exists(root + "res/lost.png"));
    EXPECT_FALSE(Exists(root + "res/.lost.png.repairing"));
    EXPECT_FALSE(CupdateProcess::is_need_download_file_list_ok.load());
    // Failed files count as handled too, so the counter reaches the length of the list whatever
    // happens to them. Success is told by the flag alone.
    EXPECT_EQ(CupdateProcess::gethaveDownload(), 3);
    EXPECT_NE(Log().find("ERROR-3, download " + server.url("/gone.res") + " faild"), std::string::npos);
    // One request for each file: within a run, the pool does not ask again after a failure.
    EXPECT_EQ(server.requests().size(), 3u);
}

TEST_F(RangeTest, APoolRunAfterAFailedOneJudgesOnlyItsOwnFiles)
{
    const std::string base = Body(6000, 5);
    server.setFile("/base.res", base);
    server.setStatus("/gone.res", 404, "not found page");
    std::filesystem::create_directories(root + "res");
    Damaged(4000, 5000, "res/", "lost.png", std::string(32, '1'), server.url("/gone.res"));
    updater->downloadfiles();
    // Makes sure that the flag really is false before the second run, otherwise the check at the
    // end would prove nothing.
    ASSERT_FALSE(CupdateProcess::is_need_download_file_list_ok.load());
    // The retry: one good file.
    const std::string slice = base.substr(0 + 4 + 8 + 32 + 128, 1000 - 1 - (4 + 8 + 32 + 128) + 1);
    Damaged(0, 1000, "res/", "good.png", Md5Of(slice), server.url("/base.res"));
    updater->downloadfiles();
    EXPECT_EQ(ReadBytes(root + "res/good.png"), slice);
    // The flag is static and was left false. It can be true here only if a run sets it again at
    // its start, and the counter of 1 instead of 2 shows the same for the count.
    EXPECT_TRUE(CupdateProcess::is_need_download_file_list_ok.load());
    EXPECT_EQ(CupdateProcess::gethaveDownload(), 1);
}

TEST_F(RangeTest, AnAnswerPastTheRangeFailsTheTransfer)
{
    // A server that ignores the range sends the whole base file for every damaged file.
    const std::string base = Body(3 * 1024 * 1024, 7);
    server.setFile("/base.res", base);
    server.ignoreRange("/base.res");
    // The slice the map expects: it begins at 4 + 5 + 32 + 128 = 169 and ends with byte 999, which
    // is 831 bytes out of an answer of 3 MB.
    const std::string slice = base.substr(4 + 5 + 32 + 128, 1000 - 1 - (4 + 5 + 32 + 128) + 1);
    std::filesystem::create_directories(root + "res");
    Damaged(0, 1000, "res/", "a.png", Md5Of(slice), server.url("/base.res"));
    // Another error is set beforehand, so the download error found later must come from this run.
    CupdateProcess::setUpdateError(UPDATE_ERROR_CHECK);
    updater->downloadfiles();
    ASSERT_EQ(server.requestsFor("/base.res").size(), 1u);
    EXPECT_EQ(CupdateProcess::getUpdateError(), UPDATE_ERROR_DOWNLOAD);
    // The line break in the searched text fixes the end of the message: nothing may follow the
    // last word.
    EXPECT_NE(Log().find("ERROR-3, download " + server.url("/base.res") + " faild\n"), std::string::npos);
    EXPECT_FALSE(Exists(root + "res/a.png"));
    EXPECT_FALSE(Exists(root + "res/.a.png.repairing"));
    EXPECT_FALSE(CupdateProcess::is_need_download_file_list_ok.load());
    EXPECT_EQ(CupdateProcess::gethaveDownload(), 1);
}

TEST_F(RangeTest, PoolStopsOnRequestAndJoins)
{
    server.setFile("/base.res", Body(5000));
    server.setStall("/base.res", std::chrono::seconds(60));
    std::filesystem::create_directories(root + "res");
    // More files than the first transfers are queued, so the stop has to end those that are
    // running and keep the rest from being started.
    for (int i = 0; i < 8; ++i) Damaged(0, 1000, "res/", "f" + std::to_string(i), std::string(32, 'a'), server.url("/base.res"));
    bool requested = false;
    // downloadfiles() blocks until its threads have joined, so the stop has to come from another
    // thread. It waits for a first request, so that at least one transfer is under way.
    std::thread stopper([&] {
        requested = server.waitForRequests(1, std::chrono::seconds(5));
        updater->requestStop();
    });
    const auto begin = std::chrono::steady_clock::now();
    updater->downloadfiles();
    // requested is a plain bool written by the other thread, so it may be read only after this
    // join.
    stopper.join();
    EXPECT_TRUE(requested);
    EXPECT_LT(std::chrono::steady_clock::now() - begin, std::chrono::seconds(3));
    // Stopped transfers and files never taken are not fetched.
    for (int i = 0; i < 8; ++i) EXPECT_FALSE(Exists(root + "res/f" + std::to_string(i)));
    // A stopped run counts as failed, because the files it did not fetch are still missing.
    EXPECT_FALSE(CupdateProcess::is_need_download_file_list_ok.load());
}

// ---- the multi-part download ----

namespace {

// One part as the .mt file records it: the first and last byte of its range, the folder and name
// of the part file, and the address it comes from.
struct MetaRecord {
    int start, end;
    std::string folder, name, url;
};

// Reads the .mt file with its fixed layout, independently of the updater's own reader. A record
// has 32 + 32 + 3 * 256 = 832 bytes, with the fields at 0, 32, 64, 320 and 576. An incomplete
// record at the end is ignored.
std::vector<MetaRecord> ReadMeta(const std::string& path)
{
    const std::string bytes = ReadBytes(path);
    std::vector<MetaRecord> out;
    for (size_t at = 0; at + 832 <= bytes.size(); at += 832) {
        auto text = [&](size_t off, size_t width) {
            std::string t = bytes.substr(at + off, width);
            // Shorter texts are filled up with NUL. A text that fills the field has none; find()
            // then gives npos and the whole width is kept.
            return t.substr(0, t.find('\0'));
        };
        out.push_back({std::atoi(text(0, 32).c_str()), std::atoi(text(32, 32).c_str()), text(64, 256), text(320, 256), text(576, 256)});
    }
    return out;
}

}  // namespace

TEST_F(RangeTest, SmallFileIsOnePart)
{
    // 5 * 1024 * 1024 - 1, one byte below the size at which the next test gets five parts.
    const int32_t n = 5242879;
    const std::string body = Body(static_cast<size_t>(n), 9);
    server.setFile("/big.bin", body);
    CupdateProcess::setUpdateFileSize(n);
    EXPECT_EQ(updater->downloadbycurlmutil(server.url("/big.bin"), n, root), 0);
    EXPECT_EQ(ReadBytes(root + "big.bin"), body);
    const auto requests = server.requestsFor("/big.bin");
    ASSERT_EQ(requests.size(), 1u);
    // The range ends with the size itself, one past the last index 5242878. HTTP lets a server cut
    // such a range at the end of the file, so the whole body arrives.
    EXPECT_EQ(requests[0].range, "bytes=0-5242879");
    // Once the file is joined, the record of the parts and the part files are removed.
    EXPECT_FALSE(Exists(root + "big.bin.mt"));
    EXPECT_FALSE(Exists(root + "big.bin0"));
    // Complete: nothing more is asked.
    EXPECT_EQ(updater->downloadbycurlmutil(server.url("/big.bin"), n, root), 0);
    EXPECT_EQ(server.requests().size(), 1u);
}

// 5242880 / 5 = 1048576 is added to each start to get its end, and the next part starts one byte
// later. Parts 0 to 3 therefore hold 1048577 bytes each, 4194308 together. The last one ends at
// the size itself and holds the remaining 1048572.
TEST_F(RangeTest, LargeFileIsFivePartsOneByteApart)
{
    const int32_t n = 5242880;
    const std::string body = Body(static_cast<size_t>(n), 11);
    // With every request failing, the .mt file stays on disk and can be read. After a success it
    // would be gone.
    server.setStatus("/big.bin", 503);
    CupdateProcess::setUpdateFileSize(n);
    EXPECT_EQ(updater->downloadbycurlmutil(server.url("/big.bin"), n, root), -1);
    const auto meta = ReadMeta(root + "big.bin.mt");
    ASSERT_EQ(meta.size(), 5u);
    const int starts[] = {0, 1048577, 2097154, 3145731, 4194308};
    const int ends[] = {1048576, 2097153, 3145730, 4194307, 5242880};
    std::set<std::string> expectedRanges;
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(meta[i].start, starts[i]);
        EXPECT_EQ(meta[i].end, ends[i]);
        EXPECT_EQ(meta[i].name, "big.bin" + std::to_string(i));
        EXPECT_EQ(meta[i].folder, root);
        EXPECT_EQ(meta[i].url, server.url("/big.bin"));
        expectedRanges.insert("bytes=" + std::to_string(starts[i]) + "-" + std::to_string(ends[i]));
    }
    // Collected in a set, because the order in which the parts are asked for doesn't matter.
    std::set<std::string> ranges;
    for (const auto& r : server.requestsFor("/big.bin")) ranges.insert(r.range);
    EXPECT_EQ(ranges, expectedRanges);

    // The server is back: the recorded parts are fetched and joined.
    server.clearFaults("/big.bin");
    server.setFile("/big.bin", body);
    EXPECT_EQ(updater->downloadbycurlmutil(server.url("/big.bin"), n, root), 0);
    // Compared with == inside EXPECT_TRUE, since EXPECT_EQ would print both bodies of 5 MB on a
    // mismatch.
    EXPECT_TRUE(ReadBytes(root + "big.bin") == body);
    EXPECT_FALSE(Exists(root + "big.bin.mt"));
    for (int i = 0; i < 5; ++i) EXPECT_FALSE(Exists(root + "big.bin" + std::to_string(i)));
}

TEST_F(RangeTest, MetaFileResumesOnlyTheMissingBytes)
{
    const int32_t n = 5242880;
    const std::string body = Body(static_cast<size_t>(n), 13);
    server.setFile("/big.bin", body);
    // The cut hits one of the five requests, and it isn't fixed which. The test therefore works
    // out from the disk which part is short.
    server.cutOnce("/big.bin", 300000);
    CupdateProcess::setUpdateFileSize(n);
    EXPECT_EQ(updater->downloadbycurlmutil(server.url("/big.bin"), n, root), -1);
    const auto meta = ReadMeta(root + "big.bin.mt");
    ASSERT_EQ(meta.size(), 5u);
    std::set<std::string> missing;
    for (const auto& part : meta) {
        const size_t have = ReadBytes(root + part.name).size();
        // An end is included in the part, hence the + 1. The last part is the exception, as its
        // end is the size and lies one past the last byte: 5242880 - 4194308 = 1048572.
        const size_t want = static_cast<size_t>(part.end - part.start) + (part.end == n ? 0 : 1);
        // The part starts again after the bytes it already has. If part 0 was cut at 300000 bytes,
        // the request is bytes=300000-1048576.
        if (have < want) missing.insert("bytes=" + std::to_string(part.start + static_cast<int>(have)) + "-" + std::to_string(part.end));
    }
    // Exactly one short part means that the other four were finished and kept, although one of
    // them failed the run.
    ASSERT_EQ(missing.size(), 1u);
    // Requests of the first run would otherwise be counted among those of the resumed one.
    server.clearRequests();
    EXPECT_EQ(updater->downloadbycurlmutil(server.url("/big.bin"), n, root), 0);
    const auto again = server.requestsFor("/big.bin");
    ASSERT_EQ(again.size(), 1u);
    EXPECT_EQ(again[0].range, *missing.begin());
    EXPECT_TRUE(ReadBytes(root + "big.bin") == body);
}

TEST_F(RangeTest, MetaTextsAreNeverCutAndForeignPartsRefused)
{
    // The address is longer than the 256 bytes of its field. It has to be refused before a .mt
    // file is written, as a shortened address would later be used for a resume.
    const std::string longUrl = server.url("/" + std::string(260, 'u') + "/f.bin");
    EXPECT_EQ(updater->downloadbycurlmutil(longUrl, 100, root), -1);
    EXPECT_FALSE(Exists(root + "f.bin.mt"));

    // A meta file naming a part outside the resource folder.
    std::string record;
    // Fills a text with NUL up to the width of its field. Five calls in the order start, end,
    // folder, name, address make one record of 832 bytes, as ReadMeta() reads it.
    auto field = [&](const std::string& text, size_t width) {
        std::string f = text;
        f.resize(width, '\0');
        record += f;
    };
    field("0", 32);
    field("100", 32);
    field(root, 256);
    // The folder is the root and passes, but joined with this name it leads out of the root. A .mt
    // file on disk is thus checked again before it is used.
    field("../outside/x", 256);
    field(server.url("/f.bin"), 256);
    WriteBytes(root + "f.bin.mt", record);
    server.setFile("/f.bin", Body(100));
    EXPECT_EQ(updater->downloadbycurlmutil(server.url("/f.bin"), 100, root), -1);
    // The file could be served, so the empty list shows that the refusal came before any request.
    EXPECT_TRUE(server.requests().empty());
    EXPECT_FALSE(Exists(outside + "x"));
}

// ---- repair by file map ----

namespace {

// Base for the repair by file map. checkMap() picks the base packages to check, gets their maps,
// compares the files on the device with them and gives the damaged or missing ones to the pool.
// The tests start with the "repair" setting on and look at whether it is still on afterwards.
class RepairTest : public RangeTest {
protected:
    void SetUp() override
    {
        RangeTest::SetUp();
        engine::Files::getInstance()->setStorageRoot(dir.path());
        engine::Settings::getInstance()->setBoolForKey("repair", true);
        fixtures::LocalVersion local;
        local.baseVersion = "1.0.3";
        local.patchVersion = "1.0.3";
        local.hasCopyRes = "yes";
        WriteBytes(root + "localVersion.xml", fixtures::WriteLocalVersionXml(local));
        // The tests call checkMap() directly, so the versions in the updater are set here to those
        // in the file.
        updater->m_localBaseResVersion = "1.0.3";
        updater->m_localPatchResVersion = "1.0.3";
    }
    void TearDown() override
    {
        // The engine's singletons outlive a test, so the "repair" setting and the storage root
        // would otherwise reach the next one.
        engine::Settings::destroyInstance();
        engine::Files::getInstance()->setStorageRoot("");
        RangeTest::TearDown();
    }
    // A base package of the given files served at /<name>.res, its map at /<name>.map.
    _tagUpdateInfo* Offer(const std::string& name, const std::string& from, const std::string& to,
                          const std::vector<std::pair<std::string, std::string>>& files)
    {
        std::vector<fixtures::PackageRecord> records;
        for (const auto& f : files) records.push_back(fixtures::AddFile("res/", f.first, Md5Of(f.second), f.second));
        const fixtures::BasePackage base = fixtures::WriteBasePackage(records);
        server.setFile("/" + name + ".res", base.package);
        server.setFile("/" + name + ".map", base.fileMap);
        // The pointer goes into the updater's list and is also returned, so a test can still
        // change the offer before it calls checkMap().
        auto* info = new _tagUpdateInfo();
        info->appVersion = "no";
        info->fromVersion = from;
        info->toVersion = to;
        info->url = server.url("/" + name + ".res");
        info->mapFile = server.url("/" + name + ".map");
        info->fileName = name + ".map";
        // Name, digest and size describe the map and not the package, because the map is the file
        // that checkMap() downloads and verifies. The package is only read in ranges, through url.
        info->md5 = Md5Of(base.fileMap);
        info->fileSize = static_cast<int32_t>(base.fileMap.size());
        updater->m_baseList->push_back(info);
        maps[name] = base.fileMap;
        return info;
    }
    // Map bytes by offer name, for tests that put a map on the device beforehand.
    std::map<std::string, std::string> maps;
};

}  // namespace

// The device has base 1.0.3, so the maps leading to 1.0.1 and 1.0.2 are checked and the one to
// 1.0.4 is left alone. The recorded base becomes 1.0.2, the version of the last map checked, not
// the 1.0.3 from before.
TEST_F(RepairTest, ChecksTheMapsUpToTheLocalBaseAndRestoresVersions)
{
    Offer("b1", "1.0.0", "1.0.1", {{"one.png", "ONE"}});
    Offer("b2", "1.0.1", "1.0.2", {{"two.png", "TWO"}});
    Offer("b4", "1.0.3", "1.0.4", {{"four.png", "FOUR"}});
    EXPECT_EQ(updater->checkMap(), 0);
    EXPECT_EQ(server.requestsFor("/b1.map").size(), 1u);
    EXPECT_EQ(server.requestsFor("/b2.map").size(), 1u);
    EXPECT_TRUE(server.requestsFor("/b4.map").empty());
    // Files missing on the device are fetched like damaged ones.
    EXPECT_EQ(ReadBytes(root + "res/one.png"), "ONE");
    EXPECT_EQ(ReadBytes(root + "res/two.png"), "TWO");
    EXPECT_FALSE(Exists(root + "res/four.png"));
    EXPECT_NE(ReadBytes(root + "localVersion.xml").find("<local_base_res_version>1.0.2</local_base_res_version>"),
              std::string::npos);
    // The default is true, so false can only come from a stored value. Tests that expect the
    // repair to stay pending ask with the default false for the same reason.
    EXPECT_FALSE(engine::Settings::getInstance()->getBoolForKey("repair", true));
    EXPECT_EQ(updater->getUpdateProgress(), UPDATE_PROGRESS_REPAIR_SCAN);
}

TEST_F(RepairTest, PresentMapIsReadWithoutDownloadAndGoodFilesStay)
{
    Offer("b1", "1.0.0", "1.0.1", {{"one.png", "ONE"}, {"ok.png", "OK"}});
    // A map of the right size and digest on disk takes the place of the download, just as with
    // packages.
    WriteBytes(root + "b1.map", maps["b1"]);
    WriteBytes(root + "res/ok.png", "OK");
    WriteBytes(root + "res/one.png", "damaged");
    EXPECT_EQ(updater->checkMap(), 0);
    EXPECT_TRUE(server.requestsFor("/b1.map").empty());
    EXPECT_EQ(server.requestsFor("/b1.res").size(), 1u);  // only the damaged file
    EXPECT_EQ(ReadBytes(root + "res/one.png"), "ONE");
    EXPECT_EQ(ReadBytes(root + "res/ok.png"), "OK");
}

TEST_F(RepairTest, DamagedMapsFailTheCheckAndKeepTheRepairPending)
{
    // Rows by where the reading stops. A head has 60 bytes, so 59 are one too few. The second row
    // announces a path of 50 bytes but only the four of res/ follow. Offsets must fit a signed
    // 32-bit number: 3000000000 is beyond its largest value, 2147483647. The other rows name
    // places outside the root, a negative start or a path that is too long.
    const struct {
        const char* name;
        std::string map;
        const char* log;
    } cases[] = {
        {"59 bytes", std::string(59, '1'), "is bad, can't read head 60 bytes"},
        {"path cut short", fixtures::FileMapNumber(0) + fixtures::FileMapNumber(10) + fixtures::FileMapNumber(50) +
                               fixtures::FileMapNumber(1) + fixtures::FileMapNumber(1) + fixtures::FileMapNumber(0) + "res/",
         "is bad, can't read filePath"},
        {"path of 8192 bytes", fixtures::WriteFileMap({{0, 10, std::string(8192, 'p'), "a", "m", 0, {}, {}, {}}}), "text length"},
        {"escaping name", fixtures::WriteFileMap({{0, 10, "res/", "../../x", "m", 0, {}, {}, {}}}), "is bad, record"},
        {"absolute path", fixtures::WriteFileMap({{0, 10, outside, "x", "m", 0, {}, {}, {}}}), "is bad, record"},
        {"negative start", fixtures::WriteFileMap({{-5, 10, "res/", "x", "m", 0, {}, {}, {}}}), "is bad, record"},
        {"start beyond 32-bit offsets", fixtures::WriteFileMap({{3000000000L, 10, "res/", "x", "m", 0, {}, {}, {}}}),
         "is bad, record"},
        {"end beyond 32-bit offsets", fixtures::WriteFileMap({{0, 9999999999L, "res/", "x", "m", 0, {}, {}, {}}}),
         "is bad, record"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops the offer of the row before, which would otherwise be checked again along with the
        // new one.
        updater->clearData();
        // Several rows look for the same message, so a log kept from an earlier row could satisfy
        // this one.
        std::remove((root + "updateReslog.txt").c_str());
        _tagUpdateInfo* info = Offer("bad", "1.0.0", "1.0.1", {});
        server.setFile("/bad.map", c.map);
        // Digest and size are made to fit the damaged map. It then passes the download and the
        // check, and the failure comes from reading its records.
        info->md5 = Md5Of(c.map);
        info->fileSize = static_cast<int32_t>(c.map.size());
        EXPECT_EQ(updater->checkMap(), -1);
        EXPECT_NE(Log().find(c.log), std::string::npos);
        EXPECT_NE(Log().find("--ERROR-2 checkResourceByMaps : bad.map"), std::string::npos);
        // A map that can't be read leaves it unknown which files are damaged, so the repair stays
        // pending.
        EXPECT_TRUE(engine::Settings::getInstance()->getBoolForKey("repair", false));
        EXPECT_FALSE(Exists(dir.path() + "/x"));
        EXPECT_FALSE(Exists(outside + "x"));
    }
}

TEST_F(RepairTest, RecordsEndingBeforeTheirDataAreHandledWithoutARequest)
{
    _tagUpdateInfo* info = Offer("b1", "1.0.0", "1.0.1", {{"one.png", "ONE"}});
    // Besides the good record: one ending inside its own head, one ending before it starts.
    fixtures::FileMapRecord good = fixtures::WriteBasePackage({fixtures::AddFile("res/", "one.png", Md5Of("ONE"), "ONE")}).records[0];
    // The data of head.png would begin at 200 + 4 + 8 + 32 + 128 = 372, but its last byte is 299.
    // before.png ends at 10, ahead of its start at 500. Both ranges are empty and must not reach
    // the server as a request.
    const std::string map = fixtures::WriteFileMap({good, {200, 300, "res/", "head.png", std::string(32, 'a'), 0, {}, {}, {}},
                                                    {500, 10, "res/", "before.png", std::string(32, 'b'), 0, {}, {}, {}}});
    server.setFile("/b1.map", map);
    info->md5 = Md5Of(map);
    info->fileSize = static_cast<int32_t>(map.size());
    // These files don't match the map and nothing can replace them, so they are expected to be
    // deleted rather than kept.
    WriteBytes(root + "res/head.png", "damaged");
    WriteBytes(root + "res/before.png", "damaged");
    EXPECT_EQ(updater->checkMap(), 0);
    EXPECT_EQ(ReadBytes(root + "res/one.png"), "ONE");
    EXPECT_EQ(server.requestsFor("/b1.res").size(), 1u) << "only the record with data is asked for";
    EXPECT_FALSE(Exists(root + "res/head.png"));
    EXPECT_FALSE(Exists(root + "res/before.png"));
    // The two records without data count as handled, together with the one that was fetched.
    EXPECT_EQ(CupdateProcess::gethaveDownload(), 3);
    EXPECT_TRUE(CupdateProcess::is_need_download_file_list_ok.load());
    EXPECT_FALSE(engine::Settings::getInstance()->getBoolForKey("repair", true));
}

TEST_F(RepairTest, OneUnfetchableFileFailsTheRunButTheOthersArrive)
{
    Offer("b1", "1.0.0", "1.0.1", {{"one.png", "ONE"}, {"two.png", "TWO"}, {"three.png", "THREE"}});
    // The base file served is another one: only some records' bytes match.
    {
        // XYZ is as long as TWO, so the offsets of the map still fit this package. The bytes of
        // two.png arrive in full and only their digest shows that they are wrong.
        std::vector<fixtures::PackageRecord> records = {fixtures::AddFile("res/", "one.png", Md5Of("ONE"), "ONE"),
                                                        fixtures::AddFile("res/", "two.png", Md5Of("TWO"), "XYZ"),
                                                        fixtures::AddFile("res/", "three.png", Md5Of("THREE"), "THREE")};
        server.setFile("/b1.res", fixtures::WriteBasePackage(records).package);
    }
    EXPECT_EQ(updater->checkMap(), -1);
    EXPECT_EQ(ReadBytes(root + "res/one.png"), "ONE");
    EXPECT_EQ(ReadBytes(root + "res/three.png"), "THREE");
    EXPECT_FALSE(Exists(root + "res/two.png"));
    // Unlike with an unreadable map, the setting is cleared here although the run returns -1: all
    // maps were read and the other files were fetched. The failure is reported by the result and
    // the error code.
    EXPECT_FALSE(engine::Settings::getInstance()->getBoolForKey("repair", true));
    EXPECT_NE(Log().find("--ERROR-2 downloadfiles  error"), std::string::npos);
    EXPECT_EQ(CupdateProcess::getUpdateError(), UPDATE_ERROR_CHECK);
}

TEST_F(RepairTest, MapWithAWrongDigestIsDeleted)
{
    _tagUpdateInfo* info = Offer("b1", "1.0.0", "1.0.1", {{"one.png", "ONE"}});
    // The map itself is sound; only the offered digest differs. The map is deleted, so a later run
    // can't take the full-size file as complete and has to fetch it again.
    info->md5 = std::string(32, 'e');
    EXPECT_EQ(updater->checkMap(), -1);
    EXPECT_FALSE(Exists(root + "b1.map"));
    EXPECT_EQ(CupdateProcess::getUpdateError(), UPDATE_ERROR_CHECK);
    EXPECT_NE(Log().find("--ERROR-2 checkResource : b1.map =md5= " + info->md5), std::string::npos);
    EXPECT_TRUE(engine::Settings::getInstance()->getBoolForKey("repair", false));
}

TEST_F(RepairTest, EmptyCheckListTakesTheFirstBaseOrFails)
{
    // Lower than any version offered, so no map counts as already reached by the device.
    updater->m_localBaseResVersion = "0.1";
    EXPECT_EQ(updater->checkMap(), -1);  // nothing on offer at all
    Offer("b1", "no", "1.0.0", {{"one.png", "ONE"}});
    // The only offer leads to 1.0.0, which is above 0.1, so the list of maps to check is empty.
    // The first base is then used instead, and its version is recorded as the local one.
    EXPECT_EQ(updater->checkMap(), 0);
    EXPECT_EQ(ReadBytes(root + "res/one.png"), "ONE");
    EXPECT_NE(ReadBytes(root + "localVersion.xml").find("<local_base_res_version>1.0.0<"), std::string::npos);
}

// ---- the repair run as the worker runs it ----

namespace {

// Runs repairProgress() from start to end: it reads the local version, fetches the server's
// version file, looks at the application version first and then checks the maps. It needs the
// assets, the storage path and the repair request in global objects, which TearDown() resets.
class RepairRunTest : public RepairTest {
protected:
    void SetUp() override
    {
        RepairTest::SetUp();
        assets = dir.path() + "/assets/";
        WriteBytes(assets + "appVersion.xml", fixtures::WriteAppVersionXml("1.0"));
        WriteBytes(assets + "localVersion.xml", "unused: the device's copy exists");
        engine::Files::getInstance()->setAssetRoot(assets);
        updateGlobal::getInstance()->set_sdCardPath_android(dir.path());
        updateGlobal::getInstance()->setRepair(true);
        fixtures::LocalVersion local;
        local.baseVersion = "1.0.1";
        local.patchVersion = "1.0.1";
        local.hasCopyRes = "yes";
        local.versionUrl = server.url("/ResourceVersion.xml");
        // Replaces the file written by the base class. This one also holds the address of the
        // server's version file, and its base 1.0.1 is the version that Serve() offers.
        WriteBytes(root + "localVersion.xml", fixtures::WriteLocalVersionXml(local));
    }
    void TearDown() override
    {
        // Reset before the base class, in the reverse order of SetUp(), so that neither the
        // request nor the paths stay set for later tests.
        updateGlobal::getInstance()->setRepair(false);
        updateGlobal::getInstance()->set_sdCardPath_android("");
        engine::Files::getInstance()->setAssetRoot("");
        RepairTest::TearDown();
    }
    // The server's version file offering one base package with the given map.
    void Serve(const std::string& map, const std::string& package, const std::string& lastApp = "1.0", long appSize = 0)
    {
        server.setFile("/b1.map", map);
        server.setFile("/b1.res", package);
        fixtures::ResourceVersion v;
        fixtures::VersionOffer base;
        base.element = "VersionBase";
        base.fromVersion = "no";
        base.toVersion = "1.0.1";
        base.url = server.url("/b1.res");
        // The package and its map each have a digest and a size here. The repair verifies the map
        // with its own pair.
        base.md5 = Md5Of(package);
        base.size = static_cast<long>(package.size());
        base.mapFile = server.url("/b1.map");
        base.mapFileMd5 = Md5Of(map);
        base.mapFileSize = static_cast<long>(map.size());
        v.offers.push_back(base);
        // By default this equals the 1.0 in the assets, so no application package is fetched. With
        // 2.0 the run downloads that package instead of checking maps.
        v.lastAppVersion = lastApp;
        v.lastAppUrl = server.url("/valto.apk");
        v.lastAppSize = appSize;
        server.setFile("/ResourceVersion.xml", fixtures::WriteResourceVersionXml(v));
    }
    std::string assets;
};

}  // namespace

TEST_F(RepairRunTest, RepairsAndClearsTheRequest)
{
    const fixtures::BasePackage base = fixtures::WriteBasePackage({fixtures::AddFile("res/", "one.png", Md5Of("ONE"), "ONE")});
    Serve(base.fileMap, base.package);
    EXPECT_EQ(updater->repairProgress(), 0);
    EXPECT_EQ(updater->getUpdateResult(), UPDATE_RESULT_UPDATED);
    EXPECT_EQ(ReadBytes(root + "res/one.png"), "ONE");
    EXPECT_FALSE(engine::Settings::getInstance()->getBoolForKey("repair", true));
    // The request is held twice, in the stored setting and in this global object, and a finished
    // run has to clear both.
    EXPECT_FALSE(updateGlobal::getInstance()->isRepair());
    EXPECT_FALSE(Exists(root + "ResourceVersion.xml"));
}

TEST_F(RepairRunTest, ShortMapFailsTheRunAndTheRequestStays)
{
    const fixtures::BasePackage base = fixtures::WriteBasePackage({fixtures::AddFile("res/", "one.png", Md5Of("ONE"), "ONE")});
    // Serve() computes digest and size from these 59 bytes, so the map passes its check and fails
    // only when its first head is read.
    Serve(std::string(59, '0'), base.package);
    EXPECT_EQ(updater->repairProgress(), -1);
    EXPECT_EQ(updater->getUpdateResult(), UPDATE_RESULT_FAILED);
    EXPECT_NE(Log().find("is bad, can't read head 60 bytes"), std::string::npos);
    EXPECT_NE(Log().find("--ERROR-1- checkMap error"), std::string::npos);
    EXPECT_TRUE(engine::Settings::getInstance()->getBoolForKey("repair", false));
}

// 3000 bytes arrive where 5000 were announced. The run ends with -100 and deletes the file, so
// that it can't be taken for a finished package.
TEST_F(RepairRunTest, ApplicationPackageOfAnotherSizeIsDeleted)
{
    const fixtures::BasePackage base = fixtures::WriteBasePackage({});
    Serve(base.fileMap, base.package, "2.0", 5000);
    server.setFile("/valto.apk", std::string(3000, 'k'));
    EXPECT_EQ(updater->repairProgress(), -100);
    EXPECT_EQ(updater->getUpdateResult(), UPDATE_RESULT_FAILED);
    EXPECT_EQ(CupdateProcess::getUpdateError(), UPDATE_ERROR_CHECK);
    EXPECT_FALSE(Exists(root + "valto.apk"));
    // Not checked yet: the next start repairs again.
    EXPECT_TRUE(engine::Settings::getInstance()->getBoolForKey("repair", false));

    server.setFile("/valto.apk", std::string(5000, 'k'));
    // The updater object is the same, so the failed result and the check error of the first run
    // must not affect this one. With 5000 bytes the size fits, and the package stays on disk for
    // installing.
    EXPECT_EQ(updater->repairProgress(), 0);
    EXPECT_EQ(updater->getUpdateResult(), UPDATE_RESULT_APP_READY);
    EXPECT_EQ(ReadBytes(root + "valto.apk").size(), 5000u);
}
