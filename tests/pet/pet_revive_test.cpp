// The pet revive countdown on its layout: opened by 246, counted down by frame time.

#include <cmath>
#include <cstring>
#include <limits>
#include <memory>

#include "Eneity/TempletMgr.h"
#include "Engine/Sprite.h"
#include "Logic/Pet/PetReliveUILogic.h"
#include "PetDataKit.h"
#include "SDK/gui/CStaticText.h"
#include "ui/ImageFixture.h"
#include "ui/PetLayouts.h"

namespace {

// Opens the revive countdown with message 246, closes it with 247 and advances it by fixed frames,
// reading the time from the form's text. SetUp lays down the head image, the text table and the
// pet template before the countdown is created, and each test saves the layout it needs before
// opening. The seconds left fall with each frame, but the text is redrawn only when a separate
// timer passes one second, so the two are checked apart.
const int kTimeText = 104720100;

class PetReviveTest : public pettest::PetDataTest {
protected:
    void SetUp() override {
        // Set ahead of the base SetUp so that the id is there when it runs.
        m_textIds = {kTimeText};
        PetDataTest::SetUp();
        ASSERT_TRUE(uiw::SaveBytes(asset("head/pet/pethead_7.png.bt"), uiw::TinyImage(16, 16)));
        // The text is the table's own: minutes, then seconds.
        saveText("Config/database/Language.csv", fixtures::LanguageCsv({{kTimeText, "%d分%d秒"}}));
        // The words are built again because the table was only just written; the old object goes
        // first so that two never exist together.
        m_words.reset();
        m_words.reset(new Dax::CLanguageWords());
        Dax::CPetTemplateAttribute pet;
        pet.m_strName = "狐";
        pet.m_strSceneRes = "1";
        pet.m_nMaxLv = 60;
        // Matches the number in the name of the head image saved above.
        pet.m_nPortrait = 7;
        m_pets->AddTemplate(4, pet);
        m_templets.reset(new Dax::CTempletMgr());
        ASSERT_TRUE(m_templets->Init());
        m_countdown.reset(new Dax::CPetReliveUILogic());
    }
    void TearDown() override {
        m_countdown.reset();
        m_templets.reset();
        PetDataTest::TearDown();
    }
    void Save(const uiw::LayoutCuts& cuts = uiw::LayoutCuts()) { ASSERT_TRUE(uiw::SavePetAssets(m_root, cuts)); }

    // Writes the id high byte first and the seconds in the machine's own byte order, eight bytes
    // in all.
    static std::string Open(unsigned templateId, float seconds) {
        std::string payload = {static_cast<char>(templateId >> 24), static_cast<char>(templateId >> 16),
                               static_cast<char>(templateId >> 8), static_cast<char>(templateId)};
        payload.append(reinterpret_cast<const char*>(&seconds), 4);
        return payload;
    }
    void Send(unsigned id, const std::string& payload) {
        // The result must be 1 for refused openings as well; a failure shows in the missing form
        // and the report, not here.
        EXPECT_EQ(m_countdown->MessageProc(id, payload.data(), static_cast<unsigned>(payload.size())), 1);
    }
    std::string TimeText() const {
        Dax::CWidgetForm* form = m_countdown->GetForm();
        Dax::CStaticText* text = form ? dynamic_cast<Dax::CStaticText*>(form->GetChild("static_txt")) : nullptr;
        return text ? text->GetText() : std::string("(closed)");
    }
    // Frames of 0.125 s (exact in binary, so the sums below are too).
    void Frames(int n) {
        for (int i = 0; i < n; ++i) m_countdown->Update(0.125f);
    }
    // The text-refresh timer is one for the process and is not reset by an opening:
    // count until a redraw sets it to 0, then let it run to 0.5 s.
    void TimerAtHalf() {
        Send(246, Open(4, 600.0f));
        const std::string first = TimeText();
        // At most 20 frames, or 2.5 s, are tried, so a text that is never redrawn fails the check
        // below instead of looping forever.
        for (int i = 0; i < 20 && TimeText() == first; ++i) Frames(1);
        ASSERT_NE(TimeText(), first);
        Frames(4);
    }

    std::unique_ptr<Dax::CTempletMgr> m_templets;
    std::unique_ptr<Dax::CPetReliveUILogic> m_countdown;
};

TEST_F(PetReviveTest, CountsDownInMinutesAndSeconds) {
    Save();
    ASSERT_NO_FATAL_FAILURE(TimerAtHalf());
    Send(246, Open(4, 125.0f));
    ASSERT_NE(m_countdown->GetForm(), nullptr);
    EXPECT_EQ(Windows(), 1u);
    EXPECT_EQ(TimeText(), "2分5秒");
    // The head image sits beside the text.
    bool head = false;
    // Looks for a child that is a sprite but not a widget, so that no control of the layout is
    // mistaken for the head image.
    for (engine::Node* child : m_countdown->GetForm()->getChildren())
        if (dynamic_cast<engine::Sprite*>(child) && !dynamic_cast<Dax::CWidget*>(child)) head = true;
    EXPECT_TRUE(head);
    // The timer reaches 1.0 after four frames and passes it on the fifth, 0.625 s in.
    Frames(4);
    EXPECT_EQ(TimeText(), "2分5秒");
    Frames(1);
    // 125 less 0.625 is 124.375, cut to 124 whole seconds: 2 minutes and 4 seconds.
    EXPECT_EQ(TimeText(), "2分4秒");
    Send(247, "");
    EXPECT_EQ(m_countdown->GetForm(), nullptr);
    EXPECT_EQ(Windows(), 0u);
    EXPECT_EQ(m_countdown->GetSecondsLeft(), 0.0f);
}

TEST_F(PetReviveTest, AnotherOpenRestartsTheCount) {
    Save();
    Send(246, Open(4, 125.0f));
    Frames(3);
    // The 0.375 s already counted are forgotten; the new 61 seconds start whole, in the same
    // single window.
    Send(246, Open(4, 61.0f));
    EXPECT_EQ(TimeText(), "1分1秒");
    EXPECT_FLOAT_EQ(m_countdown->GetSecondsLeft(), 61.0f);
    EXPECT_EQ(Windows(), 1u);
}

TEST_F(PetReviveTest, AHalfSecondClosesWithoutRedrawing) {
    Save();
    Send(246, Open(4, 0.5f));
    // Only whole seconds are shown, so half a second reads as zero although the window is open.
    // Three frames leave 0.125 s and the fourth reaches 0, which closes it.
    EXPECT_EQ(TimeText(), "0分0秒");
    Frames(3);
    EXPECT_NE(m_countdown->GetForm(), nullptr);
    EXPECT_EQ(m_countdown->GetSecondsLeft(), 0.125f);
    Frames(1);
    EXPECT_EQ(m_countdown->GetForm(), nullptr);
    EXPECT_EQ(Windows(), 0u);
}

TEST_F(PetReviveTest, BadOpeningsOpenNothing) {
    Save();
    // Not-a-number needs its own case: every ordered comparison with it is false, so a plain test
    // for zero or less would let it through. The cut payload holds the whole id but only two bytes
    // of the seconds.
    const struct {
        const char* what;
        std::string payload;
        const char* line;
    } cases[] = {
        {"0 seconds", Open(4, 0.0f), "开启宠物复活倒计时UI, 参数异常-模板ID[4] 倒计时[0.00]"},
        {"template 0", Open(0, 30.0f), "开启宠物复活倒计时UI, 参数异常-模板ID[0] 倒计时[30.00]"},
        {"negative", Open(4, -3.0f), "参数异常-模板ID[4]"},
        {"infinite", Open(4, std::numeric_limits<float>::infinity()), "参数异常-模板ID[4]"},
        {"not a number", Open(4, std::numeric_limits<float>::quiet_NaN()), "参数异常-模板ID[4]"},
        {"no template entity", Open(9, 30.0f), "根据模板ID[9]获得宠物模板对象失败"},
        {"cut", Open(4, 30.0f).substr(0, 6), "246 of 6 bytes cut short"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Send(246, c.payload);
        EXPECT_EQ(m_countdown->GetForm(), nullptr);
        EXPECT_EQ(Windows(), 0u);
        EXPECT_NE(Report().find(c.line), std::string::npos) << c.line;
    }
}

TEST_F(PetReviveTest, HugeCountsStayInRange) {
    Save();
    // Converting a float beyond the range of long long is undefined in C++, so the value has to be
    // limited before the conversion.
    EXPECT_EQ(Dax::CPetReliveUILogic::WholeSeconds(3.0e38f), std::numeric_limits<long long>::max());
    EXPECT_EQ(Dax::CPetReliveUILogic::WholeSeconds(125.9f), 125);
    Send(246, Open(4, 3.0e38f));
    ASSERT_NE(m_countdown->GetForm(), nullptr);
    const long long whole = std::numeric_limits<long long>::max();
    // The largest long long leaves 7 seconds after its whole minutes.
    EXPECT_EQ(TimeText(), std::to_string(whole / 60) + "分" + std::to_string(whole % 60) + "秒");
}

TEST_F(PetReviveTest, ALayoutWithoutItsTextOpensNothing) {
    uiw::LayoutCuts cuts;
    cuts.without = {"static_txt"};
    Save(cuts);
    Send(246, Open(4, 30.0f));
    EXPECT_EQ(m_countdown->GetForm(), nullptr);
    EXPECT_EQ(Windows(), 0u);
    EXPECT_NE(Report().find("定位宠物复活倒计时UI的文本控件失败"), std::string::npos);
    // Closing when nothing is open is still accepted and leaves no seconds running.
    Send(247, "");
    EXPECT_EQ(m_countdown->GetSecondsLeft(), 0.0f);
}

}  // namespace
