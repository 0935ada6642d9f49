// The body slots against the loopback server: markers and colours, taking off, double
// taps, drags to and from the bag, the fly-over of a new piece, and the fight-power reels.

#include "CharacterKit.h"

#include "Engine/Director.h"
#include "Engine/Scene.h"
#include "Logic/ItemShow/ItemColorEffect.h"
#include "SDK/core/CDataParse.h"
#include "SDK/gui/CDrag.h"
#include "SDK/gui/CDragEvent.h"
#include "ShowObject/CRollImage.h"
#include "ShowObject/Guide/GameGuide.h"

namespace charactertest {
namespace {

// Plays the hero's worn pieces against the character panel: a test opens the panel, acts through
// bus messages, hero events or the panel's own handlers, and checks widgets and the requests that
// reach the server. Worn pieces go into m_worn before Enter(). Frames or Pass must run between a
// post and its check, because posted messages are handled in a later frame. Requests returns what
// has arrived since the test began, so later counts include earlier requests. The fight-power
// tests chain ServerFightPower, RollToRest and Digits, with m_announced carrying the old value
// from one change to the next.
class CharacterEquip : public CharacterTest {
protected:
    // A piece of a template in a bag cell.
    Dax::CItem* PutItem(int cell, int templateId, unsigned long long instanceId, int appended = 0, bool bound = false)
    {
        Dax::CTempletMgr* templates = Dax::CTempletMgr::GetInstance();
        Dax::ITemplet* tpl = templates->GetTempletObj(Dax::ECT_ITEM, static_cast<unsigned int>(templateId));
        EXPECT_NE(tpl, nullptr) << templateId;
        if (!tpl)
            return nullptr;
        // The template is looked up as an item in both cases; only the class of the object
        // differs. A template that is no equipment gives a plain item, and the appended argument
        // then has no effect.
        const Dax::EClassType type = tpl->Isa(Dax::ECT_EQUIPMENT) ? Dax::ECT_EQUIPMENT : Dax::ECT_ITEM;
        Dax::CItem* item = dynamic_cast<Dax::CItem*>(
            templates->CreateObjectBySpcTP(type, static_cast<unsigned long>(templateId), Dax::ECT_ITEM, nullptr));
        if (!item)
            return nullptr;
        item->SetItemInstanceID(instanceId);
        item->SetItemCurrentNum(1);
        item->SetIsBind(bound ? 1 : 0);
        // The count itself is not stored, only whether it is exactly 6: an argument of 5 or 7
        // leaves the flag at 0.
        if (Dax::CEquipment* piece = dynamic_cast<Dax::CEquipment*>(item))
            piece->SetFullAppend(appended == 6 ? 1 : 0);
        EXPECT_TRUE(Dax::CBackPackage::GetInstance()->AddItem(cell, item)) << "cell " << cell;
        return item;
    }
    // Reads the leading eight bytes of the first frame as an instance id. No frames give 0, which
    // matches none of the ids used here, so a lost request shows up as a failed comparison. To
    // read a later frame, callers wrap it alone, as in FirstId({worn[1]}).
    static unsigned long long FirstId(const std::vector<loopback::ReceivedFrame>& frames)
    {
        if (frames.empty())
            return 0;
        Dax::CDataParse in(frames.front().payload.data(), static_cast<unsigned int>(frames.front().payload.size()));
        return in.ReadINT_64();
    }
    // The fight power the server announces, then its change as the hero raises it (the
    // fixture's hero has no attribute fight power of its own to announce from).
    void ServerFightPower(int value)
    {
        // Forgets what was handled before, so that the wait below is met by this announcement and
        // not by an earlier one. The ASSERT lines return from this helper only, which is why
        // callers wrap it in ASSERT_NO_FATAL_FAILURE.
        TakeHandled();
        ServerSends(MsgId::kServerFightPower, IntsPayload({value}));
        ASSERT_TRUE(UntilHandled(MsgId::kServerFightPower));
        ASSERT_EQ(Hero()->GetFightPower(), value);
        CRoleFightPowerChgEvt change;
        // The old value has to come from m_announced: by now the hero already holds the new one,
        // as the line above has checked.
        change.oldFightPower = m_announced;
        change.newFightPower = value;
        Hero()->DispatchEvent(change);
        m_announced = value;
    }
    // The value of the last change sent. It starts at 1 in each test, so a first call with 1000 is
    // a rise from 1 to 1000.
    int m_announced = 1;
    void RollToRest()
    {
        // A negative index means that no reel is rolling. The 400 frames are an upper bound that
        // turns a reel that never stops into a failure instead of an endless loop.
        ASSERT_TRUE(FramesUntil([&] { return Panel()->GetRollingReel() < 0; }, 400, kFrameTime));
    }
    // One flag per reel from left to right, with the units in the last: 999 at rest gives seven
    // times false, then three times true.
    std::vector<bool> Visible()
    {
        std::vector<bool> out;
        for (Dax::CRollImage* reel : Panel()->GetReels())
            out.push_back(reel->isVisible());
        return out;
    }
    std::string Digits()
    {
        // Hidden reels are skipped, so 999 on ten reels reads "999" and not "0000000999".
        std::string out;
        for (Dax::CRollImage* reel : Panel()->GetReels())
            if (reel->isVisible())
                out += static_cast<char>('0' + reel->GetCurrent());
        return out;
    }
};

TEST_F(CharacterEquip, MarkersAndColoursFollowTheWornPieces)
{
    // The arguments run position, strengthening level, appended count, bound. Slot 1 earns all
    // three markers, slot 2 stops one level short of +10, and slots 3 and 4 are there for their
    // colours. Slot 5 stays empty for the last check.
    m_worn = {Piece(1, 10, 6, true), Piece(2, 9, 6), Piece(3, 0, 7), Piece(4, 0, 2)};
    ASSERT_NO_FATAL_FAILURE(Enter());
    Open();
    ASSERT_NE(Panel(), nullptr);
    EXPECT_EQ(Dax::GetItemColorEff(SlotIcon(1)), 4);
    ASSERT_NE(Marker("currency_item_yellow_", 1), nullptr);
    EXPECT_TRUE(Marker("currency_item_yellow_", 1)->isVisible());
    ASSERT_NE(Marker("currency_item_blue_", 1), nullptr);
    EXPECT_TRUE(Marker("currency_item_blue_", 1)->isVisible());
    ASSERT_NE(Marker("currency_item_lock_", 1), nullptr);
    EXPECT_TRUE(Marker("currency_item_lock_", 1)->isVisible());
    ASSERT_NE(Marker("currency_item_purple_", 1), nullptr);
    EXPECT_FALSE(Marker("currency_item_purple_", 1)->isVisible());
    ASSERT_NE(Marker("currency_item_wron_", 1), nullptr);
    EXPECT_FALSE(Marker("currency_item_wron_", 1)->isVisible());
    EXPECT_NE(Marker("currency_item_blue_", 1)->getPosition().x, Marker("currency_item_yellow_", 1)->getPosition().x)
        << "beside the strengthening marker, the full-append marker keeps its place";
    // The lock marker stands on the anchor.
    EXPECT_EQ(Marker("currency_item_lock_", 1)->getPosition().x, Marker("currency_item_wron_", 1)->getPosition().x);

    ASSERT_NE(Marker("currency_item_yellow_", 2), nullptr);
    EXPECT_FALSE(Marker("currency_item_yellow_", 2)->isVisible());
    ASSERT_NE(Marker("currency_item_blue_", 2), nullptr);
    EXPECT_TRUE(Marker("currency_item_blue_", 2)->isVisible());
    EXPECT_EQ(Marker("currency_item_blue_", 2)->getPosition().x, Marker("currency_item_yellow_", 2)->getPosition().x)
        << "at level 9 the full-append marker takes the first place";
    ASSERT_NE(Marker("currency_item_lock_", 2), nullptr);
    EXPECT_FALSE(Marker("currency_item_lock_", 2)->isVisible());

    EXPECT_EQ(Dax::GetItemColorEff(SlotIcon(3)), -1) << "seven appended keep what the slot had";
    EXPECT_EQ(Dax::GetItemColorEff(SlotIcon(4)), 1);
    ASSERT_NE(SlotIcon(5), nullptr);
    EXPECT_EQ(SlotIcon(5)->GetForeImage(), nullptr) << "an empty slot shows nothing";

    CRoleEquipChanged off;
    // A changeType of 1 takes the piece off and 0 puts it on; the next test sends both.
    off.wearPosition = 1;
    off.changeType = 1;
    Hero()->DispatchEvent(off);
    EXPECT_NE(Dax::GetItemColorEff(SlotIcon(1)), 4);
    for (const char* marker : {"currency_item_yellow_", "currency_item_blue_", "currency_item_lock_"}) {
        ASSERT_NE(Marker(marker, 1), nullptr);
        EXPECT_FALSE(Marker(marker, 1)->isVisible()) << marker;
    }
}

// The full-append marker takes the strengthening marker's place only for a piece without
// +10; a +10 piece put on in the same slot later shows both markers side by side.
TEST_F(CharacterEquip, AMovedFullAppendMarkerGoesBackForTheNextPiece)
{
    m_worn = {Piece(2, 9, 6)};
    ASSERT_NO_FATAL_FAILURE(Enter());
    Open();
    ASSERT_NE(Panel(), nullptr);
    ASSERT_NE(Marker("currency_item_blue_", 2), nullptr);
    ASSERT_NE(Marker("currency_item_yellow_", 2), nullptr);
    // Read once, as the fixed place to compare with. The strengthening marker is hidden at level 9
    // but still has its position; it is the full-append marker that moves.
    const engine::Vec2 strengthen = Marker("currency_item_yellow_", 2)->getPosition();
    Dax::CEquipment* piece = Hero()->GetEquipByPositon(2);
    ASSERT_NE(piece, nullptr);
    const struct {
        const char* what;
        unsigned char level;
        bool yellow;
        bool inStrengthensPlace;
    } cases[] = {
        {"+10, full append: both in their own places", 10, true, false},
        {"+9 again: in the +10 marker's place", 9, false, true},
        {"+10 once more", 10, true, false},
    };
    // The panel opened with a +9 piece, so the marker starts out moved. Going to 10, back to 9 and
    // to 10 again proves that it returns each time and not just once.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CRoleEquipChanged off;
        off.wearPosition = 2;
        off.changeType = 1;
        Hero()->DispatchEvent(off);
        // The level changes between taking off and putting on, so the panel meets the new level
        // only when the slot is filled again.
        piece->SetIntensifyLV(c.level);
        CRoleEquipChanged on;
        on.wearPosition = 2;
        on.changeType = 0;
        Hero()->DispatchEvent(on);
        EXPECT_EQ(Marker("currency_item_yellow_", 2)->isVisible(), c.yellow);
        EXPECT_TRUE(Marker("currency_item_blue_", 2)->isVisible());
        EXPECT_EQ(Marker("currency_item_blue_", 2)->getPosition() == strengthen, c.inStrengthensPlace);
    }
}

TEST_F(CharacterEquip, ADoubleTapTakesOffAndAnEmptySlotSendsNothing)
{
    m_worn = {Piece(1)};
    ASSERT_NO_FATAL_FAILURE(Enter());
    Open();
    for (int position : {2, 10})
        Panel()->_OnEquipDoubleClicked(SlotIcon(position));
    // A widget that is no equipment slot must be ignored in the same way as the empty slots 2 and
    // 10.
    Panel()->_OnEquipDoubleClicked(W<Dax::CWidget>("player_print_player"));
    Frames(2);
    EXPECT_TRUE(Requests(MsgId::kDragTakeOffRequest, 0).empty());
    Panel()->_OnEquipDoubleClicked(SlotIcon(1));
    const std::vector<loopback::ReceivedFrame> sent = Requests(MsgId::kDragTakeOffRequest, 1);
    ASSERT_EQ(sent.size(), 1u);
    // The worn pieces carry 7000 plus their position as instance id: 7001 for slot 1, and 7005 for
    // slot 5 in the next test.
    EXPECT_EQ(FirstId(sent), 7001u);
    // The request holds the eight-byte id and nothing else.
    EXPECT_EQ(sent.front().payload.size(), 8u);
}

TEST_F(CharacterEquip, AWornPieceDraggedOntoTheBagIsTakenOff)
{
    m_worn = {Piece(5)};
    ASSERT_NO_FATAL_FAILURE(Enter());
    Open();
    Dax::CDrag* drag = Dax::CDrag::GetInstance();
    ASSERT_NE(drag, nullptr);
    Panel()->_OnEquipDragStarted(SlotIcon(4));
    EXPECT_FALSE(drag->IsDraging()) << "an empty slot starts no drag";
    Panel()->_OnEquipDragStarted(SlotIcon(5));
    ASSERT_TRUE(drag->IsDraging());
    EXPECT_EQ(drag->GetDragParam()->kind, "equipUI");
    // The drag hands out the base record; the cast shows that a drop target can get at the id and
    // the picture. The pointer is read only while this drag lasts, before the release below ends
    // it.
    const Dax::EquipUIDragParam* record = dynamic_cast<const Dax::EquipUIDragParam*>(drag->GetDragParam());
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->itemInstanceId, 7005u);
    EXPECT_EQ(record->image, ItemFrame(PieceTemplate(5)));
    // Released over the panel itself: nothing.
    Panel()->_OnRoleTabTouchUp(SlotIcon(6));
    EXPECT_FALSE(drag->IsDraging());
    Frames(2);
    EXPECT_TRUE(Requests(MsgId::kDragTakeOffRequest, 0).empty());

    Panel()->_OnEquipDragStarted(SlotIcon(5));
    // Takes the part of the bag as drop target. Only its kind is filled in, since the pair of
    // kinds, equipUI onto packUI, is what the drag event is given to go by.
    Dax::PackUIDragParam bag;
    bag.kind = "packUI";
    Dax::CDragEvent::Instance()->DoDragEvent(drag->GetDragParam(), &bag);
    // The drag ends after the event, because the event is handed the parameter of the drag still
    // running.
    drag->End();
    const std::vector<loopback::ReceivedFrame> sent = Requests(MsgId::kDragTakeOffRequest, 1);
    EXPECT_EQ(FirstId(sent), 7005u);
}

TEST_F(CharacterEquip, ABagPieceDroppedOnASlotIsWornOrAskedAboutFirst)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    Open();
    Dax::CDrag* drag = Dax::CDrag::GetInstance();
    // Only the second piece calls for a question, being fully appended and not yet bound. The
    // first is unbound but not fully appended, the third fully appended but already bound.
    ASSERT_NE(PutItem(1, PieceTemplate(3), 9101), nullptr);
    ASSERT_NE(PutItem(2, PieceTemplate(4), 9102, 6, false), nullptr);
    ASSERT_NE(PutItem(3, PieceTemplate(6), 9103, 6, true), nullptr);
    // Without a drag a release does nothing.
    Panel()->_OnRoleTabTouchUp(SlotIcon(3));
    struct Case {
        int cell;
        unsigned long long id;
        bool asks;
    } cases[] = {{1, 9101, false}, {2, 9102, true}, {3, 9103, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cell);
        Dax::PackUIDragParam* source = new Dax::PackUIDragParam();
        source->kind = "packUI";
        source->nCell = c.cell;
        source->ullInstanceId = c.id;
        source->image = ItemFrame(PieceTemplate(3));
        ASSERT_TRUE(drag->Start(source));
        // All three are released over slot 3, although their templates belong to positions 3, 4
        // and 6. The slot under the finger does not decide whether a piece is worn.
        Panel()->_OnRoleTabTouchUp(SlotIcon(3));
        EXPECT_FALSE(drag->IsDraging());
        Frames(1);
        // The third round expects 0 after the second had 1, so the count covers a single round and
        // not the whole test.
        EXPECT_EQ(HandledOf(MsgId::kConfirmNotice).size(), c.asks ? 1u : 0u);
    }
    // Three drops, two requests: nobody answers the question about 9102, so that piece is never
    // sent.
    const std::vector<loopback::ReceivedFrame> worn = Requests(MsgId::kUseItemRequest, 2);
    ASSERT_EQ(worn.size(), 2u);
    EXPECT_EQ(FirstId({worn[0]}), 9101u);
    EXPECT_EQ(FirstId({worn[1]}), 9103u);
}

TEST_F(CharacterEquip, AFlyOverWearsThePieceWhenItArrivesOrWhenThePanelCloses)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    const std::string frame = ItemFrame(PieceTemplate(3));
    ASSERT_FALSE(frame.empty());
    // While closed: the panel opens and the piece flies.
    Post(MsgId::kRowCharacterTap, FlyPayload(1, 9201, 3, 100, 120, frame));
    Frames(1);
    ASSERT_NE(Panel(), nullptr);
    ASSERT_TRUE(Panel()->IsFlying());
    engine::Sprite* sprite = Panel()->GetFlySprite();
    ASSERT_NE(sprite, nullptr);
    // The sprite hangs on the running scene and not on the panel's window, so it can start
    // anywhere on the screen.
    EXPECT_EQ(sprite->getParent(), engine::Director::getInstance()->getRunningScene());
    EXPECT_TRUE(Requests(MsgId::kUseItemRequest, 0).empty()) << "not worn before it lands";
    // At most four steps of 0.2 seconds: the flight has to land within 0.8 seconds, or the check
    // after the loop fails.
    for (int i = 0; i < 4 && Panel()->IsFlying(); ++i)
        Pass(0.2f);
    EXPECT_FALSE(Panel()->IsFlying());
    EXPECT_EQ(FirstId(Requests(MsgId::kUseItemRequest, 1)), 9201u);

    // A second piece while the first still flies: the first is worn at once, the
    // second when it lands.
    Post(MsgId::kRowCharacterTap, FlyPayload(1, 9203, 5, 100, 120, frame));
    Frames(1);
    ASSERT_TRUE(Panel()->IsFlying());
    Post(MsgId::kRowCharacterTap, FlyPayload(1, 9204, 6, 100, 120, frame));
    Frames(1);
    ASSERT_TRUE(Panel()->IsFlying());
    // The first of the two is 9201 from the flight before. 9204 is still in the air and must not
    // be among them.
    std::vector<loopback::ReceivedFrame> worn = Requests(MsgId::kUseItemRequest, 2);
    ASSERT_EQ(worn.size(), 2u);
    EXPECT_EQ(FirstId({worn[1]}), 9203u);
    for (int i = 0; i < 4 && Panel()->IsFlying(); ++i)
        Pass(0.2f);
    EXPECT_FALSE(Panel()->IsFlying());
    worn = Requests(MsgId::kUseItemRequest, 3);
    ASSERT_EQ(worn.size(), 3u);
    EXPECT_EQ(FirstId({worn[2]}), 9204u);

    // While open, then closed mid-flight: worn all the same.
    Post(MsgId::kRowCharacterTap, FlyPayload(1, 9202, 4, 100, 120, frame));
    Frames(1);
    ASSERT_NE(Panel(), nullptr);
    ASSERT_TRUE(Panel()->IsFlying());
    Post(MsgId::kCharacterPanelClose);
    Frames(1);
    EXPECT_EQ(Panel(), nullptr);
    worn = Requests(MsgId::kUseItemRequest, 4);
    ASSERT_EQ(worn.size(), 4u);
    EXPECT_EQ(FirstId({worn[3]}), 9202u);
    // After the id comes a four-byte 1, high byte first. The length is given to the string because
    // the literal begins with zero bytes and would otherwise be read as empty.
    EXPECT_EQ(worn[3].payload.substr(8), std::string("\0\0\0\1", 4));
}

TEST_F(CharacterEquip, AFlyOverThatCannotStartWearsNothingAndACutPayloadIsDropped)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    Open();
    const std::string frame = ItemFrame(PieceTemplate(3));
    const std::string whole = FlyPayload(1, 9301, 3, 0, 0, frame);
    Dax::CGameGuide::GetInstance()->SetFunOpen(202, false);
    // Four ways to fail: no picture name, a mount piece while function 202 is closed, a payload
    // one byte short, and one cut off after three bytes.
    for (const std::string& payload : {FlyPayload(1, 9301, 3, 0, 0, ""), FlyPayload(13, 9302, 20, 0, 0, frame),
                                       whole.substr(0, whole.size() - 1), whole.substr(0, 3)}) {
        SCOPED_TRACE(payload.size());
        Post(MsgId::kRowCharacterTap, payload);
        Frames(1);
        ASSERT_NE(Panel(), nullptr) << "a payload never closes the panel";
        EXPECT_FALSE(Panel()->IsFlying());
    }
    // Longer than the 0.8 seconds allowed for a flight elsewhere, so a piece that flew unnoticed
    // would have landed and sent its request by now.
    Pass(1.0f);
    EXPECT_TRUE(Requests(MsgId::kUseItemRequest, 0).empty());
}

TEST_F(CharacterEquip, AMountPieceFliesOnlyWhileTheMountFunctionIsOpenAndOntoItsMarker)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    Open();
    const std::string frame = ItemFrame(PieceTemplate(3));
    // The guide is a singleton, so the test sets the switch itself instead of relying on what it
    // finds.
    Dax::CGameGuide::GetInstance()->SetFunOpen(202, false);
    Post(MsgId::kRowCharacterTap, FlyPayload(13, 9401, 21, 10, 10, frame));
    Frames(1);
    EXPECT_FALSE(Panel()->IsFlying()) << "function 202 is closed";
    EXPECT_EQ(Panel()->GetCurTabName(), "");

    Dax::CGameGuide::GetInstance()->SetFunOpen(202, true);
    Post(MsgId::kRowCharacterTap, FlyPayload(13, 9402, 21, 10, 10, frame));
    Frames(1);
    ASSERT_TRUE(Panel()->IsFlying());
    EXPECT_EQ(Panel()->GetCurTabName(), "mounts_btn_bqzq_u1");
    for (int i = 0; i < 4 && Panel()->IsFlying(); ++i)
        Pass(0.2f);
    EXPECT_FALSE(Panel()->IsFlying());
    Dax::CWidget* marker = W<Dax::CWidget>("mounts_grid_dj1");
    ASSERT_NE(marker, nullptr);
    // The marker's position is relative to its parent, so the parent has to convert it. The
    // flight's target is in world coordinates.
    const engine::Vec2 at = marker->getParent()->convertToWorldSpace(marker->getPosition());
    EXPECT_EQ(Panel()->_GetHorseEquipCoord(21).x, at.x);
    // Position 24 has no marker here and gives 0.
    EXPECT_EQ(Panel()->_GetHorseEquipCoord(24).x, 0.f);
    const std::vector<loopback::ReceivedFrame> worn = Requests(MsgId::kUseItemRequest, 1);
    ASSERT_EQ(worn.size(), 1u);
    // A single request: 9401, refused while the function was closed, is not made up for once it
    // opens.
    EXPECT_EQ(FirstId(worn), 9402u);
}

TEST_F(CharacterEquip, AMountPieceFliesAlsoOnAPanelWhoseBuildStoppedAfterTheMountPage)
{
    // The gem page fails: the panel keeps no tab control, which still turns to the mount page.
    m_cuts.without = {"gem_form"};
    ASSERT_NO_FATAL_FAILURE(Enter());
    Open();
    ASSERT_NE(Panel(), nullptr);
    Dax::CTab* tabs = W<Dax::CTab>("lable");
    ASSERT_NE(tabs, nullptr);
    Dax::CGameGuide::GetInstance()->SetFunOpen(202, true);
    Post(MsgId::kRowCharacterTap, FlyPayload(13, 9403, 21, 10, 10, ItemFrame(PieceTemplate(3))));
    Frames(1);
    ASSERT_TRUE(Panel()->IsFlying());
    // The selection is read from the tab control in the layout, since the panel itself holds none
    // after the broken build.
    ASSERT_NE(tabs->GetSelectedBox(), nullptr);
    EXPECT_EQ(tabs->GetSelectedBox()->GetName(), "mounts_btn_bqzq_u1");
    for (int i = 0; i < 4 && Panel()->IsFlying(); ++i)
        Pass(0.2f);
    EXPECT_FALSE(Panel()->IsFlying());
    EXPECT_EQ(FirstId(Requests(MsgId::kUseItemRequest, 1)), 9403u);
}

TEST_F(CharacterEquip, TheReelsRollFromTheRightAndRestOnTheNewNumber)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    Open();
    ASSERT_EQ(Panel()->GetReels().size(), 10u);
    ASSERT_NO_FATAL_FAILURE(ServerFightPower(1000));
    ASSERT_NO_FATAL_FAILURE(RollToRest());
    EXPECT_EQ(Digits(), "1000");

    ASSERT_NO_FATAL_FAILURE(ServerFightPower(999));
    ASSERT_GE(Panel()->GetRollingReel(), 0);
    const std::vector<Dax::CRollImage*>& reels = Panel()->GetReels();
    // Going from 1000 to 999, the four reels of the longer number all roll, downwards as the
    // negative speed shows. Reel 6 is hidden only at rest, when the leading digit is gone.
    for (int i = 6; i <= 9; ++i) {
        EXPECT_TRUE(reels[static_cast<size_t>(i)]->isVisible()) << i;
        EXPECT_EQ(reels[static_cast<size_t>(i)]->GetRollSpeed(), -480.f) << i;
    }
    EXPECT_FALSE(reels[5]->isVisible());
    ASSERT_NO_FATAL_FAILURE(RollToRest());
    EXPECT_EQ(Visible(), (std::vector<bool>{false, false, false, false, false, false, false, true, true, true}));
    EXPECT_EQ(Digits(), "999");
    // The label shows the new total, not the difference of -1.
    EXPECT_EQ(Text("static_txt28"), "+999");

    // Sets up a number that gains a digit: from 99 to 100, reel 7 comes into use, rolls upwards
    // and aims at 1, while reel 6 stays hidden.
    ASSERT_NO_FATAL_FAILURE(ServerFightPower(99));
    ASSERT_NO_FATAL_FAILURE(RollToRest());
    ASSERT_NO_FATAL_FAILURE(ServerFightPower(100));
    EXPECT_EQ(reels[7]->GetRollSpeed(), 480.f);
    EXPECT_EQ(reels[7]->GetTarget(), 1);
    EXPECT_FALSE(reels[6]->isVisible());
    ASSERT_NO_FATAL_FAILURE(RollToRest());
    EXPECT_EQ(Digits(), "100");

    ASSERT_NO_FATAL_FAILURE(ServerFightPower(1234567890));
    ASSERT_NO_FATAL_FAILURE(RollToRest());
    EXPECT_EQ(Digits(), "1234567890");
    EXPECT_EQ(Visible(), std::vector<bool>(10, true));
}

TEST_F(CharacterEquip, AnEqualChangeStopsEveryReelOneFrameEach)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    Open();
    ASSERT_NO_FATAL_FAILURE(ServerFightPower(4321));
    ASSERT_NO_FATAL_FAILURE(RollToRest());
    CRoleFightPowerChgEvt same;
    same.oldFightPower = 4321;
    same.newFightPower = 4321;
    Hero()->DispatchEvent(same);
    ASSERT_EQ(Panel()->GetRollingReel(), 9);
    std::vector<int> seen;
    // The four digits of 4321 occupy reels 9 to 6. One stops per frame, and after reel 6 the index
    // goes to -1 instead of on to the hidden reel 5. The bound of 6 leaves room for a wrong extra
    // step to show.
    for (int i = 0; i < 6 && Panel()->GetRollingReel() >= 0; ++i) {
        Frames(1);
        seen.push_back(Panel()->GetRollingReel());
    }
    EXPECT_EQ(seen, (std::vector<int>{8, 7, 6, -1}));
    EXPECT_EQ(Digits(), "4321");
}

} // namespace
} // namespace charactertest
