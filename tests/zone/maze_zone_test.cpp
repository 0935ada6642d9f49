// The maze zone in the running client: a floor change draws the floor picture with the two
// figures at their places (a figure of three digits or below zero draws nothing), kinds 0
// and 3 and cut messages change nothing, a missing digit drops a picture made for it; the
// floor reward goes to the pass window as 32 bytes; the portal indications are kept for
// the class, open the direction window on the floor they name and survive the floor; a
// move between floors keeps the common HUD hidden.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "Engine/SpriteFrameCache.h"
#include "MazeKit.h"
#include "ShowObject/SceneMgr.h"
#include "Utility/Utility.h"

namespace {

using namespace mazetest;
using fixtures::MazeFloorMessage;
using fixtures::MazeIndicationMessage;
using fixtures::ZoneTypeCut;

struct Digit {
    std::string frame;
    float x;  // from the floor picture's left, in design pixels
    // The comparison is exact, so a digit that is off by a fraction of a design pixel fails the
    // test.
    bool operator==(const Digit& o) const { return frame == o.frame && o.x == x; }
};

// Lets a failed comparison print entries such as currency_num_levelup_7.png@87 instead of raw
// bytes. It has to stay in the namespace of Digit for gtest to find it.
std::ostream& operator<<(std::ostream& out, const Digit& d) { return out << d.frame << "@" << d.x; }

std::string Frame(int digit) { return "currency_num_levelup_" + std::to_string(digit) + ".png"; }

class MazeZone : public MazeTest {
protected:
    void OnFloor(int floor = kFloor1)
    {
        ASSERT_NO_FATAL_FAILURE(EnterWorld());
        ASSERT_NO_FATAL_FAILURE(Onto(floor));
        // Maze() is null outside the maze, so this check lets the tests use it afterwards without
        // asking again.
        ASSERT_NE(Maze(), nullptr);
    }
    // The digits drawn in the floor picture last frame, left to right as drawn.
    static std::vector<Digit> Drawn()
    {
        std::vector<Digit> out;
        // An empty result can mean no maze, no floor picture or a picture without digits. Tests
        // that need to tell these apart check GetFloorPicture() themselves.
        engine::Sprite* floor = Maze() ? Maze()->GetFloorPicture() : nullptr;
        if (!floor)
            return out;
        const std::vector<engine::DrawOp> ops = DrawnIn(floor);
        // Points into ops, which is const and lives to the end of the function, so the pointer
        // stays valid through the second loop.
        const engine::DrawOp* picture = nullptr;
        // The picture's own draw is found first, because the digits are measured from its place
        // and nothing here relies on the order in which the two are drawn.
        for (const engine::DrawOp& op : ops)
            if (op.node == floor)
                picture = &op;
        EXPECT_NE(picture, nullptr) << "the floor picture is drawn";
        if (!picture)
            return out;
        for (const engine::DrawOp& op : ops)
            if (op.node != floor) {
                EXPECT_FLOAT_EQ(op.position.y - picture->position.y,
                                (uiw::kMazeFloorHeight - uiw::kMazeDigitHeight) * 0.5f)
                    << op.detail << " stands in the middle of the picture's height";
                // Draw positions are physical; the distance from the picture's left edge is turned
                // back into design pixels, so the expected numbers do not depend on the window's
                // scale.
                out.push_back({op.detail, ::PhysicalToPixel(op.position.x - picture->position.x)});
            }
        return out;
    }
    // The portals carried by the direction-window messages handled since the last look. Reading
    // takes them out of the record, so a second call sees only newer ones. A payload of the wrong
    // size fails the check and appears in the list as 0.
    std::vector<int> PortalsPosted()
    {
        std::vector<int> out;
        for (const std::string& p : HandledOf(MsgId::kMazeDirOpen)) {
            EXPECT_EQ(p.size(), 4u);
            int portal = 0;
            // Copied byte by byte because the string's data need not be aligned for an int; the
            // size is checked first so that the copy cannot read past the end.
            if (p.size() == 4)
                std::memcpy(&portal, p.data(), 4);
            out.push_back(portal);
        }
        return out;
    }
    // The list belongs to the class and not to a maze object, so it can be read at any time and
    // still holds what an earlier floor received.
    static std::vector<std::pair<int, int>> Indications()
    {
        std::vector<std::pair<int, int>> out;
        for (const Dax::CMiGong::STransIndicate& i : Dax::CMiGong::GetIndications())
            out.push_back({i.mapId, i.portal});
        return out;
    }
};

TEST_F(MazeZone, FloorChangesDrawBothFiguresAtTheirPlacesInOnePicture)
{
    ASSERT_NO_FATAL_FAILURE(OnFloor());
    // The steps build on one another: those that must change nothing expect the 0 and 99 of the
    // third step again. Two digits stand 16 apart, at 79 and 95 on the left, and a single one
    // stands between them at 87 = 79 + 8. On the right the pair is at 210 and 226, but a single
    // digit is at 223, not at 218.
    const struct {
        const char* what;
        Bytes message;
        std::vector<Digit> drawn;
    } steps[] = {
        {"7 and 5: one digit each, the right one not midway", MazeFloorMessage(1, 7, 5),
         {{Frame(7), 87}, {Frame(5), 223}}},
        {"12 and 10: two digits each", MazeFloorMessage(2, 12, 10),
         {{Frame(1), 79}, {Frame(2), 95}, {Frame(1), 210}, {Frame(0), 226}}},
        {"0 and 99", MazeFloorMessage(1, 0, 99), {{Frame(0), 87}, {Frame(9), 210}, {Frame(9), 226}}},
        {"kind 0 reads no figures and changes nothing", MazeFloorMessage(0, 0, 0, false),
         {{Frame(0), 87}, {Frame(9), 210}, {Frame(9), 226}}},
        {"kind 3 likewise, even with figures behind it", MazeFloorMessage(3, 4, 4),
         {{Frame(0), 87}, {Frame(9), 210}, {Frame(9), 226}}},
        {"a cut message changes nothing", ZoneTypeCut(MazeFloorMessage(1, 4, 4), 8),
         {{Frame(0), 87}, {Frame(9), 210}, {Frame(9), 226}}},
        {"123 has no digit frames: it draws nothing, the other figure stands", MazeFloorMessage(1, 123, 5),
         {{Frame(5), 223}}},
        {"nor does a figure below zero", MazeFloorMessage(1, 8, -1), {{Frame(8), 87}}},
    };
    engine::Sprite* picture = nullptr;
    engine::Vec2 place;
    for (const auto& s : steps) {
        // The ignored messages carry 4 and 4 or no figures at all, never the values on display, so
        // a figure taken over before the message was fully checked would show at once.
        ASSERT_NO_FATAL_FAILURE(Server(MsgId::kMazeFloorChange, s.message));
        EXPECT_EQ(Drawn(), s.drawn) << s.what;
        ASSERT_NE(Maze()->GetFloorPicture(), nullptr) << s.what;
        // The first step fixes which sprite and which place the later ones are compared with. Its
        // own checks run only once, since the place must not change afterwards.
        if (!picture) {
            picture = Maze()->GetFloorPicture();
            place = picture->getPosition();
            const engine::Size window = engine::Director::getInstance()->getWinSize();
            // Half of what is left beside the picture: the x is that of its left edge, so
            // subtracting the picture's width centres it in the window.
            EXPECT_FLOAT_EQ(place.x, (window.width - uiw::kMazeFloorWidth) * 0.5f);
            EXPECT_FLOAT_EQ(place.y, window.height * 0.33f);
            EXPECT_EQ(picture->getParent(), Dax::CSceneMgr::GetInstance()->GetUINode()) << "on the UI layer";
        }
        // A floor change replaces the digits inside the existing sprite. This holds also for the
        // steps in which one of the figures cannot be drawn.
        EXPECT_EQ(Maze()->GetFloorPicture(), picture) << s.what << ": the same picture";
        EXPECT_EQ(Maze()->GetFloorPicture()->getPosition(), place) << s.what << ": not moved";
    }
    EXPECT_EQ(Reported("数字[123]"), 1u) << "the figure of three digits is reported";
    EXPECT_EQ(Reported("数字[-1]"), 1u);
}

TEST_F(MazeZone, AMissingDigitDropsThePictureMadeForItSoTheNextChangeMakesItAgain)
{
    ASSERT_NO_FATAL_FAILURE(OnFloor());
    // Taking frame 2 out of the shared cache makes any figure containing a 2 fail while the other
    // digits can still be made.
    engine::SpriteFrameCache::getInstance()->removeSpriteFrameByName(Frame(2));
    // This is the first change on the floor, so the picture is created for it. In 12 the digit 1
    // can be made and the 2 cannot, and the new picture is given up together with the 1 instead of
    // being shown half filled.
    ASSERT_NO_FATAL_FAILURE(Server(MsgId::kMazeFloorChange, MazeFloorMessage(1, 12, 5)));
    EXPECT_EQ(Maze()->GetFloorPicture(), nullptr);
    EXPECT_EQ(Reported("根据[" + Frame(2) + "]文件,创建精灵失败"), 1u);
    ASSERT_NO_FATAL_FAILURE(Server(MsgId::kMazeFloorChange, MazeFloorMessage(1, 7, 5)));
    ASSERT_NE(Maze()->GetFloorPicture(), nullptr);
    EXPECT_EQ(Drawn(), (std::vector<Digit>{{Frame(7), 87}, {Frame(5), 223}}));
    // A picture already shown keeps what it drew before the missing digit.
    ASSERT_NO_FATAL_FAILURE(Server(MsgId::kMazeFloorChange, MazeFloorMessage(1, 4, 2)));
    EXPECT_NE(Maze()->GetFloorPicture(), nullptr);
    // The left figure 4 was drawn before the right figure 2 failed. Because the picture existed
    // before this change, it is kept with the 4 alone, and the old 7 and 5 are gone.
    EXPECT_EQ(Drawn(), (std::vector<Digit>{{Frame(4), 87}}));
    EXPECT_EQ(Reported("根据[" + Frame(2) + "]文件,创建精灵失败"), 2u);
    // The cache is shared by the whole process, so the sheet is loaded again to give later tests
    // their digit 2 back.
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("ui/currency2.plist");
}

TEST_F(MazeZone, TheFloorRewardOpensThePassWindowWithTheRecordAndACutOneIsDropped)
{
    ASSERT_NO_FATAL_FAILURE(OnFloor());
    fixtures::MazeRewardRecord reward;
    reward.id = 0x1122334455667788LL;
    reward.passFigure = 4;
    reward.usedSeconds = 75;
    reward.boundGold = 300;
    reward.experience = 12000;
    // A negative amount has to arrive unchanged. Hiding such a line is left to the pass window,
    // not to the zone that forwards the record.
    reward.trueQi = -2;
    TakeHandled();
    ASSERT_NO_FATAL_FAILURE(Server(MsgId::kMazeFloorReward, fixtures::MazeRewardMessage(reward)));
    // Comparing with a list of one entry checks the bytes of the payload and also that the window
    // is asked for exactly once.
    EXPECT_EQ(HandledOf(MsgId::kMazePassOpen), std::vector<std::string>{fixtures::MazePassPayload(reward)});
    EXPECT_EQ(Maze()->GetReward().id, reward.id);
    EXPECT_EQ(Maze()->GetReward().trueQi, -2);

    fixtures::MazeRewardRecord other = reward;
    other.id = 5;
    // The id of 5 stands at the front of the message and survives the cut, so a zone that stored
    // values while still reading would now hold 5.
    ASSERT_NO_FATAL_FAILURE(Server(MsgId::kMazeFloorReward, ZoneTypeCut(fixtures::MazeRewardMessage(other), 27)));
    EXPECT_TRUE(HandledOf(MsgId::kMazePassOpen).empty()) << "a record cut in its last value opens nothing";
    EXPECT_EQ(Maze()->GetReward().id, reward.id);
    // Gives a wrongly posted second opening the chance to take effect before the window is looked
    // up.
    Frames(1);
    EXPECT_NE(Window(uiw::kMazePassForm), nullptr) << "the first one's window stands";
}

TEST_F(MazeZone, IndicationsKeepTheValidPortalsInTextOrderAndReportTheRest)
{
    ASSERT_NO_FATAL_FAILURE(OnFloor());
    // The list outlives floors and the objects for them, so entries left from elsewhere would
    // otherwise mix with what this test expects.
    ASSERT_NO_FATAL_FAILURE(ForgetIndications());
    // Each text replaces the whole list. Pieces are split at commas, and one that does not scan
    // leaves the previous map and portal in place: after 41101 to 4, the piece x enters 41101 to 4
    // a second time. With the braces alone there is no previous piece, so map 0 and portal 0 are
    // checked and reported.
    const struct {
        const char* what;
        std::string text;
        std::vector<std::pair<int, int>> kept;
        std::vector<int> posted;     // 10056 with the hero on 41101
        std::string report;          // a line expected, or none
    } steps[] = {
        {"41101 to 2 and 41102 to 5", R"({"41101":2,"41102":5})", {{kFloor1, 2}}, {2},
         "地图[41102]传送门指示数据中,传送门编号[5]非[1,4]区间"},
        {"a single member", R"({"41105":3})", {{41105, 3}}, {}, ""},
        {"the braces alone", "{}", {}, {}, "地图[0]传送门指示数据中,传送门编号[0]非[1,4]区间"},
        {"an empty text", "", {}, {}, ""},
        {"a piece that does not scan repeats the one before", R"({"41101":4,x,"41103":1})",
         {{kFloor1, 4}, {kFloor1, 4}, {kFloor3, 1}}, {4}, ""},
        {"the first indication of the floor counts", R"({"41101":1,"41101":3})", {{kFloor1, 1}, {kFloor1, 3}}, {1},
         ""},
    };
    for (const auto& s : steps) {
        TakeHandled();
        // Reports add up over the steps, so the general phrase is counted before and after. The
        // full line below can be expected exactly once because no two steps report the same map
        // and portal.
        const size_t before = Reported("传送门指示数据中");
        ASSERT_NO_FATAL_FAILURE(Server(MsgId::kZoneText, MazeIndicationMessage(s.text)));
        EXPECT_EQ(Indications(), s.kept) << s.what;
        EXPECT_EQ(PortalsPosted(), s.posted) << s.what;
        EXPECT_EQ(Reported("传送门指示数据中"), before + (s.report.empty() ? 0 : 1)) << s.what;
        if (!s.report.empty()) {
            EXPECT_EQ(Reported(s.report), 1u) << s.what;
        }
    }

    // Any 103130 asks again for the floor's portal; a cut one changes nothing.
    TakeHandled();
    // The text is again a pair of braces, which would empty the list if this kind were read as
    // indications. Instead the last list stays, and its first entry for 41101 posts portal 1
    // again.
    ASSERT_NO_FATAL_FAILURE(Server(MsgId::kZoneText, MazeIndicationMessage("{}", 4012)));
    EXPECT_EQ(PortalsPosted(), std::vector<int>{1}) << "another kind keeps the list";
    // Cut inside its text, this message would name portal 2 if it were accepted, a value found
    // neither in the kept list nor in the last post.
    ASSERT_NO_FATAL_FAILURE(
        Server(MsgId::kZoneText, ZoneTypeCut(MazeIndicationMessage(R"({"41101":2})"), 4 + 4 + 4 + 3)));
    EXPECT_EQ(Indications(), (std::vector<std::pair<int, int>>{{kFloor1, 1}, {kFloor1, 3}}));
    EXPECT_TRUE(PortalsPosted().empty()) << "a cut text posts nothing";
}

TEST_F(MazeZone, AnIndicationOutlivesItsFloorAndOpensTheDirectionWindowOnTheFloorItNames)
{
    ASSERT_NO_FATAL_FAILURE(OnFloor());
    ASSERT_NO_FATAL_FAILURE(ForgetIndications());
    TakeHandled();
    // The hero is still on 41101, so the entry for 41103 is stored without opening anything and
    // waits for the floor it names.
    ASSERT_NO_FATAL_FAILURE(Server(MsgId::kZoneText, MazeIndicationMessage(R"({"41103":3})")));
    EXPECT_TRUE(PortalsPosted().empty()) << "not for this floor";
    // Gives the old floor a picture, so that finding none after the move shows that it was not
    // carried along.
    ASSERT_NO_FATAL_FAILURE(Server(MsgId::kMazeFloorChange, MazeFloorMessage(1, 3, 20)));
    ASSERT_NO_FATAL_FAILURE(Onto(kFloor3));
    EXPECT_EQ(PortalsPosted(), std::vector<int>{3}) << "entering the named floor";
    Frames(1);
    Dax::CWidgetForm* window = Window(uiw::kMazeDirForm);
    ASSERT_NE(window, nullptr);
    Dax::CStaticImage* arrow = Child<Dax::CStaticImage>(window, "currency_icon_jiantou1");
    ASSERT_NE(arrow, nullptr);
    // Portal 3 must arrive unchanged through indication, floor entry and window: 135 degrees is
    // the angle for 3.
    EXPECT_FLOAT_EQ(arrow->getRotation(), 135.f);
    EXPECT_EQ(Maze()->GetFloorPicture(), nullptr) << "each floor starts without a picture";
}

TEST_F(MazeZone, MovingBetweenFloorsKeepsTheCommonHudHiddenAndLeavingTheMazeBringsItBack)
{
    ASSERT_NO_FATAL_FAILURE(OnFloor(kFloor3));
    ASSERT_NO_FATAL_FAILURE(Server(MsgId::kMazeFloorChange, MazeFloorMessage(1, 3, 20)));
    // Kept only to be compared with the layer's children. After the move the sprite may no longer
    // exist, so it must not be dereferenced from then on.
    engine::Sprite* picture = Maze()->GetFloorPicture();
    ASSERT_NE(picture, nullptr);
    const engine::Node* layer = Dax::CSceneMgr::GetInstance()->GetUINode();
    TakeHandled();
    ASSERT_NO_FATAL_FAILURE(Onto(kFloor4));
    EXPECT_EQ(HandledCount(kCommonHudBack), 0u) << "41103 to 41104 skips the base leave";
    // The direction window is closed on every way out of a floor, even when the next map is a
    // floor too; only the return of the common HUD depends on where the hero goes.
    EXPECT_EQ(HandledCount(MsgId::kMazeDirClose), 1u);
    for (const engine::Node* child : layer->getChildren())
        EXPECT_NE(child, static_cast<const engine::Node*>(picture)) << "the old floor's picture is gone";

    TakeHandled();
    ASSERT_NO_FATAL_FAILURE(Onto(hudtest::kMapId));
    // The close message serves as the sign that the leave has been handled, so the HUD is counted
    // only after it.
    ASSERT_TRUE(FramesUntil([&] { return HandledCount(MsgId::kMazeDirClose) > 0; }));
    EXPECT_EQ(HandledCount(kCommonHudBack), 1u) << "leaving the maze runs the base leave";
    EXPECT_EQ(Maze(), nullptr);
}

} // namespace
