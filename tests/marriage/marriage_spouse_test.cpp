// The spouse page in the running client: built inside the tabbed window's container, the
// page without a spouse, the spouse's record from the loopback server, the leave messages
// with their writing form and notice, the ring change panel and the ring refresh.

#include "MarriageKit.h"

#include "LogLines.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <limits>
#include <memory>

#include "Message/CPublicDispatcher.h"
#include "Logic/Marriage/MarriageUI.h"
#include "Message/MsgIds.h"
#include "Config/CEquipment.h"
#include "Logic/Package/CItemIconBox.h"
#include "SDK/core/Events.h"
#include "SDK/gui/CEditbox.h"
#include "SDK/gui/CIcon.h"
#include "SDK/gui/CScrollWidget.h"
#include "SDK/gui/CWidgetMgr.h"
#include "SDK/Animation/NewAnimation.h"
#include "anim/FigureWriter.h"
#include "fixtures/EffectTable.h"
#include "fixtures/TransferWorld.h"
#include "ui/LayoutTree.h"

namespace marriagetest {
namespace {

// Drives the spouse page through a client connected to a loopback server: tests send server
// messages by number, client messages by id and taps on widgets, then read back widgets, requests
// and handled messages. The MarriageSpouse fixture holds the shared parts: the table texts, a host
// window with the page's container, and the helpers that marry the hero and open the page. A usual
// test calls Enter, then Marry, then OpenPage, and after that sends the spouse's record with
// 163110. Derived fixtures add picture files, effects or test parameters. Some tests call the
// marriage logic directly, for attribute lookup, equipment creation and the leave message form.
const unsigned long long kSpouse = 7001;

// Collects report events as pairs of type and text, in the order they arrive, so a test can check
// both the number of notices and their words.
class ReportLog : public CObjectBase {
public:
    void OnReport(CReportMessageEvent& e) { reports.push_back({e.nType, e.strText}); }
    std::vector<std::pair<int, std::string>> reports;
    // Declared after reports, so C++ destroys it first, while the vector that OnReport writes to
    // still exists.
    CListenerSet listeners;
};

// Gives the tests the words and the host window they need. m_host stays null until OpenHost runs,
// and the helpers that assert must be called through ASSERT_NO_FATAL_FAILURE, because a failed
// assertion leaves just the helper and not the test.
class MarriageSpouse : public MarriageTest {
protected:
    void SetUp() override
    {
        MarriageTest::SetUp();
        // The tests expect these words back as "t" plus the id, for instance "t109420002" on the
        // divorce notice, so a text on the screen tells which table entry it came from.
        Words({109420016, 109420017, 109420018, 109410056, 109410057, 109410058, 109410059, 109420019, 109420020,
               109420021, 109420022, 105820016, 109410102, 109410103, 109420042, 109420043, 109410068, 109410069,
               109420028, 109410118, 109410119, 106620063, 109410006, 109410007, 109420002, 109410070, 109410071,
               109410072, 109410074, 109410077, 109420029, 109410127, 100210030});
        // Sixteen lines of the explanation shown without a spouse: static_txt1 takes 109410040 and
        // static_txt16 takes 109410055.
        for (int i = 0; i < 16; ++i)
            Word(109410040 + i, "t" + std::to_string(109410040 + i));
        for (int i = 0; i < 12; ++i)
            Word(105820001 + i, "t" + std::to_string(105820001 + i));
        // The headers of leave messages: 109420051 for the other's message and 109420052 for the
        // hero's own. The four numbers are month, day, hour and minute, without leading zeros.
        Word(109420051, "他%d/%d %d:%d");
        Word(109420052, "我%d/%d %d:%d");
        Word(109620072, "伴侣:%s");
    }
    // Runs the base version first and then adds the host layout. Fixtures further down extend it
    // in the same way, so each must call its parent or lose this file.
    void WriteAssets() override
    {
        MarriageTest::WriteAssets();
        // The amulet window's frame as far as the page needs it: a form "wedding" holding
        // the container "mymate_form".
        uiw::LayoutPiece frame = uiw::MakePiece(uiw::kForm, "wedding", 0, 0, 960, 640, true);
        frame.kids.push_back(uiw::MakePiece(uiw::kForm, "mymate_form", 0, 0, 960, 590, true));
        // Saved in the folder for 960X640 but opened in OpenHost as "ui/spouse_host.ui", without
        // the size in the path.
        ASSERT_TRUE(uiw::WriteLayoutTree(frame, uiw::LayoutCuts()).Save(Asset("ui/960X640/spouse_host.ui")));
    }
    // The host has to go before the base fixture tears down. It leaves its parent first, then the
    // reference taken in OpenHost is given back; a test that opened no host skips both.
    void TearDown() override
    {
        if (m_host) {
            m_host->removeFromParentAndCleanup(true);
            m_host->release();
        }
        MarriageTest::TearDown();
    }

    void OpenHost()
    {
        m_host = Dax::CWidgetForm::Node("ui/spouse_host.ui");
        ASSERT_NE(m_host, nullptr);
        // The fixture keeps the pointer until TearDown, so it holds a reference of its own, which
        // TearDown releases.
        m_host->retain();
        Windows()->addChild(m_host);
    }
    // The host's page container, or null when the host or its container is missing.
    Dax::CWidget* Container() { return m_host ? m_host->GetChild("mymate_form") : nullptr; }
    // The hero married to kSpouse with the ring.
    void Marry(int ring)
    {
        // The hero becomes married through the server's record 163114, the same way as in play,
        // not by setting a field. The ring is the caller's choice because several tests depend on
        // its value.
        fixtures::MarryRecord r;
        r.spouseId = kSpouse;
        r.spouseName = "阿秀";
        r.ring = ring;
        ASSERT_NO_FATAL_FAILURE(Server(163114, r.Encode()));
    }
    // The host must stand before the show message is sent: without the window the message builds
    // no page, as the first page test checks.
    void OpenPage()
    {
        ASSERT_NO_FATAL_FAILURE(OpenHost());
        ASSERT_NO_FATAL_FAILURE(Client(MsgId::kAmuletMateShow));
        ASSERT_NE(Logic()->GetMateForm(), nullptr);
    }
    // An online spouse, since the id is not 0. The experience is above 32 bits and the partner's
    // name holds printf conversions. Tests change single fields of the copy they get, such as the
    // sex, the id or the equipment.
    static fixtures::OtherPlayerRecord Record()
    {
        fixtures::OtherPlayerRecord r;
        r.id = static_cast<int64_t>(kSpouse);
        r.name = "阿秀";
        r.sex = 2;
        r.level = 63;
        r.exp = 123456789012ll;
        r.zhenqi = 88;
        r.fightPower = 4321;
        r.spouse = "阿牛%s%n";
        r.ring = 18167;
        r.realm = 0;
        return r;
    }
    // Gives null both when the child is missing and when it is no icon, so tests that care check
    // for null before use.
    static Dax::CIcon* IconOf(Dax::CWidgetForm* form, const char* name)
    {
        return dynamic_cast<Dax::CIcon*>(Child(form, name));
    }
    // Reports sent before this call are not collected. A test that counts reports therefore
    // listens before the step whose notice it wants.
    void Listen()
    {
        m_log.listeners.Listen(Dax::CPublicDispatcher::GetInstance(), &m_log, &ReportLog::OnReport);
    }

    Dax::CWidgetForm* m_host = nullptr;
    ReportLog m_log;
};

// The level is the ring id less 18165: 18166 gives 1 and 18171 gives 6. Ids outside the ring range
// are not refused, and the smallest int gives -2147501813, which does not fit in 32 bits, so the
// subtraction needs a wider type.
TEST(MarriageRingSkill, TheTipKeyCarriesTheRingsLevel)
{
    // The ring comes from the server (163114, 163103) and reaches the key through the icons.
    const struct {
        int ring;
        const char* key;
    } rows[] = {
        {18166, "25005_1"},
        {18171, "25005_6"},
        {0, "25005_-18165"},
        {std::numeric_limits<int>::min(), "25005_-2147501813"},
        {std::numeric_limits<int>::max(), "25005_2147465482"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(Dax::marriage::RingSkillKey(row.ring), row.key) << row.ring;
}

// Without the host window the show message neither builds nor asks the server. With it, each show
// sends another 163209 but keeps the page that stands. Remove clears the page and its three inner
// forms, and may come twice.
TEST_F(MarriageSpouse, ThePageWantsTheTabbedWindowAndIsBuiltOnce)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(Client(MsgId::kAmuletMateShow));
    EXPECT_EQ(Logic()->GetMateForm(), nullptr);
    Frames(3);
    EXPECT_TRUE(AtServer(163209).empty()) << "no window, no request";

    ASSERT_NO_FATAL_FAILURE(OpenPage());
    Dax::CWidgetForm* page = Logic()->GetMateForm();
    // The page must hang in the host's container, not beside it, because it is meant to sit inside
    // the tabbed window.
    EXPECT_EQ(page->getParent(), m_host->GetChild("mymate_form"));
    EXPECT_EQ(AtServer(163209, 1).size(), 1u);
    ASSERT_NO_FATAL_FAILURE(Client(MsgId::kAmuletMateShow));
    EXPECT_EQ(AtServer(163209, 2).size(), 2u) << "asked again";
    EXPECT_EQ(Logic()->GetMateForm(), page) << "not rebuilt";

    ASSERT_NO_FATAL_FAILURE(Client(MsgId::kAmuletMateRemove));
    EXPECT_EQ(Logic()->GetMateForm(), nullptr);
    EXPECT_EQ(Logic()->GetMateAttrForm(), nullptr);
    EXPECT_EQ(Logic()->GetMateEquipForm(), nullptr);
    EXPECT_EQ(Logic()->GetNoMateForm(), nullptr);
    ASSERT_NE(Container(), nullptr);
    // Null pointers alone would not prove the removal. The container is checked too, so no form
    // stays on the screen without an owner in the logic.
    EXPECT_TRUE(Container()->getChildren().empty());
    ASSERT_NO_FATAL_FAILURE(Client(MsgId::kAmuletMateRemove));
    EXPECT_EQ(Logic()->GetMateForm(), nullptr);
}

// OpenPage runs here without Marry. The page is still built, but shows the explanation form in
// place of the attribute and equipment forms, and its icons and buttons are disabled.
TEST_F(MarriageSpouse, AHeroWithoutASpouseSeesTheExplanationWithEveryFunctionOff)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(OpenPage());
    Frames(1);
    Dax::CWidgetForm* none = Logic()->GetNoMateForm();
    ASSERT_NE(none, nullptr);
    EXPECT_TRUE(none->isVisible());
    EXPECT_FALSE(Logic()->GetMateAttrForm()->isVisible());
    EXPECT_FALSE(Logic()->GetMateEquipForm()->isVisible());
    EXPECT_TRUE(Drawn(none, "static_txt1", "t109410040"));
    EXPECT_TRUE(Drawn(none, "static_txt16", "t109410055"));
    Dax::CWidgetForm* page = Logic()->GetMateForm();
    for (const char* name : {"icon1", "icon2", "icon3", "icon4", "icon5", "icon6", "icon7"}) {
        SCOPED_TRACE(name);
        Dax::CIcon* icon = IconOf(page, name);
        ASSERT_NE(icon, nullptr);
        EXPECT_FALSE(icon->GetIsEnable());
        // Tag 10 marks the grey layer that a married hero sees on skills not yet learnt. Without a
        // spouse the icons are disabled instead, so the two states must not mix.
        EXPECT_EQ(icon->getChildByTag(10), nullptr) << "no grey layer without a spouse";
    }
    for (const char* name : {"currency_btn_carmine_u1", "currency_btn_carmine_u2", "currency_btn_carmine_u3"})
        EXPECT_FALSE(Child(page, name)->GetIsEnable()) << name;
    EXPECT_FALSE(Child(Logic()->GetMateAttrForm(), "currency_btn_carmine_u4")->GetIsEnable());
}

// Grey and disabled are separate states. With a spouse the first four icons are enabled, and icon3
// and icon4 carry the grey layer on top of that.
TEST_F(MarriageSpouse, AMarriedHeroSeesTheLaterCoupleSkillsGreyedUntilLearnt)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(Marry(18166));
    ASSERT_NO_FATAL_FAILURE(OpenPage());
    Dax::CWidgetForm* page = Logic()->GetMateForm();
    EXPECT_FALSE(Logic()->GetNoMateForm()->isVisible());
    EXPECT_TRUE(Logic()->GetMateAttrForm()->isVisible());
    struct Case {
        const char* icon;
        bool grey;
    };
    for (const Case& c : {Case{"icon1", false}, Case{"icon2", false}, Case{"icon3", true}, Case{"icon4", true}}) {
        SCOPED_TRACE(c.icon);
        Dax::CIcon* icon = IconOf(page, c.icon);
        ASSERT_NE(icon, nullptr);
        EXPECT_TRUE(icon->GetIsEnable());
        EXPECT_EQ(icon->getChildByTag(10) != nullptr, c.grey);
    }
    // The ring id travels on the icons, as the tag of icon5 and the key of icon6, so these must
    // follow the hero's current ring.
    EXPECT_EQ(IconOf(page, "icon5")->getTag(), 18166);
    EXPECT_EQ(IconOf(page, "icon6")->getKey(), 18166);
    EXPECT_EQ(IconOf(page, "icon7")->getTag(), 1);

    // The marriage ends: the explanation comes back, the grey layers go, the divorce notice opens.
    ASSERT_NO_FATAL_FAILURE(Server(163106, std::string()));
    // page is still the pointer from before the message. The end of the marriage switches the
    // forms and icons of the standing page and does not rebuild it.
    EXPECT_TRUE(Logic()->GetNoMateForm()->isVisible());
    EXPECT_FALSE(Logic()->GetMateEquipForm()->isVisible());
    EXPECT_EQ(IconOf(page, "icon3")->getChildByTag(10), nullptr);
    EXPECT_FALSE(IconOf(page, "icon5")->GetIsEnable());
    ASSERT_NE(Logic()->GetDivorceNotice(), nullptr);
    EXPECT_TRUE(Drawn(Logic()->GetDivorceNotice(), "currency_btn212", "t109420002"));
}

// Follows one page through three states: a record with an id fills it, a record with id 0 marks
// the spouse offline without changing the shown values, and 163120 with 1 brings the spouse back
// online.
TEST_F(MarriageSpouse, TheSpousesRecordFillsTheAttributesAndTheEquipmentView)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(Marry(18167));
    ASSERT_NO_FATAL_FAILURE(OpenPage());
    fixtures::OtherPlayerRecord r = Record();
    r.attributes.items = {{11, 900}, {11, 5}};  // the first of a type counts
    ASSERT_NO_FATAL_FAILURE(Server(163110, fixtures::SpouseInfo(r)));
    EXPECT_TRUE(Logic()->IsMateOnline());
    Dax::CWidgetForm* attrs = Logic()->GetMateAttrForm();
    Frames(1);
    EXPECT_TRUE(Drawn(attrs, "static_txt4", "63")) << "level from the record";
    // The text shows the full 64-bit value, whereas GetValueByAttrType returns an int holding the
    // low 32 bits. The page must not take this number from that lookup.
    EXPECT_TRUE(Drawn(attrs, "static_txt6", "123456789012")) << "the whole experience";
    EXPECT_TRUE(Drawn(attrs, "static_txt8", "0")) << "no max HP item";
    EXPECT_TRUE(Drawn(attrs, "static_txt14", "88")) << "zhenqi from the record";
    EXPECT_TRUE(Drawn(attrs, "static_txt16", "900"));
    EXPECT_TRUE(Drawn(attrs, "static_txt28", "4321"));
    EXPECT_TRUE(Drawn(attrs, "static_txt3", "t105820001"));
    Dax::CWidgetForm* equip = Logic()->GetMateEquipForm();
    EXPECT_TRUE(Drawn(equip, "static_txt1", "阿秀"));
    // The partner's name is an argument to "伴侣:%s". Its own %s and %n must appear as plain
    // characters, which they would not if the filled text were formatted again.
    EXPECT_TRUE(Drawn(equip, "static_txt2", "伴侣:阿牛%s%n")) << "the server's name only fills the text";
    EXPECT_TRUE(Drawn(equip, "static_txt_bhmc_1", "t105820016")) << "no guild name";
    EXPECT_FALSE(Child(equip, "player_print_qizhi")->isVisible()) << "no guild, no banner";
    EXPECT_FALSE(Child(equip, "wedding_frame_outline1")->isVisible());
    EXPECT_EQ(IconOf(equip, "icon_ring")->getTag(), 18167);
    // A null record is answered with 0.
    EXPECT_EQ(Logic()->GetValueByAttrType(nullptr, 0), 0);

    // An offline spouse (id 0) keeps what the page showed and shows the outline.
    fixtures::OtherPlayerRecord gone = Record();
    // An id of 0 means offline. The name and level differ from the first record, so the page would
    // show it if the offline record were used to fill it.
    gone.id = 0;
    gone.name = "别人";
    gone.level = 1;
    ASSERT_NO_FATAL_FAILURE(Server(163110, fixtures::SpouseInfo(gone)));
    EXPECT_FALSE(Logic()->IsMateOnline());
    EXPECT_TRUE(Child(equip, "wedding_frame_outline1")->isVisible());
    EXPECT_EQ(TextOf(equip, "static_txt1"), "阿秀");
    EXPECT_EQ(TextOf(attrs, "static_txt4"), "63");
    // Offline, the spouse's star map and skills are refused with a notice.
    TakeHandled();
    Tap(Child(attrs, "currency_btn_carmine_u1"));
    Frames(2);
    // 354 opens the couple skills, so its absence shows that the tap was refused while the spouse
    // was offline.
    EXPECT_TRUE(TakeHandledOf({354}).empty());
    ASSERT_NO_FATAL_FAILURE(Server(163120, fixtures::MateOnline(1)));
    EXPECT_FALSE(Child(equip, "wedding_frame_outline1")->isVisible());
    EXPECT_FALSE(AtServer(163209, 2).empty()) << "online again, the record is asked for";
    // Online, the two buttons open the couple skills on their pages.
    const std::pair<const char*, char> pageOf[] = {{"currency_btn_carmine_u1", '\x01'}, {"currency_btn_carmine_u3", '\x02'}};
    for (const auto& [button, page] : pageOf) {
        SCOPED_TRACE(button);
        ASSERT_NO_FATAL_FAILURE(Client(353));
        // Drops the messages handled so far, 353 included, so the list read after the tap holds
        // what came later.
        TakeHandled();
        Tap(Child(attrs, button));
        Frames(2);
        std::vector<std::string> pages;
        // Exactly one 354 is expected per tap, with a payload of one byte that names the page: 1
        // from the first button, 2 from the third.
        for (const Handled& h : TakeHandled())
            if (h.id == 354)
                pages.push_back(h.payload);
        EXPECT_EQ(pages, std::vector<std::string>{std::string(1, page)});
    }
}

// The index is a row of the page, not an attribute type: index 0 looks for type 1, index 2 for
// type 8 and index 12 for type 0. An item in the list wins over the record's own field, and the
// first of two equal types counts.
TEST_F(MarriageSpouse, AttributesAreLookedUpByTheirTypeWithTheRecordsOwnFieldsBehind)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    Dax::SOtherInfo record;
    record.nLevel = 63;
    record.llExp = (1ll << 32) + 5;  // the lookup gives the low 32 bits
    record.nZhenqi = 88;
    record.vAttributes = {{8, 700}, {8, 9}, {1, 70}, {0, 42}};
    // Index 0 gives 70 from the item although nLevel is 63. Index 1 has no item and takes the low
    // half of the experience, 5. Index 2 gives 700, not the later 9. Index 5 falls back to zhenqi,
    // 88. Indexes -1 and 13 lie outside the rows and give 0.
    const struct {
        int index;
        int value;
    } rows[] = {{0, 70}, {1, 5}, {2, 700}, {3, 0}, {5, 88}, {6, 0}, {11, 0}, {12, 42}, {-1, 0}, {13, 0}};
    for (const auto& row : rows)
        EXPECT_EQ(Logic()->GetValueByAttrType(&record, row.index), row.value) << row.index;
    // With the list empty, index 0 falls back to the level, but index 12 has no field behind it
    // and gives 0.
    record.vAttributes.clear();
    EXPECT_EQ(Logic()->GetValueByAttrType(&record, 0), 63) << "no item: the record's level";
    EXPECT_EQ(Logic()->GetValueByAttrType(&record, 12), 0);
}

// First calls CreateEquip and GetEquip directly, then checks the page, where entries without a
// template are kept as null. The position in the equipment list therefore stays the position in
// the message.
TEST_F(MarriageSpouse, EquipmentIsMadeFromItsEntryAndFoundBySlot)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    Dax::SEquipInfo entry;
    entry.nItemModelId = kSword;
    entry.cItemLevel = 7;
    entry.cItemBind = 1;
    // Six attribute pairs set the full-append flag and five do not. Both counts are stored, so the
    // flag is judged by the number and the pairs themselves are not cut.
    for (int pairs : {6, 5}) {
        SCOPED_TRACE(pairs);
        entry.vItemAttributes.assign(static_cast<size_t>(pairs), Dax::SEquipAttribute{3, 2});
        Dax::CEquipment* made = Logic()->CreateEquip(&entry);
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->GetIsFullAppend(), pairs == 6 ? 1 : 0);
        EXPECT_EQ(made->GetIntensifyLV(), 7);
        EXPECT_EQ(made->GetExpandAttrOriginal().size(), static_cast<size_t>(pairs));
        // CreateEquip hands over a new object that the caller must delete.
        delete made;
    }
    entry.nItemModelId = 99999;
    EXPECT_EQ(Logic()->CreateEquip(&entry), nullptr) << "no template";
    entry.nItemModelId = 18166;
    EXPECT_EQ(Logic()->CreateEquip(&entry), nullptr) << "a ring is no equipment";
    EXPECT_EQ(Logic()->CreateEquip(nullptr), nullptr);
    // The page's list can hold null for an entry without a template, so GetEquip has to step over
    // it. The slots tried include both ends, 0 and 9, and one beyond each.
    const std::vector<Dax::CEquipment*> none = {nullptr};
    for (int slot : {-1, 0, 9, 10})
        EXPECT_EQ(Logic()->GetEquip(slot, none), nullptr) << slot;

    // In the page: two weapons, the first in wire order shows; the robe is the clothes.
    ASSERT_NO_FATAL_FAILURE(Marry(18166));
    ASSERT_NO_FATAL_FAILURE(OpenPage());
    fixtures::OtherPlayerRecord r = Record();
    fixtures::EquipmentRecord old;
    old.templateId = kOldSword;
    fixtures::EquipmentRecord sword;
    sword.templateId = kSword;
    fixtures::EquipmentRecord gone;
    gone.templateId = 99999;
    fixtures::EquipmentRecord robe;
    robe.templateId = kRobe;
    // The order fixes the indexes checked below: old sword 0, sword 1, the missing one 2, robe 3.
    r.equipment.items = {old, sword, gone, robe};
    ASSERT_NO_FATAL_FAILURE(Server(163110, fixtures::SpouseInfo(r)));
    ASSERT_EQ(Logic()->GetMateEquip().size(), 4u) << "the missing one kept as nothing";
    EXPECT_EQ(Logic()->GetMateEquip()[2], nullptr);
    ASSERT_NE(Logic()->GetMateEquipBox(0), nullptr);
    ASSERT_NE(Logic()->GetMateEquipBox(0)->GetBindingItem(), nullptr);
    // Both swords are weapons, and slot 0 must show index 0 because it came first. The comparison
    // is by pointer: the box binds the very object in the list, not a copy.
    EXPECT_EQ(Logic()->GetMateEquipBox(0)->GetBindingItem(), Logic()->GetMateEquip()[0]);
    EXPECT_EQ(Logic()->GetMateEquipBox(1)->GetBindingItem(), Logic()->GetMateEquip()[3]);
    EXPECT_EQ(Logic()->GetMateEquipBox(2)->GetBindingItem(), nullptr);
    // A second record replaces them; the boxes never hold what was deleted.
    r.equipment.items = {robe};
    ASSERT_NO_FATAL_FAILURE(Server(163110, fixtures::SpouseInfo(r)));
    // The old sword was deleted with the first list, so slot 0 must let go of it even though the
    // new record brings no weapon. The robe has moved from index 3 to index 0.
    EXPECT_EQ(Logic()->GetMateEquipBox(0)->GetBindingItem(), nullptr);
    EXPECT_EQ(Logic()->GetMateEquipBox(1)->GetBindingItem(), Logic()->GetMateEquip()[0]);
    Frames(2);
}

// Creation is tried for four ids, given without any page open, since CreateEquip needs an entry
// and the loaded tables but no spouse record.
TEST_F(MarriageSpouse, AnyTemplateIdTheItemTableHoldsMayMakeEquipment)
{
    m_writeCopper = true;
    m_writeBelowZeroHelmet = true;
    ASSERT_NO_FATAL_FAILURE(Enter());
    // A kind of 0 stands for an expected null, not for a kind that an item has. The ids -1 and 0
    // give nothing, while the helmet and the sword give their own kinds, 3 and 1.
    const struct {
        int id;
        int kind;  // 0: no equipment
    } rows[] = {{kBelowZeroHelmet, 3}, {-1, 0}, {0, 0}, {kSword, 1}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.id);
        Dax::SEquipInfo entry;
        entry.nItemModelId = row.id;
        // The unique_ptr takes over the object that CreateEquip leaves to its caller, and frees it
        // on the early continue as well as at the end of the round.
        std::unique_ptr<Dax::CEquipment> made(Logic()->CreateEquip(&entry));
        if (!row.kind) {
            EXPECT_EQ(made, nullptr);
            continue;
        }
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->GetKind(), row.kind);
    }
}

// The realm effects of the highest level only: a level whose folder is absent shows none.
class MarriageSpouseRealm : public MarriageSpouse {
protected:
    // Writes one realm effect folder and its table record beside the ones AppendWorldEffects adds.
    // Both parts are needed: the record names the effect and the folder holds its pictures.
    // Because no other realm folder is added here, level 8 is the one expected to show.
    void WriteAssets() override
    {
        MarriageSpouse::WriteAssets();
        std::vector<std::string> folders = {"animation/effect/ui/mb_sheng/"};
        std::vector<fixtures::EffectRecord> records;
        fixtures::AppendWorldEffects(folders, records);
        fixtures::EffectRecord r;
        r.key = "ui/mb_sheng";
        r.action = 0;
        r.loop = -1;
        records.push_back(r);
        ASSERT_TRUE(animw::WriteFigureSet(m_assets, "", folders));
        ASSERT_TRUE(fixtures::WriteEffectTable(m_assets, records));
    }
    // Looks up the effect by the tag 119117 under the realm picture. Null means either no picture
    // or no effect, so the caller checks the picture first.
    CNewAnimation* Effect() const
    {
        Dax::CWidget* image = Child(Logic()->GetMateEquipForm(), "icon1_wuxuejingjie");
        return image ? dynamic_cast<CNewAnimation*>(image->getChildByTag(119117)) : nullptr;
    }
};

// Calls SetWuXueIcon with a series of levels on one standing page. Level 8 comes back after each
// level without an effect, and twice in a row, to show that the old effect goes in both cases.
TEST_F(MarriageSpouseRealm, EachLevelReplacesTheEffectAndLevelsOutsideTheTableShowNone)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(Marry(18166));
    ASSERT_NO_FATAL_FAILURE(OpenPage());
    Dax::CWidget* image = Child(Logic()->GetMateEquipForm(), "icon1_wuxuejingjie");
    ASSERT_NE(image, nullptr);
    const struct {
        int level;
        bool effect;
    } rows[] = {{8, true}, {9, false}, {8, true}, {8, true}, {0, false}, {8, true}, {-3, false}, {8, true}, {3, false}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.level);
        Logic()->SetWuXueIcon(row.level);
        // Counts the children with the tag because getChildByTag returns a single node and could
        // not tell one effect from two stacked ones.
        int effects = 0;
        for (engine::Node* n : image->getChildren())
            effects += n->getTag() == 119117 ? 1 : 0;
        EXPECT_EQ(effects, row.effect ? 1 : 0) << "the effect before is always taken away";
        if (row.effect) {
            ASSERT_NE(Effect(), nullptr);
            EXPECT_EQ(Effect()->GetFolder(), "animation/effect/ui/mb_sheng/");
        }
    }
    Frames(2);
}

// The figure's pictures the test writes: the male body and the pieces' own pictures;
// the female body is missing.
class MarriageSpouseFigure : public MarriageSpouse {
protected:
    void WriteAssets() override
    {
        MarriageSpouse::WriteAssets();
        // player_print_player2, the body of a woman without clothes, is left out of this list.
        // That is the path named in the report the test below expects.
        for (const char* figure : {"player/player_print_player/player_print_player1.pvr.ccz",
                                   "player/player_print_player/player_print_player301.pvr.ccz",
                                   "player/player_print_weaponfamale/player_print_weaponfamale301.pvr.ccz",
                                   "player/player_print_weaponmale/player_print_weaponmale301.pvr.ccz"})
            ASSERT_TRUE(uiw::SaveBytes(Asset(figure), uiw::TinyImage(16, 16)));
    }
};

// A robe supplies the body picture whatever the sex; without one the sex picks it. A picture that
// cannot be loaded hides the body and writes one report line, and a later good record must show it
// again.
TEST_F(MarriageSpouseFigure, TheBodyIsTheClothesOrTheSexsOwnAndAMissingPictureIsReported)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(Marry(18166));
    ASSERT_NO_FATAL_FAILURE(OpenPage());
    Dax::CWidgetForm* equip = Logic()->GetMateEquipForm();
    Dax::CIcon* body = IconOf(equip, "player_print_player");
    Dax::CIcon* male = IconOf(equip, "player_print_weaponmale");
    Dax::CIcon* female = IconOf(equip, "player_print_weaponfamale");
    ASSERT_TRUE(body && male && female);
    const std::string missing = "根据文件[player/player_print_player/player_print_player2.pvr.ccz]创建角色精灵失败";
    fixtures::EquipmentRecord robe;
    robe.templateId = kRobe;
    fixtures::EquipmentRecord sword;
    sword.templateId = kSword;
    // Sex 5 ends at the same missing picture as 2, so a value other than 1 is tried here with the
    // female path. The last row repeats the first, to see the body return after it was hidden.
    const struct {
        int sex;
        bool clothes;
        bool bodyShown;
        bool reported;  // the missing female body
    } rows[] = {{1, false, true, false}, {2, false, false, true}, {2, true, true, false},
                {5, false, false, true}, {1, false, true, false}};
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << "sex " << row.sex << " clothes " << row.clothes);
        fixtures::OtherPlayerRecord r = Record();
        r.sex = row.sex;
        r.equipment.items.clear();
        if (row.clothes)
            r.equipment.items.push_back(robe);
        ASSERT_NO_FATAL_FAILURE(Server(163110, fixtures::SpouseInfo(r)));
        EXPECT_EQ(body->isVisible(), row.bodyShown);
        if (row.bodyShown) {
            EXPECT_NE(body->GetForeImage(), nullptr);
        }
        EXPECT_EQ(testsupport::CountLogLines(m_storage + "/", "Report.zip", missing), row.reported ? 1 : 0);
        // Counting closed the log; the next row counts only its own lines.
        std::remove((m_storage + "/LogFiles/Report.zip").c_str());
    }
    // A weapon draws the layer of the spouse's sex only.
    male->setVisible(false);
    // Both layers are hidden by hand, so the layer that is visible afterwards was switched on by
    // the record with the sword and is not left over from before.
    female->setVisible(false);
    fixtures::OtherPlayerRecord r = Record();
    r.sex = 2;
    r.equipment.items = {sword};
    ASSERT_NO_FATAL_FAILURE(Server(163110, fixtures::SpouseInfo(r)));
    EXPECT_TRUE(female->isVisible());
    EXPECT_NE(female->GetForeImage(), nullptr);
    EXPECT_FALSE(male->isVisible()) << "the other layer is not touched";
    Frames(2);
}

// Each of the ten slots has its box from the start, even before a record arrives. The mask depends
// on content: it appears with a bound piece and is absent on an empty slot.
TEST_F(MarriageSpouse, TheEquipmentBoxesKeepOnlyThePlaceholdersAsFramesAndMaskWhatTheyHold)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(Marry(18166));
    ASSERT_NO_FATAL_FAILURE(OpenPage());
    for (int slot = 0; slot < 10; ++slot) {
        SCOPED_TRACE(slot);
        Dax::CItemIconBox* box = Logic()->GetMateEquipBox(slot);
        ASSERT_NE(box, nullptr);
        ASSERT_NE(box->GetGridSprite(), nullptr);
        // The grid sprite still exists but has no parent, so it is not drawn over the placeholder.
        // The pointer being valid and the parent being null are checked separately.
        EXPECT_EQ(box->GetGridSprite()->getParent(), nullptr) << "the grid the box drew is taken away";
        EXPECT_EQ(box->GetMaskSprite(), nullptr) << "an empty slot has no mask";
    }
    fixtures::OtherPlayerRecord r = Record();
    fixtures::EquipmentRecord sword;
    sword.templateId = kSword;
    r.equipment.items = {sword};
    ASSERT_NO_FATAL_FAILURE(Server(163110, fixtures::SpouseInfo(r)));
    Dax::CItemIconBox* weapon = Logic()->GetMateEquipBox(0);
    ASSERT_NE(weapon->GetBindingItem(), nullptr);
    EXPECT_NE(weapon->GetMaskSprite(), nullptr) << "a held piece is masked with the slot's frame";
    EXPECT_EQ(Logic()->GetMateEquipBox(1)->GetMaskSprite(), nullptr);
    Frames(2);
}

// The whole record would make the spouse offline, as its id is 0. If the logic acted on the id
// before the rest was read, a cut message would flip the online state.
TEST_F(MarriageSpouse, ACutSpouseRecordChangesNothing)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(Marry(18167));
    ASSERT_NO_FATAL_FAILURE(OpenPage());
    ASSERT_NO_FATAL_FAILURE(Server(163110, fixtures::SpouseInfo(Record())));
    fixtures::OtherPlayerRecord other = Record();
    other.id = 0;
    other.name = "别人";
    const std::string whole = fixtures::SpouseInfo(other);
    // The lengths run from nothing to a single byte missing. The last is the strictest, since
    // nearly the whole record is readable and must still be ignored.
    for (size_t n : {size_t(0), size_t(7), whole.size() / 2, whole.size() - 1}) {
        SCOPED_TRACE(n);
        ASSERT_NO_FATAL_FAILURE(Server(163110, whole.substr(0, n)));
        EXPECT_TRUE(Logic()->IsMateOnline()) << "the id of a cut record counts for nothing";
        EXPECT_EQ(TextOf(Logic()->GetMateEquipForm(), "static_txt1"), "阿秀");
    }
}

TEST_F(MarriageSpouse, LeaveMessagesStackFromTheBottomInTheirColoursAndLocalTime)
{
    const char* before = std::getenv("TZ");
    // Copied into a string because setenv may change or free the text getenv pointed to, and the
    // old value is needed again at the end.
    const std::string saved = before ? before : "";
    // POSIX counts zones west of Greenwich as positive, so "CST-8" means UTC+8. tzset makes the C
    // library take up the change before times are converted.
    setenv("TZ", "CST-8", 1);
    tzset();
    ASSERT_NO_FATAL_FAILURE(Enter());
    SMarriageLeaveMsgInfo theirs;
    theirs.nTime = 1677805500;  // 09:05 on 3 March 2023 at UTC+8
    theirs.strName = "阿秀";
    theirs.strText = "想你";
    SMarriageLeaveMsgInfo mine;
    // 22:13 on 14 November 2023 in UTC, which is 6:13 on the 15th at UTC+8. The date rolls over,
    // so a header made from UTC would show another day.
    mine.nTime = 1700000000;
    // A sender with the hero's own name makes the message count as the hero's, and its header then
    // comes from 109420052 instead of 109420051.
    mine.strName = Hero()->GetName();
    mine.strText = "我也是";
    std::vector<SMarriageLeaveMsgInfo> list = {theirs, mine};
    Dax::CWidgetForm* form = Logic()->CreateLeaveMsgForm(list);
    ASSERT_NE(form, nullptr);
    // The form has no parent here, so the test holds a reference while it reads the texts and
    // releases it afterwards.
    form->retain();
    // Taken in child order, which puts each header before its body: texts[0] and texts[1] belong
    // to the first message, texts[2] and texts[3] to the second.
    std::vector<Dax::CStaticText*> texts;
    for (engine::Node* child : form->getChildren())
        if (Dax::CStaticText* t = dynamic_cast<Dax::CStaticText*>(child))
            texts.push_back(t);
    ASSERT_EQ(texts.size(), 4u);  // header, body, header, body
    EXPECT_EQ(texts[0]->GetText(), "他3/3 9:5");
    EXPECT_EQ(texts[1]->GetText(), "想你");
    EXPECT_EQ(texts[2]->GetText(), "我11/15 6:13");
    EXPECT_EQ(texts[3]->GetText(), "我也是");
    EXPECT_EQ(texts[1]->getPositionY(), 0.f) << "the first body lies at the bottom";
    // The header sits directly on its body, so its position equals the body's height. The next
    // message starts higher, and the positions grow with the index in the list.
    EXPECT_FLOAT_EQ(texts[0]->getPositionY(), texts[1]->getContentSize().height);
    EXPECT_GT(texts[2]->getPositionY(), texts[0]->getPositionY());
    // The form is as high as its four texts together, with no gaps counted, so a scrolled list can
    // rely on the content size.
    float height = 0.f;
    for (Dax::CStaticText* t : texts)
        height += t->getContentSize().height;
    EXPECT_FLOAT_EQ(form->getContentSize().height, height);
    form->release();
    std::vector<SMarriageLeaveMsgInfo> empty;
    Dax::CWidgetForm* none = Logic()->CreateLeaveMsgForm(empty);
    ASSERT_NE(none, nullptr);
    EXPECT_EQ(none->getContentSize().height, 0.f);
    // A TZ that was not set before must be removed again, not set to an empty text, because the
    // two are different settings for the C library.
    if (before)
        setenv("TZ", saved.c_str(), 1);
    else
        unsetenv("TZ");
    tzset();
}

// The header template is the table's: filled once, so its "%%" gives one "%" as printf
// gives, and the filled text is held to 127 bytes ending on a whole character.
struct HeaderCase {
    const char* name;
    std::string format;
    std::string shown;
};

class MarriageLeaveHeaders : public MarriageSpouse, public ::testing::WithParamInterface<HeaderCase> {};

// With four percent signs in the template, one fill leaves two and a second fill would leave one.
// "%%%%d" must likewise become "%%d", with the d as a plain letter that takes no number, so month
// 3 goes to the next conversion.
TEST_P(MarriageLeaveHeaders, TheTemplateIsFilledOnceAndCut)
{
    const char* before = std::getenv("TZ");
    const std::string saved = before ? before : "";
    setenv("TZ", "CST-8", 1);
    tzset();
    // Replaces the text the fixture's SetUp gave this id. It has to happen before Enter, as the
    // other words are also in place by then.
    Word(109420051, GetParam().format);
    ASSERT_NO_FATAL_FAILURE(Enter());
    SMarriageLeaveMsgInfo theirs;
    theirs.nTime = 1677805500;  // 09:05 on 3 March 2023 at UTC+8
    theirs.strName = "阿秀";
    theirs.strText = "想你";
    std::vector<SMarriageLeaveMsgInfo> list = {theirs};
    Dax::CWidgetForm* form = Logic()->CreateLeaveMsgForm(list);
    ASSERT_NE(form, nullptr);
    form->retain();
    // The list has one message, whose header is the first child. An empty form gives null here and
    // stops at the assertion below.
    Dax::CStaticText* header =
        form->getChildren().empty() ? nullptr : dynamic_cast<Dax::CStaticText*>(form->getChildren().front());
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->GetText(), GetParam().shown);
    form->release();
    if (before)
        setenv("TZ", saved.c_str(), 1);
    else
        unsetenv("TZ");
    tzset();
}

// Builds the long template and its expected result. With times at 0 or below the result is empty.
std::string Repeat(const std::string& piece, int times)
{
    std::string out;
    for (int i = 0; i < times; ++i)
        out += piece;
    return out;
}

// The last argument turns the name of each case into part of the test's name, so names must be
// unique and hold letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Headers, MarriageLeaveHeaders,
    ::testing::Values(HeaderCase{"Percent", "他%d/%d %d:%d 100%%%%", "他3/3 9:5 100%%"},
                      HeaderCase{"PercentBeforeAConversion", "%%%%d %d/%d %d:%d", "%%d 3/3 9:5"},
                      // 4 bytes of numbers and 43 characters of 3 bytes: 127 bytes hold 41 of them.
                      HeaderCase{"Long", "%d%d%d%d" + Repeat("中", 43), "3395" + Repeat("中", 41)}),
    [](const ::testing::TestParamInfo<HeaderCase>& info) { return std::string(info.param.name); });

// The id in 163111 tells whom the messages are for. An id other than the hero's opens no notice,
// the hero's id opens one, and a further message leaves the open notice in place.
TEST_F(MarriageSpouse, NewLeaveMessagesForTheHeroOpenTheNoticeThatLeadsToThePage)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    fixtures::LeaveMsg m;
    m.sender = "阿秀";
    m.text = "在吗";
    ASSERT_NO_FATAL_FAILURE(Server(163111, fixtures::NewLeaveMsgs(static_cast<int64_t>(kSpouse), {m})));
    EXPECT_EQ(Window("receivewhisper"), nullptr) << "addressed to the spouse";
    ASSERT_NO_FATAL_FAILURE(Server(163111, fixtures::NewLeaveMsgs(static_cast<int64_t>(hudtest::kHeroId), {m})));
    Dax::CWidgetForm* notice = Window("receivewhisper");
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice, Logic()->GetNewSpeakNotice());
    EXPECT_TRUE(Drawn(notice, "static_txt1", "t109410068"));
    ASSERT_NO_FATAL_FAILURE(Server(163111, fixtures::NewLeaveMsgs(static_cast<int64_t>(hudtest::kHeroId), {m})));
    EXPECT_EQ(Logic()->GetNewSpeakNotice(), notice) << "not rebuilt";
    // A cut one opens nothing more and changes nothing.
    ASSERT_NO_FATAL_FAILURE(Server(163111, fixtures::NewLeaveMsgs(static_cast<int64_t>(hudtest::kHeroId), {m}, 2)));
    // Clears the messages handled so far, so that 399 and 337 below can be put down to the tap.
    TakeHandled();
    Tap(Child(notice, "currency_btn212"));
    Frames(3);
    const std::vector<Handled> handled = TakeHandled();
    // Keeps just the two ids of interest, in the order they were handled. 399 with the page number
    // must come before 337, and other messages in between do not matter.
    std::vector<unsigned int> ids;
    for (const Handled& h : handled)
        if (h.id == 399 || h.id == 337) {
            ids.push_back(h.id);
            if (h.id == 399) {
                EXPECT_EQ(h.payload, Int(1)) << "the spouse page";
            }
        }
    EXPECT_EQ(ids, (std::vector<unsigned int>{399, 337}));
    EXPECT_EQ(Logic()->GetNewSpeakNotice(), nullptr);
    EXPECT_EQ(Window("receivewhisper"), nullptr);
}

// An empty text is not held back: the send button still produces 163205. The payload is then a
// length of zero in four bytes with nothing after it.
TEST_F(MarriageSpouse, TheSpeakFormSendsItsTextEvenWhenEmpty)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(Marry(18166));
    ASSERT_NO_FATAL_FAILURE(OpenPage());
    Tap(Child(Logic()->GetMateForm(), "currency_btn_carmine_u1"));
    Frames(1);
    Dax::CWidgetForm* speak = Window("sendwhisper");
    ASSERT_NE(speak, nullptr);
    EXPECT_TRUE(Drawn(speak, "title_txt", "t109410102"));
    Tap(Child(speak, "currency_btn211"));
    const std::vector<loopback::ReceivedFrame> sent = AtServer(163205, 1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].payload, std::string(4, '\0')) << "an empty string";
    // The window is looked for a few frames after the tap, and both the window and the logic's own
    // pointer to it must be gone.
    Frames(3);
    EXPECT_EQ(Window("sendwhisper"), nullptr);
    EXPECT_EQ(Logic()->GetSpeakForm(), nullptr);
}

// The left side of the panel follows the worn ring and the right side the chosen one, which starts
// one above: 18167 on the left, 18168 on the right. The confirm button sends the chosen ring, here
// 18170 from the shop.
TEST_F(MarriageSpouse, TheRingChangeShowsTheCurrentAndTheChosenRing)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(Marry(18167));
    Logic()->OpenRingChange();
    Dax::CWidgetForm* panel = Window("ringchange");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(IconOf(panel, "icon1")->getTag(), 18167);
    EXPECT_EQ(IconOf(panel, "icon4")->getTag(), 18168);
    EXPECT_EQ(IconOf(panel, "icon2")->getKey(), 18167);
    EXPECT_EQ(IconOf(panel, "icon6")->getTag(), 1);
    // A ring from the shop while no proposal is open is the next ring; one not above the
    // current changes nothing.
    ASSERT_NO_FATAL_FAILURE(Client(344, Int(18170)));
    // 18170 is above the worn 18167 and is taken. The 18167 sent next is not above it, so the
    // right side stays at 18170.
    EXPECT_EQ(IconOf(panel, "icon4")->getTag(), 18170);
    EXPECT_EQ(IconOf(panel, "icon5")->getKey(), 18170);
    ASSERT_NO_FATAL_FAILURE(Client(344, Int(18167)));
    EXPECT_EQ(IconOf(panel, "icon4")->getTag(), 18170);
    // A new current ring changes the left side only.
    ASSERT_NO_FATAL_FAILURE(Server(163103, fixtures::NewRing(18168)));
    EXPECT_EQ(IconOf(panel, "icon1")->getTag(), 18168);
    EXPECT_EQ(IconOf(panel, "icon3")->getKey(), 18168);
    EXPECT_EQ(IconOf(panel, "icon4")->getTag(), 18170);
    // The shop button opens the ring shop from the ring after the current one.
    TakeHandled();
    Tap(Child(panel, "currency_btn212"));
    Frames(2);
    bool shop = false;
    for (const Handled& h : TakeHandled())
        if (h.id == 333) {
            shop = true;
            // 163103 moved the panel's left side to 18168, but the hero's record still says 18167,
            // and the shop starts from 18167 + 1.
            EXPECT_EQ(h.payload, Int(18168)) << "after the ring of the hero's record, which 163103 leaves";
        }
    EXPECT_TRUE(shop);
    ASSERT_NO_FATAL_FAILURE(Client(334));
    ASSERT_EQ(Window("ringchange"), panel);
    Tap(Child(panel, "currency_btn211"));
    const std::vector<loopback::ReceivedFrame> sent = AtServer(163220, 1);
    ASSERT_EQ(sent.size(), 1u);
    Dax::CDataParse in(sent[0].payload.data(), static_cast<unsigned int>(sent[0].payload.size()), true);
    // The request carries the ring on the right side, not the new worn ring and not the shop's
    // starting ring.
    EXPECT_EQ(in.ReadINT(), 18170);
    Frames(3);
    EXPECT_EQ(Window("ringchange"), nullptr);
}

// The worn ring comes from the server's record: the largest int has no ring after it, and
// the next side and the shop start there instead of wrapping round to the first ring.
TEST_F(MarriageSpouse, TheRingAfterTheLargestIdIsNoRingAtAll)
{
    // Adding 1 to the largest int would overflow, which C++ leaves undefined for signed numbers.
    // The next ring must therefore be limited before the addition, and the panel shows the same id
    // on both sides.
    const int largest = std::numeric_limits<int>::max();
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(Marry(largest));
    Logic()->OpenRingChange();
    Dax::CWidgetForm* panel = Window("ringchange");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(IconOf(panel, "icon1")->getTag(), largest);
    EXPECT_EQ(IconOf(panel, "icon4")->getTag(), largest);
    EXPECT_EQ(IconOf(panel, "icon5")->getKey(), largest);
    TakeHandled();
    Tap(Child(panel, "currency_btn212"));
    Frames(2);
    std::vector<std::string> shop;
    for (const Handled& h : TakeHandled())
        if (h.id == 333)
            shop.push_back(h.payload);
    EXPECT_EQ(shop, std::vector<std::string>{Int(largest)}) << "not the first ring";
}

// 18171 is treated as the highest ring. Receiving it sends three messages in the fixed order 335,
// 334, 343, even with no panel open, and reports one text. The page's change button then reports
// again instead of opening the panel.
TEST_F(MarriageSpouse, TheBestRingClosesTheRingPanelsAndSaysSo)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    // Listening starts after Enter and before Marry, so the first entry in the log is the report
    // caused by the ring.
    Listen();
    TakeHandled();
    ASSERT_NO_FATAL_FAILURE(Marry(18171));
    Frames(2);
    EXPECT_EQ(TakeHandledOf({335, 334, 343}), (std::vector<unsigned int>{335, 334, 343})) << "none of them open";
    ASSERT_EQ(m_log.reports.size(), 1u);
    EXPECT_EQ(m_log.reports[0], std::make_pair(2, std::string("t109410127")));
    // The page's change button refuses at the best ring.
    ASSERT_NO_FATAL_FAILURE(OpenPage());
    Tap(Child(Logic()->GetMateForm(), "currency_btn_carmine_u2"));
    Frames(2);
    EXPECT_EQ(Window("ringchange"), nullptr);
    EXPECT_EQ(m_log.reports.size(), 2u);
}

// 163121 carries no data. A second one while the notice stands must keep the same window, so the
// pointer is compared and not just tested for null.
TEST_F(MarriageSpouse, TheRingChangedNoticeOpensOnceAndClosesOnItsMessage)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(Server(163121, std::string()));
    Dax::CWidgetForm* notice = Logic()->GetChgRingNotice();
    ASSERT_NE(notice, nullptr);
    Frames(1);
    EXPECT_TRUE(Drawn(notice, "static_txt2", "t109410119"));
    ASSERT_NO_FATAL_FAILURE(Server(163121, std::string()));
    EXPECT_EQ(Logic()->GetChgRingNotice(), notice);
    Tap(Child(notice, "currency_btn_close_u21"));
    Frames(3);
    EXPECT_EQ(Logic()->GetChgRingNotice(), nullptr);
}

// A widget the page needs and its layout lacks: the page goes whole; the leave list and
// the labels are reported, buttons, icons, forms and value texts are not.
struct PageLacking {
    const char* widget;
    int reports;
};

// Each case removes one widget from the layouts and gives the number of report lines expected for
// it.
class MarriageSpouseLacking : public MarriageSpouse, public ::testing::WithParamInterface<PageLacking> {};

TEST_P(MarriageSpouseLacking, ThePageIsDestroyedAndReportedAsTheWidgetAsks)
{
    // The cut is set before Enter, ahead of the page being built from the layout.
    m_cuts.without = {GetParam().widget};
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(Marry(18166));
    ASSERT_NO_FATAL_FAILURE(OpenHost());
    ASSERT_NO_FATAL_FAILURE(Client(MsgId::kAmuletMateShow));
    EXPECT_EQ(AtServer(163209, 1).size(), 1u) << "asked before the build";
    EXPECT_EQ(Logic()->GetMateForm(), nullptr);
    EXPECT_EQ(Logic()->GetMateAttrForm(), nullptr);
    EXPECT_EQ(Logic()->GetMateEquipForm(), nullptr);
    EXPECT_EQ(Logic()->GetNoMateForm(), nullptr);
    ASSERT_NE(Container(), nullptr);
    // A page that fails halfway must be taken out of the host's container as well, otherwise
    // unowned forms would stay visible in the window.
    EXPECT_TRUE(Container()->getChildren().empty());
    // A record afterwards finds no page to fill.
    ASSERT_NO_FATAL_FAILURE(Server(163110, fixtures::SpouseInfo(Record())));
    // Counted after the record was sent, so a line written while handling 163110 without a page
    // would be counted too and break the expected number.
    EXPECT_EQ(testsupport::CountLogLines(m_storage + "/", "Report.zip", Dax::CMarriageLogic::kReportLine),
              GetParam().reports);
}

// The name alone does not tell whether a widget is reported: icon_ring and icon_shenqi expect one
// line, icon3, icon7 and icon_yaodai none. Among the texts, static_txt4 and static_txt27 expect a
// line and static_txt28 does not.
INSTANTIATE_TEST_SUITE_P(Widgets, MarriageSpouseLacking,
                         ::testing::Values(PageLacking{"flip_area1", 1}, PageLacking{"static_txt4", 1},
                                           PageLacking{"static_txt27", 1}, PageLacking{"currency_btn_carmine_u2", 0},
                                           PageLacking{"icon3", 0}, PageLacking{"icon7", 0},
                                           PageLacking{"form2", 0}, PageLacking{"static_txt28", 0},
                                           PageLacking{"currency_btn_carmine_u4", 0}, PageLacking{"icon_ring", 1},
                                           PageLacking{"icon_shenqi", 1}, PageLacking{"icon_yaodai", 0}));

// Destroys the marriage logic while the page and three of its windows are open. The windows hang
// outside the page and the page hangs in a host that survives, so the logic has to remove each of
// them itself.
TEST_F(MarriageSpouse, DestroyedWithTheNewPanelsOpenItLeavesNoWindow)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(Marry(18166));
    ASSERT_NO_FATAL_FAILURE(OpenPage());
    ASSERT_NO_FATAL_FAILURE(Server(163110, fixtures::SpouseInfo(Record())));
    Logic()->OpenSpeakForm();
    Logic()->OpenRingChange();
    ASSERT_NO_FATAL_FAILURE(Server(163121, std::string()));
    // The receivewhisper window here comes from 163121. The ring notice uses the same window name
    // as the notice for new leave messages.
    for (const char* w : {"sendwhisper", "ringchange", "receivewhisper"})
        ASSERT_NE(Window(w), nullptr) << w;
    Hub().DestroyMarryLogic();
    EXPECT_EQ(Logic(), nullptr);
    for (const char* w : {"sendwhisper", "ringchange", "receivewhisper"})
        EXPECT_EQ(Window(w), nullptr) << w;
    ASSERT_NE(Container(), nullptr);
    EXPECT_TRUE(Container()->getChildren().empty());
    // Frames run on after the logic is gone, so a widget or timer that still called into it would
    // come to light here.
    Frames(2);
}

}  // namespace
}  // namespace marriagetest
