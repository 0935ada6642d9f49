// The confirm-or-cancel notice: each kind's text, what a confirm performs, what a cancel
// drops, and that a cut or unknown notice leaves nothing to send.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "../hub/HubFixture.h"
#include "Logic/Package/UniversalNotice.h"
#include "Logic/Setting/CSystemSetting.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/CWidgetForm.h"
#include "ui/HubLayouts.h"

using namespace hubtest;

namespace {

// The length is passed on explicitly because the packed numbers contain zero bytes, at which a
// plain C string would end.
std::string Bytes(const Dax::CDataBuff& b) { return std::string(b.GetData(), static_cast<size_t>(b.GetLength())); }

// Builds the payload of a 10083: one byte for the kind, then whatever that kind carries. Kind 2
// carries nothing more.
std::string Notice(int kind, const std::string& rest = std::string())
{
    Dax::CDataBuff b;
    b.PushChar(static_cast<char>(kind));
    return Bytes(b) + rest;
}

// The eight id bytes that kinds 0 and 1 carry.
std::string Item(unsigned long long id)
{
    Dax::CDataBuff b;
    b.PushUInt64(id);
    return Bytes(b);
}

// What kind 3 carries: the text's id, the item's id and the count, 4 + 8 + 4 = 16 bytes, or 17
// with the kind in front.
std::string Use(int text, unsigned long long id, int count)
{
    Dax::CDataBuff b;
    b.PushInt(text);
    b.PushUInt64(id);
    b.PushInt(count);
    return Bytes(b);
}

// Holds one dialog built directly, without the hub's panel handling, so 10084 is merely recorded
// here and the same dialog can be used for several notices in a row.
class UniversalNoticeTest : public HubTest
{
protected:
    void SetUp() override
    {
        // The texts the table is to hold, chosen before the base sets up: the questions of kinds
        // 0, 1 and 2, one question for kind 3 and the two captions.
        m_textIds = {200020003, 200020005, 200020009, 4242, 101710045, 101710046};
        HubTest::SetUp();
        // The assets need m_root from the base, and the dialog needs the assets, which fixes the
        // order of these steps.
        ASSERT_TRUE(uiw::SaveDownloadRewardAssets(m_root));
        m_notice.reset(new Dax::CUniversalNotice());
        ASSERT_NE(m_notice->GetForm(), nullptr);
        // Read and thrown away, so that each test starts with an empty list. Reading takes the
        // posts out, which is why the loops below can compare without clearing.
        Posted();
    }
    void TearDown() override
    {
        // The dialog goes first, while what the base set up for it still exists.
        m_notice.reset();
        HubTest::TearDown();
    }

    bool Proc(const std::string& payload)
    {
        return m_notice->MessageProc(10083, payload.data(), static_cast<unsigned int>(payload.size()));
    }
    // Null when the form has no such child or the child is of another type than W.
    template <class W>
    W* Find(const char* name)
    {
        return dynamic_cast<W*>(m_notice->GetForm()->GetChild(name));
    }
    // Has no null check, so it relies on static_txt1 being in the layout.
    std::string Text() { return Find<Dax::CStaticText>("static_txt1")->GetText(); }

    std::unique_ptr<Dax::CUniversalNotice> m_notice;
};

TEST_F(UniversalNoticeTest, EachKindShowsItsTextAndConfirmPerformsItsAction)
{
    // What is recorded as sent begins with the message id, so the expected bytes start with it
    // too. Wearing has a fixed count of 1; a use repeats the count of its notice, here 5.
    Dax::CDataBuff sell, wear, use;
    sell.PushInt(105202);
    sell.PushUInt64(77);
    wear.PushInt(104203);
    wear.PushUInt64(78);
    wear.PushInt(1);
    use.PushInt(104203);
    use.PushUInt64(79);
    use.PushInt(5);
    struct Case {
        std::string payload;
        std::string text;
        std::string sent;                 // empty: nothing reaches the server
        std::vector<unsigned int> posted;  // after the confirm
    } cases[] = {
        {Notice(0, Item(77)), T(200020003), Bytes(sell), {10084}},
        {Notice(1, Item(78)), T(200020005), Bytes(wear), {10084}},
        {Notice(2), T(200020009), "", {482, 10084}},
        {Notice(3, Use(4242, 79, 5)), T(4242), Bytes(use), {10084}},
    };
    // One dialog goes through the four kinds, so each notice must also replace whatever the one
    // before left behind.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        m_sent.clear();
        ASSERT_TRUE(Proc(c.payload));
        EXPECT_EQ(Text(), c.text);
        ASSERT_TRUE(Tap(Find<Dax::CButton>("currency_btn411")));
        // Kind 2 posts 482 before 10084; in the other order the dialog would be asked to go before
        // its action was out.
        EXPECT_EQ(Posted(), c.posted);
        if (c.sent.empty()) {
            EXPECT_TRUE(m_sent.empty());
        } else {
            ASSERT_EQ(m_sent.size(), 1u);
            EXPECT_EQ(m_sent[0], c.sent);
        }
    }
}

TEST_F(UniversalNoticeTest, CancelDropsThePendingActionAndANewNoticeReplacesIt)
{
    ASSERT_TRUE(Proc(Notice(0, Item(77))));
    // Replaces the pending sale of 77 before it was answered. The cancel then has to drop this
    // notice's 482 without bringing the sale back.
    ASSERT_TRUE(Proc(Notice(2)));
    EXPECT_EQ(Text(), T(200020009));
    ASSERT_TRUE(Tap(Find<Dax::CButton>("currency_btn412")));
    EXPECT_EQ(Posted(), std::vector<unsigned int>{10084});
    EXPECT_TRUE(m_sent.empty());
    // The captions run against the button names: 411, the confirm, takes 101710046 and 412, the
    // cancel, takes 101710045.
    EXPECT_EQ(Find<Dax::CButton>("currency_btn411")->GetText(), T(101710046));
    EXPECT_EQ(Find<Dax::CButton>("currency_btn412")->GetText(), T(101710045));
}

TEST_F(UniversalNoticeTest, ACutOrUnknownNoticeLeavesNothingToSend)
{
    Dax::CDataBuff cutUse;
    cutUse.PushInt(4242);
    cutUse.PushUInt64(79);  // the count is missing
    // The first keeps the kind and 4 of the 8 id bytes. The second has 13 of its 17 bytes. The
    // third is complete, but no kind 9 exists.
    const std::string cuts[] = {Notice(0, Item(77)).substr(0, 5), Notice(3, Bytes(cutUse)), Notice(9, Item(77))};
    for (const std::string& payload : cuts) {
        SCOPED_TRACE(payload.size());
        m_sent.clear();
        // True means that the message was the dialog's to handle, not that the notice was
        // accepted.
        EXPECT_TRUE(Proc(payload));
        EXPECT_EQ(m_notice->GetRequest().GetLength(), 0);
        // The confirm still works as a way out: it sends nothing and ends the dialog.
        ASSERT_TRUE(Tap(Find<Dax::CButton>("currency_btn411")));
        EXPECT_TRUE(m_sent.empty()) << "a cut notice must not confirm a request for some other item";
        EXPECT_EQ(Posted(), std::vector<unsigned int>{10084});
    }
    EXPECT_FALSE(m_notice->MessageProc(10084, nullptr, 0)) << "only 10083 is its message";
    // An empty 10083 changes nothing of the notice shown.
    ASSERT_TRUE(Proc(Notice(1, Item(78))));
    // With no kind byte to read, the wearing notice raised just before stays pending with its
    // request.
    EXPECT_TRUE(Proc(std::string()));
    EXPECT_EQ(m_notice->GetNoticeType(), Dax::EUniversalNotice_WearAppended);
    EXPECT_GT(m_notice->GetRequest().GetLength(), 0);
}

TEST_F(UniversalNoticeTest, ACutNoticeIsDroppedAndThePendingOneStaysAsItWas)
{
    ASSERT_TRUE(Proc(Notice(3, Use(4242, 79, 5))));
    Dax::CDataBuff cut;
    // This text is in the table, so a dialog that set the question before reading the count would
    // show it and fail the text check.
    cut.PushInt(200020005);
    cut.PushUInt64(80);  // its count is missing
    // The cuts fall at different places: within the id, right after the kind, and before the
    // count. Each is tried against the same pending use of 79.
    for (const std::string& payload : {Notice(0, Item(77)).substr(0, 6), Notice(1), Notice(3, Bytes(cut))}) {
        SCOPED_TRACE(payload.size());
        EXPECT_TRUE(Proc(payload));
        EXPECT_EQ(m_notice->GetNoticeType(), Dax::EUniversalNotice_UseItem);
        EXPECT_EQ(Text(), T(4242));
    }
    m_sent.clear();
    ASSERT_TRUE(Tap(Find<Dax::CButton>("currency_btn411")));
    Dax::CDataBuff use;
    use.PushInt(104203);
    use.PushUInt64(79);
    use.PushInt(5);
    ASSERT_EQ(m_sent.size(), 1u);
    EXPECT_EQ(m_sent[0], Bytes(use)) << "the notice shown is the one confirmed";
    EXPECT_EQ(Posted(), std::vector<unsigned int>{10084});
    EXPECT_NE(ReportText().find("通用提示界面存在异常！"), std::string::npos) << "each cut one is reported";
}

TEST_F(UniversalNoticeTest, TheSecondNoticeWinsAndTheTextsWrapAtTheirOwnWidths)
{
    ASSERT_TRUE(Proc(Notice(2)));
    ASSERT_TRUE(Proc(Notice(1, Item(78))));
    EXPECT_EQ(Text(), T(200020005));
    m_sent.clear();
    ASSERT_TRUE(Tap(Find<Dax::CButton>("currency_btn411")));
    Dax::CDataBuff wear;
    wear.PushInt(104203);
    wear.PushUInt64(78);
    wear.PushInt(1);
    ASSERT_EQ(m_sent.size(), 1u);
    EXPECT_EQ(m_sent[0], Bytes(wear));
    EXPECT_EQ(Posted(), std::vector<unsigned int>{10084}) << "482 of the first notice is not posted";
    // The two buttons are looked up as static texts too, which works because the cast accepts a
    // button as one. Each must wrap at its own content width, not at one shared by the four.
    for (const char* name : {"static_txt1", "static_txt2", "currency_btn411", "currency_btn412"}) {
        SCOPED_TRACE(name);
        Dax::CStaticText* text = Find<Dax::CStaticText>(name);
        ASSERT_NE(text, nullptr);
        EXPECT_FLOAT_EQ(text->GetReturnWidth(), text->getContentSize().width);
    }
}

// Captions the table lacks keep the layout's words and are reported; the two texts take
// the table's entry for 0, empty here, as their first words.
class UniversalNoticeWithoutCaptions : public HubTest
{
protected:
    void SetUp() override
    {
        // Neither caption is in the table, nor are the questions of kinds 1 and 2; kind 0 keeps
        // its question.
        m_textIds = {200020003};
        HubTest::SetUp();
        ASSERT_TRUE(uiw::SaveDownloadRewardAssets(m_root));
    }
};

TEST_F(UniversalNoticeWithoutCaptions, EmptyCaptionsKeepTheLayoutsWordsAndAreReported)
{
    // A second copy of the layout that no dialog has touched, kept as the measure for the words
    // that should remain.
    engine::RefPtr<Dax::CWidgetForm> layout(Dax::CWidgetForm::Node(Dax::CUniversalNotice::kLayout));
    ASSERT_TRUE(layout);
    auto words = [](Dax::CWidgetForm* form, const char* name) {
        Dax::CStaticText* text = form ? dynamic_cast<Dax::CStaticText*>(form->GetChild(name)) : nullptr;
        return text ? text->GetText() : std::string("<none>");
    };
    Dax::CUniversalNotice notice;
    Dax::CWidgetForm* form = notice.GetForm();
    ASSERT_NE(form, nullptr);
    for (const char* name : {"currency_btn411", "currency_btn412"}) {
        SCOPED_TRACE(name);
        // The layout's own words must not be empty, or the equality after it would hold even for a
        // caption that was wiped.
        EXPECT_NE(words(layout.get(), name), "");
        EXPECT_EQ(words(form, name), words(layout.get(), name));
    }
    EXPECT_EQ(words(form, "static_txt1"), "");
    EXPECT_EQ(words(form, "static_txt2"), "");
    const std::string report = ReportText();
    EXPECT_NE(report.find("GetLanguageData(101710046)返回空字符串"), std::string::npos);
    EXPECT_NE(report.find("GetLanguageData(101710045)返回空字符串"), std::string::npos);
    EXPECT_EQ(report.find("通用提示界面存在异常！"), std::string::npos) << "the dialog is built";
    EXPECT_EQ(Posted(), std::vector<unsigned int>{});
}

// A notice whose text the table lacks is reported, and its question is empty rather than
// the one of the notice before it, which the confirm no longer performs.
TEST_F(UniversalNoticeWithoutCaptions, ANoticeTextTheTableLacksIsReportedAndNoEarlierQuestionStays)
{
    Dax::CUniversalNotice notice;
    ASSERT_NE(notice.GetForm(), nullptr);
    auto proc = [&notice](const std::string& payload) {
        return notice.MessageProc(10083, payload.data(), static_cast<unsigned int>(payload.size()));
    };
    auto question = [&notice]() {
        return dynamic_cast<Dax::CStaticText*>(notice.GetForm()->GetChild("static_txt1"))->GetText();
    };
    // The known question of kind 0 stands before each unknown one, so a question left over would
    // show as that text instead of an empty one.
    const struct {
        std::string payload;
        int textId;
        bool inTable;
    } cases[] = {
        {Notice(0, Item(77)), 200020003, true},
        {Notice(1, Item(78)), 200020005, false},
        {Notice(0, Item(77)), 200020003, true},
        {Notice(2), 200020009, false},
        {Notice(0, Item(77)), 200020003, true},
        {Notice(3, Use(4242, 79, 5)), 4242, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.textId);
        ASSERT_TRUE(proc(c.payload));
        EXPECT_EQ(question(), c.inTable ? T(c.textId) : std::string());
        const std::string line = "GetLanguageData(" + std::to_string(c.textId) + ")返回空字符串";
        // Both sides are truth values: the line must be in the report exactly when the table lacks
        // the text.
        EXPECT_EQ(ReportText().find(line) != std::string::npos, !c.inTable);
    }
}

TEST_F(UniversalNoticeTest, WithoutItsLayoutItAsksToGo)
{
    // The fixture's dialog was built with the layout present, so it is dropped before the file is
    // taken away.
    m_notice.reset();
    // Removal must succeed, since with the file still in place the dialog would be built normally.
    ASSERT_EQ(std::remove((m_root + "/" + Dax::ConvertUIFile("ui/updatehint.ui")).c_str()), 0);
    Dax::CUniversalNotice broken;
    EXPECT_EQ(broken.GetForm(), nullptr);
    // The constructor cannot return a failure, so the dialog asks for its own deletion through the
    // queue, once.
    EXPECT_EQ(Posted(), std::vector<unsigned int>{10084});
}

} // namespace
