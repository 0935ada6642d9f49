// The loopback file server the updater's tests and the dev server share, driven through
// the updater's own transfer.
#include "PackageFixture.h"
#include "VerUpdate/CUpdateHttp.h"
#include "loopback/HttpFileServer.h"

using namespace pkgtest;

namespace {

struct Fetched {
    int code;
    long status;
    std::string bytes;
};

Fetched Fetch(const std::string& url, const std::string& range, const std::string& path)
{
    std::remove(path.c_str());
    std::FILE* f = std::fopen(path.c_str(), "ab");
    CUpdateHttp::FileTransfer t;
    t.url = url;
    t.target = f;
    t.range = range;
    Fetched out;
    out.code = CUpdateHttp::TransferToFile(t, &out.status);
    std::fclose(f);
    out.bytes = ReadBytes(path);
    return out;
}

}  // namespace

TEST(HttpFileServer, RangesStatusesAndFaults)
{
    TempDir dir;
    const std::string file = dir.path() + "/got";
    loopback::HttpFileServer server;
    server.setFile("/f", "0123456789");
    server.setFile("/full", "abcdef");
    server.ignoreRange("/full");
    server.setStatus("/teapot", 418, "short and stout");
    const struct {
        const char* name;
        const char* path;
        const char* range;
        int code;
        long status;
        const char* bytes;
    } cases[] = {
        {"whole file", "/f", "", 0, 200, "0123456789"},
        {"open range", "/f", "4-", 0, 206, "456789"},
        {"closed range", "/f", "2-4", 0, 206, "234"},
        {"range past the end is clipped", "/f", "8-100", 0, 206, "89"},
        {"range beyond the file", "/f", "10-", 22, 416, ""},
        {"reversed range", "/f", "5-2", 22, 416, ""},
        {"range ignored: whole file with 200", "/full", "3-", 0, 200, "abcdef"},
        {"any status", "/teapot", "", 22, 418, ""},
        {"missing file", "/none", "", 22, 404, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Fetched got = Fetch(server.url(c.path), c.range, file);
        EXPECT_EQ(got.code, c.code);
        EXPECT_EQ(got.status, c.status);
        EXPECT_EQ(got.bytes, c.bytes);
    }
    const auto requests = server.requestsFor("/f");
    ASSERT_EQ(requests.size(), 6u);
    EXPECT_EQ(requests[0].range, "");
    EXPECT_EQ(requests[1].range, "bytes=4-");
    EXPECT_EQ(requests[4].status, 416);
}

TEST(HttpFileServer, CutHappensOnceAndStallEndsWithStop)
{
    TempDir dir;
    const std::string file = dir.path() + "/got";
    loopback::HttpFileServer server;
    server.setFile("/c", std::string(1000, 'c'));
    server.cutOnce("/c", 300);
    Fetched first = Fetch(server.url("/c"), "", file);
    EXPECT_NE(first.code, 0);
    EXPECT_EQ(first.bytes.size(), 300u);
    Fetched second = Fetch(server.url("/c"), "", file);
    EXPECT_EQ(second.code, 0);
    EXPECT_EQ(second.bytes.size(), 1000u);

    server.setFile("/s", "late");
    server.setStall("/s", std::chrono::seconds(60));
    Fetched stalled{};
    std::thread client([&] { stalled = Fetch(server.url("/s"), "", file); });
    ASSERT_TRUE(server.waitForRequests(3, std::chrono::seconds(5)));
    const auto begin = std::chrono::steady_clock::now();
    server.stop();
    client.join();
    EXPECT_LT(std::chrono::steady_clock::now() - begin, std::chrono::seconds(5));
    EXPECT_NE(stalled.code, 0);
    EXPECT_EQ(stalled.bytes, "");
}
