/*
 * Asks the server for the map's lines, builds one tappable row per line from the answer and sends
 * back the line that is tapped. Init sends the request and MessagePro receives the reply, which
 * _CreateLineBtn turns into a list window placed relative to the map-name cluster. Rows are tied
 * to line numbers by name: the builder records each name's index and the tap handler looks it up.
 * The list never removes itself on a tap or an outside touch; it posts a message and its owner
 * deletes it.
 */
#include "Logic/MainLogicUI/LineBtnUI.h"

#include <cmath>

#include "Config/LanguageWordsMgr.h"
#include "Eneity/Role/Role.h"
#include "Engine/TouchDispatcher.h"
#include "Logic/MainLogicUI/RightTopUI/LineMapUILogic.h"
#include "Message/CPublicDispatcher.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/Assert.h"
#include "SDK/core/CDataParse.h"
#include "SDK/core/CLoging.h"
#include "SDK/core/Events.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/CWidgetMgr.h"
#include "Utility/PanelJournal.h"
#include "Utility/SendMsg.h"
#include "Utility/Utility.h"

namespace Dax {

const char* const CLineBtnUI::kListLayout = "ui/main_lineform.ui";
const char* const CLineBtnUI::kRowLayout = "ui/main_line.ui";
const char* const CLineBtnUI::kRowText = "static_txt";
// Each name is also the key of m_rowIndex, so names must differ. There must be kMaxRows of them,
// because the builder indexes this table with every row number that Read lets through.
const char* const CLineBtnUI::kRowNames[SLineList::kMaxRows] = {
    "one",     "two",     "three",    "four",     "five",    "six",       "seven",
    "eight",   "nine",    "ten",      "eleven",   "twelve",  "thirteen",  "fourteen",
    "fifteen", "sixteen", "seventeen", "eighteen", "nineteen", "twenty",
};

namespace {

const char* const kLog = "LineBtnUI.log";
const int kChangeLine = 49;
const engine::Color3B kGreen(0, 255, 0);

// The map-name cluster's window in the registry, or null.
CWidgetForm* ClusterForm() {
    CWidgetMgr* mgr = CWidgetMgr::GetInstance();
    if (!mgr) return nullptr;
    for (engine::Node* child : mgr->getChildren()) {
        // Children of the registry that are not forms give null here and are passed over.
        CWidgetForm* form = dynamic_cast<CWidgetForm*>(child);
        if (form && form->GetName() == CLineMapUILogic::kFormName) return form;
    }
    return nullptr;
}

float Whole(float value) { return std::floor(value); }

}  // namespace

bool SLineList::Read(CDataParse& in) {
    // A count of 25 reads 25 values and gives 20 rows; a count of -3 reads none and gives 0 rows.
    // After a failed read nRows keeps its 0.
    nCount = in.ReadINT16();
    // One value per line, of no use here; read them all so that a cut message shows.
    for (int i = 0; i < nCount; ++i) in.ReadINT();
    if (in.Failed()) return false;
    nRows = nCount < 0 ? 0 : (nCount > kMaxRows ? kMaxRows : nCount);
    return true;
}

CLineBtnUI::CLineBtnUI() {}

CLineBtnUI::~CLineBtnUI() { _Clear(); }

// The pointers are borrowed from m_rows; fetch them again after a new answer has rebuilt the list.
std::vector<CWidgetForm*> CLineBtnUI::GetRows() const {
    std::vector<CWidgetForm*> rows;
    for (const engine::RefPtr<CWidgetForm>& row : m_rows) rows.push_back(row.get());
    return rows;
}

void CLineBtnUI::Init() {
    PanelJournal("CLineBtnUI::Init");
    CDataBuff request;
    request.PushInt(MsgId::kLineListAsk);
    SendMsgToServer(request.GetData(), static_cast<unsigned>(request.GetLength()));
}

// The result tells only that the id was the list's own: it is true as well when the answer was too
// short and nothing was built.
bool CLineBtnUI::MessagePro(unsigned int id, const void* payload, unsigned int length) {
    if (id != MsgId::kLineList) return false;
    _CreateLineBtn(payload, length);
    return true;
}

void CLineBtnUI::_ClearRows() {
    // The rows are children of the list window, so they are detached before the window itself
    // goes.
    for (engine::RefPtr<CWidgetForm>& row : m_rows)
        if (row) row->removeFromParentAndCleanup(true);
    m_rows.clear();
    m_rowIndex.clear();
    if (m_pListForm) m_pListForm->removeFromParentAndCleanup(true);
    m_pListForm = nullptr;
}

void CLineBtnUI::_Clear() {
    _ClearRows();
    // A list deleted after another took its place says so; the registration goes either way.
    if (GetInstance() && !IsRegistered()) AssertError(__FILE__, __func__, __LINE__);
    ClearInstance();
}

// The answer is parsed completely before the old list is touched, so a short message leaves the
// present list standing. Without a hero the answer is ignored.
void CLineBtnUI::_CreateLineBtn(const void* payload, unsigned int length) {
    if (!CRole::GetInstance()) return;
    SLineList lines;
    CDataParse in(payload, length);
    if (!lines.Read(in)) {
        CLoging::Inst().Log(kLog, "short message %u (%u bytes)", static_cast<unsigned>(MsgId::kLineList), length);
        return;
    }
    if (!m_rows.empty() || m_pListForm) _ClearRows();
    m_nLineCount = lines.nCount;
    m_pListForm = CWidgetForm::Node(kListLayout);
    // From here on an early return leaves the list without a parent, and ccTouchBegan treats such
    // a list as not shown.
    if (!m_pListForm) return;

    CLanguageWords* words = CLanguageWords::GetInstance();
    float rowWidth = 0.f, rowHeight = 0.f;
    for (int i = 0; i < lines.nRows; ++i) {
        engine::RefPtr<CWidgetForm> row = CWidgetForm::Node(kRowLayout);
        CStaticText* text = row ? dynamic_cast<CStaticText*>(row->GetChild(kRowText)) : nullptr;
        if (!text) return;  // the rows so far stay in the unplaced list
        text->SetColor(kGreen);
        text->SetFontType(0);
        text->SetText(words ? words->GetLanguageData(CLineMapUILogic::kFirstLineLabel + i) : std::string());
        text->SetIsTouched(false);
        row->SetName(kRowNames[i]);
        // The index counts from 0, while the line number sent to the server counts from 1.
        m_rowIndex[kRowNames[i]] = i;
        m_rows.push_back(row);
        // The size of the last row built serves for all of them, which holds because every row
        // comes from the same layout.
        rowWidth = Whole(row->getContentSize().width);
        rowHeight = Whole(row->getContentSize().height);
        row->SetEventListener(this, static_cast<WidgetCallBack>(&CLineBtnUI::_LineBtnClicked));
        m_pListForm->addChild(row.get());
    }
    const float listHeight = static_cast<float>(m_rows.size()) * rowHeight;
    m_pListForm->setContentSize(engine::Size(rowWidth, listHeight));

    CWidgetForm* cluster = ClusterForm();
    if (!cluster) return;
    const engine::Vec2 at = cluster->getPosition();
    // With the cluster at y 500 and three rows of height 40, the list gets y 500 - 120 + 7 = 387.
    m_pListForm->setPosition(at.x + 7.f, at.y - listHeight + 7.f);
    // Rows are laid from the top down. Three rows of height 40 get the base heights 80, 40 and 0,
    // each raised by a growing gap of 2, 4 and 6 design pixels.
    float cursor = Whole(listHeight);
    for (size_t i = 0; i < m_rows.size(); ++i) {
        CWidgetForm* row = m_rows[i].get();
        // A row that is not found in the list takes no place: the cursor stays for the next one.
        if (!m_pListForm->GetChild(row->GetName())) continue;
        row->setPosition(0.f, cursor - rowHeight + PixelToPhysical(2.f * static_cast<float>(i + 1)));
        cursor = Whole(cursor - rowHeight);
    }
    m_pListForm->setVisible(true);
    // Added last, when size and positions are final. This gives the list the parent that
    // ccTouchBegan checks for.
    if (CWidgetMgr* mgr = CWidgetMgr::GetInstance()) mgr->addChild(m_pListForm.get());
}

void CLineBtnUI::_LineBtnClicked(CWidget* widget) {
    CWidgetForm* row = dynamic_cast<CWidgetForm*>(widget);
    if (!row) return;
    const auto found = m_rowIndex.find(row->GetName());
    if (found == m_rowIndex.end()) return;
    const int line = found->second + 1;
    CDataBuff request;
    request.PushInt(MsgId::kLineChoose);
    request.PushInt(line);
    SendMsgToServer(request.GetData(), static_cast<unsigned>(request.GetLength()));
    // Posted for the current line too, so any row tap closes the list. What follows uses the local
    // line and no member, so it does not depend on the list still being there.
    SendMsg(MsgId::kMapButtonTapped, nullptr, 0);
    CRole* hero = CRole::GetInstance();
    // The operator event is raised only for a real change; tapping the line the hero is already on
    // sends the request but no event.
    if (hero && line != hero->GetLineNum()) {
        COperatorEvent event;
        event.nOperateId = kChangeLine;
        event.nValue = 0;
        if (CEventDispatcher* bus = CPublicDispatcher::GetInstance()) bus->DispatchEvent(event);
    }
}

bool CLineBtnUI::ccTouchBegan(engine::Touch* touch, engine::Event*) {
    // A list that was built but never placed has no parent and must not react to touches.
    if (!touch || !m_pListForm || !m_pListForm->getParent()) return false;
    const engine::Vec2 point = touch->getLocation();
    bool inside = m_pListForm->IsContainsPoint(point);
    if (!inside) {
        CWidgetForm* cluster = ClusterForm();
        // The cluster counts as inside, so a touch on it does not post the closing message from
        // here.
        inside = cluster && cluster->IsContainsPoint(point);
    }
    if (inside) return true;
    SendMsg(MsgId::kMapButtonTapped, nullptr, 0);
    return false;
}

}  // namespace Dax
