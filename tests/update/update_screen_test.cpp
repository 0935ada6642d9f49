// The update screen on layout fixtures: prompts, the question, step texts and the quit button.
#include <algorithm>
#include <climits>
#include <map>
#include <string>
#include <memory>
#include <utility>
#include <vector>

#include "../kernel/BoxFixture.h"
#include "Engine/Layer.h"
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
        SaveScreen({});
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

    // The screen's layout without the named widgets.
    void SaveScreen(const std::vector<std::string>& without)
    {
        auto has = [&without](const char* name) {
            return std::find(without.begin(), without.end(), name) == without.end();
        };
        const char* const buttons[] = {"enter_btn", "cancle_btn", "currency_btn211"};
        const char* const texts[] = {"intro_txt", "static_txt_ts", "static_txt_dangqianbanben", "static_txt_ziyuanbanben"};
        uint8_t count = 0;
        for (const char* name : buttons) count += has(name);
        for (const char* name : texts) count += has(name);
        count += has("backgroud");
        uiw::UiWriter screen;
        screen.Root(Named("download", 0, 0), count);
        float x = 100;
        for (const char* name : buttons)
            if (has(name)) screen.ButtonRec(ButtonNamed(name, x += 150, 100));
        float y = 150;
        for (const char* name : texts)
            if (has(name)) screen.Text(TextNamed(name, y += 60));
        if (has("backgroud")) {
            uiw::StaticImage back;
            static_cast<uiw::Common&>(back) = Named("backgroud", 0, 500);
            screen.Image(back);
        }
        SaveLayout("download.ui", screen);
    }

    void UseWords(const std::vector<std::pair<int, std::string>>& rows)
    {
        delete m_words;
        ASSERT_TRUE(uiw::SaveText(Asset("Config/database/Language.csv"), fixtures::LanguageCsv(rows)));
        m_words = new Dax::CLanguageWords();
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
    // A label's or a button's text, or "<none>" when the form has no such widget.
    std::string TextIn(CWidgetForm* form, const char* name) const
    {
        CStaticText* text = In<CStaticText>(form, name);
        return text ? text->GetText() : std::string("<none>");
    }
    std::string ButtonText(CWidgetForm* form, const char* name) const
    {
        CButton* button = In<CButton>(form, name);
        return button ? button->GetText() : std::string("<none>");
    }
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

namespace {
std::vector<std::pair<std::pair<int, int>, std::string>> g_valued;
void RecordValue(int mainType, int subType, const std::string& value)
{
    g_valued.push_back({{mainType, subType}, value});
}
}  // namespace

TEST_F(ScreenTest, EachEndOfARunAsksItsQuestion)
{
    UseWords({{103910011, "新包"}, {109420002, "安装"}, {109420005, "退出"}, {200020011, "更新失败"},
              {200020012, "重试"}, {200020013, "放弃"}});
    const struct {
        int result;
        Dax::INFO_TYPE type;
        const char* intro;
        const char* ok;
        const char* cancel;
    } cases[] = {{UPDATE_RESULT_APP_READY, Dax::INFO_APP_READY, "新包", "安装", "退出"},
                 {UPDATE_RESULT_FAILED, Dax::INFO_UPDATE_FAILED, "更新失败", "重试", "放弃"},
                 {UPDATE_RESULT_APP_TOO_OLD, Dax::INFO_APP_TOO_OLD, "新包", "安装", "退出"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.result);
        Open();
        m_updater->setUpdateResult(c.result);
        m_screen->Update(0.016f);
        EXPECT_EQ(m_screen->GetInfoType(), c.type);
        CStaticText* intro = In<CStaticText>(m_screen->GetWindow(), "intro_txt");
        ASSERT_NE(intro, nullptr);
        EXPECT_TRUE(intro->isVisible());
        EXPECT_EQ(intro->GetText(), c.intro);
        EXPECT_TRUE(In<Dax::CWidget>(m_screen->GetWindow(), "backgroud")->isVisible());
        CButton* ok = ScreenButton("enter_btn");
        CButton* cancel = ScreenButton("cancle_btn");
        ASSERT_NE(ok, nullptr);
        ASSERT_NE(cancel, nullptr);
        EXPECT_TRUE(ok->isVisible() && ok->GetIsEnable());
        EXPECT_TRUE(cancel->isVisible() && cancel->GetIsEnable());
        EXPECT_EQ(ok->GetText(), c.ok);
        EXPECT_EQ(cancel->GetText(), c.cancel);
        m_updater->setUpdateResult(UPDATE_RESULT_RUNNING);
    }
}

TEST_F(ScreenTest, QuestionShownAgainOnlyAfterItWasHidden)
{
    UseWords({{200020011, "更新失败"}});
    Open();
    m_screen->ShowInfo(Dax::INFO_UPDATE_FAILED);
    CStaticText* intro = In<CStaticText>(m_screen->GetWindow(), "intro_txt");
    ASSERT_NE(intro, nullptr);
    intro->SetText("旧");
    m_screen->ShowInfo(Dax::INFO_UPDATE_FAILED);
    EXPECT_EQ(intro->GetText(), "旧") << "the same question twice changes nothing";
    m_screen->HideInfo();
    EXPECT_EQ(m_screen->GetInfoType(), Dax::INFO_NONE);
    EXPECT_FALSE(intro->isVisible());
    EXPECT_FALSE(In<Dax::CWidget>(m_screen->GetWindow(), "backgroud")->isVisible());
    for (const char* name : {"enter_btn", "cancle_btn"}) {
        EXPECT_FALSE(ScreenButton(name)->isVisible()) << name;
        EXPECT_FALSE(ScreenButton(name)->GetIsEnable()) << name;
    }
    m_screen->ShowInfo(Dax::INFO_UPDATE_FAILED);
    EXPECT_TRUE(intro->isVisible());
    EXPECT_EQ(intro->GetText(), "更新失败");
}

TEST_F(ScreenTest, AMissingWidgetStopsTheQuestionBeforeItsTexts)
{
    UseWords({{200020011, "更新失败"}, {200020012, "重试"}, {200020013, "放弃"}});
    for (const char* missing : {"intro_txt", "enter_btn", "cancle_btn"}) {
        SCOPED_TRACE(missing);
        SaveScreen({missing});
        Open();
        m_screen->ShowInfo(Dax::INFO_UPDATE_FAILED);
        for (const char* name : {"intro_txt", "enter_btn", "cancle_btn"}) {
            CStaticText* widget = In<CStaticText>(m_screen->GetWindow(), name);
            if (!widget) continue;
            EXPECT_EQ(widget->GetText().find("更新失败"), std::string::npos) << name;
            EXPECT_EQ(widget->GetText().find("重试"), std::string::npos) << name;
        }
    }
}

TEST_F(ScreenTest, ResourceVersionLabelFollowsEachNewStep)
{
    UseWords({{107720010, "资源"}});
    g_valued.clear();
    CVerUpdate::SetStatisticsSink(&RecordValue);
    Open();
    CStaticText* label = In<CStaticText>(m_screen->GetWindow(), "static_txt_ziyuanbanben");
    ASSERT_NE(label, nullptr);
    EXPECT_FALSE(label->isVisible());
    const struct {
        const char* from;
        const char* shown;
        size_t records;
    } steps[] = {{"", "", 0}, {"1.0.1", "资源1.0.1", 1}, {"1.0.1", "资源1.0.1", 1}, {"1.0.2", "资源1.0.2", 2}};
    for (const auto& step : steps) {
        m_updater->setFrom(step.from);
        for (int frame = 0; frame < 3; ++frame) m_screen->Update(0.016f);
        EXPECT_EQ(label->GetText(), step.shown) << step.from;
        size_t records = 0;
        for (const auto& r : g_valued)
            if (r.first == std::make_pair(4, 41)) ++records;
        EXPECT_EQ(records, step.records) << step.from;
    }
    CVerUpdate::SetStatisticsSink(nullptr);
    EXPECT_TRUE(label->isVisible());
    EXPECT_EQ(g_valued.back(), std::make_pair(std::make_pair(4, 41), std::string("1.0.2")));
}

TEST_F(ScreenTest, RepairScanShowsTheFixedTextWithoutATableText)
{
    const struct {
        bool inTable;
        const char* text;
    } cases[] = {{true, "扫描中"}, {false, "正在扫描文件，这需可能要几分钟时间，请稍后..."}};
    for (const auto& c : cases) {
        if (c.inTable) UseWords({{107721115, "扫描中"}});
        else UseWords({{107720017, "下载 %d%%"}});
        Open();
        m_updater->setUpdateProgress(UPDATE_PROGRESS_REPAIR_SCAN);
        m_screen->Update(0.016f);
        EXPECT_EQ(StepText(), c.text);
    }
}

TEST_F(ScreenTest, FailureTagSetsItsTextOncePerScreen)
{
    UseWords({{107720018, "失败1"}, {107720019, "失败2"}, {107720020, "失败3"}, {107720021, "失败4"},
              {107720005, "检查"}});
    const struct {
        int tag;
        const char* text;
    } cases[] = {{1, "失败1"}, {2, "失败2"}, {3, "失败3"}, {4, "失败4"}, {5, "检查"}, {0, "检查"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tag);
        Open();
        m_updater->setUpdateProgress(UPDATE_PROGRESS_CHECK_VERSION);
        m_updater->setUpdateResult(UPDATE_RESULT_RUNNING);
        m_screen->Update(0.016f);
        ASSERT_EQ(StepText(), "检查");
        m_updater->setFailTag(c.tag);
        m_screen->Update(0.016f);
        EXPECT_EQ(StepText(), c.text);
        m_screen->SetInfo("x");
        m_screen->Update(0.016f);
        EXPECT_EQ(StepText(), "x") << "set once per screen";
    }
}

TEST_F(ScreenTest, ErrorAndQuitPromptsShareOneWindow)
{
    UseWords({{107720014, "退出吗"}, {107720015, "知道了"}, {103110014, "是"}, {103110015, "否"}});
    Open();
    m_screen->onErrorMessage("出错了");
    CWidgetForm* tishi = m_screen->GetTishiForm();
    ASSERT_NE(tishi, nullptr);
    EXPECT_EQ(tishi->getZOrder(), 1000001);
    EXPECT_EQ(ButtonText(tishi, "currency_btn211"), "知道了");
    EXPECT_EQ(ButtonText(tishi, "currency_btn212"), "否");
    EXPECT_EQ(TextIn(tishi, "static_txt1"), "出错了");
    Tap(In<CButton>(tishi, "currency_btn212"));
    EXPECT_FALSE(tishi->isVisible());
    m_screen->OnExitByMessage(nullptr);
    EXPECT_EQ(m_screen->GetTishiForm(), tishi);
    EXPECT_TRUE(tishi->isVisible());
    EXPECT_EQ(TextIn(tishi, "static_txt1"), "出错了") << "a later opening only shows it";
    m_screen->onErrorMessage("又错了");
    EXPECT_EQ(TextIn(tishi, "static_txt1"), "又错了");

    // The quit prompt first builds it with its own texts.
    m_screen.reset();
    Open();
    m_screen->OnExitByMessage(nullptr);
    tishi = m_screen->GetTishiForm();
    ASSERT_NE(tishi, nullptr);
    EXPECT_EQ(tishi->getZOrder(), 1000000);
    EXPECT_EQ(ButtonText(tishi, "currency_btn211"), "是");
    EXPECT_EQ(TextIn(tishi, "static_txt1"), "退出吗");
}

TEST_F(ScreenTest, PeriodicRecordsEveryTenSeconds)
{
    g_valued.clear();
    CVerUpdate::SetStatisticsSink(&RecordValue);
    Open();
    m_updater->setUpdateProgress(UPDATE_PROGRESS_INSTALLING);
    auto count = [](int mainType, int subType) {
        size_t n = 0;
        for (const auto& r : g_valued)
            if (r.first == std::make_pair(mainType, subType)) ++n;
        return n;
    };
    // 4 s a frame: the timer reaches 12 s on the third frame, records on the fourth.
    const size_t expected[] = {0, 0, 0, 1, 1, 1, 1, 2};
    for (size_t frame = 0; frame < sizeof expected / sizeof expected[0]; ++frame) {
        m_screen->Update(4.f);
        EXPECT_EQ(count(4, 42), expected[frame]) << frame;
        EXPECT_EQ(count(2, 22), expected[frame]) << frame;
    }
    CVerUpdate::SetStatisticsSink(nullptr);
}

TEST_F(ScreenTest, PictureGroupsFromTheResourceFolder)
{
    ASSERT_TRUE(uiw::SaveText(Asset("Config/database/LoadPicture.xml"),
                              "<?xml version=\"1.0\"?>\n<plist><dict>"
                              "<key>1</key><dict><key>Picture</key><string>load01,load02,load03</string>"
                              "<key>DelayTime</key><real>8</real><key>Random</key><false/>"
                              "<key>IntervalTime</key><real>4</real></dict>"
                              "<key>2</key><dict><key>Picture</key><string>down01</string>"
                              "<key>DelayTime</key><real>3</real><key>Random</key><true/>"
                              "<key>IntervalTime</key><real>2</real></dict>"
                              "<key>3</key><dict><key>Picture</key><string>x</string>"
                              "<key>Random</key><true/><key>IntervalTime</key><real>2</real></dict>"
                              "<key>4</key><dict><key>Picture</key><string>y</string>"
                              "<key>DelayTime</key><real>3</real><key>Random</key><true/>"
                              "<key>IntervalTime</key><real>2</real></dict>"
                              "</dict></plist>\n"));
    Open();
    const auto& groups = m_screen->GetImageGroups();
    ASSERT_EQ(groups.size(), 2u) << "a group without its delay ends the reading";
    const CVerUpdate::ImageInfo* first = groups.at(1);
    EXPECT_EQ(first->id, 1);
    EXPECT_EQ(first->pictures, (std::map<int, std::string>{{1, "load01"}, {2, "load02"}, {3, "load03"}}));
    EXPECT_FALSE(first->random);
    EXPECT_FLOAT_EQ(first->delayTime, 8.f);
    EXPECT_FLOAT_EQ(first->intervalTime, 4.f);
    const CVerUpdate::ImageInfo* second = groups.at(2);
    EXPECT_TRUE(second->random);
    EXPECT_EQ(second->pictures, (std::map<int, std::string>{{1, "down01"}}));
    EXPECT_EQ(m_screen->FindImage(1), "load03") << "no picture shown yet: the last one";
    EXPECT_EQ(m_screen->FindImage(7), "load01");
}

// Group numbers beyond int stop at its ends, as the parser's own numbers do, instead of wrapping
// (a key of 2^32 would otherwise land on group 0).
TEST_F(ScreenTest, PictureGroupNumberSaturates)
{
    const struct {
        const char* key;
        int group;
    } cases[] = {{"12", 12}, {"4294967296", INT_MAX}, {"-4294967297", INT_MIN}, {"99999999999999999999", INT_MAX}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        ASSERT_TRUE(uiw::SaveText(Asset("Config/database/LoadPicture.xml"),
                                  std::string("<?xml version=\"1.0\"?>\n<plist><dict><key>") + c.key +
                                      "</key><dict><key>Picture</key><string>a</string>"
                                      "<key>DelayTime</key><real>1</real><key>Random</key><false/>"
                                      "<key>IntervalTime</key><real>1</real></dict></dict></plist>\n"));
        Open();
        const auto& groups = m_screen->GetImageGroups();
        ASSERT_EQ(groups.size(), 1u);
        EXPECT_EQ(groups.begin()->first, c.group);
        EXPECT_EQ(groups.begin()->second->id, c.group);
    }
}

// The loading picture fills a 1920 x 1080 screen: the window stands at the screen centre over the
// UI scale, the picture is scaled by (width / 960) / UI scale, and the black layer behind it
// lies 960 x 640 at y = (height - 960) / 2 / s.
TEST_F(ScreenTest, LoadingPictureLayout)
{
    uiw::UiWriter screen;
    screen.Root(Named("download", 0, 0), 2);
    uiw::StaticImage picture;
    static_cast<uiw::Common&>(picture) = Named("login_frame_loading1", 0, 0);
    picture.width = 960, picture.height = 640;
    screen.Image(picture);
    screen.Text(TextNamed("static_txt_ts", 300));
    SaveLayout("download.ui", screen);
    m_settings->setResolutionSize(engine::Size(1920, 1080));
    m_settings->SetScale(1920, 1080);
    const float ui = 1080.f / 640.f;
    const float s = 2.f / ui;
    Open();
    CWidgetForm* form = m_screen->GetWindow();
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(form->GetIsEnable());
    EXPECT_FLOAT_EQ(form->getAnchorPoint().x, 0.5f);
    EXPECT_FLOAT_EQ(form->getAnchorPoint().y, 0.5f);
    EXPECT_FLOAT_EQ(form->getPosition().x, 960.f / ui);
    EXPECT_FLOAT_EQ(form->getPosition().y, 540.f / ui);
    Dax::CWidget* image = In<Dax::CWidget>(form, "login_frame_loading1");
    ASSERT_NE(image, nullptr);
    EXPECT_FLOAT_EQ(image->getScale(), s);
    EXPECT_FLOAT_EQ(image->getAnchorPoint().x, 0.5f);
    EXPECT_FLOAT_EQ(image->getPosition().x, form->getContentSize().width / 2);
    EXPECT_FLOAT_EQ(image->getPosition().y, form->getContentSize().height / 2);
    engine::ColorLayer* black = nullptr;
    for (engine::Node* child : form->getChildren())
        if (auto* layer = dynamic_cast<engine::ColorLayer*>(child)) black = layer;
    ASSERT_NE(black, nullptr);
    EXPECT_EQ(black->getZOrder(), -1);
    EXPECT_EQ(black->getColor4B().a, 255);
    EXPECT_FLOAT_EQ(black->getContentSize().width, 960.f);
    EXPECT_FLOAT_EQ(black->getContentSize().height, 640.f);
    EXPECT_FLOAT_EQ(black->getPosition().x, 0.f);
    EXPECT_FLOAT_EQ(black->getPosition().y, (1080.f - 960.f) / 2 / s);
}

// The installing step asks the platform side for its copy once a process: only that first request
// brings the quit button up; the percentage follows the installer's reports.
TEST_F(ScreenTest, InstallStepAsksForThePlatformCopyOncePerProcess)
{
    Dax::beginInstall = false;
    Open();
    m_updater->setUpdateProgress(UPDATE_PROGRESS_INSTALLING);
    const struct {
        int32_t percent;
        bool quitVisible;
        const char* text;
    } frames[] = {{10, true, "安装 10%"}, {98, true, "安装 98%"}, {99, false, "安装 99%"}};
    for (const auto& f : frames) {
        m_updater->setInsatllPercentage(f.percent);
        m_screen->Update(0.016f);
        EXPECT_TRUE(Dax::beginInstall);
        CButton* quit = ScreenButton("currency_btn211");
        ASSERT_NE(quit, nullptr);
        EXPECT_EQ(quit->isVisible(), f.quitVisible) << f.percent;
        EXPECT_EQ(StepText(), f.text);
    }
    // A later screen of the same process does not ask again, so the button stays as it was.
    m_screen.reset();
    Open();
    m_updater->setInsatllPercentage(10);
    m_screen->Update(0.016f);
    CButton* quit = ScreenButton("currency_btn211");
    ASSERT_NE(quit, nullptr);
    EXPECT_FALSE(quit->isVisible());
    EXPECT_EQ(StepText(), "安装 10%");
}

// The first copy and the download share the one arming of the quit button: whichever step comes
// first gives it its listener and text.
TEST_F(ScreenTest, QuitButtonTakesTheTextOfTheFirstLongStep)
{
    UseWords({{107720011, "取消下载"}, {107720013, "退出"}, {107720009, "复制 %d%%"}, {107720017, "下载 %d%%"},
              {107720014, "退出吗"}});
    const struct {
        int first;
        int second;
        const char* text;
    } cases[] = {{UPDATE_PROGRESS_FIRST_COPY, UPDATE_PROGRESS_DOWNLOADING, "退出"},
                 {UPDATE_PROGRESS_DOWNLOADING, UPDATE_PROGRESS_FIRST_COPY, "取消下载"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first);
        Open();
        m_updater->set_copy_file_percent(40);
        CupdateProcess::setUpdateFileSize(100);
        CupdateProcess::setDownloadedUpdateFileSize(40);
        m_updater->setUpdateProgress(c.first);
        m_screen->Update(0.016f);
        m_updater->setUpdateProgress(c.second);
        m_screen->Update(0.016f);
        CButton* quit = ScreenButton("currency_btn211");
        ASSERT_NE(quit, nullptr);
        EXPECT_TRUE(quit->isVisible());
        EXPECT_EQ(quit->GetText(), c.text);
        EXPECT_EQ(StepText(), c.second == UPDATE_PROGRESS_FIRST_COPY ? "复制 40%" : "下载 40%");
        Tap(quit);
        ASSERT_NE(m_screen->GetTishiForm(), nullptr);
        EXPECT_EQ(TextIn(m_screen->GetTishiForm(), "static_txt1"), "退出吗");
    }
}

// Every answer but a retry or an install ends the screen with client message 24.
TEST_F(ScreenTest, CancelQuitsAndNoQuestionOnlyHides)
{
    const struct {
        Dax::INFO_TYPE shown;
        bool quits;
    } cases[] = {{Dax::INFO_APP_READY, true}, {Dax::INFO_UPDATE_FAILED, true}, {Dax::INFO_APP_TOO_OLD, true},
                 {Dax::INFO_NONE, false}};
    Open();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        m_screen->HideInfo();
        m_screen->ShowInfo(c.shown);
        Posted();
        m_screen->Oncancel(nullptr);
        EXPECT_EQ(Posted().size(), c.quits ? 1u : 0u);
        if (!c.quits) {
            EXPECT_EQ(m_screen->GetInfoType(), Dax::INFO_NONE);
        }
    }
    // OK without a question only hides.
    m_screen->HideInfo();
    Posted();
    m_screen->OnOk(nullptr);
    EXPECT_TRUE(Posted().empty());
}
