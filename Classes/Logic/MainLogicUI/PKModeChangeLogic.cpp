/*
 * Builds a title window and one entry window per fight mode, stacks the permitted modes under the
 * title, and turns a tap on one into a server request. Init registers the sprite sheet, builds the
 * windows, then lays them out once from the title's final position. Entries start hidden and the
 * layout step is what reveals them. _Complete guards the layout, the taps and the close message,
 * so a list with any window missing shows no entries and sends nothing. The destructor undoes Init
 * in reverse: windows first, then the sheet.
 */
#include "Logic/MainLogicUI/PKModeChangeLogic.h"

#include "Eneity/Role/Role.h"
#include "Engine/Log.h"
#include "Engine/SpriteFrameCache.h"
#include "Engine/TextureCache.h"
#include "Config/LanguageWordsMgr.h"
#include "Logic/MainLogicUI/HudControlCommon.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CStaticImage.h"
#include "SDK/gui/CStaticText.h"
#include "Utility/SendMsg.h"

namespace Dax {

const char* const CPKModeChangeLogic::kTitleLayout = "ui/main_zhandoumoshi.ui";
const char* const CPKModeChangeLogic::kEntryLayout = "ui/main_zhandoumoshilist.ui";
const char* const CPKModeChangeLogic::kSheet = "ui/mainUI_pk.plist";
const char* const CPKModeChangeLogic::kTexture = "ui/mainUI_pk.pvr";

namespace {

const char* const kTag = "CPKModeChangeLogic";
const int kTitleText = 102310001;
const int kCaptionAlign = 9;
const int kTeam = 1;

struct SMode {
    const char* icon;  // null: the layout's own
    int caption;
    unsigned char r, g, b;
};
// The row index is the mode number: it indexes m_entries and the shown table in _ShowMode, and it
// is the value sent to the server. Reordering the rows alone would give an entry the caption of
// one mode and the request of another.
const SMode kModeRows[CPKModeChangeLogic::kModes] = {
    {nullptr, 102320001, 218, 165, 105},
    {"mainUI_icon_teammoshi.png", 102320002, 0, 0, 255},
    {"mainUI_icon_banghuimoshi.png", 102320003, 0, 255, 0},
    {"mainUI_icon_allmoshi.png", 102320004, 255, 0, 0},
};

}  // namespace

CPKModeChangeLogic::CPKModeChangeLogic() {}

CPKModeChangeLogic::~CPKModeChangeLogic() {
    // Windows close before the sheet is dropped, since their images may still use its frames.
    m_title.Close();
    for (CWindowHolder& entry : m_entries) entry.Close();
    engine::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(kSheet);
    engine::TextureCache::getInstance()->removeTextureForKey(kTexture);
}

bool CPKModeChangeLogic::Init() {
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kSheet);
    _InitFightModeUI();
    for (int mode = 0; mode < kModes; ++mode) _InitSingleModeUI(mode);
    // Read after _InitFightModeUI has placed the title, so the entries stack from where it really
    // stands.
    if (CWidgetForm* title = m_title.GetWindow()) _ShowMode(title->getPositionY());
    return true;
}

CWidgetForm* CPKModeChangeLogic::GetEntryWindow(int mode) const {
    return mode >= 0 && mode < kModes ? m_entries[mode].GetWindow() : nullptr;
}

// True when the title and all the entries have windows; _ShowMode relies on it to use each entry
// without a null check.
bool CPKModeChangeLogic::_Complete() const {
    if (!m_title.GetWindow()) return false;
    for (const CWindowHolder& entry : m_entries)
        if (!entry.GetWindow()) return false;
    return true;
}

void CPKModeChangeLogic::_InitFightModeUI() {
    if (!hudctl::HaveWords() || m_title.GetWindow() || !m_title.Load(kTitleLayout)) return;
    m_title.Bind("currency_frame_021", m_pFrame);
    m_title.Bind("ui/currency_btn_close_u1", m_pClose);
    m_title.Bind("static_txt", m_pTitleText);
    // A layout that lacks one of these widgets is closed at once, which leaves _Complete false for
    // the life of the list.
    if (!m_pFrame || !m_pClose || !m_pTitleText) {
        engine::Log::print(kTag, "战斗模式界面CFightModeUILogic有空指针!");
        m_title.Close();
        return;
    }
    m_pTitleText->SetText(UIText(kTitleText));
    m_pClose->SetEventListener(this, static_cast<WidgetCallBack>(&CPKModeChangeLogic::OnCloseBtn));
    m_title.Place();
}

void CPKModeChangeLogic::_InitSingleModeUI(int mode) {
    if (!hudctl::HaveWords() || mode < 0 || mode >= kModes) return;
    CWindowHolder& entry = m_entries[mode];
    if (!entry.Load(kEntryLayout)) return;
    SEntry& w = m_entryWidgets[mode];
    entry.Bind("mainUI_icon_peacemoshi1", w.icon);
    entry.Bind("pklist", w.button);
    entry.Bind("currency_frame_021", w.frame);
    if (!w.icon || !w.button || !w.frame) {
        entry.Close();
        return;
    }
    const SMode& row = kModeRows[mode];
    if (row.icon) w.icon->SetImage(row.icon);
    w.button->SetText(UIText(row.caption));
    w.button->SetAlign(kCaptionAlign);
    w.button->SetColor(row.r, row.g, row.b);
    w.button->SetEventListener(this, static_cast<WidgetCallBack>(&CPKModeChangeLogic::_ClickModeBtn));
    // Hidden until _ShowMode has given it a position and checked that the hero may use the mode.
    if (entry.Place()) entry.GetWindow()->setVisible(false);
}

void CPKModeChangeLogic::_ShowMode(float y) {
    CRole* hero = CRole::GetInstance();
    CWidgetForm* title = m_title.GetWindow();
    CWidgetForm* team = m_entries[kTeam].GetWindow();
    // The rows step by the team entry's height; without every entry there is no layout.
    if (!hero || !title || !_Complete() || !team) return;
    const float x = title->getPositionX();
    const float step = team->getContentSize().height;
    // Indexed by mode: team needs a non-zero troop id, guild a non-zero banghui id, and peace and
    // all are open to everyone.
    const bool shown[kModes] = {true, hero->GetTroopID() != 0, hero->GetBanghuiID() != 0, true};
    for (int mode = 0; mode < kModes; ++mode) {
        CWidgetForm* entry = m_entries[mode].GetWindow();
        if (!shown[mode]) {
            entry->setVisible(false);
            continue;
        }
        // y moves down for shown modes alone, so a hidden one leaves no gap. With the title at
        // 500, a step of 60 and a hero in a guild but no team, mode 0 stands at 440, mode 2 at 380
        // and mode 3 at 320.
        y -= step;
        entry->setPosition(x, y);
        entry->setVisible(true);
    }
}

bool CPKModeChangeLogic::MessageProc(unsigned int id, const void* payload, unsigned int length) {
    (void)payload;
    (void)length;
    if (id != MsgId::kPkModeListClose) return false;
    if (_Complete()) SendMsg(MsgId::kPKModeListClose, nullptr, 0);
    return true;
}

void CPKModeChangeLogic::OnCloseBtn(CWidget* widget) {
    if (widget && _Complete()) SendMsg(MsgId::kPKModeListClose, nullptr, 0);
}

// All entry buttons share this handler; the mode is found by matching the tapped button's parent
// window against m_entries. A button with any other parent sends nothing.
void CPKModeChangeLogic::_ClickModeBtn(CWidget* widget) {
    if (!widget || !_Complete()) return;
    CWidgetForm* parent = dynamic_cast<CWidgetForm*>(widget->getParent());
    if (!parent) return;
    int mode = -1;
    for (int i = 0; i < kModes; ++i)
        if (m_entries[i].GetWindow() == parent) mode = i;
    if (mode < 0) return;
    CDataBuff request;
    request.PushInt(MsgId::kFightModeRequest);
    request.PushInt(mode);
    request.PushInt(1);
    hudctl::SendRequest(request.GetData(), request.GetLength());
    // Stays last: the hub deletes this object on the message, so no member may be touched after
    // it.
    SendMsg(MsgId::kPKModeListClose, nullptr, 0);
}

}  // namespace Dax
