/*
 * Fills the auto-play settings form from the shared auto-play rules and writes the player's
 * choices back to them. InitPlugSetUI loads the sprite sheet and layout, binds the widgets, hooks
 * the buttons and checkboxes, has OpenPlugSetUI show the stored values, and hooks the radio groups
 * last. Small tables translate between button names, stored values and button positions. Changes
 * reach the rules at once but go to the server only when the close or start button is used. The
 * two sell windows are opened by message and answer by message through MessageProc.
 */
#include "Logic/AutoMachine/CPlugSetUI.h"

#include "Activity/StateActivity.h"
#include "Config/LanguageWordsMgr.h"
#include "Eneity/Role/Role.h"
#include "Engine/SpriteFrameCache.h"
#include "Engine/TextureCache.h"
#include "Logic/AutoMachine/AutoMachineRule.h"
#include "Logic/Setting/CSystemSetting.h"
#include "Message/CPublicDispatcher.h"
#include "Message/MsgIds.h"
#include "SDK/core/CLog.h"
#include "SDK/core/Events.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CRadioGroup.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/CWidgetForm.h"
#include "Utility/SendMsg.h"
#include "Utility/Utility.h"

namespace Dax {

const char* const CPlugSetUI::kLayout = "ui/bot.ui";
const char* const CPlugSetUI::kSheet = "ui/guaji.plist";
const char* const CPlugSetUI::kTexture = "ui/guaji.pvr";

namespace {

const char* const kLog = "PlugSetUI.log";

// Threshold buttons of the health, inner-force and stamina groups: name, value, index.
struct SChoice {
    const char* name;
    int value;
    int index;
};
// The position is stored because it does not always follow the value: in the first group 50 is
// button 2 and 80 is button 1, while in the other two 50 is button 1 and 80 is button 2.
const SChoice kThresholds[3][3] = {
    {{"currency_checkbox_grid118", 25, 0}, {"currency_checkbox_grid120", 50, 2}, {"currency_checkbox_grid119", 80, 1}},
    {{"currency_checkbox_grid122", 25, 0}, {"currency_checkbox_grid123", 50, 1}, {"currency_checkbox_grid124", 80, 2}},
    {{"currency_checkbox_grid126", 25, 0}, {"currency_checkbox_grid127", 50, 1}, {"currency_checkbox_grid128", 80, 2}},
};
const SChoice kAreas[3] = {
    {"currency_checkbox_grid17", EAutoPlug_ViewSize, 0},
    {"currency_checkbox_grid56", EAutoPlug_AttackRange, 1},
    {"currency_checkbox_grid18", EAutoPlug_WholeMap, 2},
};

struct SLabel {
    const char* name;
    int text;
};
// Keep the last entry last: SetLanguageWord gives that label, and no other, a wrapping width.
const SLabel kLabels[] = {
    {"static_txt", 102410003},   {"static_txt55", 102410004}, {"static_txt45", 102410005},
    {"static_txt44", 102410006}, {"static_txt41", 102410007}, {"static_txt40", 102410008},
    {"static_txt39", 102410009}, {"static_txt7", 102410010},  {"static_txt36", 102410011},
    {"static_txt35", 102410012}, {"static_txt34", 102410013}, {"static_txt33", 102410014},
    {"static_txt32", 102410015}, {"static_txt31", 102410016}, {"static_txt30", 102410017},
    {"static_txt29", 102410018}, {"static_txt28", 102410019}, {"static_txt27", 102410020},
    {"static_txt26", 102410021}, {"static_txt9", 102410022},  {"static_txt2", 102410023},
    {"static_txt56", 102410030}, {"static_txt57", 102410031},
};

struct SColour {
    unsigned char r, g, b;
    int text;
};
// Sell colour settings 1 to 4; any other shows as 1.
const SColour kColours[4] = {
    {255, 255, 0, 102420102}, {0, 255, 0, 102420103}, {0, 0, 255, 102420104}, {153, 51, 250, 102420105}};

// The window does not destroy itself; it asks for that by message. The handlers also use this when
// the rules are not available, since there is then nothing to edit.
void PostClose() { SendMsg(MsgId::kPlugSetClose, nullptr, 0); }

}  // namespace

CPlugSetUI::CPlugSetUI() : m_pWords(CLanguageWords::GetInstance()) {}

// The frames and texture of the sheet are dropped from the caches only after the window is closed,
// because its widgets may draw from them. The sell filter window is asked to close as well, so it
// does not outlive the window that opened it.
CPlugSetUI::~CPlugSetUI() {
    _RaiseOperator(2);
    SendMsg(MsgId::kAutoSellSetClose, nullptr, 0);
    m_window.Close();
    if (m_bSheetAdded) {
        engine::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(kSheet);
        engine::TextureCache::getInstance()->removeTextureForKey(kTexture);
    }
    // Stores the client settings, among them the double-tap option that PlugBoxChecked changes
    // only in memory.
    if (CSystemSetting* settings = CSystemSetting::GetInstance()) settings->SavaData();
}

bool CPlugSetUI::Init() {
    InitPlugSetUI();
    return true;
}

bool CPlugSetUI::MessageProc(unsigned int id, const void* payload, unsigned int length) {
    (void)payload;
    (void)length;
    // The summary message comes after a new sell colour or level was stored; the cancel message
    // comes after the sell confirmation switched auto-sell off.
    if (id == MsgId::kPlugSetSellSummary) {
        ChangeShow();
    } else if (id == MsgId::kPlugSetSellCancelled) {
        CAutoMachineRule* rule = CAutoMachineRule::GetInstance();
        if (!rule)
            PostClose();
        else if (m_pAutoSellBox)
            m_pAutoSellBox->SetIsSelected(rule->GetAutoSell());
    }
    return true;
}

// Groups are 0 health, 1 inner force and 2 stamina. A group outside that range or an unknown name
// gives -1, which the handlers do not store.
int CPlugSetUI::ThresholdOfName(int group, const std::string& name) {
    if (group < 0 || group > 2) return -1;
    for (const SChoice& c : kThresholds[group])
        if (name == c.name) return c.value;
    return -1;
}

// The way back, from stored value to button position: group 0 with 50 gives 2, group 1 with 50
// gives 1. A value other than 25, 50 or 80 gives -1.
int CPlugSetUI::IndexOfThreshold(int group, int value) {
    if (group < 0 || group > 2) return -1;
    for (const SChoice& c : kThresholds[group])
        if (value == c.value) return c.index;
    return -1;
}

int CPlugSetUI::AreaOfName(const std::string& name) {
    for (const SChoice& c : kAreas)
        if (name == c.name) return c.value;
    return -1;
}

int CPlugSetUI::IndexOfArea(int type) {
    for (const SChoice& c : kAreas)
        if (type == c.value) return c.index;
    return -1;
}

std::string CPlugSetUI::_Text(int id) const { return m_pWords ? m_pWords->GetLanguageData(id) : std::string(); }

void CPlugSetUI::_SetButtonText(CButton* button, int id) {
    if (button) button->SetText(_Text(id));
}

// Announces the window's life to listeners on the public bus: kind 1 at the end of a successful
// setup, kind 2 from the destructor. Without a bus nothing is sent.
void CPlugSetUI::_RaiseOperator(int kind) {
    COperatorEvent event;
    event.nOperateId = kOperation;
    event.nValue = kind;
    if (CEventDispatcher* bus = CPublicDispatcher::GetInstance()) bus->DispatchEvent(event);
}

bool CPlugSetUI::InitPlugSetUI() {
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kSheet);
    // Set before the layout is loaded, so the destructor also takes the sheet out of the caches
    // when loading fails.
    m_bSheetAdded = true;
    if (!m_window.Load(kLayout)) {
        Sarnik::CLog::Log(kLog, "m_pPlugSetUI创建失败...");
        return false;
    }
    m_window.Bind("radio_group1", m_pBloodGroup);
    m_window.Bind("radio_group3", m_pNeiLiGroup);
    m_window.Bind("radio_group4", m_pPowerGroup);
    m_window.Bind("currency_checkbox_grid15", m_pAutoSellBox);
    m_window.Bind("static_txt37", m_pColorLabel);
    m_window.Bind("static_txt38", m_pLevelLabel);
    m_window.Bind("radio_group2", m_pAreaGroup);
    m_window.Bind("currency_checkbox_grid19", m_pMoneyBox);
    m_window.Bind("currency_checkbox_grid110", m_pMedcineBox);
    m_window.Bind("currency_checkbox_grid111", m_pTaskItemBox);
    m_window.Bind("currency_checkbox_grid112", m_pEquipBox);
    m_window.Bind("currency_checkbox_grid113", m_pStuffBox);
    m_window.Bind("currency_checkbox_grid114", m_pOtherBox);
    m_window.Bind("currency_checkbox_grid115", m_pBackCityBox);
    m_window.Bind("currency_checkbox_grid116", m_pReliveBox);
    m_window.Bind("currency_checkbox_grid129", m_pDoubleTapBox);
    m_window.Bind("currency_btn_close_u1", m_pCloseBtn);
    m_window.Bind("currency_btn_banner2_d1", m_pSellSetBtn);
    m_window.Bind("currency_btn_banner_u1", m_pStartBtn);
    // Everything below uses the bound widgets without testing them, so it must stay behind this
    // check.
    if (!m_window.Place()) {
        Sarnik::CLog::Log(kLog, "NullPointerCheck()失败");
        return false;
    }
    m_pForm->setVisible(false);

    m_pCloseBtn->SetEventListener(this, static_cast<WidgetCallBack>(&CPlugSetUI::OnCloseBtnClicked));
    m_pSellSetBtn->SetEventListener(this, static_cast<WidgetCallBack>(&CPlugSetUI::OnSellSetBtnClicked));
    m_pStartBtn->SetEventListener(this, static_cast<WidgetCallBack>(&CPlugSetUI::OnStartPlugBtnClicked));
    m_pAutoSellBox->SetEventListener(this, static_cast<WidgetCallBack>(&CPlugSetUI::AutoSellBoxChecked));
    // All of these share one handler. The auto-sell box is not among them because ticking it has
    // to open the confirmation.
    CCheckbox* const boxes[] = {m_pMoneyBox, m_pMedcineBox, m_pTaskItemBox, m_pEquipBox, m_pStuffBox,
                                m_pOtherBox, m_pDoubleTapBox, m_pBackCityBox, m_pReliveBox};
    for (CCheckbox* box : boxes) box->SetEventListener(this, static_cast<WidgetCallBack>(&CPlugSetUI::PlugBoxChecked));

    _SetButtonText(m_pSellSetBtn, kSellSetText);
    CRole* hero = CRole::GetInstance();
    // The label follows the hero's present state, as the window can be opened while auto-fight is
    // running.
    _SetButtonText(m_pStartBtn, hero && hero->IsOpenAutoFight() ? kStopText : kStartText);
    // OpenPlugSetUI only ticks boxes and never unticks these, so they have to start cleared. The
    // double-tap box is missing here because it is set both ways there.
    CCheckbox* const cleared[] = {m_pAutoSellBox, m_pMoneyBox,  m_pMedcineBox,  m_pTaskItemBox, m_pEquipBox,
                                  m_pStuffBox,    m_pOtherBox, m_pBackCityBox, m_pReliveBox};
    for (CCheckbox* box : cleared) box->SetIsSelected(false);

    OpenPlugSetUI();
    // The groups listen once filled: selecting a button by index tells the listener.
    m_pBloodGroup->SetEventListener(this, &CPlugSetUI::BloodBoxChecked);
    m_pNeiLiGroup->SetEventListener(this, &CPlugSetUI::NeiLiBoxChecked);
    m_pPowerGroup->SetEventListener(this, &CPlugSetUI::PowerBoxChecked);
    m_pAreaGroup->SetEventListener(this, &CPlugSetUI::PlugAreaBoxChecked);
    SetLanguageWord();
    _RaiseOperator(1);
    return true;
}

// The form becomes visible only on the last line. Without rules it stays hidden and a close is
// requested.
void CPlugSetUI::OpenPlugSetUI() {
    ChangeShow();
    CAutoMachineRule* rule = CAutoMachineRule::GetInstance();
    if (!rule) {
        PostClose();
        return;
    }
    m_pBloodGroup->SetSelectedButton(IndexOfThreshold(0, rule->GetRevertHpPercent()));
    m_pNeiLiGroup->SetSelectedButton(IndexOfThreshold(1, rule->GetRevertMpPercent()));
    m_pPowerGroup->SetSelectedButton(IndexOfThreshold(2, rule->GetRevertSpPercent()));
    if (rule->GetAutoSell()) m_pAutoSellBox->SetIsSelected(true);
    // The stored area type is an enumerator, so it goes through the table instead of serving as a
    // button position.
    m_pAreaGroup->SetSelectedButton(IndexOfArea(rule->GetAutoMachineType()));
    const struct {
        CCheckbox* box;
        bool on;
    } ticks[] = {{m_pMoneyBox, rule->GetAutoPickUpMoney()},   {m_pMedcineBox, rule->GetAutoPickUpMedcine()},
                 {m_pTaskItemBox, rule->GetAutoPickUpTaskItem()}, {m_pEquipBox, rule->GetAutoPickUpEquip()},
                 {m_pStuffBox, rule->GetAutoPickUpStuff()},   {m_pOtherBox, rule->GetAutoPickUpOther()},
                 {m_pBackCityBox, rule->GetAutoBackCity()},   {m_pReliveBox, rule->GetAutoRelive()}};
    for (const auto& t : ticks)
        if (t.on) t.box->SetIsSelected(true);
    CSystemSetting* settings = CSystemSetting::GetInstance();
    // This option is a client setting, not an auto-play rule; without the settings object it shows
    // as off.
    m_pDoubleTapBox->SetIsSelected(settings && settings->getClientValue(CLIENT_PLUG_DOUBLE_CLICK));
    m_pForm->setVisible(true);
}

// Redraws the summary of the sell filter. Besides the setup, a message can call it at any time,
// even when the layout failed to load, hence the test of both labels.
void CPlugSetUI::ChangeShow() {
    CAutoMachineRule* rule = CAutoMachineRule::GetInstance();
    if (!rule || !m_pColorLabel || !m_pLevelLabel) return;
    const int colour = rule->GetAutoSellItemColor();
    // Colour 3 takes entry 2, the blue one. The range test comes before the subtraction is used,
    // so colour 0 cannot index entry -1.
    const SColour& c = colour >= 1 && colour <= 4 ? kColours[colour - 1] : kColours[0];
    m_pColorLabel->SetColor(c.r, c.g, c.b);
    m_pColorLabel->SetText(_Text(c.text));
    m_pLevelLabel->SetColor(255, 255, 0);
    m_pLevelLabel->SetText("+" + IntToString(rule->GetAutoSellItemLv()));
}

void CPlugSetUI::SetLanguageWord() {
    if (!m_pForm) return;
    const size_t count = sizeof(kLabels) / sizeof(kLabels[0]);
    for (size_t i = 0; i < count; ++i) {
        CStaticText* label = dynamic_cast<CStaticText*>(m_pForm->GetChild(kLabels[i].name));
        // Labels are filled in table order and the first missing one ends the work, leaving the
        // later ones with their layout text.
        if (!label) return;
        label->SetText(_Text(kLabels[i].text));
        // The last label wraps at the width it has after its text was set, so this cannot be moved
        // before SetText.
        if (i + 1 == count) label->SetReturnWidth(label->getContentSize().width);
    }
}

// Also called by the start button, so both ways of leaving save the same data.
void CPlugSetUI::OnCloseBtnClicked(CWidget* widget) {
    (void)widget;
    CAutoMachineRule* rule = CAutoMachineRule::GetInstance();
    CRole* hero = CRole::GetInstance();
    if (rule) {
        // The hero's present tile becomes the base position of auto-play. It is set before the
        // save, and left as it was if there is no hero.
        if (hero) rule->SetPlugBasicPos(PathSeek::Position(hero->GetTileX(), hero->GetTileY()));
        rule->SaveDataByServer();
    }
    PostClose();
}

void CPlugSetUI::OnSellSetBtnClicked(CWidget* widget) {
    (void)widget;
    SendMsg(MsgId::kAutoSellSetOpen, nullptr, 0);
}

// Works as a toggle: a running auto-fight is stopped and the window stays open, otherwise the
// start conditions are checked. The label is set to the start text first, which is right for every
// path that returns early; only a real start changes it to the stop text.
void CPlugSetUI::OnStartPlugBtnClicked(CWidget* widget) {
    _SetButtonText(m_pStartBtn, kStartText);
    CRole* hero = CRole::GetInstance();
    if (!hero) return;
    if (hero->IsOpenAutoFight()) {
        hero->EnableAutoFight(false, 0);
        return;
    }
    // 0 lets auto-fight start, 1 refuses with a notice to the player, and other values refuse
    // silently.
    const int enable = hero->FindAutoFightEnable();
    if (enable == 1) {
        CReportMessageEvent report;
        report.nType = 1;
        report.strText = _Text(kWaterText);
        if (CEventDispatcher* bus = CPublicDispatcher::GetInstance()) bus->DispatchEvent(report);
        return;
    }
    if (enable != 0) return;
    // The hero drops what it was doing and is given a standing activity, so auto-fight begins from
    // rest and not in the middle of a walk or another action.
    hero->CancelAllActivity();
    hero->AppendActivity(new CStateActivity(hero, EStateType_Stand, EActionID_Stand));
    // Saving and closing come before the start, so the base position is the tile where the hero
    // stands now. m_pStartBtn is still used afterwards, so the window has to outlive this handler
    // even though its close was already requested.
    OnCloseBtnClicked(widget);
    _SetButtonText(m_pStartBtn, kStopText);
    hero->EnableAutoFight(true, 0);
}

// The four group handlers work alike: they ask for a close without rules, ignore a window that was
// not placed, and translate the selected button's name into the value to store.
void CPlugSetUI::BloodBoxChecked(CWidget* widget) {
    (void)widget;
    CAutoMachineRule* rule = CAutoMachineRule::GetInstance();
    if (!rule) return PostClose();
    if (!m_window.IsPlaced()) return;
    const int value = ThresholdOfName(0, m_pBloodGroup->GetSelectedButton());
    // An unknown name gives -1 and leaves the old percentage. The possible values, 25, 50 and 80,
    // all fit in a char.
    if (value > 0) rule->SetRevertHpPercent(static_cast<char>(value));
}

void CPlugSetUI::NeiLiBoxChecked(CWidget* widget) {
    (void)widget;
    CAutoMachineRule* rule = CAutoMachineRule::GetInstance();
    if (!rule) return PostClose();
    if (!m_window.IsPlaced()) return;
    const int value = ThresholdOfName(1, m_pNeiLiGroup->GetSelectedButton());
    if (value > 0) rule->SetRevertMpPercent(static_cast<char>(value));
}

void CPlugSetUI::PowerBoxChecked(CWidget* widget) {
    (void)widget;
    CAutoMachineRule* rule = CAutoMachineRule::GetInstance();
    if (!rule) return PostClose();
    if (!m_window.IsPlaced()) return;
    const int value = ThresholdOfName(2, m_pPowerGroup->GetSelectedButton());
    if (value > 0) rule->SetRevertSpPercent(static_cast<char>(value));
}

void CPlugSetUI::PlugAreaBoxChecked(CWidget* widget) {
    (void)widget;
    CAutoMachineRule* rule = CAutoMachineRule::GetInstance();
    if (!rule) return PostClose();
    if (!m_window.IsPlaced()) return;
    const int type = AreaOfName(m_pAreaGroup->GetSelectedButton());
    // Zero is accepted here, unlike in the percentage handlers, because only -1 marks an unknown
    // name and an enumerator may be 0.
    if (type >= 0) rule->SetAutoMachineType(static_cast<EAutoPlugType>(type));
}

void CPlugSetUI::AutoSellBoxChecked(CWidget* widget) {
    (void)widget;
    CAutoMachineRule* rule = CAutoMachineRule::GetInstance();
    if (!rule) return PostClose();
    // A window whose layout could not be read holds no widgets: nothing was ticked.
    if (!m_window.IsPlaced()) return;
    if (m_pAutoSellBox->GetIsSelected()) {
        // Ticking records the wish but does not start selling. The confirmation window does that,
        // after the player agrees or when it finds nothing to sell; on cancel it takes the rule
        // back.
        rule->SetAutoSell(true);
        SendMsg(MsgId::kAutoSellBagOpen, nullptr, 0);
    } else if (rule->GetAutoSell()) {
        // Reached only if the rule was still on. After a cancel the rule is already off, so
        // unticking the box then changes nothing.
        rule->SetAutoSell(false);
        if (CRole* hero = CRole::GetInstance()) hero->EnableAutoSell(false);
    }
}

// Writes back all nine boxes whichever one was clicked. This is harmless for the others because
// OpenPlugSetUI made them show the stored values; a box added here must be filled there too, or
// the next click would overwrite its setting.
void CPlugSetUI::PlugBoxChecked(CWidget* widget) {
    (void)widget;
    CAutoMachineRule* rule = CAutoMachineRule::GetInstance();
    if (!rule) return PostClose();
    if (!m_window.IsPlaced()) return;
    rule->SetAutoBackCity(m_pBackCityBox->GetIsSelected());
    rule->SetAutoRelive(m_pReliveBox->GetIsSelected());
    if (CSystemSetting* settings = CSystemSetting::GetInstance())
        settings->setClientValue(CLIENT_PLUG_DOUBLE_CLICK, m_pDoubleTapBox->GetIsSelected());
    rule->SetAutoPickUpMoney(m_pMoneyBox->GetIsSelected());
    rule->SetAutoPickUpMedcine(m_pMedcineBox->GetIsSelected());
    rule->SetAutoPickUpTaskItem(m_pTaskItemBox->GetIsSelected());
    rule->SetAutoPickUpEquip(m_pEquipBox->GetIsSelected());
    rule->SetAutoPickUpStuff(m_pStuffBox->GetIsSelected());
    rule->SetAutoPickUpOther(m_pOtherBox->GetIsSelected());
}

}  // namespace Dax
