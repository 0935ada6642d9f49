// The mount strengthening window in the running client: the pieces the hero's mount wears
// in four slots, a pick reported as 514 under its slot's name with the picked piece shown
// large, the start button's 514 with the piece's id, the close button's 513, and what the
// window keeps across closing.

#include "../growth/GrowthKit.h"

#include "Engine/NinePatch.h"
#include "Engine/TouchDispatcher.h"
#include "Eneity/PlayHorseInfo.h"
#include "Logic/scriptsManager/ScriptsDealUI.h"
#include "SDK/core/CDataParse.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CIcon.h"
#include "SDK/gui/CStaticText.h"
#include "ui/ScriptPanelLayouts.h"

namespace {

const char* const kWindow = "panDialogRiderWeaponStrengthen";
// The mount's pieces: the sword in slot 0 at level 7, the armour in slot 2.
const unsigned long long kSaddleId = 9100000000001ULL, kStirrupId = 9100000000003ULL;

std::string Names(std::initializer_list<std::string> names)
{
    Dax::CDataBuff b;
    for (const std::string& n : names)
        b.PushString(n);
    return growthtest::Bytes(b);
}

std::string Start(const std::string& id)
{
    Dax::CDataBuff b;
    b.PushString(kWindow);
    b.PushString("btnBeggin");
    b.PushInt(7);
    b.PushString(id);
    return growthtest::Bytes(b);
}

class HorseQHTest : public growthtest::GrowthTest {
protected:
    void ExtraAssets() override
    {
        ASSERT_TRUE(uiw::WriteHorseQHLayout(m_cuts).Save(Asset("ui/960X640/qh_horseqh.ui")));
        if (m_withSheet) {
            ASSERT_TRUE(uiw::SaveScriptWindowSheet(m_assets));
        }
    }
    void TearDown() override
    {
        m_ui.reset();
        growthtest::GrowthTest::TearDown();
    }
    void Enter()
    {
        Word(109810001, "选择坐骑装备");
        Word(109810002, "强化说明");
        Word(109810003, "坐骑装备强化");
        Word(100210120, "开始强化");
        ASSERT_NO_FATAL_FAILURE(EnterWorld());
        engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("ui/hud_items.plist");
        m_ui.reset(new Dax::CScriptsDealUI());
    }
    Dax::CEquipment* MakePiece(int templateId, unsigned long long id, int level)
    {
        Dax::CTempletMgr* templates = Dax::CTempletMgr::GetInstance();
        Dax::CEquipment* piece = dynamic_cast<Dax::CEquipment*>(templates->CreateObjectBySpcTP(
            Dax::ECT_EQUIPMENT, static_cast<unsigned long>(templateId), Dax::ECT_ITEM, nullptr));
        EXPECT_NE(piece, nullptr) << templateId;
        if (piece) {
            piece->SetItemInstanceID(id);
            piece->SetIntensifyLV(static_cast<unsigned char>(level));
        }
        return piece;
    }
    // The hero's mount wearing the sword in slot 0 and the armour in slot 2.
    void GiveMount()
    {
        Dax::SRoleHorseInfo* horse = new Dax::SRoleHorseInfo();
        horse->pHorseEquip[0] = MakePiece(growthtest::kSword, kSaddleId, 7);
        horse->pHorseEquip[2] = MakePiece(growthtest::kArmour, kStirrupId, 0);
        Hero()->SetHorseInfo(horse);
    }
    void EmptySlot(int slot)
    {
        Dax::SPlayHorseInfo* horse = Hero()->GetHorseInfo();
        ASSERT_NE(horse, nullptr);
        delete horse->pHorseEquip[slot];
        horse->pHorseEquip[slot] = nullptr;
    }
    Dax::CWidgetForm* Open()
    {
        Dax::Script_PanelInfo_STRU panel;
        panel.xml = std::string("<panel id=\"") + kWindow + "\"><label id=\"ignored\" htmlText=\"x\"/></panel>";
        return m_ui->CreateForm(panel);
    }
    // A finger down and up on the widget through the game world, and the single tap's wait.
    void TapOn(Dax::CWidget* widget)
    {
        ASSERT_NE(widget, nullptr);
        const engine::Size& size = widget->getContentSize();
        const engine::Vec2 at = widget->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
        engine::Touch* touch = new engine::Touch(1);
        touch->startAt(engine::Director::getInstance()->convertToUI(at));
        if (m_world->ccTouchBegan(touch, nullptr))
            m_world->ccTouchEnded(touch, nullptr);
        touch->release();
        for (int i = 0; i < 5; ++i)
            Pass(0.1f);
    }
    Dax::CWidget* Child(const char* name)
    {
        Dax::CWidgetForm* window = Window(kWindow);
        return window ? window->GetChild(name) : nullptr;
    }
    std::string Text(const char* name)
    {
        Dax::CStaticText* text = dynamic_cast<Dax::CStaticText*>(Child(name));
        return text ? text->GetText() : "(none)";
    }
    Dax::CIcon* Icon(const char* name) { return dynamic_cast<Dax::CIcon*>(Child(name)); }
    static bool ForeShown(Dax::CIcon* icon) { return icon && icon->GetForeImage() && icon->GetForeImage()->isVisible(); }
    // The icons that carry a highlight frame, one entry per frame; the builder's own is the last.
    std::vector<std::string> Marked()
    {
        std::vector<std::string> out;
        for (const char* name : {"icon1", "icon2", "icon3", "icon4", "icon5"})
            if (Dax::CIcon* icon = Icon(name))
                for (engine::Node* child : icon->getChildren())
                    if (dynamic_cast<engine::NinePatch*>(child)) {
                        EXPECT_EQ(child, m_ui->GetHorseMark()) << name;
                        out.push_back(name);
                    }
        return out;
    }

    uiw::LayoutCuts m_cuts;
    bool m_withSheet = true;
    std::unique_ptr<Dax::CScriptsDealUI> m_ui;
};

TEST_F(HorseQHTest, PicksReportTheirSlotAndTheStartCarriesThePickedPiece)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    GiveMount();
    Dax::CWidgetForm* window = Open();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(Window(kWindow), window);
    EXPECT_EQ(Text("static_txt1"), "坐骑装备强化");
    EXPECT_EQ(Text("static_txt2"), "选择坐骑装备");
    EXPECT_EQ(Text("static_txt3"), "强化说明");
    ASSERT_NE(dynamic_cast<Dax::CButton*>(Child("currency_labelframe111")), nullptr);
    EXPECT_EQ(dynamic_cast<Dax::CButton*>(Child("currency_labelframe111"))->GetText(), "开始强化");
    // The worn pieces show in their slots; the empty ones and the picked-piece icon as laid out.
    EXPECT_TRUE(ForeShown(Icon("icon1")));
    EXPECT_FALSE(ForeShown(Icon("icon2")));
    EXPECT_TRUE(ForeShown(Icon("icon3")));
    EXPECT_FALSE(ForeShown(Icon("icon5")));
    EXPECT_EQ(Text("static_txt4"), "");
    TakeHandled();

    // Nothing picked yet: the start carries "0".
    TapOn(Child("currency_labelframe111"));
    EXPECT_EQ(HandledOf(514), (std::vector<std::string>{Start("0")}));

    // Each slot reports its own name; a worn piece becomes the pick with its name and level.
    const struct {
        const char* icon;
        const char* reported;
        unsigned long long picked;
        int slot;
        const char* text;
    } picks[] = {
        {"icon3", "sbtnDengJu", kStirrupId, 2, "铁甲+0"},
        {"icon1", "sbtnAnJu", kSaddleId, 0, "青锋剑+7"},
        {"icon2", "sbtnShengJu", 0, -1, ""},
        {"icon4", "sbtnTiJu", 0, -1, ""},
        {"icon1", "sbtnAnJu", kSaddleId, 0, "青锋剑+7"},
    };
    for (const auto& p : picks) {
        SCOPED_TRACE(p.icon);
        TapOn(Child(p.icon));
        EXPECT_EQ(HandledOf(514), (std::vector<std::string>{Names({kWindow, p.reported})}));
        EXPECT_EQ(m_ui->GetHorseItemID(), p.picked);
        EXPECT_EQ(m_ui->GetHorseSlot(), p.slot);
        EXPECT_EQ(Text("static_txt4"), p.text);
        EXPECT_EQ(ForeShown(Icon("icon5")), p.picked != 0);
        // One frame, behind the icon tapped last.
        EXPECT_EQ(Marked(), (std::vector<std::string>{p.icon}));
    }
    TapOn(Child("currency_labelframe111"));
    EXPECT_EQ(HandledOf(514), (std::vector<std::string>{Start("9100000000001")}));
}

TEST_F(HorseQHTest, TheCloseButtonForgetsThePickAStatusCloseKeepsIt)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    GiveMount();
    ASSERT_NE(Open(), nullptr);
    TapOn(Child("icon1"));
    TakeHandled();

    // A status that closes the panel keeps the pick: the next opening shows it again.
    Dax::Script_PanelStatusInfo_STRU status;
    status.panelName = kWindow;
    status.kind = 1;
    m_ui->updateFormMess(status);
    EXPECT_EQ(Window(kWindow), nullptr);
    EXPECT_EQ(m_ui->GetHorseQHForm(), nullptr);
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(Text("static_txt4"), "青锋剑+7");
    EXPECT_TRUE(ForeShown(Icon("icon5")));

    // Unless its slot was emptied meanwhile.
    m_ui->CloseForm(kWindow);
    ASSERT_NO_FATAL_FAILURE(EmptySlot(0));
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(Text("static_txt4"), "");
    EXPECT_FALSE(ForeShown(Icon("icon1")));
    EXPECT_FALSE(ForeShown(Icon("icon5")));

    // The close button reports 513 under the window's name and forgets the pick; the
    // window stays until it is asked to close.
    TapOn(Child("icon3"));
    TakeHandled();
    EXPECT_EQ(m_ui->GetHorseItemID(), kStirrupId);
    TapOn(Child("currency_btn_close_u21"));
    EXPECT_EQ(HandledOf(513), (std::vector<std::string>{Names({kWindow})}));
    EXPECT_EQ(m_ui->GetHorseItemID(), 0u);
    EXPECT_EQ(m_ui->GetHorseSlot(), -1);
    EXPECT_NE(Window(kWindow), nullptr);
    // A second panel of the name opens the window anew, with nothing picked.
    ASSERT_NE(Open(), nullptr);
    size_t named = 0;
    for (engine::Node* child : Windows()->getChildren())
        if (Dax::CWidgetForm* form = dynamic_cast<Dax::CWidgetForm*>(child))
            named += form->GetName() == kWindow ? 1 : 0;
    EXPECT_EQ(named, 1u);
    EXPECT_EQ(Text("static_txt4"), "");
    EXPECT_FALSE(ForeShown(Icon("icon5")));
    // The builder's end takes the window with it.
    m_ui.reset();
    EXPECT_EQ(Window(kWindow), nullptr);
}

TEST_F(HorseQHTest, WithoutAMountTheWindowShowsNothingAndPicksDoNothing)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_EQ(Hero()->GetHorseInfo(), nullptr);
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(Text("static_txt1"), "坐骑装备强化");
    EXPECT_FALSE(ForeShown(Icon("icon1")));
    TakeHandled();
    TapOn(Child("icon1"));
    EXPECT_TRUE(HandledOf(514).empty());
    EXPECT_EQ(m_ui->GetHorseMark(), nullptr);
    // The start still reports, with nothing picked.
    TapOn(Child("currency_labelframe111"));
    EXPECT_EQ(HandledOf(514), (std::vector<std::string>{Start("0")}));
}

TEST_F(HorseQHTest, WithoutTheSheetAPickHasNoFrameButIsReported)
{
    m_withSheet = false;
    ASSERT_NO_FATAL_FAILURE(Enter());
    GiveMount();
    ASSERT_NE(Open(), nullptr);
    TakeHandled();
    TapOn(Child("icon1"));
    EXPECT_EQ(HandledOf(514), (std::vector<std::string>{Names({kWindow, "sbtnAnJu"})}));
    EXPECT_EQ(m_ui->GetHorseMark(), nullptr);
    EXPECT_EQ(Text("static_txt4"), "青锋剑+7");
}

// The window's widgets are the builder's to keep: a server's removal naming them takes none,
// and a pick shows in them afterwards as before.
TEST_F(HorseQHTest, AServersWidgetRemovalLeavesTheWidgetsTheWindowHolds)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    GiveMount();
    Dax::CWidgetForm* window = Open();
    ASSERT_NE(window, nullptr);
    const unsigned int children = window->getChildrenCount();
    Dax::CDataBuff remove;
    remove.PushString(kWindow);
    remove.PushShort(3);
    for (const char* name : {"icon5", "static_txt4", "currency_labelframe111"})
        remove.PushString(name);
    ASSERT_NO_FATAL_FAILURE(ServerSends(148390, growthtest::Bytes(remove)));
    EXPECT_EQ(window->getChildrenCount(), children);
    TapOn(Child("icon1"));
    EXPECT_EQ(Text("static_txt4"), "青锋剑+7");
    EXPECT_TRUE(ForeShown(Icon("icon5")));
    TapOn(Child("currency_labelframe111"));
    EXPECT_EQ(HandledOf(514), (std::vector<std::string>{Names({kWindow, "sbtnAnJu"}), Start("9100000000001")}));
}

// A layout missing a widget: the window opens with what was found before it, and nothing
// is filled in or wired up.
class HorseQHCutTest : public HorseQHTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(HorseQHCutTest, AMissingWidgetLeavesTheWindowOpenAndInert)
{
    m_cuts.without.insert(GetParam());
    ASSERT_NO_FATAL_FAILURE(Enter());
    GiveMount();
    Dax::CWidgetForm* window = Open();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(Window(kWindow), window);
    EXPECT_NE(Text("static_txt1"), "坐骑装备强化");
    EXPECT_FALSE(ForeShown(Icon("icon1")));
    TakeHandled();
    for (const char* name : {"icon1", "currency_labelframe111", "currency_btn_close_u21"})
        if (Child(name))
            TapOn(Child(name));
    EXPECT_TRUE(TakeHandledOf({513, 514}).empty());
    m_ui->CloseForm(kWindow);
    EXPECT_EQ(Window(kWindow), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Widgets, HorseQHCutTest,
                         ::testing::Values("icon1", "icon5", "static_txt2", "static_txt4", "currency_labelframe111",
                                           "currency_btn_close_u21"));

}  // namespace
