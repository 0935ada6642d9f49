// The pill-use notice: 136105 from the loopback game server read whole or dropped, the
// ningquanlu items a pill level needs, the texts (the server's name filled in as it
// is), the cover following the bag frame by frame, the use request for the unbound
// pill of the named player as the server receives it, the quick-buy message and the
// dialog that takes it, the two tips, a second set-up refused, and a layout without a
// widget.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Layer.h"
#include "Engine/Log.h"
#include "Logic/DaZuo/NingQuanLuNotice.h"
#include "Logic/Shop/BuyConfirm.h"
#include "Logic/Tips/TipsMgr.h"
#include "MeditationKit.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CIcon.h"
#include "SDK/gui/CStaticText.h"
#include "ui/TipsTextLayouts.h"

namespace {

using namespace meditationtest;
using loopback::BE32;
using Dax::CNingQuanLuNotice;
using Dax::SPillNotice;

class PillNotice : public MeditationTest {
protected:
    std::string Label(CNingQuanLuNotice& n, const char* name) {
        Dax::CStaticText* t = n.GetForm() ? dynamic_cast<Dax::CStaticText*>(n.GetForm()->GetChild(name)) : nullptr;
        EXPECT_NE(t, nullptr) << name;
        return t ? t->GetText() : std::string();
    }
    template <class T>
    T* Child(CNingQuanLuNotice& n, const char* name) {
        T* w = n.GetForm() ? dynamic_cast<T*>(n.GetForm()->GetChild(name)) : nullptr;
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    // A pill of the bag: template, owner in its parameters, bound or not.
    void PutPill(int cell, unsigned long long instance, const std::string& owner, bool bound) {
        Dax::CItem* item = PutItem(cell, instance, kPill);
        ASSERT_NE(item, nullptr);
        item->SetParameters("{\"PLAYER_NAME\":\"" + owner + "\"}");
        item->SetIsBind(bound ? 1 : 0);
    }
    // What the hub does on 136105: the notice built from the message it read.
    bool Open(CNingQuanLuNotice& n, const std::string& payload) {
        SPillNotice read;
        if (!read.Read(payload.data(), static_cast<unsigned int>(payload.size()))) return false;
        return n.Init(read.strName, read.nLevel, read.nThird) == 1;
    }
    int RegisteredForms() {
        int n = 0;
        for (engine::Node* child : m_widgets->getChildren())
            if (dynamic_cast<Dax::CWidgetForm*>(child)) ++n;
        return n;
    }
};

TEST_F(PillNotice, TheNeededItemsFollowThePillLevel) {
    const struct {
        int level, needed;
    } cases[] = {{-1, 0}, {0, 0},  {1, 1},   {2, 2},   {3, 3},   {4, 3},   {5, 4},  {6, 4},
                 {7, 5},  {8, 5},  {9, 6},   {10, 6},  {11, 7},  {12, 7},  {13, 8}, {14, 8},
                 {15, 9}, {16, 9}, {17, 10}, {18, 10}, {19, 11}, {20, 11}, {21, 0}, {1000, 0}};
    for (const auto& c : cases) EXPECT_EQ(CNingQuanLuNotice::GetNeedNingQuanLuNum(c.level), c.needed) << c.level;
}

TEST_F(PillNotice, TheServersMessageBuildsTheTexts) {
    const std::string payload = Played(MsgId::kPillNotice, Str("张三") + BE32(4) + BE32(99));
    CNingQuanLuNotice notice;
    ASSERT_TRUE(Open(notice, payload));
    EXPECT_EQ(notice.GetText(), "张三");
    EXPECT_EQ(notice.GetFirst(), 4);
    EXPECT_EQ(notice.GetSecond(), 99);
    EXPECT_EQ(Label(notice, "static_txt10"), T(104110007));
    EXPECT_EQ(Label(notice, "static_txt11"), T(104110014));
    EXPECT_EQ(Label(notice, "static_txt1"), T(104110008));
    EXPECT_EQ(Label(notice, "static_txt2"), "50000");
    EXPECT_EQ(Label(notice, "static_txt3"), "来自张三的%n");
    EXPECT_EQ(Label(notice, "static_txt4"), T(104110010));
    EXPECT_EQ(Label(notice, "static_txt5"), "4级需3个");
    Dax::CButton* use = Child<Dax::CButton>(notice, "currency_btn411");
    ASSERT_NE(use, nullptr);
    EXPECT_EQ(use->GetText(), T(104120028));
    for (const char* icon : {"icon2", "icon3"}) {
        Dax::CIcon* i = Child<Dax::CIcon>(notice, icon);
        ASSERT_NE(i, nullptr);
        EXPECT_NE(i->GetForeImage(), nullptr) << icon;
    }
    EXPECT_EQ(Child<Dax::CIcon>(notice, "icon2")->GetForeImage()->getFrameName(), "item_9224.png");
    EXPECT_EQ(Child<Dax::CIcon>(notice, "icon3")->GetForeImage()->getFrameName(), "item_18174.png");
    // Built visible, on the ningquanlu icon.
    ASSERT_NE(notice.GetCover(), nullptr);
    EXPECT_TRUE(notice.GetCover()->isVisible());
    EXPECT_EQ(notice.GetCover()->getParent(), Child<Dax::CIcon>(notice, "icon3"));
}

// The name is the server's text: whatever it holds is shown as written, and the level
// of another pill goes through its own conversions.
TEST_F(PillNotice, ANameHoldingConversionsIsShownAsWritten) {
    const struct {
        std::string name;
        int level;
        std::string line3, line5;
    } cases[] = {
        {"%s%n", 20, "来自%s%n的%n", "20级需11个"},
        {"%d%%", 1, "来自%d%%的%n", "1级需1个"},
        {"", 0, "来自的%n", "0级需0个"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CNingQuanLuNotice notice;
        ASSERT_TRUE(Open(notice, Played(MsgId::kPillNotice, Str(c.name) + BE32(c.level) + BE32(0))));
        EXPECT_EQ(Label(notice, "static_txt3"), c.line3);
        EXPECT_EQ(Label(notice, "static_txt5"), c.line5);
    }
}

TEST_F(PillNotice, ShortOrGarbledMessagesAreDropped) {
    const std::string good = Str("李四") + BE32(3) + BE32(0);
    const struct {
        const char* what;
        std::string payload;
    } cases[] = {
        {"empty", ""},
        {"half a length", std::string("\0\0", 2)},
        {"name cut", good.substr(0, 6)},
        {"no level", good.substr(0, 10)},
        {"no third value", good.substr(0, good.size() - 1)},
        {"length beyond the data", BE32(4000) + "李四" + BE32(3) + BE32(0)},
        {"negative length", BE32(0xFFFFFFFFu) + BE32(3) + BE32(0)},
        {"length beyond any name", BE32(SPillNotice::kMaxName + 1) + std::string(SPillNotice::kMaxName + 9, 'a')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string payload = c.payload.empty() ? c.payload : Played(MsgId::kPillNotice, c.payload);
        SPillNotice read;
        read.strName = "kept";
        read.nLevel = 7;
        read.nThird = 8;
        EXPECT_FALSE(read.Read(payload.data(), static_cast<unsigned int>(payload.size())));
        EXPECT_EQ(read.strName, "kept");
        EXPECT_EQ(read.nLevel, 7);
        EXPECT_EQ(read.nThird, 8);
    }
    EXPECT_EQ(LogLines("Report.zip", "136105 of"), 8);
    SPillNotice read;
    EXPECT_TRUE(read.Read(good.data(), static_cast<unsigned int>(good.size())));
    EXPECT_EQ(read.strName, "李四");
    EXPECT_EQ(read.nLevel, 3);
}

TEST_F(PillNotice, TheCoverFollowsTheBag) {
    CNingQuanLuNotice notice;
    ASSERT_EQ(notice.Init("王五", 4, 0), 1);
    ASSERT_NE(notice.GetCover(), nullptr);
    PutItem(1, 7001, kNingQuanLu, 2);
    notice.Update(1.f / 60);
    EXPECT_TRUE(notice.GetCover()->isVisible());
    PutItem(2, 7002, kNingQuanLu, 1);
    notice.Update(1.f / 60);
    EXPECT_FALSE(notice.GetCover()->isVisible());
    m_bag->RemoveItem(2);
    notice.Update(1.f / 60);
    EXPECT_TRUE(notice.GetCover()->isVisible());
}

// Outside 1-20 nothing is needed: the cover keeps its state and the use sends nothing.
TEST_F(PillNotice, ALevelOutsideTheTableNeedsNothing) {
    for (int level : {0, 21}) {
        SCOPED_TRACE(level);
        CNingQuanLuNotice notice;
        ASSERT_EQ(notice.Init("王五", level, 0), 1);
        PutItem(3, 7100 + level, kNingQuanLu, 5);
        PutPill(4, 7200 + level, "王五", false);
        notice.Update(1.f / 60);
        EXPECT_TRUE(notice.GetCover()->isVisible());
        notice.OnStartUseClick(Child<Dax::CButton>(notice, "currency_btn411"));
        m_bag->RemoveItem(3);
        m_bag->RemoveItem(4);
    }
    EXPECT_EQ(m_link.CountSettled(MsgId::kUseItemRequest), 0u);
}

// Only the unbound pill naming the notice's player is used; the ningquanlu count is
// not compared first.
TEST_F(PillNotice, TheUseButtonSendsTheUnboundPillOfThePlayer) {
    PutPill(1, 0x1111000000000001ULL, "赵六", true);
    PutPill(2, 0x2222000000000002ULL, "钱七", false);
    PutPill(3, 0x3333000000000003ULL, "赵六", false);
    CNingQuanLuNotice notice;
    ASSERT_EQ(notice.Init("赵六", 5, 0), 1);
    Dax::CButton* use = Child<Dax::CButton>(notice, "currency_btn411");
    ASSERT_NE(use, nullptr);
    notice.OnStartUseClick(nullptr);  // not from a widget
    notice.OnStartUseClick(use);
    const std::vector<std::string> sent = m_link.Payloads(MsgId::kUseItemRequest, 1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], BE64(0x3333000000000003ULL) + BE32(1));

    // Without a matching unbound pill nothing goes out.
    CNingQuanLuNotice other;
    ASSERT_EQ(other.Init("孙八", 5, 0), 1);
    other.OnStartUseClick(use);
    EXPECT_EQ(m_link.CountSettled(MsgId::kUseItemRequest), 1u);
}

TEST_F(PillNotice, TheBuyButtonOpensTheQuickBuyForOneItem) {
    CNingQuanLuNotice notice;
    ASSERT_EQ(notice.Init("周九", 2, 0), 1);
    Drain();
    notice.OnAddClick(Child<Dax::CButton>(notice, "batch_btn_add_u1"));
    const std::vector<entitytest::Posted> posted = Drain();
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_EQ(posted[0].id, MsgId::kQuickBuy);
    const std::string payload(posted[0].payload.begin(), posted[0].payload.end());
    EXPECT_EQ(payload, BE32(kNingQuanLu) + BE32(1));

    // The dialog the hub opens on it takes the item and page; a cut 171 changes nothing.
    Dax::CBuyConfirm dialog;
    EXPECT_EQ(dialog.MessageProc(MsgId::kQuickBuy, payload.data(), static_cast<unsigned int>(payload.size())), 1);
    EXPECT_EQ(dialog.GetItemId(), kNingQuanLu);
    EXPECT_EQ(dialog.GetPage(), 1);
    const std::string cut = BE32(42) + BE32(5);
    for (size_t n : {size_t(0), size_t(4), size_t(7)}) {
        EXPECT_EQ(dialog.MessageProc(MsgId::kQuickBuy, cut.data(), static_cast<unsigned int>(n)), 1);
        EXPECT_EQ(dialog.GetItemId(), kNingQuanLu) << n;
        EXPECT_EQ(dialog.GetPage(), 1) << n;
    }
}

TEST_F(PillNotice, TheIconsShowTheirItemsTips) {
    CNingQuanLuNotice notice;
    ASSERT_EQ(notice.Init("吴十", 2, 0), 1);
    Dax::CTipsMgr* tips = Dax::CTipsMgr::GetInstance();
    // The pill's icon opens the pill tip, from the condensing panels (12).
    const Dax::CNingDanTips& pill = tips->GetNingDanTips();
    notice.OnNDIconClick(Child<Dax::CIcon>(notice, "icon2"));
    ASSERT_TRUE(pill.IsOpen());
    EXPECT_EQ(pill.GetItemName(), "真气丹");
    EXPECT_EQ(pill.GetFrom(), 12);
    EXPECT_EQ(TipText(pill.GetWindow(), "static_txt1"), "真气丹");
    EXPECT_FALSE(TipShows(pill.GetWindow(), "currency_btn211"));
    // A touch outside every tip closes it again.
    tips->CloseAllTips();
    EXPECT_FALSE(pill.IsOpen());

    // The ning-quan-lu item's icon opens its own tip, from the condensing panels too.
    ASSERT_TRUE(uiw::WriteLingQuanLuTipsLayout(Layout("ui/lingquanlu_tips.ui")));
    const Dax::CNingQuanLuTips& dew = tips->GetNingQuanLuTips();
    notice.OnNQLIconClick(Child<Dax::CIcon>(notice, "icon3"));
    ASSERT_TRUE(dew.IsOpen());
    EXPECT_EQ(dew.GetItemName(), "凝泉露");
    EXPECT_EQ(dew.GetFrom(), 12);
    EXPECT_EQ(TipText(dew.GetWindow(), "static_txt10"), "凝泉露");
    EXPECT_FALSE(TipShows(dew.GetWindow(), "static_txt13")) << "no count line from the condensing panels";
    EXPECT_FALSE(TipShows(dew.GetWindow(), "static_txt14"));
    EXPECT_FALSE(pill.IsOpen()) << "the ning-quan-lu item has a tip of its own";
    tips->CloseAllTips();
    EXPECT_FALSE(dew.IsOpen());
    EXPECT_EQ(dew.GetItemName(), "");
}

// A notice is built once: a second set-up of the same notice is refused and asks the hub
// to delete it; a new notice after the old one went leaves one window with the new values.
TEST_F(PillNotice, ASecondNoticeReplacesTheFirst) {
    const int before = RegisteredForms();
    std::unique_ptr<CNingQuanLuNotice> first(new CNingQuanLuNotice());
    ASSERT_TRUE(Open(*first, Played(MsgId::kPillNotice, Str("甲") + BE32(1) + BE32(0))));
    EXPECT_EQ(RegisteredForms(), before + 1);
    Drain();
    EXPECT_EQ(first->Init("乙", 2, 0), 0);
    EXPECT_EQ(Ids(Drain()), std::vector<unsigned int>{MsgId::kNingQuanLuClose});

    first.reset();
    EXPECT_EQ(RegisteredForms(), before);
    CNingQuanLuNotice second;
    ASSERT_TRUE(Open(second, Played(MsgId::kPillNotice, Str("丙") + BE32(9) + BE32(0))));
    EXPECT_EQ(RegisteredForms(), before + 1);
    EXPECT_EQ(Label(second, "static_txt3"), "来自丙的%n");
    EXPECT_EQ(Label(second, "static_txt5"), "9级需6个");

    // Its close button asks the hub to delete it.
    Drain();
    second.OnCloseBtn(nullptr);
    second.OnCloseBtn(Child<Dax::CButton>(second, "currency_btn_close_u21"));
    EXPECT_EQ(Ids(Drain()), std::vector<unsigned int>{MsgId::kNingQuanLuClose});
}

TEST_F(PillNotice, ALayoutWithoutAWidgetFailsTheSetUp) {
    const int before = RegisteredForms();
    for (const char* missing : {"icon3", "static_txt5", "currency_btn_close_u21"}) {
        SCOPED_TRACE(missing);
        ASSERT_TRUE(uiw::WriteZqQuYongLayout(Layout("ui/zqquyong.ui"), {missing}));
        engine::Log::clearEntries();
        Drain();
        CNingQuanLuNotice notice;
        EXPECT_EQ(notice.Init("甲", 1, 0), 0);
        EXPECT_EQ(Ids(Drain()), std::vector<unsigned int>{MsgId::kNingQuanLuClose});
        EXPECT_EQ(notice.GetForm(), nullptr);
        EXPECT_EQ(RegisteredForms(), before);
        bool logged = false;
        for (const engine::Log::Entry& e : engine::Log::entries())
            logged = logged || e.text.find("NingQuanLuNotice have param is NULL") != std::string::npos;
        EXPECT_TRUE(logged);
    }
}

}  // namespace
