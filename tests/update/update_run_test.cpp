// Whole update runs over loopback: decisions, installs, message 9, the waits and shutdown.
#include "RunFixture.h"

#include <climits>
#include <cstdio>

using namespace runtest;

namespace {

std::string PatchOne()
{
    return fixtures::WritePackage({fixtures::AddFile("res/ui/", "a.png", "m", "first"),
                                   fixtures::AddFile("res/", "old.txt", "m", "to go")},
                                  fixtures::kWithOperations);
}

std::string PatchTwo()
{
    return fixtures::WritePackage({fixtures::DeleteFile("res/", "old.txt"), fixtures::AddFile("res/ui/", "b.png", "m", "second")},
                                  fixtures::kWithOperations);
}

}  // namespace

TEST_F(RunTest, BaseThenTwoPatchesUpdatesAndPostsMessage9)
{
    local.baseVersion = "no";
    local.patchVersion = "no";
    MakeUpdater();
    fixtures::ResourceVersion version;
    const std::string base =
        fixtures::WritePackage({fixtures::AddFile("..\\..\\dir\\res\\", "Language.csv", "m", "text table")},
                               fixtures::kWithoutOperations);
    // The second patch has no operation bytes, so it can carry no delete: the first layout deletes.
    const std::string second = fixtures::WritePackage({fixtures::AddFile("res/ui/", "b.png", "m", "second")},
                                                      fixtures::kWithoutOperations);
    version.offers = {Offer("VersionBase", "no", "1.0", base), Offer("VersionPatch", "1.0.1", "1.0.2", second),
                      Offer("VersionPatch", "no", "1.0.1", PatchOne())};
    version.lastAppVersion = "1.0";
    Serve(version);
    RunWorker();

    EXPECT_EQ(updater->getUpdateResult(), UPDATE_RESULT_UPDATED);
    EXPECT_EQ(ReadBytes(root + "res/Language.csv"), "text table");
    EXPECT_EQ(ReadBytes(root + "res/ui/a.png"), "first");
    EXPECT_EQ(ReadBytes(root + "res/ui/b.png"), "second");
    const std::string log = Log();
    EXPECT_EQ(Count(log, "RIGHT-1- update success  from "), 2u) << log;
    EXPECT_NE(log.find("RIGHT-1- update success  from no to 1.0.1"), std::string::npos);
    EXPECT_NE(log.find("RIGHT-1- update success  from 1.0.1 to 1.0.2"), std::string::npos);
    EXPECT_EQ(Count(log, "RIGHT-1- updateLocalVersion"), 3u) << "the local file is written after each install";
    CupdateProcess reread;
    ASSERT_EQ(reread.getLocalResVersion(root + "localVersion.xml"), 0);
    EXPECT_EQ(reread.getCurrentBaseResVersion(), "1.0");
    EXPECT_EQ(reread.m_localPatchResVersion, "1.0.2");
    EXPECT_FALSE(Exists(root + "ResourceVersion.xml")) << "the version file is deleted after reading";
    EXPECT_FALSE(Exists(root + "appVersion.xml"));

    const std::vector<Message9> posted = Messages();
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_TRUE(posted[0].success);
    EXPECT_EQ(posted[0].folder, "res");
    EXPECT_FALSE(posted[0].fromPackage) << "has_copy_res was yes";
    EXPECT_EQ(posted[0].appVersion, "1.0");
}

TEST_F(RunTest, PatchesWithADeleteInTheirOwnOrder)
{
    MakeUpdater();
    fixtures::ResourceVersion version;
    version.offers = {Offer("VersionPatch", "1.0.1", "1.0.2", PatchTwo()), Offer("VersionPatch", "1.0.0", "1.0.1", PatchOne())};
    Serve(version);
    EXPECT_EQ(updater->updateProgress(), 0);
    EXPECT_EQ(updater->getUpdateResult(), UPDATE_RESULT_UPDATED);
    EXPECT_FALSE(Exists(root + "res/old.txt")) << "the second patch deleted it";
    EXPECT_EQ(ReadBytes(root + "res/ui/b.png"), "second");
    EXPECT_EQ(updater->getFrom(), "1.0.1");
    EXPECT_EQ(updater->getTo(), "1.0.2");
}

TEST_F(RunTest, DecisionsAfterTheVersionFile)
{
    struct Case {
        const char* what;
        std::string app;
        std::string netApp;
        std::string lastApp;
        std::string patchVersion;
        int code;
        int result;
        bool posted;
    } cases[] = {
        {"up to date", "1.0", "1.0", "1.0", "1.0.0", 0, UPDATE_RESULT_UP_TO_DATE, true},
        {"1.10 against an accepted 1.9", "1.10", "1.9", "1.10", "1.0.0", 0, UPDATE_RESULT_UP_TO_DATE, true},
        {"1.8 against an accepted 1.9", "1.8", "1.9", "1.8", "1.0.0", -1001, UPDATE_RESULT_APP_TOO_OLD, false},
        {"no base offered", "1.0", "1.0", "1.0", "1.0.0", -1, UPDATE_RESULT_FAILED, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        appVersion = c.app;
        local.patchVersion = c.patchVersion;
        local.baseVersion = std::string(c.what) == "no base offered" ? "no" : "1.0";
        std::filesystem::remove_all(storage + "/valto");
        MakeUpdater();
        fixtures::ResourceVersion version;
        version.netAppVersion = c.netApp;
        version.lastAppVersion = c.lastApp;
        Serve(version);
        EXPECT_EQ(updater->updateProgress(), c.code);
        EXPECT_EQ(updater->getUpdateResult(), c.result);
        if (c.result == UPDATE_RESULT_UP_TO_DATE) {
            EXPECT_EQ(updater->getUpdateProgress(), UPDATE_PROGRESS_VERSION_READY);
            EXPECT_NE(Log().find("RIGHT-1- can't need update!!!!"), std::string::npos);
        }
        RunWorker();
        EXPECT_EQ(updater->getUpdateResult(), c.result);
        EXPECT_EQ(Messages().size(), c.posted ? 1u : 0u);
    }
}

TEST_F(RunTest, NewApplicationPackage)
{
    MakeUpdater();
    fixtures::ResourceVersion version;
    const std::string apk(3000, 'k');
    server.setFile("/app/valto_1.2.apk", apk);
    version.lastAppVersion = "1.2";
    version.lastAppUrl = server.url("/app/valto_1.2.apk");
    version.lastAppSize = static_cast<long>(apk.size());
    Serve(version);
    RunWorker();
    EXPECT_EQ(updater->getUpdateResult(), UPDATE_RESULT_APP_READY);
    EXPECT_EQ(ReadBytes(root + "valto_1.2.apk"), apk);
    EXPECT_TRUE(Messages().empty()) << "the screen installs it; no message 9";

    // The next run deletes it after reading the version file.
    version.lastAppVersion = "1.0";
    Serve(version);
    EXPECT_EQ(updater->updateProgress(), 0);
    EXPECT_FALSE(Exists(root + "valto_1.2.apk"));
}

TEST_F(RunTest, ApplicationPackageOfTheWrongSizeIsDeleted)
{
    struct Case {
        const char* what;
        size_t served;
        long announced;
        int error;
    } cases[] = {{"longer than announced", 3000, 2999, UPDATE_ERROR_DOWNLOAD},
                 {"shorter than announced", 2999, 3000, UPDATE_ERROR_CHECK}};
    MakeUpdater();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fixtures::ResourceVersion version;
        server.setFile("/app/valto_1.2.apk", std::string(c.served, 'k'));
        version.lastAppVersion = "1.2";
        version.lastAppUrl = server.url("/app/valto_1.2.apk");
        version.lastAppSize = c.announced;
        Serve(version);
        CupdateProcess::setUpdateError(0);
        EXPECT_EQ(updater->updateProgress(), -100);
        EXPECT_EQ(updater->getUpdateResult(), UPDATE_RESULT_FAILED);
        EXPECT_EQ(CupdateProcess::getUpdateError(), c.error);
        // Nothing of the announced size stands that a later run would take as complete.
        EXPECT_LT(CupdateProcess::getFileSize(root + "valto_1.2.apk"), static_cast<double>(c.announced));
        EXPECT_TRUE(Messages().empty());
    }
}

TEST_F(RunTest, EarlyFailures)
{
    MakeUpdater();
    // Version file missing on the server.
    EXPECT_EQ(updater->updateProgress(), -1);
    EXPECT_EQ(updater->getUpdateResult(), UPDATE_RESULT_FAILED);
    EXPECT_NE(Log().find("--ERROR-1- download->" + local.versionUrl + " faild and ret = "), std::string::npos);

    // A garbled version file.
    server.setFile("/v/ResourceVersion.xml", "<ResourceVersion><oops>");
    EXPECT_EQ(updater->updateProgress(), -2);
    EXPECT_EQ(CupdateProcess::getUpdateError(), UPDATE_ERROR_CHECK);

    // No application version in the package.
    std::filesystem::remove(assets + "/appVersion.xml");
    EXPECT_EQ(updater->updateProgress(), -100);
    EXPECT_EQ(CupdateProcess::getUpdateError(), UPDATE_ERROR_PACKAGED_COPY);

    // No external storage.
    updateGlobal::getInstance()->set_sdCardPath_android("");
    EXPECT_EQ(updater->updateProgress(), -100);
    EXPECT_EQ(CupdateProcess::getUpdateError(), UPDATE_ERROR_NO_STORAGE);
}

TEST_F(RunTest, FirstStartWaitsForTheWholePlatformCopy)
{
    local.hasCopyRes = "no";
    MakeUpdater();
    Serve(fixtures::ResourceVersion());
    WriteBytes(root + "res/base_res", "packaged resources");
    updater->startWorker([] { Dax::CVerUpdate::updateThreadFun(nullptr); });
    ASSERT_TRUE(WaitFor([&] { return updater->getUpdateProgress() == UPDATE_PROGRESS_INSTALLING; }));
    updater->setInsatllPercentage(99);
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    EXPECT_TRUE(updater->workerRunning()) << "99 keeps it waiting";
    EXPECT_EQ(updater->getUpdateProgress(), UPDATE_PROGRESS_INSTALLING);
    EXPECT_TRUE(Exists(root + "res/base_res"));
    updater->setInsatllPercentage(100);
    ASSERT_TRUE(WaitFor([&] { return !updater->workerRunning(); }));
    updater->joinWorker();
    EXPECT_EQ(updater->getUpdateResult(), UPDATE_RESULT_UP_TO_DATE);
    EXPECT_FALSE(Exists(root + "res/base_res"));
    EXPECT_NE(ReadBytes(root + "localVersion.xml").find("<has_copy_res>yes</has_copy_res>"), std::string::npos);
    const std::vector<Message9> posted = Messages();
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_FALSE(posted[0].fromPackage) << "copied out now";
}

TEST_F(RunTest, FailTagEndsTheCopyWait)
{
    local.hasCopyRes = "no";
    MakeUpdater();
    updater->startWorker([] { Dax::CVerUpdate::updateThreadFun(nullptr); });
    ASSERT_TRUE(WaitFor([&] { return updater->getUpdateProgress() == UPDATE_PROGRESS_INSTALLING; }));
    updater->setFailTag(2);
    ASSERT_TRUE(WaitFor([&] { return !updater->workerRunning(); }));
    updater->joinWorker();
    EXPECT_EQ(updater->getUpdateResult(), UPDATE_RESULT_FAILED);
    EXPECT_EQ(updater->getFailTag(), 2);
    EXPECT_TRUE(Messages().empty());
    EXPECT_TRUE(server.requests().empty()) << "nothing fetched after a failed copy";
}

TEST_F(RunTest, ConsentChannelWaitsForThePlayer)
{
    CupdateProcess::setConsentChannel("default");
    MakeUpdater();
    updater->setConsentPauseMs(1);
    fixtures::ResourceVersion version;
    version.offers = {Offer("VersionPatch", "1.0.0", "1.0.1", PatchOne())};
    Serve(version);
    updater->startWorker([] { Dax::CVerUpdate::updateThreadFun(nullptr); });
    ASSERT_TRUE(WaitFor([&] { return updater->getUpdateProgress() == UPDATE_PROGRESS_DOWNLOADING; }));
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    EXPECT_TRUE(server.requestsFor("/p/VersionPatch_1.0.0_1.0.1.pkg").empty()) << "no download before consent";
    updater->setUserWantUpdate(true);
    ASSERT_TRUE(WaitFor([&] { return !updater->workerRunning(); }));
    updater->joinWorker();
    EXPECT_EQ(updater->getUpdateResult(), UPDATE_RESULT_UPDATED);
}

TEST_F(RunTest, ShutdownEndsEveryWait)
{
    struct Case {
        const char* what;
        std::function<void()> arrange;
        std::function<bool()> waiting;
    } cases[] = {
        {"the platform copy",
         [&] { local.hasCopyRes = "no"; },
         [&] { return updater->getUpdateProgress() == UPDATE_PROGRESS_INSTALLING; }},
        {"the player's consent",
         [&] {
             CupdateProcess::setConsentChannel("default");
             local.patchVersion = "no";
         },
         [&] { return updater->getUpdateProgress() == UPDATE_PROGRESS_DOWNLOADING; }},
        {"a stalled transfer",
         [&] { server.setStall("/v/ResourceVersion.xml", std::chrono::seconds(60)); },
         [&] { return !server.requestsFor("/v/ResourceVersion.xml").empty(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        local = fixtures::LocalVersion();
        local.baseVersion = "1.0";
        local.patchVersion = "1.0.0";
        local.hasCopyRes = "yes";
        local.versionUrl = server.url("/v/ResourceVersion.xml");
        CupdateProcess::setConsentChannel("ask_update");
        server.clearFaults("/v/ResourceVersion.xml");
        server.clearRequests();
        std::filesystem::remove_all(storage + "/valto");
        c.arrange();
        MakeUpdater();
        Serve(fixtures::ResourceVersion());
        updater->startWorker([] { Dax::CVerUpdate::updateThreadFun(nullptr); });
        ASSERT_TRUE(WaitFor(c.waiting));
        const auto before = std::chrono::steady_clock::now();
        updater->requestStop();
        updater->joinWorker();
        EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::seconds(5));
        EXPECT_EQ(updater->getUpdateResult(), UPDATE_RESULT_FAILED);
        EXPECT_TRUE(Messages().empty());
        slot = nullptr;
        updater.reset();
    }
}

TEST(UpdaterState, Percentages)
{
    CupdateProcess updater;
    CupdateProcess::setDownLoadPercentage(17);
    CupdateProcess::setUpdateFileSize(0);
    EXPECT_EQ(CupdateProcess::getDownLoadPercentage(), 17) << "no expected size keeps the last value";
    CupdateProcess::setUpdateFileSize(200);
    CupdateProcess::setDownloadedUpdateFileSize(50);
    EXPECT_EQ(CupdateProcess::getDownLoadPercentage(), 25);
    CupdateProcess::setUpdateFileSize(-1);
    CupdateProcess::setDownloadedUpdateFileSize(0);

    updater.setInsatllPercentage(42);
    EXPECT_EQ(updater.getInstallPercentage(), 42) << "before any unpacking the platform side's value";
    updater.m_unbindTotalSize = 400;
    {
        std::lock_guard<std::mutex> hold(CupdateProcess::mutex);
        CupdateProcess::m_unZipedSize = 100;
    }
    updater.setInsatllPercentage(90);
    EXPECT_EQ(updater.getInstallPercentage(), 25) << "after unpacking the unpacking counter";
    {
        std::lock_guard<std::mutex> hold(CupdateProcess::mutex);
        CupdateProcess::m_unZipedSize = 0;
        CupdateProcess::m_installPercentage = 0;
    }

    updater.set_copy_file_percent(150);
    EXPECT_EQ(updater.get_copy_file_percent(), 100);
    updater.setFailTag(3);
    EXPECT_EQ(updater.getUpdateResult(), UPDATE_RESULT_FAILED);
    EXPECT_EQ(updater.getFailTag(), 3);
}

TEST(UpdaterState, PercentagesStopAtTheIntEnds)
{
    // Sizes come from the version file and from files on disk: a stale file far longer than
    // the offer it is taken for gives a quotient no int holds.
    struct Row {
        const char* what;
        int32_t done;
        int32_t total;
        int32_t want;
    } rows[] = {
        {"a quarter", 50, 200, 25},
        {"truncated toward zero", 1, 3, 33},
        {"before a size is known", 0, -1, 0},
        {"thirty million bytes against a one-byte offer", 30000000, 1, INT_MAX},
        {"the whole range against one", INT_MAX, 1, INT_MAX},
        {"the whole range against the unknown size", INT_MAX, -1, INT_MIN},
    };
    CupdateProcess updater;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        CupdateProcess::setUpdateFileSize(r.total);
        CupdateProcess::setDownloadedUpdateFileSize(r.done);
        EXPECT_EQ(CupdateProcess::getDownLoadPercentage(), r.want);
        {
            std::lock_guard<std::mutex> hold(CupdateProcess::mutex);
            updater.m_unbindTotalSize = r.total;
            CupdateProcess::m_unZipedSize = r.done;
        }
        EXPECT_EQ(updater.getInstallPercentage(), r.want);
    }
    CupdateProcess::setUpdateFileSize(-1);
    CupdateProcess::setDownloadedUpdateFileSize(0);
    CupdateProcess::setDownLoadPercentage(0);
    std::lock_guard<std::mutex> hold(CupdateProcess::mutex);
    CupdateProcess::m_unZipedSize = 0;
    CupdateProcess::m_installPercentage = 0;
}

TEST_F(RunTest, AStaleFileFarLongerThanItsOfferShowsNoNegativeBar)
{
    MakeUpdater();
    fixtures::ResourceVersion version;
    fixtures::VersionOffer offer = Offer("VersionPatch", "1.0.0", "1.0.1", PatchOne());
    offer.size = 1;
    version.offers = {offer};
    Serve(version);
    // An earlier file under the package's name, left by another offer.
    const std::string stale = root + "VersionPatch_1.0.0_1.0.1.pkg";
    WriteBytes(stale, "x");
    std::filesystem::resize_file(stale, 30000000);
    EXPECT_EQ(updater->updateProgress(), -1);
    EXPECT_EQ(updater->getUpdateResult(), UPDATE_RESULT_FAILED);
    EXPECT_GE(CupdateProcess::getDownLoadPercentage(), 100);
    EXPECT_FALSE(Exists(stale)) << "a longer file can never become right";
}

TEST_F(RunTest, ConstructionNamesThePlatformOnTheConsole)
{
    testing::internal::CaptureStdout();
    MakeUpdater();
    std::fflush(stdout);
    const std::string printed = testing::internal::GetCapturedStdout();
    EXPECT_EQ(root, storage + "/valto/default/");
    EXPECT_NE(printed.find("---- flatformName default\n"), std::string::npos) << printed;
}

TEST_F(RunTest, ConsentWaitSleepsASecondBeforeEachLine)
{
    struct Case {
        const char* what;
        int agreeAt;   // the pause after which the player has agreed, 0: never
        bool stopAt1;  // the first pause ends with a stop
        size_t lines;
        int result;
    } cases[] = {
        {"the player agrees during the second pause", 2, false, 2, UPDATE_RESULT_UPDATED},
        {"a stop during the first pause", 0, true, 0, UPDATE_RESULT_FAILED},
    };
    CupdateProcess::setConsentChannel("default");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove_all(storage + "/valto");
        MakeUpdater();
        fixtures::ResourceVersion version;
        version.offers = {Offer("VersionPatch", "1.0.0", "1.0.1", PatchOne())};
        Serve(version);
        std::vector<int> pauses;
        updater->setPauseHook([&](int ms) {
            pauses.push_back(ms);
            if (c.stopAt1) updater->requestStop();
            if (static_cast<int>(pauses.size()) == c.agreeAt) updater->setUserWantUpdate(true);
            return !c.stopAt1;
        });
        testing::internal::CaptureStdout();
        RunWorker();
        std::fflush(stdout);
        const std::string printed = testing::internal::GetCapturedStdout();
        EXPECT_EQ(pauses, std::vector<int>(c.stopAt1 ? 1 : static_cast<size_t>(c.agreeAt), 1000));
        EXPECT_EQ(Count(printed, "--- isUserWantUpdate  sleep\n"), c.lines) << printed;
        EXPECT_EQ(updater->getUpdateResult(), c.result);
        Messages();
        slot = nullptr;
        updater.reset();
    }
}

TEST_F(RunTest, APatchChainThatComesBackEndsTheRun)
{
    MakeUpdater();
    fixtures::ResourceVersion version;
    version.offers = {Offer("VersionPatch", "1.0.0", "1.0.1", PatchOne()),
                      Offer("VersionPatch", "1.0.1", "1.0.0", PatchTwo())};
    Serve(version);
    int code = 1;
    updater->startWorker([&] { code = updater->updateProgress(); });
    const bool ended = WaitFor([&] { return !updater->workerRunning(); });
    updater->requestStop();
    updater->joinWorker();
    ASSERT_TRUE(ended) << "the chain is fetched round and round";
    EXPECT_EQ(code, 0);
    EXPECT_EQ(updater->getUpdateResult(), UPDATE_RESULT_UPDATED);
    EXPECT_EQ(server.requestsFor("/p/VersionPatch_1.0.0_1.0.1.pkg").size(), 1u);
    EXPECT_EQ(server.requestsFor("/p/VersionPatch_1.0.1_1.0.0.pkg").size(), 1u);
    EXPECT_EQ(Count(Log(), "RIGHT-1- update success  from "), 2u);
}
