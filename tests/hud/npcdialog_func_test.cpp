// The function-NPC dialog in the running client: what each function's button posts,
// the greeting of an NPC without a service, the second value of 183, the head picture
// of a new NPC, closing, and a short 183.

#include "NpcDialogKit.h"

#include "Engine/RefPtr.h"
#include "Engine/Sprite.h"
#include "Engine/TextureCache.h"
#include "Message/CPublicDispatcher.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CStaticText.h"

namespace {

using namespace hudtest;

// Posts 183 with an NPC id and a second value into the running client, then checks the dialog the
// hub holds, its form and the messages handled afterwards. The constants are NPC templates that
// FuncNpcTest::Enter registers before it enters the world, so Open can name them. A dialog stays
// until 181, or the leaving of its NPC, removes it; until then another 183 refills it, which the
// tests of the greeting, the second value and the head picture rely on.
const int kShop = 21011;       // function 2
const int kStore = 21012;      // function 5
const int kTeacher = 21013;    // function 3
const int kGreeter = 21014;    // function 7
const int kOther = 21015;      // function 1, another head

class FuncNpcTest : public NpcDialogTest {
protected:
    // A failed assertion in here leaves this function alone, so every test wraps the call in
    // ASSERT_NO_FATAL_FAILURE again to stop as well.
    void Enter()
    {
        Npc(kShop, 0, "2|商店");
        // Function 1 stands first but is no service, as kOther shows; the button has to act on the
        // 5 behind it.
        Npc(kStore, 0, "1|x;5|仓库");
        Npc(kTeacher, 0, "3|学艺");
        Npc(kGreeter, 0, "7|问候");
        Npc(kOther, 0, "1|none", {}, "4");
        ASSERT_NO_FATAL_FAILURE(EnterWorld());
    }
    void Open(int npc, int value = 0)
    {
        Post(183, Talk(npc, value));
        Frames(2);
    }
    Dax::CWidgetForm* Form() { return Window(uiw::kFuncNpcForm); }
};

TEST_F(FuncNpcTest, EachFunctionPostsItsMessagesInOrderThenCloses)
{
    struct Case {
        int npc;
        std::vector<unsigned int> posted;
        std::string shopPayload;  // 167's, when posted
    } cases[] = {
        {kShop, {167, 143, 181}, Int(kShop) + Int(66) + Int(0) + Int(0)},
        {kStore, {143, 10064, 181}, ""},
        {kTeacher, {181}, ""},
    };
    ASSERT_NO_FATAL_FAILURE(Enter());
    for (const Case& c : cases) {
        Open(c.npc);
        ASSERT_NE(FuncUI(), nullptr) << c.npc;
        ASSERT_NE(Form(), nullptr);
        EXPECT_TRUE(Form()->isVisible()) << c.npc;
        EXPECT_TRUE(FuncUI()->GetFuncButton()->isVisible()) << c.npc;
        EXPECT_EQ(FuncUI()->GetDialogText()->GetText(), "desc" + std::to_string(c.npc)) << "the service's description";
        // Drops what the opening handled, so the list below starts with the tap.
        TakeHandled();
        ASSERT_NO_FATAL_FAILURE(Tap(FuncUI()->GetFuncButton()));
        Frames(2);
        std::vector<Handled> handled = TakeHandled();
        std::vector<unsigned int> ids;
        // Other messages handled in the same frames are left out and the kept ones stay in
        // handling order; the loop is written out because 167 and 10064 also have payloads to
        // compare.
        for (const Handled& h : handled) {
            if (h.id == 167 || h.id == 143 || h.id == 10064 || h.id == 181) {
                ids.push_back(h.id);
                if (h.id == 167) {
                    EXPECT_EQ(h.payload, c.shopPayload);
                }
                if (h.id == 10064) {
                    EXPECT_EQ(h.payload, Int(kStore));
                }
            }
        }
        EXPECT_EQ(ids, c.posted) << c.npc;
        EXPECT_EQ(FuncUI(), nullptr) << "181 deleted the dialog";
        EXPECT_EQ(Form(), nullptr);
    }
}

TEST_F(FuncNpcTest, AnNpcWithoutAServiceShowsItsGreetingAndNoButton)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    for (int npc : {kGreeter, kOther}) {
        Open(npc);
        ASSERT_NE(FuncUI(), nullptr);
        ASSERT_NE(Form(), nullptr);
        // The button is hidden, not absent: the pointer must be valid for an NPC without a service
        // too.
        ASSERT_NE(FuncUI()->GetFuncButton(), nullptr);
        ASSERT_NE(FuncUI()->GetDialogText(), nullptr);
        EXPECT_FALSE(FuncUI()->GetFuncButton()->isVisible()) << npc;
        EXPECT_EQ(FuncUI()->GetDialogText()->GetText(), "hello" + std::to_string(npc));
        EXPECT_TRUE(Form()->isVisible());
    }
    EXPECT_FALSE(Form()->GetChild("currency_btn_long_u2")->isVisible()) << "the task button never shows";
}

TEST_F(FuncNpcTest, ASecondValueOtherThanZeroShowsNothing)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    TakeHandled();
    Open(kShop, 1);
    ASSERT_NE(FuncUI(), nullptr) << "created hidden";
    EXPECT_EQ(FuncUI()->GetNpcId(), kShop) << "the NPC is kept";
    ASSERT_NE(Form(), nullptr);
    EXPECT_FALSE(Form()->isVisible());
    EXPECT_EQ(TakeHandledOf({182}), (std::vector<unsigned int>{})) << "no opening, no 182";
    // The same NPC asked again with 0 shows the form and now brings 182, so the hidden first call
    // did not use up the opening.
    Open(kShop, 0);
    EXPECT_TRUE(Form()->isVisible());
    EXPECT_EQ(TakeHandledOf({182}), (std::vector<unsigned int>{182}));
}

TEST_F(FuncNpcTest, ANewNpcReplacesTheHeadPicture)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    Open(kShop);
    ASSERT_NE(FuncUI(), nullptr);
    engine::TextureCache* textures = engine::TextureCache::getInstance();
    engine::RefPtr<engine::Sprite> first(FuncUI()->GetHead());  // kept alive to see where it goes
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getParent(), Form());
    // Enter names no head for kShop, which gives picture 3, while kOther passes "4" and must end
    // up with npchead_4.
    EXPECT_EQ(first->getTexture(), textures->textureForKey("head/npc/npchead_3.png.bt"));
    Open(kOther);
    EXPECT_EQ(first->getParent(), nullptr) << "the old head leaves the form";
    engine::Sprite* second = FuncUI()->GetHead();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->getParent(), Form());
    EXPECT_EQ(second->getTexture(), textures->textureForKey("head/npc/npchead_4.png.bt")) << "the new NPC's head";
    // Adding the new head without removing the old one would make this 2.
    size_t sprites = 0;
    for (engine::Node* child : Form()->getChildren())
        sprites += dynamic_cast<engine::Sprite*>(child) ? 1 : 0;
    EXPECT_EQ(sprites, 1u) << "one head on the form";
    const engine::Vec2 anchor = Form()->GetChild("icon_01")->getPosition();
    EXPECT_EQ(second->getPosition().x, anchor.x);
    EXPECT_EQ(second->getPosition().y, anchor.y);
}

TEST_F(FuncNpcTest, OnlyItsOwnNpcLeavingClosesTheDialog)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    Open(kShop);
    ASSERT_NE(FuncUI(), nullptr);
    // The order matters: kStore's leaving must find the dialog open and keep it. With kShop first,
    // the dialog would already be gone on the second pass.
    for (int leaving : {kStore, kShop}) {
        CNpcLeaveMap event;
        event.nTempleteId = leaving;
        Dax::CPublicDispatcher::GetInstance()->DispatchEvent(event);
        Frames(2);
        EXPECT_EQ(FuncUI() != nullptr, leaving != kShop) << leaving;
    }
}

TEST_F(FuncNpcTest, OpeningClosesTheTaskDialogAndAShort183IsDropped)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    Post(184, Talk(kShop, 0));
    Frames(2);
    ASSERT_NE(TaskUI(), nullptr);
    Open(kShop);
    EXPECT_EQ(TaskUI(), nullptr) << "182 closed the task dialog";
    ASSERT_NE(FuncUI(), nullptr);
    for (size_t cut : {size_t(0), size_t(4), size_t(7)}) {
        // The cut message names kTeacher, whose function is 3, so a partial read would show as a
        // changed id below. Calling MessageProc directly also lets the test pass null with length
        // 0.
        const std::string payload = Talk(kTeacher, 0).substr(0, cut);
        FuncUI()->MessageProc(183, payload.empty() ? nullptr : payload.data(), static_cast<unsigned int>(payload.size()));
        EXPECT_EQ(FuncUI()->GetNpcId(), kShop) << cut;
        EXPECT_EQ(FuncUI()->GetFuncId(), 2) << cut;
    }
}

TEST_F(FuncNpcTest, AMissingWidgetLeavesTheDialogInert)
{
    // Set before Enter, so that the dialog built later by 183 already finds its layout without the
    // widget.
    m_funcCuts.without.insert("icon_01");
    ASSERT_NO_FATAL_FAILURE(Enter());
    Open(kShop);
    ASSERT_NE(FuncUI(), nullptr);
    EXPECT_FALSE(FuncUI()->NullPointerCheck());
    EXPECT_EQ(FuncUI()->GetForm(), nullptr);
    EXPECT_EQ(Form(), nullptr);
    // Even without a form the object stays in the hub, and 181 still removes it.
    Post(181);
    Frames(2);
    EXPECT_EQ(FuncUI(), nullptr);
}

} // namespace
