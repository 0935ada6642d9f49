/*
 * Checks whether an asset is read from the package or from external storage as the settings in
 * updateGlobal change. The fixture writes copies of the same assets with different texts, so the
 * text that comes back tells which folder was used. Tests change settings on updateGlobal and look
 * at the effect through engine::Files; both are shared by the whole process, so TearDown() has to
 * undo what a test set.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <sys/stat.h>

#include "Engine/Files.h"
#include "JvmHost.h"
#include "VerUpdate/updateGlobal.h"
#include "TempDir.h"

namespace {

void MakeDirs(const std::string& path) {
    // Starting at 1 skips the leading slash: "/a/b" makes "/a" in the loop and "/a/b" after it.
    // Results are ignored because a folder that exists already makes mkdir() fail; a folder that
    // is really missing shows up when Put() writes.
    for (size_t i = 1; i < path.size(); ++i)
        if (path[i] == '/') mkdir(path.substr(0, i).c_str(), 0755);
    mkdir(path.c_str(), 0755);
}

// The path needs a slash: without one rfind() gives npos and the whole name would be made a
// folder.
void Put(const std::string& file, const std::string& text) {
    MakeDirs(file.substr(0, file.rfind('/')));
    ASSERT_TRUE(engine::Files::getInstance()->writeFile(file, text)) << file;
}

// A package and an external storage holding the same two assets with different contents.
class AssetRedirect : public ::testing::Test {
protected:
    void SetUp() override {
        // Skipping comes before Env(), so a child run does not start a VM for these tests.
        // TearDown() still runs after a skip and so cannot rely on the rest of SetUp().
        if (std::getenv("VALTO_BRIDGE_MODE") != nullptr) {
            GTEST_SKIP() << "child run without the full jar";
        }
        ASSERT_NE(bridgetest::Env(), nullptr);
        // Has to agree with the "desktop" folder in the storage paths written below.
        bridgetest::SetSystemProperty("valto.platform", "desktop");
        m_root = m_tmp.path() + "/";
        m_pkg = m_root + "pkg";
        m_sd = m_root + "sd";
        engine::Files::getInstance()->setAssetRoot(m_pkg);
        for (const char* asset : {kLogin, kLanguage}) {
            Put(m_pkg + "/" + asset, "package");
            Put(m_sd + "/valto/desktop/res_v7/" + asset, "storage");
            Put(m_sd + "/valto/desktop/" + asset, "storage, no sub-folder");
        }
        updateGlobal::getInstance()->set_sdCardPath_android(m_sd);
    }
    void TearDown() override {
        auto* g = updateGlobal::getInstance();
        g->set_resource_subfolder("");
        g->set_is_read_from_app(true);
        g->set_sdCardPath_android("");
        // Drops the instance together with the asset root set on it, so a pointer from
        // getInstance() must not be kept from one test to the next.
        engine::Files::destroyInstance();
    }

    static constexpr const char* kLogin = "Config/database/loginConfig.xml";
    static constexpr const char* kLanguage = "Config/database/Language.csv";
    TempDir m_tmp{"asset_redirect"};
    std::string m_root, m_pkg, m_sd;
};

// The login config is expected from the package in each row; the language file follows the flag,
// and the sub-folder matters only when reading from storage.
TEST_F(AssetRedirect, OnlyTheLoginConfigStaysInThePackageWhileReadingFromStorage) {
    const struct {
        const char* subFolder;
        bool fromApp;
        const char* asset;
        const char* content;
    } cases[] = {
        {"res_v7", false, kLogin, "package"},
        {"res_v7", false, kLanguage, "storage"},
        {"", false, kLogin, "package"},
        {"", false, kLanguage, "storage, no sub-folder"},
        {"res_v7", true, kLogin, "package"},
        {"res_v7", true, kLanguage, "package"},
    };
    auto* g = updateGlobal::getInstance();
    engine::Files* files = engine::Files::getInstance();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.asset) + " sub-folder '" + c.subFolder + "' fromApp " +
                     (c.fromApp ? "on" : "off"));
        g->set_resource_subfolder(c.subFolder);
        g->set_is_read_from_app(c.fromApp);
        EXPECT_EQ(g->get_is_read_from_app(), c.fromApp);
        EXPECT_EQ(files->getStringFromFile(c.asset), c.content);
    }
}

TEST_F(AssetRedirect, TheRedirectedPathIsStoragePlatformAndSubFolder) {
    auto* g = updateGlobal::getInstance();
    engine::Files* files = engine::Files::getInstance();
    g->set_resource_subfolder("res_v7");
    g->set_is_read_from_app(false);
    EXPECT_EQ(files->getStoragePath(), m_sd);
    EXPECT_EQ(files->getProductFolder(), "valto/desktop");
    EXPECT_EQ(files->getResSubFolder(), "res_v7");
    EXPECT_FALSE(files->isReadFromApp());
    EXPECT_EQ(files->fullPathForFilename(kLanguage), m_sd + "/valto/desktop/res_v7/" + kLanguage);

    g->set_resource_subfolder("");
    // The flag is set again after the folder although it is already false, the same order as in
    // the table test; keep to it when adding steps.
    g->set_is_read_from_app(false);
    // An empty sub-folder still brings its own slash, hence the double one. The file system treats
    // it as a single slash, so the path still names the copy written without a sub-folder.
    EXPECT_EQ(files->fullPathForFilename(kLanguage), m_sd + "/valto/desktop//" + kLanguage);
}

}  // namespace
