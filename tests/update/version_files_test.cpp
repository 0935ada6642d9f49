// Version order, the three version files and the choice of the next package.
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "PackageFixture.h"
#include "fixtures/UpdateWriters.h"

using namespace pkgtest;

namespace {

// Fixture for the tests that go through real files: a test writes a version file under root, has
// updater read it, then looks at the return code and the updater's own fields. The plain TEST
// cases in between call free or static functions and need no fixture.
class VersionFiles : public PackageTest {
protected:
    void SetUp() override
    {
        PackageTest::SetUp();
        // The repair flag lives in a singleton and so outlasts a single test. With it set, base
        // entries are read by other rules, so each test starts with it off.
        updateGlobal::getInstance()->setRepair(false);
    }
    void TearDown() override
    {
        // Needed as well as the reset in SetUp, because the repair test switches the flag on and
        // leaves it on, and tests outside this fixture could see it.
        updateGlobal::getInstance()->setRepair(false);
        PackageTest::TearDown();
    }
    // Reads a server version file for the application version.
    int Read(const fixtures::ResourceVersion& version, const std::string& app = "1.0")
    {
        // Has to be set before the parse: entries such as VersionPatch_2.1.0 are kept or dropped
        // while reading, by comparing them with this version.
        updater->m_appLocalVersion = app;
        WriteBytes(root + "ResourceVersion.xml", fixtures::WriteResourceVersionXml(version));
        // Hands back the parser's code, 0 for success and a negative number for a fault. Lists
        // filled by an earlier read are not cleared here, so a test that reads twice calls
        // clearData in between.
        return updater->paraVersionXml(root + "ResourceVersion.xml");
    }
    // Builds an offer the parser accepts, so that a test can spoil one field and know that field
    // caused the fault. Without a name the package is called after its step: from 1.0.1 to 1.0.2
    // gives 1.0.1_1.0.2.pkg.
    static fixtures::VersionOffer Offer(const std::string& element, const std::string& from, const std::string& to,
                                        const std::string& name = "")
    {
        fixtures::VersionOffer o;
        o.element = element;
        o.fromVersion = from;
        o.toVersion = to;
        o.url = "http://127.0.0.1/p/" + (name.empty() ? from + "_" + to + ".pkg" : name);
        o.md5 = "0123456789abcdef0123456789abcdef";
        o.size = 10;
        return o;
    }
};

}  // namespace

// The result is 1 only when the first version is greater; equal and older both give 2, so a caller
// cannot tell those two apart. For 1.10 against 1.9 the second numbers decide, 10 over 9, where a
// byte comparison would put 1.9 ahead. Missing numbers count as zero, so 1.0 and 1.0.0 give 2 both
// ways round.
TEST(CompareVersion, NumbersDecideNotBytes)
{
    struct Case {
        const char* a;
        const char* b;
        int expected;
    } cases[] = {
        {"1.10", "1.9", 1},  {"1.9", "1.10", 2},  {"1.0", "1.0.0", 2}, {"1.0.0", "1.0", 2},
        {"5", "6", 2},       {"6", "5", 2},       {"2.0", "2.0", 2},   {"10.0.0", "2.1.0", 1},
        {"2.1.0", "10.0.0", 2}, {"1.0.1", "1.0.0", 1}, {"", "1.0", 2},   {"1.0", "", 1},
        // Only six numbers take part.
        {"1.1.1.1.1.1.9", "1.1.1.1.1.1.2", 2}, {"1.1.1.1.1.2", "1.1.1.1.1.1.9", 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CupdateProcess::compareVersion(c.a, c.b), c.expected) << c.a << " vs " << c.b;
}

TEST(StringSplit, DropsEmptyFields)
{
    // The doubled and the trailing comma would each yield an empty field; both are dropped, which
    // leaves two entries out of four.
    EXPECT_EQ(StringSplit("1.0,,2.0,", ","), (std::vector<std::string>{"1.0", "2.0"}));
    // Each character of the second argument is a separator by itself; the two together are not one
    // separator string.
    EXPECT_EQ(StringSplit("a;b,c", ",;"), (std::vector<std::string>{"a", "b", "c"}));
    // Empty input gives an empty vector, not a vector holding one empty string, so callers may
    // test empty() alone.
    EXPECT_TRUE(StringSplit("", ",").empty());
    EXPECT_TRUE(StringSplit(",,,", ",").empty());
}

// The name is what follows the last slash, and an empty result means refused. That covers an
// address ending in a slash, the names . and .., a backslash, and names the updater uses for its
// own files, which a download would otherwise overwrite.
TEST(SafeNames, CutFromAddresses)
{
    struct Case {
        const char* url;
        const char* name;
    } cases[] = {
        {"http://h/v/ResourceVersion.xml", "ResourceVersion.xml"},
        {"http://h/p/base_1.0.pkg", "base_1.0.pkg"},
        {"plain.pkg", "plain.pkg"},
        {"http://h/p/", ""},
        {"http://h/p/..", ""},
        {"http://h/p/.", ""},
        {"http://h/p/a\\b.pkg", ""},
        {"http://h/localVersion.xml", ""},
        {"http://h/appVersion.xml", ""},
        {"http://h/updateReslog.txt", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(CupdateProcess::safeNameFromUrl(c.url), c.name) << c.url;
    EXPECT_EQ(CupdateProcess::safeNameFromUrl(std::string("http://h/a\0b", 11)), "");

    // This check gets only the text and no root, so it judges by form: a leading slash, a
    // backslash or any . or .. part refuses the folder, while an empty text and a trailing slash
    // pass. Links on disk are the business of isUnderResRoot.
    struct Folder {
        const char* text;
        bool safe;
    } folders[] = {{"res", true}, {"res/ui/", true}, {"", true}, {"../res", false}, {"res/../..", false},
                   {"/abs", false}, {"res\\ui", false}, {"./res", false}};
    for (const Folder& f : folders) EXPECT_EQ(CupdateProcess::isSafeRelativeFolder(f.text), f.safe) << f.text;
}

TEST_F(VersionFiles, PathsUnderTheRootWithLinksResolved)
{
    std::filesystem::create_directories(root + "res/ui");
    // The link itself sits under the root, so a check on the path text alone would accept
    // res/out/a.png. Only resolving the link shows where the file would land.
    std::filesystem::create_symlink(outside, root + "res/out");
    EXPECT_TRUE(updater->isUnderResRoot(root + "res/ui/a.png"));
    EXPECT_TRUE(updater->isUnderResRoot(root + "res/new/deeper/a.png")) << "folders still to make";
    EXPECT_FALSE(updater->isUnderResRoot(root + "res/out/a.png")) << "a link leads outside";
    EXPECT_FALSE(updater->isUnderResRoot(outside + "a.png"));
    // The folder res/missing does not exist, so the .. parts have to be worked out without the
    // disk: the first returns to res, the second to the root, and the third leaves it.
    EXPECT_FALSE(updater->isUnderResRoot(root + "res/missing/../../../x"));
}

TEST_F(VersionFiles, LocalFileReadAndWrittenBack)
{
    fixtures::LocalVersion local;
    local.baseVersion = "1.0";
    local.patchVersion = "1.0.3";
    local.versionUrl = "http://127.0.0.1/v/ResourceVersion.xml";
    local.hasCopyRes = "yes";
    WriteBytes(root + "localVersion.xml", fixtures::WriteLocalVersionXml(local));
    ASSERT_EQ(updater->getLocalResVersion(root + "localVersion.xml"), 0);
    EXPECT_EQ(updater->getCurrentBaseResVersion(), "1.0");
    EXPECT_EQ(updater->m_localPatchResVersion, "1.0.3");
    EXPECT_EQ(updater->getDestRelativePath(), "res");
    EXPECT_EQ(updater->m_versionUrl, local.versionUrl);
    EXPECT_EQ(updater->getHasCopyRes(), "yes");
    // A base version is recorded as installed, so the base package need not come first.
    // LocalFileFaults shows the opposite case.
    EXPECT_FALSE(updater->m_baseFirst.load());

    updater->m_localPatchResVersion = "1.0.4";
    updater->updateLocalVersion("local_patch_res_version", "1.0.4");
    // An unknown element is only logged. The values read back below show that the file keeps its
    // other elements and the change made just before.
    updater->updateLocalVersion("no_such_element", "x");
    EXPECT_NE(Log().find("--ERROR-2-  can't find element no_such_element"), std::string::npos);
    // A second updater shares no members with the first, so the values it reports must have come
    // from the file.
    CupdateProcess again;
    again.m_resRootPath = root;
    ASSERT_EQ(again.getLocalResVersion(root + "localVersion.xml"), 0);
    EXPECT_EQ(again.m_localPatchResVersion, "1.0.4");
    EXPECT_EQ(again.getCurrentBaseResVersion(), "1.0");
    // Saving must not leave a temporary copy beside the real file.
    EXPECT_FALSE(Exists(root + "localVersion.xml.tmp"));
}

// Two codes are told apart: -1 when the text cannot be taken as XML at all (empty, malformed, too
// large), and -2 when it parses but an element is missing or the resource folder is refused.
TEST_F(VersionFiles, LocalFileFaults)
{
    fixtures::LocalVersion base;
    base.versionUrl = "http://127.0.0.1/v/ResourceVersion.xml";
    struct Case {
        const char* what;
        std::string text;
        int expected;
    } cases[] = {
        {"empty", "", -1},
        {"not xml", "<local><oops>", -1},
        {"an element missing", [&] { auto l = base; l.omitResPath = true; return fixtures::WriteLocalVersionXml(l); }(), -2},
        {"a folder above the root", [&] { auto l = base; l.resPath = "../elsewhere"; return fixtures::WriteLocalVersionXml(l); }(), -2},
        {"an absolute folder", [&] { auto l = base; l.resPath = "/etc"; return fixtures::WriteLocalVersionXml(l); }(), -2},
        {"oversized", "<local>" + std::string(1024 * 1024 + 1, ' ') + "</local>", -1},
    };
    for (const Case& c : cases) {
        CupdateProcess::setUpdateError(0);
        WriteBytes(root + "localVersion.xml", c.text);
        EXPECT_EQ(updater->getLocalResVersion(root + "localVersion.xml"), c.expected) << c.what;
        // No read has succeeded yet in this test, so res is the value held beforehand. A refused
        // folder such as ../elsewhere must not reach the member, even for a moment that a later
        // caller could use.
        EXPECT_EQ(updater->getDestRelativePath(), "res") << c.what << " changed the resource folder";
    }
    WriteBytes(root + "localVersion.xml", "");
    // The error code is static and shared by all updaters, so it is cleared to make sure that the
    // read on the next line is the one that sets it.
    CupdateProcess::setUpdateError(0);
    EXPECT_EQ(updater->getLocalResVersion(root + "localVersion.xml"), -1);
    EXPECT_EQ(CupdateProcess::getUpdateError(), UPDATE_ERROR_STORAGE) << "an empty file is a storage fault";
    EXPECT_EQ(updater->getLocalResVersion(""), -1);

    // The same updater reads a good file after all the faults, which shows that a failed read does
    // not block a later one.
    WriteBytes(root + "localVersion.xml", fixtures::WriteLocalVersionXml(base));
    ASSERT_EQ(updater->getLocalResVersion(root + "localVersion.xml"), 0);
    EXPECT_TRUE(updater->m_baseFirst.load()) << "no base installed: the base package comes first";
}

// The codes go by the part of the file at fault: -1 the file itself, -2 PatchFilePos or
// PatchFilePath, -3 CodeVersion_last, loginSever or net_protocol_version, and -4 a missing or
// refused value inside an application, login or package entry. The row named good proves that the
// default record passes, so each other row fails through its own change.
TEST_F(VersionFiles, ServerFileFailureCodes)
{
    // For rows that leave the record alone and remove an element from the written text instead.
    auto none = [](fixtures::ResourceVersion&) {};
    struct Case {
        const char* what;
        std::function<void(fixtures::ResourceVersion&)> change;
        int expected;
        const char* cut = nullptr;  // element taken out of the written file
    } cases[] = {
        {"good", none, 0},
        {"no PatchFilePos", none, -2, "PatchFilePos"},
        {"no PatchFilePath", none, -2, "PatchFilePath"},
        {"no CodeVersion_last", none, -3, "CodeVersion_last"},
        {"no loginSever", none, -3, "loginSever"},
        {"no net_protocol_version", none, -3, "net_protocol_version"},
        {"no application size", none, -4, "size"},
        {"no login port", none, -4, "login_Port"},
        {"application entry without app_version", [](fixtures::ResourceVersion& v) { v.offers.push_back(Offer("VersionPatch_appversion", "1", "2")); }, -4},
        {"base entry without ToVersion", [](fixtures::ResourceVersion& v) { v.offers.push_back(Offer("VersionBase", "1", "")); }, -4},
        {"negative FileSize", [](fixtures::ResourceVersion& v) { v.offers.push_back(Offer("VersionPatch", "1", "2")); v.offers.back().size = -5; }, -4},
        {"negative application size", [](fixtures::ResourceVersion& v) { v.lastAppSize = -1; }, -4},
        {"entry without MD5", [](fixtures::ResourceVersion& v) { v.offers.push_back(Offer("VersionPatch", "1", "2")); v.offers.back().md5.clear(); }, -4},
        {"package named like the local file", [](fixtures::ResourceVersion& v) { v.offers.push_back(Offer("VersionPatch", "1", "2", "localVersion.xml")); }, -4},
        {"package address ending in a folder", [](fixtures::ResourceVersion& v) { v.offers.push_back(Offer("VersionPatch", "1", "2")); v.offers.back().url = "http://127.0.0.1/p/"; }, -4},
        {"application named like the log", [](fixtures::ResourceVersion& v) { v.lastAppUrl = "http://127.0.0.1/updateReslog.txt"; }, -4},
        {"no login address", [](fixtures::ResourceVersion& v) { v.loginIp.clear(); }, -4},
    };
    for (const Case& c : cases) {
        fixtures::ResourceVersion version;
        c.change(version);
        std::string xml = fixtures::WriteResourceVersionXml(version);
        if (c.cut != nullptr) {
            const std::string open = std::string("<") + c.cut + ">";
            const std::string close = std::string("</") + c.cut + ">";
            const size_t at = xml.find(open);
            // Without this check a misspelt element name would leave the file whole, and the row
            // would no longer test a missing element.
            ASSERT_NE(at, std::string::npos) << c.what;
            // Removes the element with both its tags. For <size>10</size> starting at 100, the
            // closing tag is found at 108 and is 7 long, so 108 + 7 - 100 = 15 characters go.
            xml.erase(at, xml.find(close) + close.size() - at);
        }
        // Entries read before a fault stay in the lists, so they are dropped here to keep one row
        // from affecting the next.
        updater->clearData();
        WriteBytes(root + "ResourceVersion.xml", xml);
        EXPECT_EQ(updater->paraVersionXml(root + "ResourceVersion.xml"), c.expected) << c.what;
    }
    EXPECT_EQ(updater->paraVersionXml(root + "missing.xml"), -1);
    // The text is well-formed XML of 1 MiB plus the seven characters of the tags, so size is the
    // only ground for refusing it.
    WriteBytes(root + "ResourceVersion.xml", "<r>" + std::string(1024 * 1024, ' ') + "</r>");
    EXPECT_EQ(updater->paraVersionXml(root + "ResourceVersion.xml"), -1) << "over the 1 MiB cap";
}

TEST_F(VersionFiles, ServerFileFillsTheOffers)
{
    fixtures::ResourceVersion version;
    version.netAppVersion = "1.0";
    version.lastAppVersion = "1.2";
    version.lastAppUrl = "http://127.0.0.1/app/valto_1.2.apk";
    version.lastAppSize = 4096;
    version.loginIp = "10.1.2.3";
    version.loginPort = 7100;
    version.netProtocolVersion = "77";
    // The later step is listed first on purpose. The list keeps file order, as the check on
    // front() shows, so finding the start of the chain cannot rely on position.
    version.offers = {Offer("VersionPatch", "1.0.1", "1.0.2"), Offer("VersionPatch", "1.0.0", "1.0.1")};
    ASSERT_EQ(Read(version), 0);
    ASSERT_EQ(updater->m_patchList->size(), 2u);
    EXPECT_EQ(updater->m_patchList->front()->fileName, "1.0.1_1.0.2.pkg");
    EXPECT_EQ(updater->get_last_app_version(), "1.2");
    EXPECT_EQ(updater->getAppFileName(), "valto_1.2.apk");
    EXPECT_EQ(updater->m_lastAppSize, 4096);
    EXPECT_EQ(updater->get_login_ip(), "10.1.2.3");
    EXPECT_EQ(updater->get_login_port(), 7100);
    EXPECT_EQ(updater->get_net_protocol_version(), "77");
    // Read left the installed application at its default of 1.0 while the file offers 1.2, hence
    // an application update.
    EXPECT_EQ(updater->isUpdateApp(), 1);

    // Nothing installed: the chain starts at the entry no other entry leads to.
    _tagUpdateInfo* first = updater->findUpdateInfo("no");
    ASSERT_NE(first, nullptr);
    // The entry from 1.0.1 is the target of the other one, while nothing leads to 1.0.0, so that
    // is where a fresh install begins.
    EXPECT_EQ(first->fromVersion, "1.0.0");
    ASSERT_NE(updater->findUpdateInfo("1.0.1"), nullptr);
    EXPECT_EQ(updater->findUpdateInfo("1.0.1")->toVersion, "1.0.2");
    // No entry starts at 1.0.2, and the null result marks the end of the chain.
    EXPECT_EQ(updater->findUpdateInfo("1.0.2"), nullptr);

    // A read without "NetAppVersion" leaves it empty, not as the last read had it.
    updater->clearData();
    version.netAppVersion.clear();
    ASSERT_EQ(Read(version), 0);
    EXPECT_EQ(updater->m_netAppVersion, "");
}

TEST_F(VersionFiles, EntriesReadBeforeAFaultStay)
{
    fixtures::ResourceVersion version;
    version.offers = {Offer("VersionPatch", "1", "2"), Offer("VersionPatch", "2", "3"), Offer("VersionPatch", "3", "4"),
                      Offer("VersionBase", "no", "1")};
    // Spoils the third entry. The steps 1 to 2 and 2 to 3 were already stored and remain in spite
    // of the -4, while the base entry after the fault is not reached. A failed read therefore does
    // not mean empty lists.
    version.offers[2].md5.clear();
    EXPECT_EQ(Read(version), -4);
    ASSERT_EQ(updater->m_patchList->size(), 2u);
    EXPECT_EQ(updater->m_patchList->back()->toVersion, "3");
    EXPECT_TRUE(updater->m_baseList->empty()) << "reading stops at the fault";
}

TEST_F(VersionFiles, OffersOfTheInstalledApplicationTakeThePlaceOfTheGeneralOnes)
{
    fixtures::ResourceVersion version;
    auto own = [](const std::string& element, const std::string& app, const std::string& from, const std::string& to,
                  const std::string& name) {
        fixtures::VersionOffer o = Offer(element, from, to, name);
        o.appVersion = app;
        return o;
    };
    // An application entry stands in for a general one with the same step. otherstep.pkg shares
    // application and start with for10.pkg but ends at 1.0.9 instead of 1.0.2, and must not be
    // chosen.
    version.offers = {Offer("VersionPatch", "1.0.1", "1.0.2", "general.pkg"),
                      own("VersionPatch_appversion", "2.0", "1.0.1", "1.0.2", "for20.pkg"),
                      own("VersionPatch_appversion", "1.0", "1.0.1", "1.0.2", "for10.pkg"),
                      own("VersionPatch_appversion", "1.0", "1.0.1", "1.0.9", "otherstep.pkg"),
                      Offer("VersionBase", "no", "1.0", "base.pkg"),
                      own("VersionBase_appversion", "1.0", "no", "1.0", "base10.pkg")};
    ASSERT_EQ(Read(version, "1.0"), 0);
    // Entries for every application are kept, including those for 2.0 while 1.0 is installed;
    // reading does not filter this list.
    ASSERT_EQ(updater->m_appPatchList->size(), 3u);
    EXPECT_EQ(updater->m_appPatchList->front()->appVersion, "2.0");
    struct Case {
        const char* app;
        const char* patch;
        const char* base;
    } cases[] = {{"1.0", "for10.pkg", "base10.pkg"}, {"2.0", "for20.pkg", "base.pkg"}, {"3.0", "general.pkg", "base.pkg"}};
    for (const Case& c : cases) {
        // Changed without a new read, which works because the replacement is picked at lookup.
        // Application 2.0 has its own patch but no base of its own, so it gets for20.pkg and
        // base.pkg; 3.0 has neither and gets both general packages.
        updater->m_appLocalVersion = c.app;
        _tagUpdateInfo* patch = updater->findUpdateInfo("1.0.1");
        ASSERT_NE(patch, nullptr) << c.app;
        EXPECT_EQ(patch->fileName, c.patch) << c.app;
        _tagUpdateInfo* base = updater->findUpdateInfoFromBase("no");
        ASSERT_NE(base, nullptr) << c.app;
        EXPECT_EQ(base->fileName, c.base) << c.app;
        // The application patch list's search takes the general entry as it stands.
        _tagUpdateInfo* listed = updater->findUpdateInfo("1.0.1", "1.0.0");
        ASSERT_NE(listed, nullptr) << c.app;
        EXPECT_EQ(listed->fileName, "general.pkg") << c.app;
    }
    // Both helpers take null, the result of a lookup that found nothing, and answer null or 0.
    EXPECT_EQ(updater->getUpdateInfoByAppVersion(nullptr), nullptr);
    EXPECT_EQ(updater->CanReplaceToBaseUpdateList(nullptr), 0);
}

TEST_F(VersionFiles, CopyOfThePackagedResourcesRecorded)
{
    fixtures::LocalVersion local;
    local.versionUrl = "http://127.0.0.1/v/ResourceVersion.xml";
    WriteBytes(root + "localVersion.xml", fixtures::WriteLocalVersionXml(local));
    ASSERT_EQ(updater->getLocalResVersion(root + "localVersion.xml"), 0);
    ASSERT_EQ(updater->getHasCopyRes(), "no");
    // Changes both the member and the file; the first is checked directly, the second through a
    // new updater below.
    updater->updateLocalVersion2();
    EXPECT_EQ(updater->getHasCopyRes(), "yes");
    {
        CupdateProcess again;
        ASSERT_EQ(again.getLocalResVersion(root + "localVersion.xml"), 0);
        EXPECT_EQ(again.getHasCopyRes(), "yes");
        EXPECT_EQ(again.getCurrentBaseResVersion(), "no") << "the other elements stay";
    }
    // Points the log at this test's root again after the second updater has come and gone, since
    // Log() is read below.
    setLogPath(root.c_str());

    const std::string without = "<localVersion><local_base_res_version>no</local_base_res_version></localVersion>";
    WriteBytes(root + "localVersion.xml", without);
    updater->updateLocalVersion2();
    EXPECT_NE(Log().find("--ERROR-2-  can't find element has_copy_res"), std::string::npos);
    // Compared byte for byte, so even a rewrite with the same content but other spacing would
    // show.
    EXPECT_EQ(ReadBytes(root + "localVersion.xml"), without) << "nothing saved";
}

TEST_F(VersionFiles, PendingPatches)
{
    struct Case {
        const char* what;
        std::vector<fixtures::VersionOffer> offers;
        std::string installed;
        bool pending;
    } cases[] = {
        {"a patch from the installed version", {Offer("VersionPatch", "1.0.1", "1.0.2")}, "1.0.1", true},
        {"a patch to Last", {Offer("VersionPatch", "1.0.1", "Last")}, "1.0.1", false},
        {"a patch from another version", {Offer("VersionPatch", "1.0.0", "1.0.1")}, "1.0.1", false},
        {"no patch installed", {}, "no", true},
    };
    for (const Case& c : cases) {
        updater->clearData();
        // Keeps the base package out of the question, so that the patch list and the installed
        // patch version decide the result.
        updater->m_baseFirst.store(false);
        fixtures::ResourceVersion version;
        version.offers = c.offers;
        ASSERT_EQ(Read(version), 0) << c.what;
        // Takes the place of reading a local version file. With no here, an update is pending even
        // though the server offers no patch at all; otherwise an entry must start at this version
        // and lead to something other than Last.
        updater->m_localPatchResVersion = c.installed;
        EXPECT_EQ(updater->isUpdate(), c.pending) << c.what;
    }
}

// The AppPatch_ element counts only when its suffix is the installed application version. Where it
// matches but is closed or lacks Open, nothing is pending, although a patch from 1.0.1 is on
// offer. Where it is for another application or lacks FromList, no list is kept and that general
// patch counts as usual. In the log the number after open is 0 for open and 1 for closed.
TEST_F(VersionFiles, ApplicationPatchList)
{
    struct Case {
        const char* what;
        const char* element;
        const char* open;
        const char* fromList;
        bool listed;
        bool pending;
        std::vector<std::string> logged;
    } cases[] = {
        {"open in capitals", "AppPatch_1.0", "TRUE", "1.0.1,1.0.3", true, true,
         {" get app res AppPatch_ = AppPatch_1.0", " get app res open = TRUE", " get app res AppPatch_ open =0",
          " get app res verison list = 1.0.1,1.0.3", " string = 1.0.3",
          " get app res verison list = 1.0.1,1.0.3, size =2"}},
        // Follows a listed read: the list from it goes.
        {"another application's list", "AppPatch_2.0", "true", "1.0.1", false, true,
         {" get app res AppPatch_ = AppPatch_1.0   not to found!"}},
        {"closed", "AppPatch_1.0", "false", "1.0.1", true, false, {" get app res AppPatch_ open =1"}},
        {"no Open", "AppPatch_1.0", nullptr, "1.0.1", true, false,
         {" get app res AppPatch_ open error", " get app res AppPatch_ open =1"}},
        {"no FromList", "AppPatch_1.0", "true", nullptr, false, true, {" get app res AppPatch_ FromList error"}},
    };
    for (const Case& c : cases) {
        updater->clearData();
        // The log is searched for lines of this row, so lines left by an earlier row have to go
        // first.
        std::remove((root + "updateReslog.txt").c_str());
        fixtures::ResourceVersion version;
        version.offers = {Offer("VersionPatch", "1.0.1", "1.0.2")};
        version.appPatchElement = c.element;
        version.appPatchOpen = c.open ? c.open : "";
        version.appPatchFromList = c.fromList ? c.fromList : "";
        std::string xml = fixtures::WriteResourceVersionXml(version);
        updater->m_appLocalVersion = "1.0";
        WriteBytes(root + "ResourceVersion.xml", xml);
        ASSERT_EQ(updater->paraVersionXml(root + "ResourceVersion.xml"), 0) << c.what;
        EXPECT_EQ(updater->m_appuptoVerList != nullptr, c.listed) << c.what;
        updater->m_localPatchResVersion = "1.0.1";
        updater->m_baseFirst.store(false);
        EXPECT_EQ(updater->isUpdate(), c.pending) << c.what;
        // The newline ties the match to the end of a line, so that size =2 is not satisfied by
        // size =20.
        for (const std::string& line : c.logged)
            EXPECT_NE(Log().find(line + "\n"), std::string::npos) << c.what << ": " << line;
    }
    // The list's patch must lead past the installed version, by number.
    EXPECT_NE(updater->findUpdateInfo("1.0.1", "1.0.1"), nullptr);
    // The updater still holds the last row's read, and the entry is edited in place. Its target
    // 1.0.10 lies past 1.0.9 by number though not by bytes, and falls short of 1.0.11, so the last
    // lookup gives null.
    updater->m_patchList->front()->toVersion = "1.0.10";
    EXPECT_NE(updater->findUpdateInfo("1.0.1", "1.0.9"), nullptr) << "1.0.10 is past 1.0.9";
    EXPECT_EQ(updater->findUpdateInfo("1.0.1", "1.0.11"), nullptr);
}

// The suffix is the lowest application version that gets the entry, and an equal version is
// enough: 2.1.0 reads both patches, 2.0.9 only the plain one. As compareVersion gives 2 for equal
// as well as older, asking whether the application is greater would lose the equal case.
TEST_F(VersionFiles, VersionedPatchesReadByNumber)
{
    struct Case {
        const char* app;
        size_t patches;
    } cases[] = {{"10.0.0", 2}, {"2.1.0", 2}, {"2.0.9", 1}, {"1.10", 1}};
    for (const Case& c : cases) {
        updater->clearData();
        fixtures::ResourceVersion version;
        version.offers = {Offer("VersionPatch", "1", "2"), Offer("VersionPatch_2.1.0", "2", "3")};
        ASSERT_EQ(Read(version, c.app), 0) << c.app;
        EXPECT_EQ(updater->m_patchList->size(), c.patches) << c.app;
    }
}

TEST_F(VersionFiles, BaseEntriesOfTheApplicationReplaceTheGeneralOnes)
{
    fixtures::ResourceVersion version;
    // The entry with the suffix has the same step as general.pkg, so that one is taken out and
    // own.pkg is added at the back. The list goes from general, b11 to b11, own, and its size
    // stays two.
    version.offers = {Offer("VersionBase", "no", "1.0", "general.pkg"), Offer("VersionBase", "1.0", "1.1", "b11.pkg"),
                      Offer("VersionBase_1.0", "no", "1.0", "own.pkg")};
    ASSERT_EQ(Read(version, "1.0"), 0);
    ASSERT_EQ(updater->m_baseList->size(), 2u);
    EXPECT_EQ(updater->m_baseList->front()->fileName, "b11.pkg");
    EXPECT_EQ(updater->m_baseList->back()->fileName, "own.pkg") << "moved to the end";
    EXPECT_EQ(updater->m_baseList->back()->appVersion, "1.0");
    EXPECT_NE(Log().find("----CAN find v_from no to v_to 1.0 in Version 1.0"), std::string::npos);
    // Found by its starting version although it is now last, so the move to the end does not alter
    // the chain.
    _tagUpdateInfo* start = updater->findUpdateInfoFromBase("no");
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(start->fileName, "own.pkg");
    // The greatest target version wins, wherever it stands: b11.pkg leads to 1.1 and is first in
    // the list. A null list gives no, the same word that marks nothing installed.
    EXPECT_EQ(CupdateProcess::findMaxVersion(updater->m_baseList), "1.1");
    EXPECT_EQ(CupdateProcess::findMaxVersion(nullptr), "no");
}

TEST_F(VersionFiles, RepairReadsTheFileMapOfBaseEntries)
{
    updateGlobal::getInstance()->setRepair(true);
    fixtures::ResourceVersion version;
    fixtures::VersionOffer plain = Offer("VersionBase", "no", "1.0", "base.pkg");
    // In repair mode a base entry without a checksum or size is still read, whereas a patch entry
    // without MD5 gives -4 in an ordinary read.
    plain.md5.clear();
    plain.size = 0;
    fixtures::VersionOffer mapped = Offer("VersionBase", "1.0", "1.1", "base11.pkg");
    mapped.mapFile = "http://127.0.0.1/maps/base11.map";
    mapped.mapFileMd5 = "ffffffffffffffffffffffffffffffff";
    mapped.mapFileSize = 321;
    version.offers = {plain, mapped};
    ASSERT_EQ(Read(version), 0);
    ASSERT_EQ(updater->m_baseList->size(), 2u);
    const _tagUpdateInfo* a = updater->m_baseList->front();
    EXPECT_EQ(a->fileName, "base.pkg");
    EXPECT_EQ(a->md5, "");
    EXPECT_EQ(a->fileSize, 0);
    const _tagUpdateInfo* b = updater->m_baseList->back();
    // Name, checksum and size all come from the map file, not from base11.pkg. They have to change
    // together, or a download would be checked against the values of another file.
    EXPECT_EQ(b->fileName, "base11.map");
    EXPECT_EQ(b->md5, mapped.mapFileMd5);
    EXPECT_EQ(b->fileSize, 321);

    version.offers = {mapped};
    updater->clearData();
    std::string xml = fixtures::WriteResourceVersionXml(version);
    // The angle brackets make the match cover the whole text of an element, so the digits 321
    // inside another value are not touched.
    xml.replace(xml.find(">321<"), 5, ">-3<");
    WriteBytes(root + "ResourceVersion.xml", xml);
    EXPECT_EQ(updater->paraVersionXml(root + "ResourceVersion.xml"), -4) << "a negative map size";

    for (const char* child : {"mapFile", "mapFileMD5", "mapFileSize"}) {
        updater->clearData();
        xml = fixtures::WriteResourceVersionXml(version);
        // The closing bracket matters, because mapFile is also the beginning of mapFileMD5 and
        // mapFileSize.
        const std::string open = std::string("<") + child + ">";
        const size_t at = xml.find(open);
        ASSERT_NE(at, std::string::npos) << child;
        // Takes out only the text and leaves the element empty. For mapFileSize the opening tag is
        // 13 characters long and the next bracket comes 3 further on, so just 321 is erased.
        xml.erase(at + open.size(), xml.find('<', at + open.size()) - at - open.size());
        WriteBytes(root + "ResourceVersion.xml", xml);
        EXPECT_EQ(updater->paraVersionXml(root + "ResourceVersion.xml"), -4) << child << " without text";
        EXPECT_TRUE(updater->m_baseList->empty()) << child;
    }
}
