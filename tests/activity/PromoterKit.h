/*
 * Builds the messages, files and hero that the promoter tests need, and reads back what the client
 * shows, sends and posts. SetUp writes the words, item table and sheet under m_root before it
 * makes the objects that use them, then empties the traffic records. A test picks a level, feeds
 * the hub through Data or Tiers, and looks at the result through Window, View, Rows and Claim,
 * each built on the null-tolerant Child. TakeSent and Deliver empty what has gathered since their
 * last call, so calling them between steps keeps one step's traffic apart from the next.
 */
#pragma once
// The promoter system through a bare UI hub: its layouts, an item table (1001 and 1002
// items), the texts it fills in (formats where it fills values), a hero of a chosen
// level, and readers of the window, its view and tier rows and the forms.

#include <memory>
#include <string>
#include <vector>

#include "../hub/HubRouteFixture.h"
#include "Eneity/Role/Role.h"
#include "Eneity/TempletMgr.h"
#include "Engine/SpriteFrameCache.h"
#include "Logic/Promotion/CPromotion.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CEditbox.h"
#include "SDK/gui/CIcon.h"
#include "SDK/gui/CRadioGroup.h"
#include "SDK/gui/CScrollWidget.h"
#include "SDK/gui/CStaticImage.h"
#include "SDK/gui/CStaticText.h"
#include "fixtures/PromoterMessages.h"
#include "fixtures/TableLayouts.h"
#include "ui/ImageFixture.h"
#include "ui/PromoterLayouts.h"

namespace activitytest {

// Copies by range, so zero bytes inside the message are kept; a copy from a C string would stop at
// the first one.
inline std::string Wire(const fixtures::Bytes& b) { return std::string(b.begin(), b.end()); }

// Writes the id and then the values, in order, through the client's own buffer, so an expected
// request can be compared byte for byte with one in m_sent.
inline std::string Request(unsigned int id, std::initializer_list<int> values)
{
    Dax::CDataBuff b;
    b.PushInt(static_cast<int>(id));
    for (int v : values)
        b.PushInt(v);
    // The length is passed because ids of this size begin with a zero byte, which would end a C
    // string at once.
    return std::string(b.GetData(), static_cast<size_t>(b.GetLength()));
}

inline std::string StringsRequest(unsigned int id, std::initializer_list<std::string> values)
{
    Dax::CDataBuff b;
    b.PushInt(static_cast<int>(id));
    for (const std::string& v : values)
        b.PushString(v);
    return std::string(b.GetData(), static_cast<size_t>(b.GetLength()));
}

// Items built with the defaults all share instance 77; pass a third argument where a test has to
// tell two pieces of one template apart.
inline fixtures::WaitingItemRecord Item(int templateId, int count = 1, uint64_t instance = 77)
{
    fixtures::WaitingItemRecord r;
    r.instanceId = instance;
    r.templateId = templateId;
    r.count = count;
    return r;
}

inline fixtures::PromoterTier Tier(int id, int maxNum, int canGetNum, int curNum, bool canGet,
                                   std::vector<fixtures::WaitingItemRecord> items = {})
{
    fixtures::PromoterTier t;
    t.rewardId = id;
    t.maxNum = maxNum;
    t.canGetNum = canGetNum;
    t.curNum = curNum;
    t.canGet = canGet ? 1 : 0;
    t.items = std::move(items);
    return t;
}

// Owns the hero through a raw pointer, because SetLevel may replace it in the middle of a test;
// read m_hero again after each SetLevel instead of keeping a copy.
class PromoterTest : public hubtest::HubRouteTest {
protected:
    void SetUp() override
    {
        HubRouteTest::SetUp();
        // A fatal assertion in the base SetUp only returns from that function, so without this
        // check the rest would run on a half-built hub.
        if (HasFatalFailure())
            return;
        std::vector<std::pair<int, std::string>> words = {
            {110010003, "已邀请%d人"},     {110010004, "推广号:%s"},      {110010006, "第%d档 %d/%d"},
            {110010007, "领取%d次"},       {110010009, "%d级可推广"},     {110010012, "第%d档"},
            {110010017, "推广人%s(%s)"},   {110010014, "%s邀你来玩 %s 推广号%s 第%d条"},
        };
        for (int id : {101410123, 110010000, 110010001, 110010002, 110010005, 110010008, 110010010, 110010011,
                       110010013, 110010015, 110010016, 110010018, 110010019, 110010020, 110010021, 110010023,
                       102810017, 102810047, 107720011, 107720012})
            words.emplace_back(id, hubtest::T(id));
        saveText("Config/database/Language.csv", fixtures::LanguageCsv(words));
        // The old words are destroyed before the new ones are built; a single reset(new ...) would
        // construct the second object while the first still lives.
        m_words.reset();
        m_words.reset(new Dax::CLanguageWords());
        const std::vector<fixtures::Column> columns = fixtures::ItemTableColumns();
        fixtures::TableWriter items(columns);
        // Each pair is a column and its value. Both rows carry 7 in column 46, the number in the
        // name of the sheet's item_7.png frame.
        items.AddRow(fixtures::LayoutRow(columns, {{1, 1001}, {2, "item1001"}, {3, 2}, {46, 7}}));
        items.AddRow(fixtures::LayoutRow(columns, {{1, 1002}, {2, "item1002"}, {3, 2}, {46, 7}}));
        ASSERT_TRUE(items.WriteFile(m_root + "/res/d_item.res"));
        m_templates.reset(new Dax::CTempletMgr());
        ASSERT_TRUE(m_templates->Init());
        // Cuts is virtual and is called from SetUp, not from a constructor, so a derived test's
        // override takes effect.
        ASSERT_TRUE(uiw::SavePromoterAssets(m_root, Cuts()));
        uiw::SheetFrame picture;
        picture.name = "item_7.png";
        picture.w = picture.h = 16;
        // The copy takes over the 16x16 size; x = 16 then puts this frame on the right half of the
        // 32x16 image.
        uiw::SheetFrame cell = picture;
        cell.name = "currency_grid_min.png";
        cell.x = 16;
        ASSERT_TRUE(uiw::SaveBytes(m_root + "/ui/items.vimg", uiw::TinyImage(32, 16)));
        ASSERT_TRUE(uiw::SaveText(m_root + "/ui/items.plist", uiw::SheetPlist("items.vimg", {picture, cell})));
        ASSERT_TRUE(engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("ui/items.plist"));
        m_hero = new Dax::CRole();
        SetLevel(40);
        // Making and levelling the hero can set off requests and messages, so both records are
        // emptied and a test starts with its own traffic only.
        m_sent.clear();
        Posted();
    }

    // The hub goes first, while the hero and the templates it may refer to still exist; the base
    // fixture goes last.
    void TearDown() override
    {
        DropHub();
        delete m_hero;
        m_hero = nullptr;
        m_templates.reset();
        HubRouteTest::TearDown();
    }

    // Layout cuts for a test that needs a broken layout.
    virtual uiw::LayoutCuts Cuts() const { return uiw::LayoutCuts(); }

    // Levels only rise on a hero: a lower one takes a fresh hero.
    void SetLevel(int level)
    {
        // From level 40, SetLevel(45) adds 5 to the same hero, while SetLevel(30) deletes it and
        // raises a new one to 30.
        if (level < m_hero->GetLevel()) {
            delete m_hero;
            m_hero = new Dax::CRole();
        }
        m_hero->_AddLevel(level - m_hero->GetLevel());
    }

    Dax::CPromotion& Promo() { return m_hub->GetPromotion(); }

    int Data(const fixtures::PromoterData& data) { return Send(198101, Wire(data.Encode())); }
    // The inviter's name is filled only with a non-empty fromPromId. That id goes second: a lone
    // string literal would convert to bool and merely set showAccept.
    int Data(bool showAccept = true, const std::string& fromPromId = "", uint64_t fromRole = 0)
    {
        fixtures::PromoterData d;
        d.showAccept = showAccept ? 1 : 0;
        d.promId = "P100";
        d.inviteNum = 3;
        d.fromPromId = fromPromId;
        d.fromRoleId = fromRole;
        d.fromName = fromPromId.empty() ? "" : "乔峰";
        d.smsNum = 7;
        return Data(d);
    }
    int Tiers(int kind, std::vector<fixtures::PromoterTier> tiers)
    {
        fixtures::PromoterTierList list;
        list.kind = kind;
        list.tiers = std::move(tiers);
        return Send(198102, Wire(list.Encode()));
    }

    Dax::CWidgetForm* Window() { return Promo().GetPromotionUI(); }
    // A null form, a missing child and a child of another type all give null, so calls can be
    // nested and one null check covers the three cases.
    template <class T>
    static T* Child(Dax::CWidgetForm* form, const char* name)
    {
        return form ? dynamic_cast<T*>(form->GetChild(name)) : nullptr;
    }
    // The view "form1" shows, or null.
    Dax::CWidgetForm* View()
    {
        Dax::CWidgetForm* slot = Child<Dax::CWidgetForm>(Window(), "form1");
        if (!slot || slot->getChildren().empty())
            return nullptr;
        return dynamic_cast<Dax::CWidgetForm*>(slot->getChildren().front());
    }
    std::string Label(Dax::CWidgetForm* form, const char* name)
    {
        Dax::CStaticText* t = Child<Dax::CStaticText>(form, name);
        return t ? t->GetText() : std::string("<none>");
    }
    // The tier rows of the view, bottom (list entry 0) first.
    std::vector<Dax::CWidgetForm*> Rows()
    {
        std::vector<Dax::CWidgetForm*> out;
        Dax::CScrollWidget* scroll = Child<Dax::CScrollWidget>(View(), "flip_area1");
        Dax::CWidgetForm* container = scroll ? scroll->GetContainer() : nullptr;
        if (!container)
            return out;
        for (engine::Node* n : container->getChildren())
            if (Dax::CWidgetForm* row = dynamic_cast<Dax::CWidgetForm*>(n))
                out.push_back(row);
        return out;
    }
    static Dax::CButton* Claim(Dax::CWidgetForm* row) { return Child<Dax::CButton>(row, "currency_btn_carmine_u1"); }

    // The promoter's and the friend list's requests sent since the last call, taking
    // all (the hub's other pieces ask for their own things as the hero changes).
    std::vector<std::string> TakeSent()
    {
        std::vector<std::string> out;
        for (const std::string& r : m_sent) {
            if (r.size() < 4)
                continue;
            const unsigned char* p = reinterpret_cast<const unsigned char*>(r.data());
            // The id is big-endian: bytes 00 03 05 D5 give 198101. Reading through unsigned char
            // keeps bytes of 0x80 and above from turning negative.
            const unsigned id = (unsigned(p[0]) << 24) | (unsigned(p[1]) << 16) | (unsigned(p[2]) << 8) | p[3];
            // Integer division keeps 198000 to 198999 and 119000 to 119999; the others are dropped
            // for good by the clear below.
            if (id / 1000 == 198 || id / 1000 == 119)
                out.push_back(r);
        }
        m_sent.clear();
        return out;
    }
    // The client messages posted since the last call, handed to the hub as its queue would.
    std::vector<unsigned int> Deliver()
    {
        std::vector<unsigned int> ids;
        for (const hubtest::SPosted& p : PostedWith()) {
            ids.push_back(p.id);
            Send(p.id, p.payload);
        }
        return ids;
    }

    std::unique_ptr<Dax::CTempletMgr> m_templates;
    Dax::CRole* m_hero = nullptr;
};

} // namespace activitytest
