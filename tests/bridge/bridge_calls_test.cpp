/*
 * Drives the updateGlobal singleton and the JNI helpers beneath it against a real JVM and compares
 * what reached Java with the expected text. A call goes from a C++ method through a static Java
 * method into a log; DrainCalls returns that log and empties it. Java system properties set
 * beforehand decide what the Java side answers. The JVM, its properties, the log and the singleton
 * are shared by the tests of a process, so the fixture resets part of that state. Class paths that
 * lack classes are tried in a child process started from the same binary.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <ostream>
#include <string>
#include <thread>

#include "Engine/Files.h"
#include "JvmHost.h"
#include "VerUpdate/updateGlobal.h"
#include "TempDir.h"

namespace {

using bridgetest::DrainCalls;
using bridgetest::Env;

// The presence of the variable marks a child process, whatever its value; BridgeWithoutClasses
// sets it when it starts this binary again.
bool FullClassPath() { return std::getenv("VALTO_BRIDGE_MODE") == nullptr; }

class BridgeCalls : public ::testing::Test {
protected:
    // The two properties are set again before each test because others change them: the gate test,
    // for one, ends with the platform at "Chaibao". The drain removes records an earlier test left
    // behind.
    void SetUp() override {
        if (!FullClassPath()) {
            GTEST_SKIP() << "child run without the full jar";
        }
        ASSERT_NE(Env(), nullptr) << "JVM did not start with " << bridgetest::ClassPath();
        bridgetest::SetSystemProperty("valto.platform", "desktop");
        bridgetest::SetSystemProperty("valto.connectedType", "1");
        DrainCalls();
    }
    // Runs even after a skip or a failed SetUp, hence the null check. A pending exception would
    // make most later JNI calls on this thread illegal.
    void TearDown() override {
        if (JNIEnv* env = Env()) {
            EXPECT_FALSE(env->ExceptionCheck()) << "bridge left an exception pending";
        }
    }
};

struct LookupCase {
    const char* cls;
    const char* method;
    const char* signature;
    bool found;
};

TEST_F(BridgeCalls, StaticMethodsResolveOnlyWithTheirExactSignature) {
    const LookupCase cases[] = {
        {kValtoJavaClass, "setupAPK", "(Ljava/lang/String;)V", true},
        {kValtoJavaClass, "showLogo", "()V", true},
        {kValtoJavaClass, "copy", "(Ljava/lang/String;Ljava/lang/String;)I", true},
        {kValtoJavaClass, "exitGame", "()V", true},
        {kValtoJavaClass, "getClipboard", "()Ljava/lang/String;", true},
        {kValtoJavaClass, "setClipboard", "(Ljava/lang/String;)V", true},
        {kValtoJavaClass, "openUrl", "(Ljava/lang/String;)V", true},
        {kValtoJavaClass, "openWebView", "(Ljava/lang/String;IIII)V", true},
        {kValtoJavaClass, "closeWebView", "()V", true},
        {kValtoJavaClass, "openWebViewActivity", "(Ljava/lang/String;)V", true},
        {kValtoJavaClass, "getMachineInfoByType", "(I)Ljava/lang/String;", true},
        {kValtoJavaClass, "getConnectedType", "()I", true},
        {kValtoJavaClass, "osSendMessage", "(Ljava/lang/String;)V", true},
        {kValtoJavaClass, "FlurryTotal", "(Ljava/lang/String;)V", true},
        {kThirdPartSdkClass, "getPlatformName", "()Ljava/lang/String;", true},
        {kThirdPartSdkClass, "doSdkLogin", "()I", true},
        {kThirdPartSdkClass, "doSdkPay", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;ISSJ)V", true},
        {kThirdPartSdkClass, "doSdkTypePay", "(Ljava/lang/String;IISSJ)V", true},
        {kThirdPartSdkClass, "openUserCenter", "()V", true},
        {kThirdPartSdkClass, "openFackBook", "()V", true},
        {kThirdPartSdkClass, "CancelLogin", "()V", true},
        {kThirdPartSdkClass, "OpenDownloadUrl", "()V", true},
        {kThirdPartSdkClass, "openBBS", "()V", true},
        {kThirdPartSdkClass, "openFeedBack", "()V", true},
        {kThirdPartSdkClass, "chaibaoTotal", "(I)V", true},
        {kThirdPartSdkClass, "setLoginServerLog", "(Ljava/lang/String;)V", true},
        {kThirdPartSdkClass, "createRole", "(I)V", true},
        {kThirdPartSdkClass, "enterGame", "(I)V", true},
        // A wrong return kind, argument kind, name or class is not found.
        {kValtoJavaClass, "copy", "(Ljava/lang/String;Ljava/lang/String;)V", false},
        {kValtoJavaClass, "openWebView", "(Ljava/lang/String;JJJJ)V", false},
        {kThirdPartSdkClass, "createrole", "(I)V", false},
        {"com/morvane77/NoSuchClass", "showLogo", "()V", false},
        {kValtoJavaClass, "getClipboard", "not a signature", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.cls) + "." + c.method + c.signature);
        JniMethodInfo info;
        EXPECT_EQ(GetStaticMethodInfo(info, c.cls, c.method, c.signature), c.found);
        // A failed FindClass or GetStaticMethodID leaves a Java exception pending, so the lookup
        // has to clear it before it returns false.
        EXPECT_FALSE(Env()->ExceptionCheck());
        if (c.found) {
            EXPECT_NE(info.methodID, nullptr);
            // After a successful lookup the caller holds classID as a local reference, which would
            // otherwise pile up row by row on this native thread.
            info.env->DeleteLocalRef(info.classID);
        } else {
            EXPECT_EQ(info.classID, nullptr);
        }
    }
}

struct CallCase {
    const char* name;
    std::function<void(updateGlobal*)> call;
    const char* recorded;  // what the Java side saw, arguments in Java's own text
};

TEST_F(BridgeCalls, EveryOperationPassesItsArgumentsInOrder) {
    // The order of the rows matters: the closeWebView record repeats the address opened by the row
    // before. openWebView also moves its arguments, since C++ passes the address last and Java
    // receives it first: (12, 34, 560, -78, url) is logged as url,12,34,560,-78.
    const CallCase cases[] = {
        {"setupAPK", [](updateGlobal* g) { g->callSetupAPK("/sdcard/valto/desktop/app.apk"); },
         "setupAPK(/sdcard/valto/desktop/app.apk)"},
        {"showLogo", [](updateGlobal* g) { g->showLogo(); }, "showLogo()"},
        {"exitGame", [](updateGlobal* g) { g->exitGameByAndroid(); }, "exitGame()"},
        {"openUrl", [](updateGlobal* g) { g->OpenUrlByBrowser("http://example.invalid/a?b=1&c=2"); },
         "openUrl(http://example.invalid/a?b=1&c=2)"},
        {"openWebView", [](updateGlobal* g) { g->openWebView(12, 34, 560, -78, "http://w.invalid/"); },
         "openWebView(http://w.invalid/,12,34,560,-78)"},
        {"closeWebView", [](updateGlobal* g) { g->closeWebView(); }, "closeWebView(http://w.invalid/)"},
        {"osSendMessage", [](updateGlobal* g) { g->sendMessage("邀请码 8848"); }, "osSendMessage(邀请码 8848)"},
        {"openBBS", [](updateGlobal* g) { g->openXanduBBS(); }, "openBBS()"},
        {"openFeedBack", [](updateGlobal* g) { g->openXanduFeedback(); }, "openFeedBack()"},
        {"setLoginServerLog", [](updateGlobal* g) { g->setLoginServerLog("登录成功 100%"); },
         "setLoginServerLog(登录成功 100%)"},
        {"createRole", [](updateGlobal* g) { g->createRole(70001); }, "createRole(70001)"},
        {"enterGame", [](updateGlobal* g) { g->enterGame(-1); }, "enterGame(-1)"},
        {"empty text", [](updateGlobal* g) { g->setClipboard(""); }, "setClipboard()"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.call(updateGlobal::getInstance());
        EXPECT_EQ(DrainCalls(), c.recorded);
    }
}

TEST_F(BridgeCalls, WebViewIsClosedAfterItWasOpened) {
    auto* g = updateGlobal::getInstance();
    g->openWebView(0, 0, 100, 100, "http://board.invalid/");
    g->closeWebView();
    EXPECT_EQ(DrainCalls(), "openWebView(http://board.invalid/,0,0,100,100)\ncloseWebView(http://board.invalid/)");
}

TEST_F(BridgeCalls, TextsSurviveTheRoundTripIncludingSupplementaryCharacters) {
    // Zero bytes and characters above U+FFFF are where JNI's modified UTF-8 differs from standard
    // UTF-8. The explicit length 3 keeps the bytes from the zero onward, which the constructor
    // from a C string would drop.
    const std::string texts[] = {"", "plain", "复制到剪贴板", "表情😀与🀄", std::string("a\0b", 3)};
    auto* g = updateGlobal::getInstance();
    for (const auto& t : texts) {
        SCOPED_TRACE(t);
        g->setClipboard(t);
        EXPECT_EQ(g->getClipboard(), t);
    }
    // Broken UTF-8 reaches Java as replacement characters instead of aborting the VM.
    g->setClipboard("bad\xC3(\xF0\x9F");
    // C3 announces a two-byte character but "(" cannot continue it, so C3 alone becomes U+FFFD (EF
    // BF BD) and the bracket survives. The cut-off pair F0 9F yields one U+FFFD, not two.
    EXPECT_EQ(g->getClipboard(), "bad\xEF\xBF\xBD(\xEF\xBF\xBD");
}

// Property valto.machine.N supplies the answer for kind N. Kind 9 gets no property here and reads
// as empty text, yet its call is still logged.
TEST_F(BridgeCalls, DeviceInformationIsReadByKind) {
    bridgetest::SetSystemProperty("valto.machine.1", "866123045678901");
    bridgetest::SetSystemProperty("valto.machine.8", "1.0.3");
    auto* g = updateGlobal::getInstance();
    EXPECT_EQ(g->getAndroidMobileInfo(AndroidMobileInfo_DeviceId), "866123045678901");
    EXPECT_EQ(g->getAndroidMobileInfo(AndroidMobileInfo_Version), "1.0.3");
    EXPECT_EQ(g->getAndroidMobileInfo(AndroidMobileInfo_9), "");
    EXPECT_EQ(DrainCalls(), "getMachineInfoByType(1)\ngetMachineInfoByType(8)\ngetMachineInfoByType(9)");
}

TEST_F(BridgeCalls, WifiOnlyWhenTheConnectionTypeIsOne) {
    // The value 2 would expose a check for greater than zero, and -1 a check for not zero.
    const struct {
        const char* type;
        bool wifi;
    } cases[] = {{"1", true}, {"0", false}, {"2", false}, {"-1", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        bridgetest::SetSystemProperty("valto.connectedType", c.type);
        EXPECT_EQ(updateGlobal::getInstance()->isEnableWifi(), c.wifi);
    }
}

TEST_F(BridgeCalls, CopyReturnsWhatTheJavaSideAnswers) {
    TempDir tmp("bridge_copy");
    const std::string dir = tmp.path() + "/";
    const std::string from = dir + "bridge_copy_src.txt";
    const std::string to = dir + "bridge_copy_dst.txt";
    std::remove(to.c_str());
    {
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before Java reads it.
        std::ofstream(from) << "资源";
    }
    auto* g = updateGlobal::getInstance();
    EXPECT_EQ(g->copyfileByJava(from, to), 0);
    std::ifstream in(to);
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    std::string copied((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(copied, "资源");
    EXPECT_EQ(g->copyfileByJava(dir + "bridge_no_such_file", to), -1);
    // The failed copy is logged too, so its -1 followed a call that did reach Java and was not
    // dropped on the C++ side.
    EXPECT_EQ(DrainCalls(), "copy(" + from + "," + to + ")\ncopy(" + dir + "bridge_no_such_file," + to + ")");
}

TEST_F(BridgeCalls, ChannelGatesDependOnThePlatformName) {
    // Names are matched exactly and by case, as "Chaibao" shows, and the two gates are
    // independent: "chaibao" passes level marks but no analytics, "flurry" the reverse.
    const struct {
        const char* platform;
        bool levelMarks;
        bool analytics;
    } cases[] = {
        {"desktop", false, false}, {"chaibao", true, false},   {"chaibao_yx", true, false},
        {"chaibao_hd", true, false}, {"flurry", false, true}, {"Chaibao", false, false},
    };
    auto* g = updateGlobal::getInstance();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.platform);
        bridgetest::SetSystemProperty("valto.platform", c.platform);
        EXPECT_EQ(g->getPlatName(), c.platform);
        DrainCalls();
        g->chaibaoTotal(45);
        // The gate asks Java for the name again on each call, so a changed property takes effect
        // at once. "desktop" logs just getPlatformName(); with "chaibao", chaibaoTotal(45) follows
        // it.
        EXPECT_EQ(DrainCalls(), std::string("getPlatformName()") + (c.levelMarks ? "\nchaibaoTotal(45)" : ""));
        g->FlurryTotalUI("CBagUI");
        EXPECT_EQ(DrainCalls(), std::string("getPlatformName()") + (c.analytics ? "\nFlurryTotal(CBagUI)" : ""));
    }
}

// FailNext makes the next call of the named Java method throw, once. The bridge must clear the
// exception and return the same default as for a missing class or JVM.
TEST_F(BridgeCalls, AJavaExceptionIsClearedAndGivesTheDefault) {
    auto* g = updateGlobal::getInstance();
    g->setClipboard("kept");
    DrainCalls();

    bridgetest::FailNext("getClipboard");
    EXPECT_EQ(g->getClipboard(), "");
    EXPECT_FALSE(Env()->ExceptionCheck());

    bridgetest::FailNext("getConnectedType");
    // SetUp put the connection type at 1, so false comes from the exception. The platform name
    // below works the same way: it would otherwise be "desktop".
    EXPECT_FALSE(g->isEnableWifi());

    bridgetest::FailNext("copy");
    EXPECT_EQ(g->copyfileByJava("/nonexistent/a", "/nonexistent/b"), -1);

    bridgetest::FailNext("getPlatformName");
    EXPECT_EQ(g->getPlatName(), "default");

    bridgetest::FailNext("showLogo");
    g->showLogo();
    EXPECT_FALSE(Env()->ExceptionCheck());

    // The next calls work as usual.
    EXPECT_EQ(g->getClipboard(), "kept");
    EXPECT_TRUE(g->isEnableWifi());
}

// A JNIEnv belongs to one thread, and a new std::thread has none until it attaches to the JVM. Its
// records land in the same log as those of the test thread.
TEST_F(BridgeCalls, ThreadsWithoutAJniEnvironmentAreAttached) {
    std::string clip;
    std::thread worker([&clip] {
        updateGlobal::getInstance()->setClipboard("来自线程");
        clip = updateGlobal::getInstance()->getClipboard();
    });
    worker.join();
    EXPECT_EQ(clip, "来自线程");
    EXPECT_EQ(DrainCalls(), "setClipboard(来自线程)\ngetClipboard()");
}

// Counts the live threads in the current thread's group and its subgroups, which makes attaching
// and detaching visible. It calls the JVM directly and adds nothing to the call log.
int JavaActiveThreads() {
    JNIEnv* env = Env();
    jclass cls = env->FindClass("java/lang/Thread");
    jmethodID m = env->GetStaticMethodID(cls, "activeCount", "()I");
    const jint n = env->CallStaticIntMethod(cls, m);
    EXPECT_FALSE(env->ExceptionCheck());
    env->DeleteLocalRef(cls);
    return n;
}

TEST_F(BridgeCalls, AnAttachedThreadIsDetachedWhenItEnds) {
    const int before = JavaActiveThreads();
    int during = 0;
    std::thread worker([&during] {
        // The bridge call comes first, so the thread is attached by the time it is counted: if
        // before is 1, during is 2.
        updateGlobal::getInstance()->showLogo();
        during = JavaActiveThreads();
    });
    worker.join();
    EXPECT_EQ(during, before + 1);
    EXPECT_EQ(JavaActiveThreads(), before);
}

TEST_F(BridgeCalls, WithoutAJavaVmEveryOperationReturnsItsDefault) {
    // Kept so that it can be put back below. The checks in between must stay EXPECTs: a failing
    // ASSERT would return early and leave the following tests without a JVM.
    JavaVM* vm = GetBridgeJavaVM();
    SetBridgeJavaVM(nullptr);
    auto* g = updateGlobal::getInstance();
    EXPECT_EQ(g->getPlatName(), "default");
    EXPECT_EQ(g->getClipboard(), "");
    EXPECT_EQ(g->getAndroidMobileInfo(AndroidMobileInfo_Version), "");
    EXPECT_FALSE(g->isEnableWifi());
    EXPECT_EQ(g->copyfileByJava("/a", "/b"), -1);
    g->showLogo();
    g->setClipboard("lost");
    JniMethodInfo info;
    EXPECT_FALSE(GetStaticMethodInfo(info, kValtoJavaClass, "showLogo", "()V"));
    SetBridgeJavaVM(vm);
    EXPECT_EQ(DrainCalls(), "");
}

TEST_F(BridgeCalls, Utf8AndJavaStringsConvertBothWays) {
    JNIEnv* env = Env();
    // The invalid rows pin how many replacement characters come out: the surrogate ED A0 BD
    // becomes one U+FFFD for three bytes, the overlong C0 AF two for two, and the out-of-range F4
    // 90 80 80 one for four.
    const struct {
        const char* name;
        std::string utf8;
        std::u16string java;
        std::string back;  // UTF-8 read back from the Java string
    } cases[] = {
        {"ascii", "abc", u"abc", "abc"},
        {"chinese", "元宝", u"\u5143\u5b9d", "元宝"},
        {"supplementary", "\xF0\x9F\x98\x80", u"\xD83D\xDE00", "\xF0\x9F\x98\x80"},
        {"nul inside", std::string("a\0b", 3), std::u16string(u"a\0b", 3), std::string("a\0b", 3)},
        {"surrogate as CESU", "\xED\xA0\xBD", u"\xFFFD", "\xEF\xBF\xBD"},
        {"overlong", "\xC0\xAF", u"\xFFFD\xFFFD", "\xEF\xBF\xBD\xEF\xBF\xBD"},
        {"cut at the end", "x\xE5\x85", u"x\xFFFD", "x\xEF\xBF\xBD"},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", u"\xFFFD", "\xEF\xBF\xBD"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        jstring s = NewJavaStringFromUtf8(env, c.utf8);
        ASSERT_NE(s, nullptr);
        const jsize n = env->GetStringLength(s);
        std::u16string units(static_cast<size_t>(n), u'\0');
        env->GetStringRegion(s, 0, n, reinterpret_cast<jchar*>(&units[0]));
        EXPECT_EQ(units, c.java);
        EXPECT_EQ(JavaStringToUtf8(env, s), c.back);
        env->DeleteLocalRef(s);
    }
    // A lone surrogate made on the Java side comes back as a replacement character.
    const jchar lone[] = {u'a', 0xDC00, u'b'};
    jstring s = env->NewString(lone, 3);
    // The literal is split because \xBD directly followed by b would be read as one longer hex
    // escape.
    EXPECT_EQ(JavaStringToUtf8(env, s), "a\xEF\xBF\xBD" "b");
    env->DeleteLocalRef(s);
    EXPECT_EQ(JavaStringToUtf8(env, nullptr), "");
}

// Runs in a child process whose JVM lacks some classes: a process holds one JVM only.
struct MissingCase {
    const char* mode;
    // True if the application class is on the class path; the SDK class is missing in both modes.
    bool valtoPresent;
};

void PrintTo(const MissingCase& c, std::ostream* os) { *os << c.mode; }

// Not derived from BridgeCalls, whose SetUp would skip the test in the child.
class BridgeWithoutClasses : public ::testing::TestWithParam<MissingCase> {};

TEST_P(BridgeWithoutClasses, OperationsReturnTheirDefaults) {
    const MissingCase& c = GetParam();
    const char* mode = std::getenv("VALTO_BRIDGE_MODE");
    if (mode == nullptr) {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // Includes the instantiation and the parameter, as in
        // Modes/BridgeWithoutClasses.OperationsReturnTheirDefaults/nosdk, so the child is pointed
        // at this one case.
        const std::string self = std::string(info->test_suite_name()) + "." + info->name();
        const std::string cp = c.valtoPresent ? VALTO_JAR_NOSDK_PATH : ::testing::TempDir() + "bridge-empty-cp";
        EXPECT_EQ(bridgetest::RunSelf(self, std::string("VALTO_BRIDGE_MODE=") + c.mode +
                                                " VALTO_BRIDGE_CLASSPATH=" + cp),
                  0);
        return;
    }
    ASSERT_STREQ(mode, c.mode);
    ASSERT_NE(Env(), nullptr);
    auto* g = updateGlobal::getInstance();

    EXPECT_EQ(g->getPlatName(), "default");
    // The updater's folder then is {storage}/valto/default/.
    g->set_sdCardPath_android("/sdcard");
    g->set_is_read_from_app(false);
    EXPECT_EQ(engine::Files::getInstance()->getProductFolder(), "valto/default");
    EXPECT_EQ(engine::Files::getInstance()->fullPathForFilename("res/d_global.res"),
              "/sdcard/valto/default//res/d_global.res");
    // With the type at 1, a false answer further down points to the missing class and not to the
    // property.
    bridgetest::SetSystemProperty("valto.connectedType", "1");
    if (c.valtoPresent) {
        // The application class still answers while the SDK class is missing.
        g->setClipboard("仍可用");
        EXPECT_EQ(g->getClipboard(), "仍可用");
        EXPECT_TRUE(g->isEnableWifi());
        // The earlier getPlatName left no record, because its class could not be found.
        EXPECT_EQ(DrainCalls(), "setClipboard(仍可用)\ngetClipboard()\ngetConnectedType()");
    } else {
        EXPECT_EQ(g->getClipboard(), "");
        EXPECT_EQ(g->getAndroidMobileInfo(AndroidMobileInfo_DeviceId), "");
        EXPECT_FALSE(g->isEnableWifi());
        EXPECT_EQ(g->copyfileByJava("/a", "/b"), -1);
        g->callSetupAPK("/x.apk");
        g->showLogo();
        g->openWebView(1, 2, 3, 4, "http://x.invalid/");
        g->closeWebView();
        g->exitGameByAndroid();
        g->sendMessage("x");
    }
    g->openXanduBBS();
    g->openXanduFeedback();
    g->chaibaoTotal(10);
    g->FlurryTotalUI("x");
    g->setLoginServerLog("x");
    g->createRole(1);
    g->enterGame(1);
    EXPECT_FALSE(Env()->ExceptionCheck());
}

// The last argument names the cases after their modes. GoogleTest accepts only letters, digits and
// underscores there, and the names must be unique.
INSTANTIATE_TEST_SUITE_P(Modes, BridgeWithoutClasses,
                         ::testing::Values(MissingCase{"nosdk", true}, MissingCase{"none", false}),
                         [](const ::testing::TestParamInfo<MissingCase>& i) { return std::string(i.param.mode); });

}  // namespace
