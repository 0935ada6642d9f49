#pragma once
// A device for whole update runs: external storage and packaged assets in a temporary
// folder, an HTTP file server on loopback holding the version file and the packages,
// and a main queue that catches client message 9.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "Engine/Files.h"
#include "Engine/Settings.h"
#include "Message/MsgIds.h"
#include "PackageFixture.h"
#include "SDK/core/CDataParse.h"
#include "Utility/CProducerAndConsumer.h"
#include "Utility/SendMsg.h"
#include "VerUpdate/CVerUpdate.h"
#include "fixtures/UpdateWriters.h"
#include "loopback/HttpFileServer.h"

namespace runtest {

using pkgtest::Exists;
using pkgtest::Md5Of;
using pkgtest::ReadBytes;
using pkgtest::WriteBytes;

struct Message9 {
    bool success = false;
    std::string folder;
    bool fromPackage = false;
    std::string appVersion;
};

inline bool WaitFor(const std::function<bool()>& cond, std::chrono::milliseconds timeout = std::chrono::seconds(10))
{
    const auto until = std::chrono::steady_clock::now() + timeout;
    while (std::chrono::steady_clock::now() < until) {
        if (cond()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return cond();
}

class RunTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        storage = dir.path() + "/storage";
        assets = dir.path() + "/assets";
        std::filesystem::create_directories(storage);
        std::filesystem::create_directories(assets);
        updateGlobal::getInstance()->set_sdCardPath_android(storage);
        updateGlobal::getInstance()->setRepair(false);
        engine::Files::getInstance()->setAssetRoot(assets);
        engine::Files::getInstance()->setStorageRoot(storage);
        engine::Files::getInstance()->setReadFromApp(true);
        local.baseVersion = "1.0";
        local.patchVersion = "1.0.0";
        local.hasCopyRes = "yes";
        local.versionUrl = server.url("/v/ResourceVersion.xml");
        appVersion = "1.0";
        CupdateProcess::setUpdateFileSize(-1);
        CupdateProcess::setDownloadedUpdateFileSize(0);
        CupdateProcess::setUpdateError(0);
        {
            std::lock_guard<std::mutex> hold(CupdateProcess::mutex);
            CupdateProcess::m_unZipedSize = 0;
            CupdateProcess::m_installPercentage = 0;
        }
        CupdateProcess::setConsentChannel("ask_update");
        Dax::SetMainMessageQueue(&queue);
        Dax::CVerUpdate::SetUpdaterSlot(&slot);
    }

    void TearDown() override
    {
        if (updater) {
            updater->requestStop();
            updater->joinWorker();
        }
        Dax::CVerUpdate::SetUpdaterSlot(nullptr);
        Dax::SetMainMessageQueue(nullptr);
        Messages();
        slot = nullptr;
        updater.reset();
        server.stop();
        CupdateProcess::setConsentChannel("ask_update");
        updateGlobal::getInstance()->set_sdCardPath_android("");
        engine::Settings::destroyInstance();
        engine::Files::destroyInstance();
        setLogPath("");
    }

    // Writes the packaged version files and makes the updater (the update screen's first start).
    void MakeUpdater()
    {
        WriteBytes(assets + "/localVersion.xml", fixtures::WriteLocalVersionXml(local));
        WriteBytes(assets + "/appVersion.xml", fixtures::WriteAppVersionXml(appVersion));
        updater.reset(new CupdateProcess("", "", ""));
        slot = updater.get();
        root = updater->getResRootPath();
        updater->setPollPauseMs(1);
        updater->setStartPauseMs(0);
        updater->setFreeSpaceProbe([](const std::string&) { return 100000; });
    }

    void Serve(const fixtures::ResourceVersion& version)
    {
        server.setFile("/v/ResourceVersion.xml", fixtures::WriteResourceVersionXml(version));
    }

    // An offer whose package the server holds.
    fixtures::VersionOffer Offer(const std::string& element, const std::string& from, const std::string& to,
                                 const std::string& package)
    {
        const std::string path = "/p/" + element + "_" + from + "_" + to + ".pkg";
        server.setFile(path, package);
        fixtures::VersionOffer o;
        o.element = element;
        o.fromVersion = from;
        o.toVersion = to;
        o.url = server.url(path);
        o.md5 = Md5Of(package);
        o.size = static_cast<long>(package.size());
        return o;
    }

    // Every client message 9 posted since the last call.
    std::vector<Message9> Messages()
    {
        std::vector<Message9> out;
        void* data = nullptr;
        unsigned size = 0;
        while (queue.Consumer(data, size)) {
            const unsigned char* p = static_cast<const unsigned char*>(data);
            if (size >= 4 && ((unsigned(p[0]) << 24) | (unsigned(p[1]) << 16) | (unsigned(p[2]) << 8) | p[3]) ==
                                 static_cast<unsigned>(MsgId::kUpdateDone)) {
                Dax::CDataParse parse;
                parse.SetData(p + 4, size - 4, true);
                Message9 m;
                m.success = parse.ReadBOOL();
                m.folder = parse.ReadString();
                m.fromPackage = parse.ReadBOOL();
                m.appVersion = parse.ReadString();
                EXPECT_FALSE(parse.Failed());
                EXPECT_EQ(parse.GetLength(), size - 4) << "nothing after the four fields";
                out.push_back(m);
            }
            queue.GarbageHandle(data, size);
        }
        return out;
    }

    // One run as the worker thread does it, waited for.
    void RunWorker()
    {
        updater->startWorker([] { Dax::CVerUpdate::updateThreadFun(nullptr); });
        updater->joinWorker();
    }

    std::string Log() const { return ReadBytes(root + "updateReslog.txt"); }
    static size_t Count(const std::string& text, const std::string& what)
    {
        size_t n = 0;
        for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
        return n;
    }

    TempDir dir{"valto_run"};
    std::string storage, assets, root;
    loopback::HttpFileServer server;
    fixtures::LocalVersion local;
    std::string appVersion;
    std::unique_ptr<CupdateProcess> updater;
    CupdateProcess* slot = nullptr;
    CProducerAndConsumer queue;
};

}  // namespace runtest
