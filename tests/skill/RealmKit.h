#pragma once
// The skill book's realm page in the game world against the loopback server, without
// the book's own window: the test builds a small window of its own with the realm tab
// and the page container, hands both to a CSkillUI and builds the page into it. The
// realm table, the page's layouts and sheet, the realm effects and (when a test asks)
// the activation item are written before the launch; the hero's realm record and true
// qi come from the server (158101, 103113).
//
// The fixture's realm table, realm r (1-8), slot s:
//  - slots 0-8: start 1000 r + 10 s, limit start + 500, gain 100 (full after 5);
//  - slot 9 (ignore defence): 0|0 below realm 3, else start 1000 r + 90, limit start
//    + 500, gain 100;
//  - slot 10 (bow chance): 0|0 below realm 3, else start 150 (r - 2), limit start +
//    300, gain 60;
//  - strengthening costs 1000 r true qi at a success rate of (100 - 10 r) %.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "../hud/HudFixture.h"
#include "Engine/Sprite.h"
#include "Logic/Skill/SkillUI.h"
#include "Message/CPublicDispatcher.h"
#include "SDK/core/CEventDispatcher.h"
#include "SDK/core/Events.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CIcon.h"
#include "SDK/gui/CProgressUI.h"
#include "SDK/gui/CStaticImage.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/CWidgetForm.h"
#include "ShowObject/OneAnimationShow.h"
#include "anim/FigureWriter.h"
#include "fixtures/EffectTable.h"
#include "fixtures/ResWriter.h"
#include "fixtures/TableLayouts.h"
#include "fixtures/TransferWorld.h"
#include "ui/LayoutTree.h"
#include "ui/SkillRealmLayouts.h"

#include "SkillUIAccess.h"


namespace realmtest {

using Access = Dax::CSkillUITestAccess;

const int kActivateItem = 18137;
const char* const kBookLayout = "ui/realm_book.ui";
// The test's window and the page container inside it (design pixels).
const float kBookX = 100.f, kBookY = 40.f, kHolderX = 30.f, kHolderY = 10.f;
const char* const kSelectFolder = "animation/effect/ui/mb_jjhq/";
const char* const kRealmFolders[8] = {"animation/effect/ui/mb_chu/", "animation/effect/ui/mb_gao/",
                                      "animation/effect/ui/mb_wu/",  "animation/effect/ui/mb_xia/",
                                      "animation/effect/ui/mb_yi/",  "animation/effect/ui/mb_ying/",
                                      "animation/effect/ui/mb_zun/", "animation/effect/ui/mb_sheng/"};

// The page's rows, top to bottom, by the slot each shows.
const int kRowSlots[8] = {4, 5, 0, 1, 2, 3, 9, 10};
enum Row { kLife, kInner, kAttack, kDefence, kCrit, kDodge, kIgnore, kBow };

// The fixture table's figures.
inline int Start(int realm, int slot)
{
    if (slot == 9)
        return realm < 3 ? 0 : 1000 * realm + 90;
    if (slot == 10)
        return realm < 3 ? 0 : 150 * (realm - 2);
    return 1000 * realm + 10 * slot;
}
inline int Limit(int realm, int slot)
{
    if (slot >= 9 && realm < 3)
        return 0;
    return Start(realm, slot) + (slot == 10 ? 300 : 500);
}
inline int Gain(int realm, int slot)
{
    if (slot >= 9 && realm < 3)
        return 0;
    return slot == 10 ? 60 : 100;
}

inline fixtures::Row RealmRow(int realm)
{
    std::vector<std::pair<int, fixtures::Cell>> cells = {{1, realm},
                                                         {2, "境界" + std::to_string(realm)},
                                                         {14, static_cast<long long>(1000 * realm)},
                                                         {15, std::to_string(100 - 10 * realm) + "%"}};
    for (int s = 0; s < 11; ++s) {
        cells.push_back({3 + s, std::to_string(Start(realm, s)) + "|" + std::to_string(Limit(realm, s))});
        cells.push_back({17 + s, Gain(realm, s)});
    }
    return fixtures::LayoutRow(fixtures::RealmBasicTableColumns(), cells);
}

class RealmPageTest : public hudtest::HudTest
{
protected:
    void TearDown() override
    {
        Close();
        HudTest::TearDown();
    }

    // ---- before EnterWorld ----

    void WriteAssets() override
    {
        fixtures::TableWriter table(fixtures::RealmBasicTableColumns());
        for (int realm : m_realms)
            table.AddRow(RealmRow(realm));
        ASSERT_TRUE(table.WriteFile(Asset("res/d_realm_basic.res")));
        ASSERT_TRUE(uiw::WriteRealmPageAssets(m_assets));
        for (const auto& cut : m_cuts)
            ASSERT_TRUE(uiw::WriteRealmPageLayoutFile(m_assets, cut.first, cut.second));
        ASSERT_TRUE(WriteBook());

        std::vector<std::string> folders;
        std::vector<fixtures::EffectRecord> records;
        fixtures::AppendWorldEffects(folders, records);
        if (m_selectEffect)
            folders.push_back(kSelectFolder);
        for (const char* folder : kRealmFolders)
            folders.push_back(folder);
        fixtures::EffectRecord select;
        select.key = "ui/mb_jjhq";
        select.action = 3;
        select.scale = 1.5;
        records.push_back(select);
        ASSERT_TRUE(animw::WriteFigureSet(m_assets, "", folders));
        ASSERT_TRUE(fixtures::WriteEffectTable(m_assets, records));

        if (m_bagHoldsItem) {
            fixtures::TableWriter items(fixtures::ItemTableColumns());
            items.AddRow(fixtures::LayoutRow(fixtures::ItemTableColumns(),
                                             {{1, kActivateItem}, {2, "境界石"}, {3, 2}, {6, 99}, {15, 1}, {46, 1}}));
            ASSERT_TRUE(items.WriteFile(Asset("res/d_item.res")));
        }
    }

    void HeroRecord(fixtures::HeroEnterRecord& record) override
    {
        record.zhenqi = m_zhenQi;
        if (m_bagHoldsItem) {
            fixtures::BagItemRecord stone;
            stone.instanceId = 4242;
            stone.templateId = kActivateItem;
            stone.count = 2;
            stone.cell = 3;
            record.items.push_back(stone);
        }
    }

    // The test's window: the realm tab and the page container.
    bool WriteBook()
    {
        uiw::LayoutPiece root = uiw::MakePiece(uiw::kForm, "realm_book", kBookX, kBookY, 760, 560, true);
        root.kids.push_back(uiw::MakePiece(uiw::kCheckbox, "skill_btn_jingjie_u1", 10, 530, 100, 28, true));
        root.kids.push_back(uiw::MakePiece(uiw::kForm, "wuxuejingjie", kHolderX, kHolderY, 700, 520, true));
        return uiw::WriteLayoutTree(root, {}).Save(Asset("ui/960X640/realm_book.ui"));
    }

    // ---- in the world ----

    // The world with the hero at the realm (no 158101 for realm 0 with count 0).
    void Enter(int level = 0, int count = 0, int bless = 0)
    {
        ASSERT_NO_FATAL_FAILURE(EnterWorld());
        if (level != 0 || count != 0 || bless != 0) {
            ASSERT_NO_FATAL_FAILURE(Realm(level, count, bless));
        }
        TakeHandled();
    }

    // The hero's realm record from the server.
    void Realm(int level, int count, int bless = 0)
    {
        const size_t before = HandledCount(158101);
        ServerSends(158101, IntsPayload({level, count, bless}));
        ASSERT_TRUE(UntilHandled(158101, before + 1));
    }
    void ZhenQi(int value)
    {
        const size_t before = HandledCount(103113);
        ServerSends(103113, IntsPayload({value}));
        ASSERT_TRUE(UntilHandled(103113, before + 1));
    }

    // A skill book object whose realm tab and page container are the test's window.
    Dax::CSkillUI& Book()
    {
        if (!m_ui) {
            m_ui = new Dax::CSkillUI();
            m_book = Dax::CWidgetForm::Node(kBookLayout);
            EXPECT_NE(m_book.get(), nullptr);
            if (m_book) {
                Windows()->addChild(m_book);
                Access::MainForm(*m_ui) = m_book;
                Access::RealmCheck(*m_ui) = dynamic_cast<Dax::CCheckbox*>(m_book->GetChild("skill_btn_jingjie_u1"));
                Access::RealmForm(*m_ui) = dynamic_cast<Dax::CWidgetForm*>(m_book->GetChild("wuxuejingjie"));
            }
            // The listeners the window registers for the page.
            Dax::CPublicDispatcher* bus = Dax::CPublicDispatcher::GetInstance();
            m_listeners.Listen(bus, m_ui, &Dax::CSkillUI::UpdateBreakRealmPanel);
            m_listeners.Listen(bus, m_ui, &Dax::CSkillUI::UpdateStrongRealmPanel);
        }
        return *m_ui;
    }
    // Builds the page; ASSERTs that it was built.
    void Open()
    {
        ASSERT_TRUE(Book().InitRealmForm());
        ASSERT_NE(Page(), nullptr);
        TakeHandled();
    }
    Dax::CWidgetForm* Holder() { return Access::RealmForm(Book()); }
    Dax::CWidgetForm* Page()
    {
        Dax::CWidgetForm* holder = Holder();
        return holder ? dynamic_cast<Dax::CWidgetForm*>(holder->getChildByTag(1)) : nullptr;
    }
    void Close()
    {
        m_listeners.Clear();
        if (!m_ui)
            return;
        if (Dax::CWidgetForm* holder = Holder())
            holder->removeChildByTag(1, true);
        Access::ForgetPage(*m_ui);
        Access::MainForm(*m_ui) = nullptr;
        Access::RealmCheck(*m_ui) = nullptr;
        Access::RealmForm(*m_ui) = nullptr;
        delete m_ui;
        m_ui = nullptr;
        if (m_book && Windows())
            Windows()->removeChild(m_book, true);
        m_book.reset();
    }

    // Selecting a realm as its icon's click does.
    void Select(int realm) { Book().OnRealmIconClick(Access::Icon(Book(), realm)); }


    static std::string Text(Dax::CStaticText* text) { return text ? text->GetText() : "<missing>"; }
    static std::string TextIn(Dax::CWidgetForm* form, const std::string& name)
    {
        Dax::CStaticText* text = form ? dynamic_cast<Dax::CStaticText*>(form->GetChild(name)) : nullptr;
        return text ? text->GetText() : "<missing " + name + ">";
    }
    static bool Shown(const engine::Node* node) { return node && node->isVisible(); }
    // The six widgets of an attribute row.
    static std::vector<const engine::Node*> Widgets(const Dax::SRealmAttrProgress& row)
    {
        return {row.m_pNameTxt, row.m_pValueTxt, row.m_pProgress, row.m_pFrameImg, row.m_pPlusImg, row.m_pStepTxt};
    }
    static bool ShownIn(Dax::CWidgetForm* form, const std::string& name) { return form && Shown(form->GetChild(name)); }
    static std::string Colour(Dax::CStaticText* text)
    {
        if (!text)
            return "<missing>";
        const engine::Color3B c = text->GetColor();
        return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b);
    }
    // The bottom form on show: "activation", "strengthening", "break-through", or a
    // description of what is wrong.
    std::string Lower()
    {
        Dax::CSkillUI& ui = Book();
        const bool a = Shown(Access::NotActive(ui)), s = Shown(Access::Strong(ui)), b = Shown(Access::Break(ui));
        if (a + s + b != 1)
            return "forms shown: " + std::to_string(a) + std::to_string(s) + std::to_string(b);
        return a ? "activation" : s ? "strengthening" : "break-through";
    }
    // The picture an icon shows in front.
    static std::string Fore(Dax::CIcon* icon)
    {
        return icon && icon->GetForeImage() ? icon->GetForeImage()->getFrameName() : std::string();
    }
    static bool ForeShown(Dax::CIcon* icon)
    {
        return icon && icon->GetForeImage() && icon->GetForeImage()->isVisible();
    }

    std::vector<int> m_realms = {1, 2, 3, 4, 5, 6, 7, 8};
    std::vector<std::pair<std::string, std::vector<std::string>>> m_cuts; // (layout file, widgets left out)
    bool m_selectEffect = true;                                           // the selection frame's animation is written
    bool m_bagHoldsItem = false;                                          // the bag holds two of item 18137
    int m_zhenQi = 5000;
    Dax::CSkillUI* m_ui = nullptr;
    engine::RefPtr<Dax::CWidgetForm> m_book;
    CListenerSet m_listeners;
};

} // namespace realmtest
