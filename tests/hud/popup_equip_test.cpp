// The new-equipment popup (286): the gain digits, the strengthen digits, the improved
// attributes, quick wear by the hero's level, the replacement rules between two
// reports, the special items, and short reports.
#include "HudPopupKit.h"

#include "Logic/MainLogicUI/AddNewEquip.h"
#include "Logic/ItemShow/ItemColorEffect.h"
#include "Logic/Tips/TipsMgr.h"
#include "Message/CPublicDispatcher.h"
#include "SDK/core/CEventDispatcher.h"
#include "SDK/core/Events.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CIcon.h"
#include "SDK/gui/CStaticImage.h"
#include "SDK/gui/CStaticText.h"
#include "ui/EquipTipLayouts.h"

namespace hudtest {
namespace {

using Dax::CAddNewEquip;

// Notes each operator event as a pair of id and value in the order of arrival, so that a test can
// compare the whole sequence and notice an extra or repeated event.
class OperatorLog : public CObjectBase {
public:
    void On(COperatorEvent& e) { seen.push_back({e.nOperateId, e.nValue}); }
    std::vector<std::pair<int, int>> seen;
    CListenerSet listeners;
};

// The popup reads the reported piece from the bag, so a test enters the world, puts the item there
// and only then reports its id.
class NewEquipTest : public HudPopupTest {
protected:
    // The level is read when the hero's record is built on entering, so a test must set m_level
    // before it calls Enter.
    void HeroRecord(fixtures::HeroEnterRecord& record) override { record.level = m_level; }
    // The equipment tip's windows, so that the icon's tip opens.
    void WriteAssets() override
    {
        HudPopupTest::WriteAssets();
        ASSERT_TRUE(uiw::SaveEquipTipLayouts(m_assets));
    }
    void Enter()
    {
        // Registers the text ids the popup can show; their texts read as "t" and the id, for
        // example "t107220104", so a caption tells which id was chosen.
        Words({100520137, 100520138, 100520139, 100520140, 100520141, 100520142, 100520143, 100520144, 100520145,
               107210005, 107210003, 107220101, 107220102, 107220100, 107220103, 107220104});
        ASSERT_NO_FATAL_FAILURE(EnterWorld());
    }
    // Looked up on each call, because the panel goes when the popup closes and the hub then gives
    // null. A pointer kept across a close or a report would dangle.
    CAddNewEquip* Popup() { return static_cast<CAddNewEquip*>(const_cast<void*>(Hub().FindPanel("m_pAddNewEquip"))); }
    void Report(unsigned long long id, int gain, int k1 = 0, int k2 = 0, int k3 = 0)
    {
        Post(MsgId::kNewEquipPrompt, EquipReport(id, gain, k1, k2, k3));
        Frames(2);
    }
    // Hidden digits are skipped, so an empty result means that none shows. The digit is the
    // character after the prefix in the image name.
    std::string GainDigits()
    {
        std::string out;
        for (int i = 0; i < CAddNewEquip::kGainDigits; ++i) {
            Dax::CStaticImage* d = Popup() ? Popup()->GetGainDigit(i) : nullptr;
            if (!d) {
                // ASSERT macros need a void function; the failure is added by hand and a text
                // returned that no expected number can match.
                ADD_FAILURE() << "no gain digit " << i;
                return "<missing>";
            }
            if (!d->isVisible())
                continue;
            out += d->GetStrImage().substr(std::string("currency_bloodnum_").size(), 1);
        }
        return out;
    }
    void Press()
    {
        // Clears the record first, so that the payloads looked at afterwards are those the press
        // itself caused.
        TakeHandled();
        Tap(Popup()->GetDressButton());
        Frames(2);
    }
    int m_level = 30;
};

TEST_F(NewEquipTest, TheGainShowsInUpToSixDigits)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    PutEquip(1, kStrongSword, 11);
    struct Case {
        int gain;
        // Zero and negative gains show no digit at all. A number longer than six digits keeps its
        // leading ones: 1234567 shows as 123456.
        const char* digits;
    } cases[] = {{0, ""}, {-25, ""}, {7, "7"}, {42, "42"}, {100000, "100000"}, {1234567, "123456"}};
    for (const Case& k : cases) {
        // Each report is the first after a close, so the payload's gain is shown.
        Post(MsgId::kNewEquipClose);
        Frames(1);
        Report(11, k.gain);
        ASSERT_NE(Popup(), nullptr) << k.gain;
        ASSERT_NE(Popup()->GetForm(), nullptr) << k.gain;
        EXPECT_EQ(GainDigits(), k.digits) << k.gain;
        // Shown digits stand from the first widget on.
        const size_t n = std::string(k.digits).size();
        for (size_t i = 0; i < CAddNewEquip::kGainDigits; ++i)
            EXPECT_EQ(Popup()->GetGainDigit(static_cast<int>(i))->isVisible(), i < n) << k.gain << " slot " << i;
    }
}

TEST_F(NewEquipTest, StrengthenLevelsAttributesAndMarks)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    struct Case {
        int level;
        const char* first;   // image of digit 1, null when hidden
        const char* second;  // image of digit 2, null when hidden
        bool frame;
    } cases[] = {
        {0, "currency_no_2_0.png", nullptr, false},
        {7, "currency_no_2_7.png", nullptr, false},
        {10, "currency_no_2_1.png", "currency_no_2_0.png", true},
        {12, nullptr, nullptr, false},
    };
    // Ids run from 21 to 24 and the first argument of PutEquip from 1 to 4, so each case reports a
    // new piece and never meets an earlier one.
    unsigned long long id = 20;
    for (const Case& k : cases) {
        ++id;
        Post(MsgId::kNewEquipClose);
        Frames(1);
        // Every piece is bound and has append level 4, but only the one at level 10 is fully
        // appended, which is what the mark below follows.
        PutEquip(static_cast<int>(id - 20), kStrongSword, id, k.level, true, k.level == 10, 4);
        Report(id, 5, 11, 14, 0);
        CAddNewEquip* p = Popup();
        ASSERT_NE(p, nullptr);
        ASSERT_NE(p->GetForm(), nullptr);
        EXPECT_TRUE(p->IsEquipShown());
        EXPECT_EQ(p->GetStrengthenDigit(0)->isVisible(), k.first != nullptr) << k.level;
        if (k.first) {
            EXPECT_EQ(p->GetStrengthenDigit(0)->GetStrImage(), k.first) << k.level;
        }
        EXPECT_EQ(p->GetStrengthenDigit(1)->isVisible(), k.second != nullptr) << k.level;
        if (k.second) {
            EXPECT_EQ(p->GetStrengthenDigit(1)->GetStrImage(), k.second) << k.level;
        }
        EXPECT_EQ(p->GetLevel10Frame()->isVisible(), k.frame) << k.level;
        EXPECT_EQ(p->GetFullAppendMark()->isVisible(), k.level == 10) << k.level;
        EXPECT_TRUE(p->GetLock()->isVisible()) << "bound";
        // Kind 11 gives text 100520140 and kind 14 gives 100520143, each followed by a space; the
        // third kind is 0 and adds nothing.
        EXPECT_EQ(p->GetAttrText()->GetText(), "t100520140 t100520143 ");
        EXPECT_EQ(p->GetNameText()->GetText(), "强剑");
        EXPECT_EQ(Dax::GetItemColorEff(p->GetIcon()), 2) << "append level 4";
        EXPECT_EQ(p->GetDressButton()->GetText(), "t107220104");
    }
}

TEST_F(NewEquipTest, QualityFollowsTheAppendLevel)
{
    // Indexed by append level: 0 and 1 share quality 0, 2 and 3 share 1, then each level adds one
    // up to 5 at level 7, and level 8 stays at 5.
    const int expected[] = {0, 0, 1, 1, 2, 3, 4, 5, 5};
    for (int level = 0; level <= 8; ++level)
        EXPECT_EQ(CAddNewEquip::QualityOfAppend(level), expected[level]) << level;
    // Kinds without a text give an empty string, so they add nothing to the attribute line.
    EXPECT_EQ(CAddNewEquip::_GetTxtByType(15), "");
    EXPECT_EQ(CAddNewEquip::_GetTxtByType(0), "");
}

TEST_F(NewEquipTest, ALowLevelHeroWearsThroughTheCharacterPanel)
{
    // The last level below the limit; the next test takes 20, the first one at which the popup
    // sends the wear request itself.
    m_level = 19;
    ASSERT_NO_FATAL_FAILURE(Enter());
    PutEquip(1, kStrongSword, 11);
    Report(11, 30);
    ASSERT_NE(Popup(), nullptr);
    ASSERT_NO_FATAL_FAILURE(Press());
    // Below level 20 the press posts a tap on the character panel's item row, and no use request
    // goes to the server.
    std::vector<std::string> wear = PayloadsOf(MsgId::kRowCharacterTap);
    ASSERT_EQ(wear.size(), 1u);
    Dax::CDataParse in(wear[0].data(), static_cast<unsigned int>(wear[0].size()));
    EXPECT_EQ(in.ReadINT(), 1) << "item type";
    EXPECT_EQ(in.ReadINT_64(), 11u);
    EXPECT_EQ(in.ReadINT(), 2) << "kind";
    // These two numbers are not checked, but they have to be read to reach the string behind them.
    in.ReadINT();
    in.ReadINT();
    EXPECT_EQ(in.ReadString(), "item_" + std::to_string(kStrongSword) + ".png");
    // Holds only if every read above stayed within the payload, so a message that is too short
    // cannot pass with default values.
    EXPECT_FALSE(in.Failed());
    EXPECT_TRUE(UseRequests().empty());
    EXPECT_EQ(Popup(), nullptr) << "closed";
}

class NewEquipAtTwentyTest : public NewEquipTest {};

TEST_F(NewEquipAtTwentyTest, AtLevelTwentyTheWearIsSentOrConfirmed)
{
    m_level = 20;
    ASSERT_NO_FATAL_FAILURE(Enter());
    OperatorLog ops;
    // Has to listen before the report, since the first event already comes when the popup shows:
    // value 1 on showing, 2 on the press.
    ops.listeners.Listen(Dax::CPublicDispatcher::GetInstance(), &ops, &OperatorLog::On);
    PutEquip(1, kStrongSword, 11);
    Report(11, 30);
    EXPECT_EQ(ops.seen, (std::vector<std::pair<int, int>>{{1029, 1}}));
    ASSERT_NO_FATAL_FAILURE(Press());
    EXPECT_EQ(UseRequests(1), (std::vector<std::pair<unsigned long long, int>>{{11, 1}}));
    EXPECT_EQ(ops.seen, (std::vector<std::pair<int, int>>{{1029, 1}, {1029, 2}}));
    EXPECT_EQ(Popup(), nullptr);
    // Moves the mark past the frames received so far, so that later checks count only requests
    // sent from here on.
    m_seen = m_game.frames().size();

    // Fully appended and unbound: the confirmation instead of the request.
    PutEquip(2, kArmour, 22, 0, false, true);
    Report(22, 30);
    ASSERT_NO_FATAL_FAILURE(Press());
    std::vector<std::string> confirm = PayloadsOf(MsgId::kConfirmNotice);
    ASSERT_EQ(confirm.size(), 1u);
    // One byte of value 1, then the item's id in 8 bytes.
    EXPECT_EQ(confirm[0], std::string("\x01", 1) + Id64(22));
    EXPECT_TRUE(UseRequests().empty());
    // The dispatcher outlives this test, so the log is taken off it before the local object goes.
    ops.listeners.Clear();
}

TEST_F(NewEquipTest, ASecondReportOfTheSameKindMustBeBetter)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    Dax::CEquipment* strong = PutEquip(1, kStrongSword, 11);
    Dax::CEquipment* weak = PutEquip(2, kWeakSword, 12);
    Dax::CEquipment* mid = PutEquip(3, kMidSword, 13);
    ASSERT_TRUE(strong && weak && mid);
    // The cases below rest on this order of fight powers, strong above mid above weak; should the
    // item tables change, the test stops here and not at a puzzling gain.
    ASSERT_GT(strong->GetFightPower(-1, -1), mid->GetFightPower(-1, -1));
    ASSERT_GT(mid->GetFightPower(-1, -1), weak->GetFightPower(-1, -1));

    // Better: the gain is the difference with the shown piece, which is worn first.
    Report(12, 5);
    // The 999 in the payload must not show: with a piece of the same kind on display the gain is
    // worked out from the two fight powers.
    Report(13, 999);
    ASSERT_NE(Popup(), nullptr);
    EXPECT_EQ(Popup()->GetShownId(), 13u);
    EXPECT_EQ(GainDigits(), std::to_string(mid->GetFightPower(-1, -1) - weak->GetFightPower(-1, -1)));
    EXPECT_EQ(UseRequests(1), (std::vector<std::pair<unsigned long long, int>>{{12, 1}}));
    m_seen = m_game.frames().size();

    // Not better: the shown piece is worn, then the popup closes.
    Report(12, 5);
    EXPECT_EQ(UseRequests(1), (std::vector<std::pair<unsigned long long, int>>{{13, 1}}));
    EXPECT_EQ(Popup(), nullptr);
    m_seen = m_game.frames().size();

    // Another kind: the payload's gain, not a difference.
    PutEquip(4, kArmour, 14);
    // The popup is closed, so this report opens it afresh with a sword that the armour then
    // replaces.
    Report(11, 5);
    Report(14, 321);
    ASSERT_NE(Popup(), nullptr);
    EXPECT_EQ(Popup()->GetShownId(), 14u);
    EXPECT_EQ(GainDigits(), "321");
}

// The gain of a better piece of the same kind is the whole difference of the two fight
// powers, even where it leaves the int range (table and append values reach it).
TEST_F(NewEquipTest, TheDifferenceOfTwoFightPowersIsNeverCutToAnInt)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    Dax::CEquipment* rotten = PutEquip(1, kRottenSword, 11);
    Dax::CEquipment* huge = PutEquip(2, kHugeSword, 12);
    ASSERT_TRUE(rotten && huge);
    // The difference is 4000000000, above the largest int, 2147483647. In 32 bits it would wrap to
    // -294967296, and a negative gain shows no digits at all.
    ASSERT_EQ(rotten->GetFightPower(-1, -1), -2000000000);
    ASSERT_EQ(huge->GetFightPower(-1, -1), 2000000000);
    Report(11, 5);
    Report(12, 1);
    ASSERT_NE(Popup(), nullptr);
    EXPECT_EQ(Popup()->GetShownId(), 12u);
    EXPECT_EQ(GainDigits(), "400000") << "4000000000, its first six digits";
}

TEST_F(NewEquipTest, AReplacedFullyAppendedUnboundPieceIsDroppedUnworn)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    PutEquip(1, kWeakSword, 11, 0, false, true);
    PutEquip(2, kArmour, 12);
    // Replacing a shown piece normally sends its wear request first. This one is fully appended
    // and unbound, so wearing it would need the player's confirmation; the replacement neither
    // asks for that nor wears it.
    Report(11, 5);
    TakeHandled();
    Report(12, 8);
    ASSERT_NE(Popup(), nullptr);
    EXPECT_EQ(Popup()->GetShownId(), 12u);
    EXPECT_TRUE(UseRequests().empty());
    EXPECT_TRUE(PayloadsOf(MsgId::kConfirmNotice).empty());
}

TEST_F(NewEquipTest, SpecialItemsShowTheirCountAndUseText)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    PutItem(1, kSpecial5, 11, 2);
    PutItem(2, kSpecial5, 12, 1);
    PutItem(3, kSpecial7, 13, 4);
    Report(11, 0);
    ASSERT_NE(Popup(), nullptr);
    ASSERT_NE(Popup()->GetForm(), nullptr);
    EXPECT_FALSE(Popup()->IsEquipShown());
    // The count is the total over the bag and not the reported stack: 2 and 1 of the same template
    // make 3.
    EXPECT_EQ(Popup()->GetIcon()->GetText(), "3");
    EXPECT_EQ(Popup()->GetDressButton()->GetText(), "t107220101");
    EXPECT_FALSE(Popup()->GetLock()->isVisible());
    EXPECT_EQ(GainDigits(), "");
    // A type-7 item after the stack of three shows no count, and the stack is not worn.
    Report(13, 0);
    // The text is set to a blank, so the 3 of the item shown before does not stay on the icon.
    EXPECT_EQ(Popup()->GetIcon()->GetText(), " ");
    EXPECT_EQ(Popup()->GetDressButton()->GetText(), "t107220102");
    EXPECT_TRUE(UseRequests().empty());
    // Use sends the request for the item shown.
    ASSERT_NO_FATAL_FAILURE(Press());
    // The request carries 1 although the stack holds 4.
    EXPECT_EQ(UseRequests(1), (std::vector<std::pair<unsigned long long, int>>{{13, 1}}));
}

// The stack count shows for item type 5 and for the templates 1015, 1016 and 9121,
// whatever their type; a type-7 item of another template shows none.
TEST_F(NewEquipTest, TheStackCountFollowsTypeFiveAndTheThreeTemplates)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    PutItem(1, kFlyCharm, 11, 2);
    PutItem(2, kSpecial7, 12, 4);
    const struct {
        unsigned long long id;
        const char* count;
        const char* caption;
    } cases[] = {{11, "2", "t107220102"}, {12, " ", "t107220102"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        // Closing first makes each report the first one, so neither case depends on the
        // replacement rules.
        Post(MsgId::kNewEquipClose);
        Frames(1);
        Report(c.id, 0);
        ASSERT_NE(Popup(), nullptr);
        ASSERT_NE(Popup()->GetForm(), nullptr);
        EXPECT_FALSE(Popup()->IsEquipShown());
        // Both items get the type-7 caption, yet only the first shows its count: the count goes by
        // template where the caption goes by type.
        EXPECT_EQ(Popup()->GetIcon()->GetText(), c.count);
        EXPECT_EQ(Popup()->GetDressButton()->GetText(), c.caption) << "type 7 is tested before the templates";
    }
}

TEST_F(NewEquipTest, ShortReportsAndMissingItemsShowNothing)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    PutEquip(1, kStrongSword, 11);
    // Cut to 23 bytes, the report is dropped as a whole: neither the panel nor its window may
    // appear, although the item is in the bag.
    Post(MsgId::kNewEquipPrompt, EquipReport(11, 5).substr(0, 23));
    Frames(3);
    EXPECT_EQ(Popup(), nullptr);
    EXPECT_EQ(Window("form_newitem_zb"), nullptr);
    Report(999, 5);  // not in the bag
    Frames(1);
    EXPECT_EQ(Popup(), nullptr);

    Report(11, 64);
    ASSERT_NE(Popup(), nullptr);
    // Names the same piece with a gain of 5, so if any part of the short report were used, the 64
    // on display would change or the piece would be worn.
    Post(MsgId::kNewEquipPrompt, EquipReport(11, 5).substr(0, 12));
    Frames(3);
    ASSERT_NE(Popup(), nullptr) << "the shown piece stays";
    EXPECT_EQ(GainDigits(), "64");
    EXPECT_TRUE(UseRequests().empty()) << "nothing worn for a dropped report";

    // The icon shows the piece's tip, from the bag.
    Dax::CTipsMgr* tips = Dax::CTipsMgr::GetInstance();
    ASSERT_NE(tips, nullptr);
    Tap(Popup()->GetIcon());
    Pass(0.5f);  // a single tap is told once a double tap can no longer follow
    ASSERT_TRUE(tips->GetEquipTips().IsOpen()) << "an equipment tip";
    // The tip opened from the icon carries the id of the piece on display, so it describes this
    // very item and not just its template.
    EXPECT_EQ(tips->GetEquipTips().GetInstanceId(), 11u);
    EXPECT_EQ(tips->GetEquipTips().GetFrom(), 1);
    EXPECT_FALSE(tips->GetItemTips().IsOpen());
}

} // namespace
} // namespace hudtest
