// The update screen on layout fixtures: prompts, the question, step texts and the quit button.
#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "../kernel/BoxFixture.h"
#include "Engine/SpriteFrameCache.h"
#include "Message/MsgIds.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/CWidgetForm.h"
#include "VerUpdate/CVerUpdate.h"
#include "VerUpdate/CupdateProcess.h"
#include "VerUpdate/updateGlobal.h"

using Dax::CButton;
using Dax::CStaticText;
using Dax::CVerUpdate;
using Dax::CWidgetForm;

namespace {

uiw::Common Named(const char* name, float x, float y)
{
    uiw::Common c;
    c.name = name;
    c.x = x, c.y = y, c.width = 120, c.height = 50;
    c.isEnable = true;
    return c;
}

uiw::Button ButtonNamed(const char* name, float x, float y)
{
    uiw::Button b;
    static_cast<uiw::Common&>(b) = Named(name, x, y);
    return b;
}

uiw::StaticText TextNamed(const char* name, float y)
{
    uiw::StaticText t;
    static_cast<uiw::Common&>(t) = Named(name, 20, y);
    t.width = 400;
    return t;
}

class ScreenTest : public lifecycletest::BoxWorldTest {
protected:
    void SetUp() override
    {
        BoxWorldTest::SetUp();
        // The screen's texts, a step text with its one number among them.
        delete m_words;
        ASSERT_TRUE(uiw::SaveText(Asset("Config/database/Language.csv"),
                                  fixtures::LanguageCsv({{107720001, "版本"}, {107720017, "下载 %d%%"},
                                                         {107720019, "复制失败2"}, {107720026, "非WIFI"},
                                                         {107720027, "同意更新"}, {103110014, "是"},
                                                         {103110015, "否"}, {200020011, "更新失败"},
                                                         {107720016, "安装 %d%%"}})));
        m_words = new Dax::CLanguageWords();
        uiw::UiWriter screen;
        screen.Root(Named("download", 0, 0), 6);
        screen.ButtonRec(ButtonNamed("enter_btn", 100, 100));
        screen.ButtonRec(ButtonNamed("cancle_btn", 300, 100));
        screen.ButtonRec(ButtonNamed("currency_btn211", 500, 100));
        screen.Text(TextNamed("intro_txt", 200));
        screen.Text(TextNamed("static_txt_ts", 300));
        screen.Text(TextNamed("static_txt_dangqianbanben", 400));
        SaveLayout("download.ui", screen);
        uiw::UiWriter prompt;
        prompt.Root(Named("updatanews", 0, 0), 3);
        prompt.ButtonRec(ButtonNamed("currency_btn211", 100, 20));
        prompt.ButtonRec(ButtonNamed("currency_btn212", 300, 20));
        prompt.Text(TextNamed("static_txt1", 100));
        SaveLayout("updatanews.ui", prompt);
        // No storage: a worker that starts ends at once with a failed run.
        updateGlobal::getInstance()->set_sdCardPath_android("");
        CVerUpdate::SetUpdaterSlot(&m_updater);
        CupdateProcess::setConsentChannel("ask_update");
    }

    void TearDown() override
    {
        m_screen.reset();
        if (m_updater) {
            m_updater->requestStop();
            m_updater->joinWorker();
        }
        delete m_updater;
        m_updater = nullptr;
        CVerUpdate::SetUpdaterSlot(nullptr);
        CupdateProcess::setConsentChannel("ask_update");
        CupdateProcess::setUpdateFileSize(-1);
        CupdateProcess::setDownloadedUpdateFileSize(0);
        BoxWorldTest::TearDown();
    }

    void Open(bool repair = false)
    {
        m_screen.reset(CVerUpdate::Create(repair));
        ASSERT_NE(m_screen, nullptr);
    }

    template <class T>
    T* In(CWidgetForm* form, const char* name) const
    {
        return form ? dynamic_cast<T*>(form->GetChild(name)) : nullptr;
    }
    CButton* ScreenButton(const char* name) const { return In<CButton>(m_screen->GetWindow(), name); }
    std::string StepText() const
    {
        CStaticText* text = In<CStaticText>(m_screen->GetWindow(), "static_txt_ts");
        return text ? text->GetText() : std::string("<none>");
    }

    CupdateProcess* m_updater = nullptr;
    std::unique_ptr<CVerUpdate> m_screen;
};

}  // namespace

TEST_F(ScreenTest, MobileNetworkPromptBothWays)
{
    struct Case {
        const char* button;
        bool runs;
    } cases[] = {{"currency_btn211", true}, {"currency_btn212", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        Open();
        ASSERT_NE(m_updater, nullptr) << "the first screen makes the updater";
        CWidgetForm* wifi = m_screen->GetWifiForm();
        ASSERT_NE(wifi, nullptr) << "no Wi-Fi without the platform side";
        EXPECT_TRUE(wifi->isVisible());
        EXPECT_EQ(wifi->getZOrder(), 999999);
        EXPECT_FALSE(m_updater->workerRunning());
        Tap(In<CButton>(wifi, c.button));
        EXPECT_FALSE(wifi->isVisible());
        m_updater->joinWorker();
        // Only a started run reaches its storage check and fails.
        EXPECT_EQ(m_updater->getUpdateResult(), c.runs ? UPDATE_RESULT_FAILED : UPDATE_RESULT_RUNNING);
        m_screen->Destroy();
        m_screen.reset();
        EXPECT_EQ(m_widgets->getWidgetForm("updatanews"), nullptr) << "the prompt goes with the screen";
        delete m_updater;
        m_updater = nullptr;
    }
}

TEST_F(ScreenTest, ConsentPromptOpensOnce)
{
    CupdateProcess::setConsentChannel("default");
    Open();
    m_updater->setUpdateProgress(UPDATE_PROGRESS_DOWNLOADING);
    m_screen->Update(0.016f);
    CWidgetForm* ask = m_screen->GetUpdateForm();
    ASSERT_NE(ask, nullptr);
    EXPECT_TRUE(ask->isVisible());
    ask->setVisible(false);
    m_screen->Update(0.016f);
    EXPECT_FALSE(ask->isVisible()) << "asked once per screen";
    EXPECT_FALSE(m_updater->getUserWantUpdate());
    Tap(In<CButton>(ask, "currency_btn211"));
    EXPECT_TRUE(m_updater->getUserWantUpdate());

    // A channel that does not ask never shows it.
    m_screen.reset();
    CupdateProcess::setConsentChannel("other");
    Open();
    m_screen->Update(0.016f);
    EXPECT_EQ(m_screen->GetUpdateForm(), nullptr);
}

TEST_F(ScreenTest, FailedCopyAsksToRetryButStartsNothingWhileCopying)
{
    Open();
    m_updater->setUpdateProgress(UPDATE_PROGRESS_INSTALLING);
    m_updater->setFailTag(2);
    m_screen->Update(0.016f);
    EXPECT_EQ(m_screen->GetInfoType(), Dax::INFO_UPDATE_FAILED);
    EXPECT_EQ(StepText(), "复制失败2");
    CButton* ok = ScreenButton("enter_btn");
    ASSERT_NE(ok, nullptr);
    EXPECT_TRUE(ok->isVisible());
    Tap(ok);
    EXPECT_EQ(m_screen->GetInfoType(), Dax::INFO_NONE);
    EXPECT_FALSE(m_updater->workerRunning());
    EXPECT_EQ(m_updater->getUpdateResult(), UPDATE_RESULT_FAILED) << "no retry while the copy step stands";
    m_screen->Update(0.016f);
    EXPECT_EQ(m_screen->GetInfoType(), Dax::INFO_UPDATE_FAILED) << "the question is back next frame";
    Posted();
    Tap(ScreenButton("cancle_btn"));
    EXPECT_EQ(Posted(), std::vector<unsigned>{static_cast<unsigned>(MsgId::kLeaveUpdate)});
}

TEST_F(ScreenTest, RetryStartsANewRun)
{
    Open();
    m_updater->setUpdateProgress(UPDATE_PROGRESS_CHECK_VERSION);
    m_updater->setUpdateResult(UPDATE_RESULT_FAILED);
    m_screen->Update(0.016f);
    ASSERT_EQ(m_screen->GetInfoType(), Dax::INFO_UPDATE_FAILED);
    Tap(ScreenButton("enter_btn"));
    m_updater->joinWorker();
    EXPECT_EQ(m_updater->getUpdateResult(), UPDATE_RESULT_FAILED) << "the retry ran (and failed without storage)";
    EXPECT_EQ(CupdateProcess::getUpdateError(), UPDATE_ERROR_NO_STORAGE);
}

TEST_F(ScreenTest, QuitButtonHidesForTheLastPercents)
{
    struct Case {
        int32_t done;
        bool visible;
        const char* text;
    } cases[] = {{50, true, "下载 50%"}, {98, true, "下载 98%"}, {99, false, "下载 99%"}, {100, false, "下载 100%"}};
    Open();
    m_updater->setUpdateProgress(UPDATE_PROGRESS_DOWNLOADING);
    CupdateProcess::setUpdateFileSize(100);
    for (const Case& c : cases) {
        CupdateProcess::setDownloadedUpdateFileSize(c.done);
        m_screen->Update(0.016f);
        CButton* quit = ScreenButton("currency_btn211");
        ASSERT_NE(quit, nullptr);
        EXPECT_EQ(quit->isVisible(), c.visible) << c.done;
        EXPECT_EQ(StepText(), c.text);
    }
}

TEST_F(ScreenTest, InstalledVersionShownOnce)
{
    Open();
    m_screen->Update(0.016f);
    CStaticText* label = In<CStaticText>(m_screen->GetWindow(), "static_txt_dangqianbanben");
    ASSERT_NE(label, nullptr);
    EXPECT_TRUE(label->isVisible());
    EXPECT_EQ(label->GetText(), "版本");
}

namespace {
std::vector<std::pair<int, int>> g_records;
void Record(int mainType, int subType, const std::string&) { g_records.emplace_back(mainType, subType); }
}  // namespace

// Before the text table exists the label stays empty until the worker has read the version; the
// record goes out once, with that version, not every frame.
TEST_F(ScreenTest, InstalledVersionRecordedOnceItIsKnown)
{
    delete m_words;
    ASSERT_TRUE(uiw::SaveText(Asset("Config/database/Language.csv"), fixtures::LanguageCsv({{107720017, "下载 %d%%"}})));
    m_words = new Dax::CLanguageWords();
    g_records.clear();
    CVerUpdate::SetStatisticsSink(&Record);
    Open();
    ASSERT_NE(m_updater, nullptr);
    for (int frame = 0; frame < 5; ++frame) m_screen->Update(0.016f);
    EXPECT_EQ(std::count(g_records.begin(), g_records.end(), std::make_pair(2, 21)), 0);
    const std::string appVersion = Asset("appVersion.xml");
    ASSERT_TRUE(uiw::SaveText(appVersion, "<?xml version=\"1.0\"?>\n<app><app_local_version>1.0.0</app_local_version></app>\n"));
    ASSERT_EQ(m_updater->getLocalAppVersion(appVersion), 0);
    for (int frame = 0; frame < 5; ++frame) m_screen->Update(0.016f);
    CVerUpdate::SetStatisticsSink(nullptr);
    EXPECT_EQ(std::count(g_records.begin(), g_records.end(), std::make_pair(2, 21)), 1);
    CStaticText* label = In<CStaticText>(m_screen->GetWindow(), "static_txt_dangqianbanben");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->GetText(), "1.0.0");
}

TEST_F(ScreenTest, DestroyUnloadsTheScreensSheets)
{
    const char* const sheets[] = {"currency1", "currency2", "enter_2", "login"};
    for (const char* sheet : sheets) {
        const std::string name = std::string(sheet) + "_frame.png";
        ASSERT_TRUE(uiw::SaveBytes(Asset(std::string("ui/") + sheet + ".pvr"), uiw::TinyImage(16, 16)));
        ASSERT_TRUE(uiw::SaveText(Asset(std::string("ui/") + sheet + ".plist"),
                                  uiw::SheetPlist(std::string(sheet) + ".pvr", uiw::FrameStrip({name}, 16, 16))));
    }
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
    Open();
    for (const char* sheet : sheets)
        EXPECT_NE(frames->spriteFrameByName(std::string(sheet) + "_frame.png"), nullptr) << sheet;
    m_screen->Destroy();
    for (const char* sheet : sheets)
        EXPECT_EQ(frames->spriteFrameByName(std::string(sheet) + "_frame.png"), nullptr) << sheet;
}
