/*
 * Shows the current map's name and the hero's line, and opens the line list and the map panel from
 * two buttons. Init builds the window, subscribes to the public dispatcher and makes sure a map
 * panel exists. From then on the texts follow two events: a finished map load renews the name, and
 * a map change renews the line label. MessageProc handles its own two ids and hands the rest to
 * the panel. Both slides are measured from the base point stored once the window is placed.
 */
#include "Logic/MainLogicUI/RightTopUI/LineMapUILogic.h"

#include "Config/LanguageWordsMgr.h"
#include "Eneity/Role/Role.h"
#include "Engine/Action.h"
#include "Engine/Log.h"
#include "Logic/MapLogic/Maplogic.h"
#include "Message/CPublicDispatcher.h"
#include "Message/MsgIds.h"
#include "SDK/Map/DMapInfo.h"
#include "SDK/core/Events.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CStaticImage.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/CWidgetForm.h"
#include "Utility/PanelJournal.h"
#include "Utility/SendMsg.h"
#include "Utility/Utility.h"
#include "World/GameMap.h"

namespace Dax {

const char* const CLineMapUILogic::kLayout = "ui/main_linemapbtn.ui";
const char* const CLineMapUILogic::kFormName = "main_linemapbtn";
const char* const CLineMapUILogic::kLineButton = "ui/mainUI_btn_xianlu_d1";
const char* const CLineMapUILogic::kMapButton = "ui/mainUI_btn_map_u1";
const char* const CLineMapUILogic::kMapFrame = "ui/mainUI_map_frame1";
const char* const CLineMapUILogic::kLineText = "static_txt_xl";
const char* const CLineMapUILogic::kMapNameText = "static_txt_dtmc";

namespace {

const char* const kEngineTag = "CLineMapUILogic";
const unsigned int kTextsHide = 291, kTextsShow = 292;
const int kOpenLineList = 48;
const engine::Color3B kGreen(0, 255, 0);
const engine::Color3B kMapNameColour(156, 102, 31);
// The cluster's own slide distance, in design pixels.
const float kSlide = 240.f;

// The table row of the hero's current map. It can be null, as when there is no hero or map yet, so
// callers test it and leave the text alone.
const CDMapItem* HeroMapRow() {
    CRole* hero = CRole::GetInstance();
    GameMap* map = GameMap::GetInstance();
    return hero && map ? map->GetDMapResInfo()->GetDMapItem(hero->GetMapID()) : nullptr;
}

}  // namespace

// The holder is tied to m_pForm here; the code below reads m_pForm as the loaded window without
// assigning it itself.
CLineMapUILogic::CLineMapUILogic() : m_window(m_pForm) {
    PanelJournal("CLineMapUILogic::CLineMapUILogic");
}

CLineMapUILogic::~CLineMapUILogic() {
    PanelJournal("CLineMapUILogic::~CLineMapUILogic");
    // Null when the panel already existed at Init, so a panel made elsewhere is not deleted here.
    delete m_pMaplogic;
    m_pMaplogic = nullptr;
    m_window.Close();
    m_listeners.Clear();
}

std::string CLineMapUILogic::LineLabel(int line) {
    if (line < 1 || line > kLabelledLines) return std::to_string(line);
    CLanguageWords* words = CLanguageWords::GetInstance();
    return words ? words->GetLanguageData(kFirstLineLabel + line - 1) : std::string();
}

int CLineMapUILogic::HeroLine() {
    CRole* hero = CRole::GetInstance();
    const int line = hero ? hero->GetLineNum() : 0;
    // Zero and negative numbers become 1, so callers can pass the result straight to LineLabel.
    return line > 0 ? line : 1;
}

bool CLineMapUILogic::Init() {
    PanelJournal("CLineMapUILogic::Init");
    _InitLineMapUI();
    _InitMapUILogic();
    return true;
}

bool CLineMapUILogic::_InitLineMapUI() {
    // A second call leaves the built window alone and does not subscribe the listeners again.
    if (m_pForm) return true;
    if (!m_window.Load(kLayout)) return false;
    m_window.Bind(kLineButton, m_pLineBtn);
    m_window.Bind(kMapButton, m_pMapBtn);
    m_window.Bind(kMapFrame, m_pMapFrame);
    m_window.Bind(kLineText, m_pLineTxt);
    m_window.Bind(kMapNameText, m_pMapNameTxt);
    if (!m_pLineBtn || !m_pMapBtn || !m_pMapFrame || !m_pLineTxt || !m_pMapNameTxt) {
        engine::Log::print(kEngineTag, "线路地图界面CLineMapUILogic有指针为NULL");
        m_window.Close();
        return false;
    }
    // The texts lie over the buttons and must not take their touches.
    m_pLineTxt->SetIsEnable(false);
    m_pMapNameTxt->SetIsEnable(false);
    m_pLineBtn->SetEventListener(this, static_cast<WidgetCallBack>(&CLineMapUILogic::_OnLineClicked));
    m_pMapBtn->SetEventListener(this, static_cast<WidgetCallBack>(&CLineMapUILogic::_OnMapClicked));
    m_pMapBtn->SetFontType(0);

    const engine::Vec2 at = m_pLineTxt->getPosition();
    // The offset is relative to the layout's own position, so it must be applied once per load or
    // the text would drift.
    m_pLineTxt->setPosition(at.x - PixelToPhysical(5.f), at.y + PixelToPhysical(2.f));
    m_pLineTxt->SetText(LineLabel(HeroLine()));
    m_pLineTxt->SetColor(kGreen);
    if (const CDMapItem* row = HeroMapRow()) {
        m_pMapNameTxt->SetText(row->GetMapName());
        m_pMapNameTxt->SetColor(kMapNameColour);
    }

    if (CEventDispatcher* bus = CPublicDispatcher::GetInstance()) {
        m_listeners.Listen(bus, this, &CLineMapUILogic::_UpdateMapName);
        m_listeners.Listen(bus, this, &CLineMapUILogic::_ChangeMapLine);
    }
    if (!m_window.Place()) {
        // The listeners were added before placing; without this they would go on calling a piece
        // whose build failed.
        m_listeners.Clear();
        return false;
    }
    // Taken after Place, because placing may move the form and the slides must return to its final
    // position.
    m_basePoint = m_pForm->getPosition();
    return true;
}

void CLineMapUILogic::_InitMapUILogic() {
    // An existing panel is reused and not recorded in m_pMaplogic; either way it is initialized
    // here.
    CMaplogic* panel = CMaplogic::GetInstance();
    if (!panel) {
        panel = new CMaplogic();
        m_pMaplogic = panel;
    }
    panel->Initialize();
}

int CLineMapUILogic::MessageProc(unsigned int id, const void* payload, unsigned int length) {
    PanelJournal("CLineMapUILogic::MessageProc");
    if (id == kTextsHide || id == kTextsShow) {
        // The comparison is the switch itself: 291 passes false and hides, 292 passes true and
        // shows.
        _SetTxtAndBtn(id == kTextsShow);
        return 1;
    }
    CMaplogic* panel = CMaplogic::GetInstance();
    return panel ? panel->MessageProc(id, payload, length) : 0;
}

// The line button is disabled but not hidden, while both texts vanish; the map button is left
// working.
void CLineMapUILogic::_SetTxtAndBtn(bool on) {
    if (!m_pForm || !m_pLineBtn || !m_pLineTxt || !m_pMapNameTxt) return;
    m_pLineBtn->SetIsEnable(on);
    m_pLineTxt->setVisible(on);
    m_pMapNameTxt->setVisible(on);
}

void CLineMapUILogic::_ShowHeroMapName() {
    if (!m_pMapNameTxt) return;
    if (const CDMapItem* row = HeroMapRow()) m_pMapNameTxt->SetText(row->GetMapName());
}

// The load has finished by now, so the hero's map id leads to the new map's row. The message that
// follows closes a line list left open.
void CLineMapUILogic::_UpdateMapName(CCLoadMapComplete&) {
    _ShowHeroMapName();
    SendMsg(MsgId::kMapButtonTapped, nullptr, 0);
}

// The line is read from the hero, not from the event, so the hero must already carry the new line
// when this runs.
void CLineMapUILogic::_ChangeMapLine(CCMapChanged&) {
    if (!m_pLineTxt) return;
    if (m_pLineBtn) m_pLineBtn->SetColor(kMapNameColour);
    m_pLineTxt->SetText(LineLabel(HeroLine()));
}

void CLineMapUILogic::_OnLineClicked(CWidget*) {
    SendMsg(MsgId::kLineListToggle, nullptr, 0);
    COperatorEvent event;
    event.nOperateId = kOpenLineList;
    event.nValue = 0;
    // The list toggle above has already been sent, so a missing dispatcher loses just the operator
    // event.
    if (CEventDispatcher* bus = CPublicDispatcher::GetInstance()) bus->DispatchEvent(event);
}

void CLineMapUILogic::_OnMapClicked(CWidget*) {
    SendMsg(MsgId::kMapPanelToggle, nullptr, 0);
    SendMsg(MsgId::kMapButtonTapped, nullptr, 0);
}

void CLineMapUILogic::_HadeUI() {
    if (!m_pForm) return;
    // Ends a slide still running, so that two moves do not pull the form to different places.
    m_pForm->stopAllActions();
    // The target comes from the stored base point, not the current position, so repeated calls do
    // not push the form further. With a base y of 600 it ends at 600 plus the physical size of 240
    // design pixels.
    m_pForm->runAction(
        engine::MoveTo::create(0.1f, engine::Vec2(m_basePoint.x, m_basePoint.y + PixelToPhysical(kSlide))));
}

void CLineMapUILogic::_ShowUI() {
    if (!m_pForm) return;
    m_pForm->stopAllActions();
    // Returns to the exact base point, even when the hiding slide was cut short halfway.
    m_pForm->runAction(engine::MoveTo::create(0.1f, m_basePoint));
}

}  // namespace Dax
