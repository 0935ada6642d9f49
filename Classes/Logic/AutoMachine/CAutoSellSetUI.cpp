/*
 * Shows the stored sell limits as two radio groups and writes a new choice into the shared
 * auto-play rules at once. The layout's button names are turned into values by fixed tables, and
 * stored values into button positions by arithmetic. InitAutoSellSetUI has to load, bind and place
 * the window, fill it from the rules, and only then attach the group listeners. After a change a
 * message makes the settings window redraw its summary; closing is likewise only requested by
 * message.
 */
#include "Logic/AutoMachine/CAutoSellSetUI.h"

#include "Config/LanguageWordsMgr.h"
#include "Logic/AutoMachine/AutoMachineRule.h"
#include "Message/MsgIds.h"
#include "SDK/core/CLog.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CRadioGroup.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/CWidgetForm.h"
#include "Utility/SendMsg.h"

namespace Dax {

const char* const CAutoSellSetUI::kLayout = "ui/botsell.ui";

namespace {

const char* const kLog = "AutoSellSetUI.log";

struct SName {
    const char* name;
    int value;
};
// The names belong to this layout alone: the settings window uses some of the same ones for other
// widgets, so the tables cannot be shared.
const SName kColours[] = {{"currency_checkbox_grid11", 1},
                          {"currency_checkbox_grid12", 2},
                          {"currency_checkbox_grid13", 3},
                          {"currency_checkbox_grid14", 4}};
// The value cannot be read from the name's suffix, which jumps from 19 to 120 between levels 5 and
// 6.
const SName kLevels[] = {{"currency_checkbox_grid15", 1},  {"currency_checkbox_grid16", 2},
                         {"currency_checkbox_grid17", 3},  {"currency_checkbox_grid18", 4},
                         {"currency_checkbox_grid19", 5},  {"currency_checkbox_grid120", 6},
                         {"currency_checkbox_grid121", 7}, {"currency_checkbox_grid122", 8},
                         {"currency_checkbox_grid123", 9}, {"currency_checkbox_grid124", 10}};
// Here the value is a text id, not a setting.
const SName kLabels[] = {{"static_txt56", 102410024}, {"static_txt5", 102410025}, {"static_txt4", 102410026},
                         {"static_txt3", 102410027},  {"static_txt2", 102410028}, {"static_txt1", 102410029}};

// N is deduced from the array, so a table can grow without a separate count. An unknown or empty
// name gives -1, which the callers reject by testing for a value above 0.
template <size_t N>
int ValueOf(const SName (&table)[N], const std::string& name) {
    for (const SName& entry : table)
        if (name == entry.name) return entry.value;
    return -1;
}

}  // namespace

CAutoSellSetUI::CAutoSellSetUI() {}

CAutoSellSetUI::~CAutoSellSetUI() { m_window.Close(); }

bool CAutoSellSetUI::Init() {
    InitAutoSellSetUI();
    return true;
}

bool CAutoSellSetUI::MessageProc(unsigned int id, const void* payload, unsigned int length) {
    (void)id;
    (void)payload;
    (void)length;
    return true;
}

int CAutoSellSetUI::ColorOfName(const std::string& name) { return ValueOf(kColours, name); }

int CAutoSellSetUI::LevelOfName(const std::string& name) { return ValueOf(kLevels, name); }

// Colours 1 to 4 map to buttons 0 to 3, for example 3 to 2. Colour 0, stored when no known button
// was selected, shows as the first button.
int CAutoSellSetUI::IndexOfColor(int colour) {
    if (colour == 0) return 0;
    if (colour == 5) return 3;
    return colour - 1;
}

bool CAutoSellSetUI::InitAutoSellSetUI() {
    if (m_pForm) return true;
    if (!m_window.Load(kLayout)) {
        Sarnik::CLog::Log(kLog, "m_pAutoSellSetUI创建失败...");
        return false;
    }
    m_window.Bind("radio_group1", m_pColorGroup);
    m_window.Bind("radio_group2", m_pLevelGroup);
    m_window.Bind("currency_btn_close_u1", m_pCloseBtn);
    if (!m_window.Place()) {
        Sarnik::CLog::Log(kLog, "AutoSellSetUI::NullPointerCheck()失败");
        return false;
    }
    // Hidden until OpenAutoSellSetUI has set the selections. From here on the bound pointers are
    // used without a test, so this must stay behind the successful Place.
    m_pForm->setVisible(false);
    // Filled before the groups listen: selecting a button by index tells the listener,
    // and showing a stored colour 5 as the fourth button must not store 4.
    OpenAutoSellSetUI();
    m_pCloseBtn->SetEventListener(this, static_cast<WidgetCallBack>(&CAutoSellSetUI::OnCloseBtnClicked));
    m_pColorGroup->SetEventListener(this, &CAutoSellSetUI::ColorboxChecked);
    m_pLevelGroup->SetEventListener(this, &CAutoSellSetUI::AdditionboxChecked);
    SetLanguageWord();
    return true;
}

void CAutoSellSetUI::OpenAutoSellSetUI() {
    if (CAutoMachineRule* rule = CAutoMachineRule::GetInstance()) {
        m_pColorGroup->SetSelectedButton(IndexOfColor(rule->GetAutoSellItemColor()));
        // Levels start at 1 and buttons at 0, so level 1 selects button 0 and level 10 button 9.
        m_pLevelGroup->SetSelectedButton(static_cast<int>(rule->GetAutoSellItemLv()) - 1);
    }
    m_pForm->setVisible(true);
}

void CAutoSellSetUI::SetLanguageWord() {
    CLanguageWords* words = CLanguageWords::GetInstance();
    for (const SName& entry : kLabels) {
        CStaticText* label = dynamic_cast<CStaticText*>(m_pForm->GetChild(entry.name));
        if (!label) return;
        label->SetText(words ? words->GetLanguageData(entry.value) : std::string());
    }
}

void CAutoSellSetUI::OnCloseBtnClicked(CWidget* widget) {
    (void)widget;
    SendMsg(MsgId::kAutoSellSetClose, nullptr, 0);
}

void CAutoSellSetUI::ColorboxChecked(CWidget* widget) {
    (void)widget;
    CAutoMachineRule* rule = CAutoMachineRule::GetInstance();
    if (!rule) return;
    // The colour is reset first, so a selection that ColorOfName does not know leaves 0. The level
    // handler differs: there an unknown name keeps the old level.
    rule->SetAutoSellItemColor(0);
    const int colour = ColorOfName(m_pColorGroup->GetSelectedButton());
    if (colour > 0) rule->SetAutoSellItemColor(static_cast<char>(colour));
    // Sent after the rule is changed, because CPlugSetUI reads the new values from the rule when
    // it gets this.
    SendMsg(MsgId::kPlugSetSellSummary, nullptr, 0);
}

void CAutoSellSetUI::AdditionboxChecked(CWidget* widget) {
    (void)widget;
    CAutoMachineRule* rule = CAutoMachineRule::GetInstance();
    if (!rule) return;
    const int level = LevelOfName(m_pLevelGroup->GetSelectedButton());
    if (level > 0) rule->SetAutoSellItemLv(static_cast<char>(level));
    SendMsg(MsgId::kPlugSetSellSummary, nullptr, 0);
}

}  // namespace Dax
