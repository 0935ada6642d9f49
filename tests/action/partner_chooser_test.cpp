// The double-cultivation partner chooser: built hidden; 196 adds once and removes (the
// caption by the hero's sex), cut 196 messages dropped; the fold button with its
// pictures; the faces stacked from the top in the order the candidates came, with the
// portrait of each player; a tap on a face walking the hero to the player (or not, on
// its tile) and the invitation 136202 the server receives; 195 closing only a shown box.

#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <utility>
#include <vector>

#include "Activity/PlayerSitdownActivity.h"
#include "Activity/SendMsgAct.h"
#include "Engine/Log.h"
#include "Engine/Texture.h"
#include "Logic/DaZuo/DoubleSelctUILogic.h"
#include "MeditationKit.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CIcon.h"
#include "SDK/gui/CScrollWidget.h"
#include "SDK/gui/CStaticText.h"
#include "Utility/Utility.h"

namespace {

using namespace meditationtest;
using Dax::CDoubleSelctUILogic;

// Candidates go straight into MessageProc, faces are read back from the widget tree, and the
// events raised are compared through m_bus.operations. The tests clear that list just before the
// step they measure, so a comparison covers that step alone.
class PartnerChooser : public MeditationTest {
protected:
    // The base set-up runs first because the lines after it use m_hero and m_root. The hero starts
    // with sex 1, which decides the caption the tests expect. The loop counts in long long because
    // 2147484166 does not fit a 32-bit int.
    void SetUp() override {
        MeditationTest::SetUp();
        m_hero->_SetSex(1);
        for (long long n : {522LL, 212LL, 529LL, 531LL, 2147484166LL})
            ASSERT_TRUE(uiw::SaveBytes(m_root + "/head/player/playerhead_" + std::to_string(n) + ".png.bt",
                                       uiw::TinyImage(16, 16)));
    }

    // Puts a player in the registry under its id, which is how a face can later be matched to a
    // player. With sitting left at true the player also starts a sit-down activity of type 1 that
    // names itself as the first sitter.
    Dax::CPlayer* AddPlayer(unsigned long long id, char sex, int portrait, int x, int y, bool sitting = true) {
        Dax::CPlayer* p = new Dax::CPlayer();
        p->_SetEntityID(id);
        p->_SetSex(sex);
        p->_SetPortraitID(portrait);
        p->SetTile(static_cast<unsigned short>(x), static_cast<unsigned short>(y), false);
        // The pixel position has to agree with the tile: at 25 pixels a tile, plus 13 to land near
        // its middle, tile 40 gives 40 * 25 + 13 = 1013.
        p->SetPixel(x * 25.f + 13.f, y * 25.f + 13.f);
        EXPECT_TRUE(m_registry->AddEntity(p));
        if (sitting) {
            Dax::SSitdownParams sit;
            sit.nType = 1;
            sit.nFirstID = id;
            p->DoActivity(new Dax::CPlayerSitdownActivity(p, sit));
        }
        return p;
    }
    // Builds the nine-byte body of message 196, one byte of 1 to add or 0 to remove and then the
    // eight-byte id, and hands it to the chooser without going through the server.
    static void Candidate(CDoubleSelctUILogic& c, bool add, unsigned long long id) {
        // A removal starts with a zero byte, so the body must travel with its size; read as a C
        // string it would look empty.
        const std::string payload = std::string(1, add ? 1 : 0) + BE64(id);
        c.MessageProc(MsgId::kDazuoCandidate, payload.data(), static_cast<unsigned int>(payload.size()));
    }
    // Null when the box was not built. The layout test relies on that check, while the other tests
    // use the result directly after a successful Init.
    Dax::CButton* Fold(CDoubleSelctUILogic& c) {
        return c.GetBoxForm() ? dynamic_cast<Dax::CButton*>(c.GetBoxForm()->GetChild("currency_btn_add_u")) : nullptr;
    }
    // A missing box or label reads as an empty string, so a comparison with a real caption fails
    // instead of crashing.
    std::string Caption(CDoubleSelctUILogic& c) {
        Dax::CStaticText* t = c.GetBoxForm() ? dynamic_cast<Dax::CStaticText*>(c.GetBoxForm()->GetChild("static_txt")) : nullptr;
        return t ? t->GetText() : std::string();
    }
    // A face's icon, which the chooser names after its player.
    static Dax::CIcon* IconOf(Dax::CWidgetForm* face) {
        for (engine::Node* child : face->getChildren())
            if (Dax::CIcon* icon = dynamic_cast<Dax::CIcon*>(child)) return icon;
        return nullptr;
    }
    // The faces on the bar, top first: (icon name, y).
    std::vector<std::pair<std::string, float>> Faces(CDoubleSelctUILogic& c) {
        // Children that are not widget forms are skipped. A face without an icon is still counted,
        // under an empty name, so a broken face shows up in the comparison.
        std::vector<std::pair<std::string, float>> out;
        if (!c.GetFaceBar()) return out;
        for (engine::Node* child : c.GetFaceBar()->getChildren()) {
            Dax::CWidgetForm* face = dynamic_cast<Dax::CWidgetForm*>(child);
            if (!face) continue;
            Dax::CIcon* icon = IconOf(face);
            out.push_back({icon ? icon->GetName() : std::string(), face->getPosition().y});
        }
        // Child order says nothing about where a face stands, so the list is sorted by position.
        // Here y grows upwards, which makes the largest y the top face.
        std::sort(out.begin(), out.end(), [](const std::pair<std::string, float>& a, const std::pair<std::string, float>& b) {
            return a.second > b.second;
        });
        return out;
    }
    // Finds a face by the decimal text of its player's id, and gives null when the bar holds no
    // such face. The pointer belongs to the widget tree, so look it up again after a step that
    // rebuilds the strip.
    Dax::CIcon* FaceIcon(CDoubleSelctUILogic& c, const std::string& id) {
        if (!c.GetFaceBar()) return nullptr;
        for (engine::Node* child : c.GetFaceBar()->getChildren())
            if (Dax::CWidgetForm* face = dynamic_cast<Dax::CWidgetForm*>(child))
                if (Dax::CIcon* icon = IconOf(face))
                    if (icon->GetName() == id) return icon;
        return nullptr;
    }
    // The portrait sprite beside a face's icon: its picture file.
    static std::string Portrait(Dax::CIcon* icon) {
        // The portrait is a sibling of the icon, not its child, so the search goes up to the face
        // and takes the first child sprite that has a texture.
        engine::Node* face = icon ? icon->getParent() : nullptr;
        if (!face) return std::string();
        for (engine::Node* child : face->getChildren()) {
            engine::Sprite* sprite = dynamic_cast<engine::Sprite*>(child);
            if (sprite && sprite->getTexture()) return sprite->getTexture()->getKey();
        }
        return std::string();
    }
};

TEST_F(PartnerChooser, ItIsBuiltHiddenAndFolded) {
    CDoubleSelctUILogic chooser;
    ASSERT_TRUE(chooser.Init());
    ASSERT_NE(chooser.GetBoxForm(), nullptr);
    ASSERT_NE(chooser.GetFlipForm(), nullptr);
    EXPECT_FALSE(chooser.GetBoxForm()->isVisible());
    EXPECT_FALSE(chooser.GetFlipForm()->isVisible());
    EXPECT_TRUE(chooser.IsFolded());
    Dax::CScrollWidget* area = dynamic_cast<Dax::CScrollWidget*>(chooser.GetFlipForm()->GetChild("flip_area"));
    ASSERT_NE(area, nullptr);
    // The scroll area moves the same node that holds the faces, so the bar's position is also the
    // scroll position.
    EXPECT_EQ(area->GetContainer(), chooser.GetFaceBar());
    EXPECT_EQ(area->GetDirection(), 1);
    // The strip hangs beside the fold button, its foot 12 below the box.
    const engine::Vec2 box = chooser.GetBoxForm()->getPosition();
    EXPECT_FLOAT_EQ(chooser.GetFlipForm()->getPosition().x, box.x + uiw::kFoldButtonWidth);
    EXPECT_FLOAT_EQ(chooser.GetFlipForm()->getPosition().y, box.y - uiw::kFlipFormHeight + 12.f);
}

TEST_F(PartnerChooser, ACandidateIsListedOnce) {
    CDoubleSelctUILogic chooser;
    ASSERT_TRUE(chooser.Init());
    // Drops whatever Init raised, so the later comparisons count only what the candidates cause.
    m_bus.operations.clear();
    Candidate(chooser, true, 6001);
    Candidate(chooser, true, 6001);
    EXPECT_EQ(chooser.GetCandidates(), std::vector<unsigned long long>{6001});
    EXPECT_TRUE(chooser.GetBoxForm()->isVisible());
    // Two adds give one event: 1027 with 1 is raised when the list goes from empty to filled, and
    // the repeated id neither lists again nor raises it again.
    EXPECT_EQ(m_bus.operations, (std::vector<std::pair<int, int>>{{1027, 1}}));
    EXPECT_EQ(Caption(chooser), T(104120013));
    EXPECT_EQ(Fold(chooser)->GetStrImage(), "batch_btn_add_u.png");
    EXPECT_EQ(Fold(chooser)->GetTouchImg(), "batch_btn_add_d.png");

    // Removing one not listed changes nothing but the caption.
    m_hero->_SetSex(2);
    // The hero's sex is now 2, and even this removal without effect makes the chooser read it
    // again, so the caption moves from text 104120013 to 104120014.
    Candidate(chooser, false, 6002);
    EXPECT_EQ(chooser.GetCandidates(), std::vector<unsigned long long>{6001});
    EXPECT_TRUE(chooser.GetBoxForm()->isVisible());
    EXPECT_EQ(Caption(chooser), T(104120014));

    // The last one going hides the box; the next first one raises the event again.
    Candidate(chooser, false, 6001);
    EXPECT_TRUE(chooser.GetCandidates().empty());
    EXPECT_FALSE(chooser.GetBoxForm()->isVisible());
    Candidate(chooser, true, 6003);
    // The operations were not cleared since the first add, so the second entry belongs to 6003 and
    // the two removals raised nothing here.
    EXPECT_EQ(m_bus.operations, (std::vector<std::pair<int, int>>{{1027, 1}, {1027, 1}}));
}

TEST_F(PartnerChooser, CutMessagesAreDropped) {
    CDoubleSelctUILogic chooser;
    ASSERT_TRUE(chooser.Init());
    const std::string full = std::string(1, 1) + BE64(6001);
    // A whole message is nine bytes, so 8 is the longest cut one. The buffer behind the pointer is
    // complete each time, which means only the passed length can tell the chooser to stop.
    for (size_t n : {size_t(0), size_t(1), size_t(8)}) {
        chooser.MessageProc(MsgId::kDazuoCandidate, full.data(), static_cast<unsigned int>(n));
        EXPECT_TRUE(chooser.GetCandidates().empty()) << n;
        EXPECT_FALSE(chooser.GetBoxForm()->isVisible()) << n;
    }
    EXPECT_EQ(LogLines("Report.zip", "196 cut short"), 3);
}

// Unfolded, the faces read from the top of the strip in the order the candidates came.
TEST_F(PartnerChooser, UnfoldingStacksTheFacesInOrder) {
    AddPlayer(6011, 2, 20, 30, 30);
    AddPlayer(6012, 2, 3, 31, 30);
    AddPlayer(6013, 2, 22, 32, 30);
    CDoubleSelctUILogic chooser;
    ASSERT_TRUE(chooser.Init());
    for (unsigned long long id : {6011ULL, 6012ULL, 6013ULL}) Candidate(chooser, true, id);
    // The first candidate already raised 1027; clearing it leaves only the 51 of the unfolding to
    // compare.
    m_bus.operations.clear();
    chooser._OnClickBtn(Fold(chooser));
    EXPECT_FALSE(chooser.IsFolded());
    EXPECT_TRUE(chooser.GetFlipForm()->isVisible());
    EXPECT_EQ(Fold(chooser)->GetStrImage(), "batch_btn_reduce_u.png");
    EXPECT_EQ(Fold(chooser)->GetTouchImg(), "batch_btn_reduce_d.png");
    EXPECT_EQ(m_bus.operations, (std::vector<std::pair<int, int>>{{51, 0}}));
    const float h = uiw::kFaceHeight;
    // With n faces, the one at index i stands at (n - 1 - i) * h. For three that gives 2h, h and
    // 0, so the first to come is on top.
    EXPECT_EQ(Faces(chooser), (std::vector<std::pair<std::string, float>>{{"6011", 2 * h}, {"6012", h}, {"6013", 0.f}}));
    EXPECT_FLOAT_EQ(chooser.GetFaceBar()->getContentSize().height, 3 * h);
    // The bar is placed by its foot, so subtracting its height from that of the area lines up both
    // top edges and shows the first candidate.
    EXPECT_FLOAT_EQ(chooser.GetFaceBar()->getPosition().y, uiw::kFlipAreaHeight - 3 * h);

    // A change while unfolded rebuilds the strip; a removal keeps the order of the rest.
    Candidate(chooser, false, 6012);
    // With two faces left, 6011 drops from 2h to h and 6013 stays at 0, so no gap remains where
    // 6012 stood.
    EXPECT_EQ(Faces(chooser), (std::vector<std::pair<std::string, float>>{{"6011", h}, {"6013", 0.f}}));

    // Folding takes the faces away and puts the bar back.
    chooser._OnClickBtn(Fold(chooser));
    EXPECT_TRUE(chooser.IsFolded());
    EXPECT_FALSE(chooser.GetFlipForm()->isVisible());
    EXPECT_TRUE(Faces(chooser).empty());
    EXPECT_FLOAT_EQ(chooser.GetFaceBar()->getPosition().y, 190.f);
    EXPECT_EQ(Fold(chooser)->GetStrImage(), "batch_btn_add_u.png");
}

TEST_F(PartnerChooser, EachFaceShowsThePlayersPortrait) {
    // The picture number is the portrait plus an offset chosen by sex: 3 + 519 = 522 for sex 1 and
    // 3 + 209 = 212 for sex 2. The largest portrait gives 2147483647 + 519 = 2147484166, so the
    // sum needs more than 32 signed bits.
    const struct {
        unsigned long long id;
        char sex;
        int portrait;
        std::string image;
    } cases[] = {
        {6021, 1, 3, "head/player/playerhead_522.png.bt"},
        {6022, 2, 3, "head/player/playerhead_212.png.bt"},
        {6023, 1, 10, "head/player/playerhead_529.png.bt"},
        // The portrait id comes from the server: the largest one still adds its 519.
        {6024, 1, 2147483647, "head/player/playerhead_2147484166.png.bt"},
    };
    CDoubleSelctUILogic chooser;
    ASSERT_TRUE(chooser.Init());
    int x = 30;
    for (const auto& c : cases) {
        AddPlayer(c.id, c.sex, c.portrait, x++, 30);
        Candidate(chooser, true, c.id);
    }
    Candidate(chooser, true, 6099);  // left the view meanwhile: no face
    chooser._OnClickBtn(Fold(chooser));
    // Five candidates are listed but only four have a player in the registry, so the strip skips
    // the fifth without leaving an empty face.
    EXPECT_EQ(Faces(chooser).size(), 4u);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(CDoubleSelctUILogic::PortraitImage(c.portrait, c.sex), c.image);
        Dax::CIcon* icon = FaceIcon(chooser, std::to_string(c.id));
        ASSERT_NE(icon, nullptr);
        // The texture key may hold a longer path than the image name, so the name is searched for
        // inside it.
        EXPECT_NE(Portrait(icon).find(c.image), std::string::npos) << Portrait(icon);
        EXPECT_FLOAT_EQ(icon->getScaleX(), 0.8f);
    }
    // A sex other than 1 or 2, here 0, adds no offset and the portrait number is used as it is.
    EXPECT_EQ(CDoubleSelctUILogic::PortraitImage(3, 0), "head/player/playerhead_3.png.bt");
}

// A tap on a face: on the player's tile the invitation goes at once, elsewhere the hero
// walks there first; the list empties either way.
TEST_F(PartnerChooser, ChoosingAFaceInvitesThePlayer) {
    AddPlayer(6031, 2, 3, 40, 40);  // the hero's tile
    AddPlayer(6032, 2, 3, 45, 40);
    CDoubleSelctUILogic chooser;
    ASSERT_TRUE(chooser.Init());
    Candidate(chooser, true, 6031);
    Candidate(chooser, true, 6032);
    chooser._OnClickBtn(Fold(chooser));
    // Drops the 1027 of the first candidate and the 51 of the unfolding, leaving the 52 of the
    // tap.
    m_bus.operations.clear();

    chooser._ClickICon(FaceIcon(chooser, "6031"));
    // Choosing one player empties the whole list, so 6032 is gone from it as well though nobody
    // tapped that face.
    EXPECT_TRUE(chooser.GetCandidates().empty());
    EXPECT_EQ(m_bus.operations, (std::vector<std::pair<int, int>>{{52, 0}}));
    ASSERT_NE(m_hero->GetCurActivity(), nullptr);
    EXPECT_EQ(m_hero->GetCurActivity()->GetActivityType(), Dax::EActivity_SendMsg);
    // A count of one shows that no walk was queued along with the invitation.
    EXPECT_EQ(m_hero->GetActivityMgr().GetActivityCount(), 1u);
    // The tap only queues the activity; the message leaves when the hero is updated, so a few
    // frames must pass before the server's side is checked.
    for (int i = 0; i < 3; ++i) m_hero->Update(1.f / 60);
    const std::vector<std::string> sent = m_link.Payloads(MsgId::kSitdownInvite, 1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], BE64(6031));

    // Elsewhere: a walk first, the invitation behind it.
    Dax::CIcon* far = FaceIcon(chooser, "6032");
    // The first tap emptied the list but left the faces on the bar, so the icon of 6032 can still
    // be found and tapped.
    ASSERT_NE(far, nullptr);
    chooser._ClickICon(far);
    ASSERT_NE(m_hero->GetCurActivity(), nullptr);
    EXPECT_NE(m_hero->GetCurActivity()->GetActivityType(), Dax::EActivity_SendMsg);
    // The message activity is already queued while another one is current, so the invitation waits
    // for the walk to end.
    EXPECT_TRUE(m_hero->HasActivity(Dax::EActivity_SendMsg));
}

TEST_F(PartnerChooser, AFaceOfAPlayerGoneInvitesNobody) {
    AddPlayer(6041, 2, 3, 40, 40);
    CDoubleSelctUILogic chooser;
    ASSERT_TRUE(chooser.Init());
    Candidate(chooser, true, 6041);
    chooser._OnClickBtn(Fold(chooser));
    Dax::CIcon* icon = FaceIcon(chooser, "6041");
    ASSERT_NE(icon, nullptr);
    // The face outlives its player. The icon keeps only the id as its name, so the tap has to look
    // the player up again and must cope with finding none.
    m_registry->DeleteEntity(6041);
    chooser._ClickICon(icon);
    EXPECT_FALSE(m_hero->HasActivity(Dax::EActivity_SendMsg));
    EXPECT_TRUE(chooser.GetCandidates().empty());
}

TEST_F(PartnerChooser, IconNamesReadBackAsIds) {
    // Each step is value * 10 + (c - '0') in unsigned 64-bit arithmetic. For "12ab", 'a' counts 49
    // and 'b' 50: 12, then 169, then 1740. For "-5", '-' counts -3, so -30 + 5 = -25, which wraps
    // to 2^64 - 25. An empty text never enters the loop and stays 0.
    const struct {
        const char* text;
        unsigned long long id;
    } cases[] = {{"0", 0},
                 {"6031", 6031},
                 {"18446744073709551615", 18446744073709551615ULL},
                 {"", 0},
                 // No sign and no check: every character is a digit of value c - '0'.
                 {"12ab", 1740},
                 {"-5", 18446744073709551591ULL}};
    for (const auto& c : cases) EXPECT_EQ(CDoubleSelctUILogic::StringToInt64(c.text), c.id) << c.text;
}

TEST_F(PartnerChooser, CloseOnlyActsOnAShownBox) {
    CDoubleSelctUILogic chooser;
    ASSERT_TRUE(chooser.Init());
    m_bus.operations.clear();
    // Message 195 is handled without a body, so a null pointer with size 0 is a valid call. While
    // the box is hidden it must raise no event.
    chooser.MessageProc(MsgId::kDazuoPartnerClose, nullptr, 0);
    EXPECT_TRUE(m_bus.operations.empty());

    AddPlayer(6051, 2, 3, 30, 30);
    Candidate(chooser, true, 6051);
    // Unfolding first makes the close undo both states, the shown box and the open strip.
    chooser._OnClickBtn(Fold(chooser));
    m_bus.operations.clear();
    chooser.MessageProc(MsgId::kDazuoPartnerClose, nullptr, 0);
    EXPECT_FALSE(chooser.GetBoxForm()->isVisible());
    EXPECT_FALSE(chooser.GetFlipForm()->isVisible());
    EXPECT_TRUE(chooser.IsFolded());
    EXPECT_TRUE(chooser.GetCandidates().empty());
    EXPECT_TRUE(Faces(chooser).empty());
    EXPECT_EQ(Fold(chooser)->GetStrImage(), "batch_btn_add_u.png");
    // Closing raises 1027 with 2, where showing the box raised it with 1.
    EXPECT_EQ(m_bus.operations, (std::vector<std::pair<int, int>>{{1027, 2}}));
}

TEST_F(PartnerChooser, ALayoutWithoutAWidgetLeavesThatPartInert) {
    // The names in the list are left out of the written layout. Without a list the whole layout is
    // written, as done below to restore the box before the strip is damaged.
    ASSERT_TRUE(uiw::WriteShuangxiuBoxLayout(Layout("ui/shuangxiubox.ui"), {"static_txt"}));
    // The log is counted at the end of the test, so entries from the set-up must not be in it.
    engine::Log::clearEntries();
    {
        // The inner scope destroys this chooser before the layouts are rewritten for the next one.
        CDoubleSelctUILogic chooser;
        EXPECT_FALSE(chooser.Init());
        EXPECT_EQ(chooser.GetBoxForm(), nullptr);
        // A failed Init must still leave an object that takes messages and clicks: the add, the
        // null button and the close all run here with no box form.
        Candidate(chooser, true, 6061);  // lists, with nothing to show
        chooser._OnClickBtn(nullptr);
        chooser.MessageProc(MsgId::kDazuoPartnerClose, nullptr, 0);
    }
    ASSERT_TRUE(uiw::WriteShuangxiuBoxLayout(Layout("ui/shuangxiubox.ui")));
    ASSERT_TRUE(uiw::WriteShuangxiuFlipLayout(Layout("ui/shuangxiuflip.ui"), {"flip_area"}));
    {
        CDoubleSelctUILogic chooser;
        EXPECT_FALSE(chooser.Init());
        // The box survives a failed Init when only the strip is incomplete, so its fold button
        // exists and can be clicked.
        EXPECT_NE(chooser.GetBoxForm(), nullptr);
        EXPECT_EQ(chooser.GetFlipForm(), nullptr);
        chooser._OnClickBtn(Fold(chooser));  // without the strip the button does nothing
        EXPECT_TRUE(chooser.IsFolded());
    }
    int logged = 0;
    for (const engine::Log::Entry& e : engine::Log::entries())
        logged += e.text == "双修选择界面CDoubleSelctUILogic有指针为NULL";
    // Each failed Init logs the null-pointer line once, and the calls made on the half-built
    // choosers add no more.
    EXPECT_EQ(logged, 2);
}

}  // namespace
