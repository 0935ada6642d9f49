// The download-reward window on its layouts: the rows of the stages with their
// colours, state pictures and claimed marks, the three buttons, the icons, the
// server's claimed index (138104) and the download notice.

#include "RewardFixture.h"

#include "Config/CItem.h"
#include "Engine/Sprite.h"
#include "Logic/DownloadReward/CLoadResRewardUI.h"
#include "Logic/Tips/TipsMgr.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/Events.h"
#include "Engine/SpriteFrameCache.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CScrollWidget.h"
#include "SDK/gui/CStaticImage.h"
#include "SDK/gui/CStaticText.h"
#include "ui/HubLayouts.h"
#include "ui/ItemTipLayouts.h"

using Dax::CLoadResRewardUI;
using hubtest::SPosted;
using hubtest::T;

namespace {

// Checks the reward window from outside: the cases fill the table, hand the window raw message
// bytes, tap its buttons, and read back widgets, sent requests, posted messages and reports.
// Open() is the usual start, loading the rows, opening the window and delivering 138104 with a
// claimed index. Look() then boils one row down to an SLook, which is compared with the expected
// constants. Request() and Int32() build their bytes with the SDK's own buffer, so the tests hold
// no byte layout of their own for whole messages.
std::string Request(int id, const int* value = nullptr)
{
    Dax::CDataBuff b;
    b.PushInt(id);
    if (value)
        b.PushInt(*value);
    return std::string(b.GetData(), static_cast<size_t>(b.GetLength()));
}

std::string Int32(int v)
{
    Dax::CDataBuff b;
    b.PushInt(v);
    return std::string(b.GetData(), static_cast<size_t>(b.GetLength()));
}

// The look of a row: its text colour, its state picture and whether its mark shows.
struct SLook {
    // Ints rather than colour bytes, so that -1 can stand for a row that was not found; such a
    // look equals none of the expected ones.
    int r, g, b;
    std::string image;
    bool claimed;
    bool operator==(const SLook& o) const
    {
        return r == o.r && g == o.g && b == o.b && image == o.image && claimed == o.claimed;
    }
};

class RewardWindow : public hubtest::RewardTest
{
protected:
    // The ids are added in the constructor because it runs before SetUp, so the base fixture's
    // SetUp already sees the full list.
    RewardWindow()
    {
        for (int id = 103010001; id <= 103010015; ++id)
            m_textIds.push_back(id);
        m_textIds.push_back(103020001);
    }
    void SetUp() override
    {
        RewardTest::SetUp();
        ASSERT_TRUE(uiw::SaveDownloadRewardAssets(m_root));
        ASSERT_TRUE(uiw::SaveRewardIconSheets(m_root));
        ASSERT_TRUE(engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("ui/currency2.plist"));
        m_reports.Listen(m_bus.get(), &m_spy, &Spy::OnReport);
    }
    void TearDown() override
    {
        // The listener goes first, then the window, and only then the base fixture. This order
        // also holds for a case that stopped early at an ASSERT.
        m_reports.Clear();
        m_window.reset();
        RewardTest::TearDown();
    }

    struct Spy : CObjectBase {
        std::vector<std::pair<int, std::string> > reports;
        void OnReport(CReportMessageEvent& e) { reports.emplace_back(e.nType, e.strText); }
    };

    // The table's rows, then the window as the hub opens it on 138104 with the claimed index.
    void Open(const std::vector<fixtures::SPhoneUpdateRow>& rows, int claimed)
    {
        Load(rows);
        m_window.reset(new CLoadResRewardUI());
        m_window->OpenUI();
        // The payload is a named string because MessageProc gets a bare pointer into it, which
        // must stay valid for the whole call.
        const std::string payload = Int32(claimed);
        m_window->MessageProc(138104, payload.data(), static_cast<unsigned>(payload.size()));
    }

    // Rows, claimed marks and item icons all hang in this one container, not in the form. Null
    // when the form or its scroll widget is absent.
    Dax::CWidgetForm* Container() const
    {
        Dax::CScrollWidget* scroll = Find<Dax::CScrollWidget>("flip_area");
        return scroll ? scroll->GetContainer() : nullptr;
    }
    // Rows are found by name, counted from "item0". Null past the last row, which the row-limit
    // case relies on.
    Dax::CWidgetForm* Row(int i) const
    {
        Dax::CWidgetForm* c = Container();
        return c ? dynamic_cast<Dax::CWidgetForm*>(c->GetChild("item" + std::to_string(i))) : nullptr;
    }
    // Null for an absent name and also for a widget of another type, so a check against null
    // covers the widget's type too.
    template <class W>
    W* Find(const std::string& name) const
    {
        Dax::CWidgetForm* form = m_window ? m_window->GetForm() : nullptr;
        return form ? dynamic_cast<W*>(form->GetChild(name)) : nullptr;
    }
    // A widget's words, "<missing>" when the layout lacks it, so that a cut layout fails the
    // check instead of reading through a null.
    template <class W>
    static std::string WordsOf(engine::Node* parent, const std::string& name)
    {
        Dax::CWidgetForm* form = dynamic_cast<Dax::CWidgetForm*>(parent);
        W* w = form ? dynamic_cast<W*>(form->GetChild(name)) : nullptr;
        return w ? w->GetText() : "<missing>";
    }
    template <class W>
    std::string Words(const std::string& name) const
    {
        return WordsOf<W>(m_window ? m_window->GetForm() : nullptr, name);
    }
    std::string RowText(int i, const char* name) const
    {
        Dax::CStaticText* t = Row(i) ? dynamic_cast<Dax::CStaticText*>(Row(i)->GetChild(name)) : nullptr;
        return t ? t->GetText() : "<missing>";
    }

    // Reads a row as one value. The four texts must share the colour of the first; a text that
    // differs fails the case here, with the row and the text named.
    SLook Look(int i) const
    {
        // A missing row returns this unchanged, and the comparison then fails with a readable
        // "<missing>" instead of a crash.
        SLook look{-1, -1, -1, "<missing>", false};
        Dax::CWidgetForm* row = Row(i);
        if (!row)
            return look;
        for (const char* name : {"static_txt1", "static_txt2", "static_txt3", "static_txt4"}) {
            Dax::CStaticText* t = dynamic_cast<Dax::CStaticText*>(row->GetChild(name));
            // A missing text counts as black, which no expected look uses, so it shows up as a
            // wrong colour.
            const engine::Color3B c = t ? t->GetColor() : engine::Color3B(0, 0, 0);
            // A real colour is never negative, so this holds only until the first text has set the
            // colour.
            if (look.r < 0)
                look.r = c.r, look.g = c.g, look.b = c.b;
            EXPECT_TRUE(c.r == look.r && c.g == look.g && c.b == look.b) << "row " << i << " " << name;
        }
        if (Dax::CStaticImage* s = dynamic_cast<Dax::CStaticImage*>(row->GetChild("update_icon_ok1")))
            look.image = s->GetStrImage();
        // The mark is a child of the container, tagged with the row number, and not a child of the
        // row. A hidden mark and an absent one both read as not claimed.
        engine::Node* mark = Container() ? Container()->getChildByTag(i) : nullptr;
        look.claimed = mark && mark->isVisible();
        return look;
    }

    std::unique_ptr<CLoadResRewardUI> m_window;
    Spy m_spy;
    // Declared after m_spy, so it is destroyed before the spy that it was given a pointer to.
    CListenerSet m_reports;
};

// GoogleTest finds this through SLook's namespace and prints it when a comparison fails; it has to
// stay in the same namespace as the struct.
std::ostream& operator<<(std::ostream& os, const SLook& l)
{
    return os << "(" << l.r << "," << l.g << "," << l.b << " " << l.image << (l.claimed ? " claimed)" : ")");
}

// Green is a stage up to the installed one, orange the next stage to download, and white a stage
// beyond that.
const SLook kGreen{0, 255, 0, "update_icon_ok.png", false};
const SLook kOrange{232, 139, 64, "update_icon_can.png", false};
const SLook kWhite{255, 255, 255, "update_icon_wait.png", false};

// Takes a copy, so the shared constants stay unmarked.
SLook Claimed(SLook l)
{
    l.claimed = true;
    return l;
}

// The stages come in the order 1, 3, 2, so a window that kept the table's order would fail. The
// sizes test the shortening: 999999 must give "0.9M", cut and not rounded up to 1, and 15000000
// must give "15M" without a decimal.
std::vector<fixtures::SPhoneUpdateRow> ThreeStages()
{
    return {hubtest::RewardTest::Stage(1, "1.1.0", 1, 15000000), hubtest::RewardTest::Stage(3, "1.3.0", 30, 15345678),
            hubtest::RewardTest::Stage(2, "1.2.0", 20, 999999)};
}

TEST_F(RewardWindow, StagesAboveTheInstalledOneAreOfferedAndTheButtonsActOnTheNext)
{
    m_installed = "1.2.0";
    Open(ThreeStages(), 1);
    ASSERT_NE(m_window->GetForm(), nullptr);
    EXPECT_EQ(Windows(), 1u);
    EXPECT_FALSE(m_settings->GetFirstShowDownloadUI());
    EXPECT_EQ(m_window->GetSelectedRow(), 0) << "the stage above the installed one";

    EXPECT_EQ(Look(0), kOrange);
    EXPECT_EQ(Look(1), kGreen);
    // The claimed index is a stage's index and not a row number: index 1 marks stage 1, which sits
    // in row 2.
    EXPECT_EQ(Look(2), Claimed(kGreen));

    // Highest stage first, in the lowest row.
    EXPECT_EQ(RowText(0, "static_txt1"), "1.3.0");
    EXPECT_EQ(RowText(0, "static_txt2"), "15.3M");
    EXPECT_EQ(RowText(0, "static_txt3"), "30");
    EXPECT_EQ(RowText(0, "static_txt4"), "stage3");
    EXPECT_EQ(RowText(2, "static_txt2"), "15M");
    EXPECT_EQ(RowText(1, "static_txt2"), "0.9M");
    ASSERT_NE(Row(0), nullptr);
    ASSERT_NE(Row(2), nullptr);
    EXPECT_FLOAT_EQ(Row(0)->getPositionY(), 0.f);
    // Each row is 75 high, so row 2 starts at 2 * 75 = 150 and three rows need a container of 225.
    EXPECT_FLOAT_EQ(Row(2)->getPositionY(), 150.f);
    EXPECT_FLOAT_EQ(Container()->getContentSize().height, 225.f);
    EXPECT_FLOAT_EQ(Container()->getContentSize().width, 920.f);

    // The window's words and the installed version.
    Dax::CStaticText* version = Find<Dax::CStaticText>("static_txt3");
    ASSERT_NE(version, nullptr);
    EXPECT_EQ(version->GetText(), "1.2.0");
    EXPECT_EQ(Words<Dax::CStaticText>("static_txt1"), T(103010001));
    EXPECT_EQ(Words<Dax::CStaticText>("static_txt5"), T(103010009));
    EXPECT_EQ(Words<Dax::CButton>("currency_btn412"), T(103010010));
    EXPECT_EQ(Words<Dax::CButton>("currency_btn411"), T(103010011));

    ASSERT_TRUE(Tap(Find<Dax::CButton>("currency_btn412")));
    // The claim names the installed stage, 2, although the selected row shows stage 3. The second
    // request carries no value.
    const int two = 2;
    EXPECT_EQ(m_sent, (std::vector<std::string>{Request(138204, &two), Request(138205)}));
    ASSERT_TRUE(Tap(Find<Dax::CButton>("currency_btn411")));
    EXPECT_EQ(Posted(), (std::vector<unsigned>{482, 8}));
    ASSERT_TRUE(Tap(Find<Dax::CButton>("currency_btn_close_u1")));
    // While a stage is left to download, closing posts 10083 with a one-byte payload; with the
    // highest stage installed it posts 482 instead.
    EXPECT_EQ(PostedWith(), (std::vector<SPosted>{{10083, std::string(1, '\2')}}));
    EXPECT_TRUE(m_spy.reports.empty());

    // Each answer refreshes the claimed marks.
    const std::string three = Int32(3);
    m_window->MessageProc(138104, three.data(), 4);
    // The mark is independent of the colour: stage 3 becomes claimed and its row stays orange.
    EXPECT_EQ(Look(0), Claimed(kOrange));
    EXPECT_EQ(m_table->GetAlreadyMaxRewardIndex(), 3);
}

TEST_F(RewardWindow, WithTheHighestStageInstalledThereIsNothingToDownload)
{
    m_installed = "1.3.0";
    Open(ThreeStages(), 0);
    EXPECT_EQ(m_window->GetSelectedRow(), 0);
    EXPECT_EQ(Look(0), kGreen);
    EXPECT_EQ(Look(2), kGreen);
    ASSERT_TRUE(Tap(Find<Dax::CButton>("currency_btn411")));
    // With nothing to download the button posts no message and raises a report of type 1 instead.
    EXPECT_EQ(Posted(), std::vector<unsigned>{});
    EXPECT_EQ(m_spy.reports, (std::vector<std::pair<int, std::string> >{{1, T(103020001)}}));
    ASSERT_TRUE(Tap(Find<Dax::CButton>("currency_btn412")));
    // The claimed index is 0 here, so a request for the stage after the claimed one would carry 1.
    // The expected 3 ties the value to the installed stage.
    const int three = 3;
    EXPECT_EQ(m_sent, (std::vector<std::string>{Request(138204, &three), Request(138205)}));
    ASSERT_TRUE(Tap(Find<Dax::CButton>("currency_btn_close_u1")));
    EXPECT_EQ(Posted(), std::vector<unsigned>{482});
}

TEST_F(RewardWindow, WithoutAnInstalledStageOrWithOneRowTheClaimButtonDoesNothing)
{
    // With no match the lowest stage is the next one: stage 1 in row 2 is selected and orange, and
    // the two above it are white. A single row is selected whether installed or not, and only its
    // colour differs.
    const struct {
        const char* what;
        std::string installed;
        std::vector<fixtures::SPhoneUpdateRow> rows;
        int selected;
        std::vector<SLook> looks;
    } cases[] = {
        {"no match", "0.0.1", ThreeStages(), 2, {kWhite, kWhite, kOrange}},
        {"one row installed", "1.1.0", {Stage(1, "1.1.0", 1)}, 0, {kGreen}},
        {"one row not installed", "0.0.1", {Stage(1, "1.1.0", 1)}, 0, {kOrange}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Cleared in a step of its own, because reset(new ...) would construct the new manager
        // while the old one still exists.
        m_table.reset();
        m_table.reset(new Dax::CLoadResRewardDataMgr());
        m_installed = c.installed;
        Open(c.rows, -1);
        EXPECT_EQ(m_window->GetSelectedRow(), c.selected);
        for (size_t i = 0; i < c.looks.size(); ++i)
            EXPECT_EQ(Look(static_cast<int>(i)), c.looks[i]) << "row " << i;
        ASSERT_TRUE(Tap(Find<Dax::CButton>("currency_btn412")));
        EXPECT_TRUE(m_sent.empty());
        // Deleted before the next pass replaces the table, so no window outlives the table it was
        // opened on.
        m_window.reset();
        EXPECT_EQ(Windows(), 0u);
    }
}

TEST_F(RewardWindow, ARowShowsAtMostThreeIconsAndTheWindowAtMostOneHundredRows)
{
    std::vector<fixtures::SPhoneUpdateRow> rows;
    // Each of the 120 stages lists five items, more than a row shows, so both limits are exceeded
    // at once.
    for (int i = 1; i <= 120; ++i)
        rows.push_back(Stage(i, "v" + std::to_string(i), 1, 1000, "1001,1;1002,2;2002,1;1001,4;1002,5"));
    Open(rows, 0);
    Dax::CWidgetForm* container = Container();
    ASSERT_NE(container, nullptr);
    EXPECT_NE(Row(99), nullptr);
    EXPECT_EQ(Row(100), nullptr);
    // 100 rows with three icons each; the other two items of a row get no icon.
    EXPECT_EQ(m_window->GetIconItems().size(), 300u);
    // The marks keep the tags below 100; the icons start there.
    for (int i = 0; i < 100; ++i)
        ASSERT_NE(dynamic_cast<engine::Sprite*>(container->getChildByTag(i)), nullptr) << i;
    EXPECT_EQ(m_window->ItemOfIcon(100)->GetTempleteId(), 1001u);
    EXPECT_EQ(m_window->ItemOfIcon(101)->GetTempleteId(), 1002u);
    EXPECT_EQ(m_window->ItemOfIcon(102)->GetTempleteId(), 2002u);
    EXPECT_EQ(m_window->ItemOfIcon(103), nullptr) << "no fourth icon";
    // An icon's tag is 100 + 10 * row + position: 1092 is row 99, position 2, the item "2002,1"
    // with a count of 1. Tag 1100 would be row 100, which is not shown.
    EXPECT_EQ(m_window->ItemOfIcon(1092)->GetItemCurrentNum(), 1);
    EXPECT_EQ(m_window->ItemOfIcon(1100), nullptr);
    // A click on an icon shows the tip of the item behind its tag.
    Dax::CWidget* icon = dynamic_cast<Dax::CWidget*>(container->getChildByTag(101));
    ASSERT_NE(icon, nullptr);
    ASSERT_TRUE(uiw::WriteItemTipAssets(m_root));
    Dax::CTipsMgr tips;
    m_window->OnIconClick(icon);
    ASSERT_TRUE(tips.GetItemTips().IsOpen());
    EXPECT_EQ(tips.GetItemTips().GetTemplateId(), 1002);
    EXPECT_EQ(tips.GetItemTips().GetFrom(), 9);
    tips.CloseAllTips();
    Dax::CWidget* mark = dynamic_cast<Dax::CWidget*>(container->getChildByTag(5));
    EXPECT_EQ(mark, nullptr) << "a claimed mark is a sprite, not an icon";
    const std::string report = ReportText();
    EXPECT_NE(report.find("资源更新奖励只显示前100行,共120行"), std::string::npos);
}

TEST_F(RewardWindow, AShortClaimedIndexIsDroppedWithItsLine)
{
    m_installed = "1.2.0";
    Open(ThreeStages(), 1);
    // Two bytes cannot hold the four-byte index. This message and the empty one after it must both
    // leave the stored index at 1.
    const char two[] = {0, 2};
    m_window->MessageProc(138104, two, 2);
    m_window->MessageProc(138104, nullptr, 0);
    EXPECT_EQ(m_table->GetAlreadyMaxRewardIndex(), 1);
    EXPECT_EQ(Look(2), Claimed(kGreen));
    EXPECT_NE(ReportText().find("138104长度不足[2]"), std::string::npos);
    // Trailing bytes after the index are not read.
    const std::string longer = Int32(2) + "xyz";
    m_window->MessageProc(138104, longer.data(), static_cast<unsigned>(longer.size()));
    EXPECT_EQ(m_table->GetAlreadyMaxRewardIndex(), 2);
}

TEST_F(RewardWindow, TheDownloadNoticeOpensOnceAndItsButtonsLeaveOrStay)
{
    Load(ThreeStages());
    m_window.reset(new CLoadResRewardUI());
    const struct {
        const char* button;
        std::vector<unsigned> posted;
    } cases[] = {
        {"currency_btn411", {484, 482, 8}},
        {"currency_btn412", {484, 482}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        EXPECT_EQ(m_window->MessageProc(483, nullptr, 0), 1);
        Dax::CWidgetForm* notice = m_window->GetNoticeForm();
        ASSERT_NE(notice, nullptr);
        // OpenUI was not called, so the notice is the only window; it does not need the reward
        // window to be open.
        EXPECT_EQ(Windows(), 1u);
        EXPECT_EQ(WordsOf<Dax::CStaticText>(notice, "static_txt1"), T(103010012));
        EXPECT_EQ(WordsOf<Dax::CStaticText>(notice, "static_txt2"), T(103010013));
        EXPECT_EQ(WordsOf<Dax::CButton>(notice, "currency_btn411"), T(103010014));
        EXPECT_EQ(WordsOf<Dax::CButton>(notice, "currency_btn412"), T(103010015));
        EXPECT_FALSE(m_window->_OpenDownloadNoticeUI()) << "one notice at a time";
        EXPECT_EQ(Windows(), 1u);
        ASSERT_TRUE(Tap(notice->GetChild(c.button)));
        EXPECT_EQ(Posted(), c.posted);
        // The tap only posted 484; the test hands it back itself, and after that the notice must
        // be gone.
        m_window->MessageProc(484, nullptr, 0);
        EXPECT_EQ(m_window->GetNoticeForm(), nullptr);
        EXPECT_EQ(Windows(), 0u);
    }
    // CloseUI takes both windows.
    m_window->OpenUI();
    m_window->MessageProc(483, nullptr, 0);
    EXPECT_EQ(Windows(), 2u);
    m_window->CloseUI();
    EXPECT_EQ(Windows(), 0u);
    m_window->CloseUI();
    // And so does deleting the logic.
    m_window->OpenUI();
    m_window->MessageProc(483, nullptr, 0);
    m_window.reset();
    EXPECT_EQ(Windows(), 0u);
}

TEST_F(RewardWindow, AMissingWidgetIsReportedAndLeavesNoWindow)
{
    for (const char* missing : {"currency_btn412", "flip_area", "static_txt3"}) {
        SCOPED_TRACE(missing);
        // Fresh options in each pass, so exactly one widget is missing at a time. The save below
        // replaces the complete layouts that SetUp wrote.
        uiw::HubLayoutOptions options;
        options.without.insert(missing);
        ASSERT_TRUE(uiw::SaveDownloadRewardAssets(m_root, options));
        Load(ThreeStages());
        m_window.reset(new CLoadResRewardUI());
        m_window->OpenUI();
        const std::string one = Int32(1);
        // The server's answer can still arrive after a failed opening, and it must not bring up a
        // window.
        m_window->MessageProc(138104, one.data(), 4);
        EXPECT_EQ(Windows(), 0u);
        EXPECT_NE(ReportText().find(CLoadResRewardUI::kReportLine), std::string::npos);
        m_window.reset();
    }
}

} // namespace
