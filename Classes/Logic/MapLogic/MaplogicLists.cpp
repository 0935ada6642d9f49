// The map panel's three folding lists (NPCs, transfer points, monster spots) and the
// transfer-point hit test of a tap on the picture.
#include <climits>
#include <cstdlib>

#include "Activity/MapSearch.h"
#include "Config/LanguageWordsMgr.h"
#include "Eneity/Role/Role.h"
#include "Logic/MapLogic/Maplogic.h"
#include "SDK/core/Assert.h"
#include "SDK/core/CLog.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CScrollWidget.h"
#include "SDK/gui/CStaticImage.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/CWidgetForm.h"
#include "Utility/IntRange.h"
#include "Utility/Utility.h"

namespace Dax {

namespace {

const char* const kListLog = "listform.log";
// One row of the lists, in design pixels.
float RowHeight() { return PixelToPhysical(36.f); }

// Looks a child up by name and casts it to T. A null form, a missing name and a widget of another
// type all come back as null, so callers need a single test.
template <class T>
T* Child(CWidgetForm* form, const std::string& name) {
    return form ? dynamic_cast<T*>(form->GetChild(name)) : nullptr;
}

// The number after a level text's first character: "(30..." gives 30. The boss text
// comes from the text table, so a number beyond the int range stops at its ends.
int LevelOf(const std::string& text) { return text.size() > 1 ? StringToInt(text.c_str() + 1) : 0; }

// The entry index from a row's name "listXXX_<n>".
int EntryIndex(CWidget* button, CWidgetForm*& row) {
    // The tapped button sits directly in its row form, and the row carries the entry number in its
    // name, so the index is read from the parent.
    row = button ? dynamic_cast<CWidgetForm*>(button->getParent()) : nullptr;
    if (!row) return -1;
    const std::string name = row->GetName();
    // The prefixes "listNPC_", "listTRN_" and "listMNS_" are each eight characters long, so
    // "listMNS_12" gives 12. A name with nothing after the prefix, such as the header name
    // "listNPC", gives -1. A prefix of another length would break this.
    if (name.size() <= 8) return -1;
    return std::atoi(name.c_str() + 8);
}

// Event listeners are registered as members of the common base class, so each CMaplogic handler is
// cast to this type before it is passed on.
typedef void (CObjectBase::*Handler)(CWidget*);

}  // namespace

// Builds the whole panel list anew in a fresh container. Row counts are worked out for all three
// lists first, because every row is placed by its distance from the total, and only then are the
// rows added.
void CMaplogic::OnShowListForm() {
    if (!m_pListScroll) return;
    if (m_pScrollForm) m_nRowCount = 0;
    CWidgetForm* container = CWidgetForm::Node("ui/containform.ui");
    if (!container) {
        Sarnik::CLog::Log(kListLog, "ui/containform.ui 读取失败");
        return;
    }
    m_pScrollForm = container;
    m_pListScroll->SetContainer(container);
    m_pListScroll->SetDirection(1);
    m_pListScroll->SetStandEdge(1);
    int npc = static_cast<int>(m_vecNpc.size());
    // On maps 42001 to 42008 the transfer list gets no rows even when m_vecTranUse has entries.
    // ShowStaticTran leaves out the texts for the same range, so the two should be changed
    // together.
    int trn = (m_nShowMapId >= 42001 && m_nShowMapId <= 42008) ? 0 : static_cast<int>(m_vecTranUse.size());
    int mns = static_cast<int>(m_vecMonsterPoint.size());
    // A list with entries takes one more row for its header: three NPCs need four rows. An empty
    // list stays at zero and gets no header.
    if (npc) ++npc;
    if (trn) ++trn;
    if (mns) ++mns;
    m_nRowCount += npc + trn + mns;
    const float width = m_pListScroll->getContentSize().width;
    m_pListScroll->SetContainerSize(engine::Size(width, RowHeight() * static_cast<float>(m_nRowCount)));
    // Heights run upwards from the container's bottom, so this puts the container's top edge at
    // the top of the view. With a view ten rows high and 14 rows of content, the container starts
    // four rows below zero.
    container->setPosition(0.f, m_pListScroll->getContentSize().height - RowHeight() * static_cast<float>(m_nRowCount));
    m_pListScroll->SetMinDistance(engine::Size(0.f, RowHeight()));
    // The three lists share this running row position, so the order of the calls below is the
    // order on screen from top to bottom. The folding code relies on NPCs being above transfer
    // points and those above monster spots.
    m_nRowPos = 0;
    OnShowNPCList(npc);
    OnShowTRNList(trn);
    OnShowMNSList(mns);
}

// Adds the header row of one list and hooks up its fold button; the entries are added by the
// caller through _AddListRow. False means there is nothing to list or the header could not be
// built, and the caller then adds no entries.
bool CMaplogic::_BuildListRows(int rows, const char* header, const std::string& label, const char* prefix,
                               int entries, bool& unfolded, void (CMaplogic::*fold)(CWidget*),
                               void (CMaplogic::*travel)(CWidget*)) {
    (void)entries;
    if (rows == 0 || !m_pScrollForm) return false;
    CWidgetForm* head = CWidgetForm::Node("ui/mapbtnlist.ui");
    if (!head) {
        Sarnik::CLog::Log(kListLog, "ui/mapbtnlist.ui 读取失败");
        return false;
    }
    head->SetName(header);
    // Counted before the row is placed, so the first header stands at total minus one. With 14
    // rows that is height 13, and the last row ends at height 0.
    ++m_nRowPos;
    // A list starts open, which must agree with the row count that includes its entries; _FlipList
    // takes its direction from this flag.
    unfolded = true;
    m_pScrollForm->addChild(head);
    head->setPosition(PixelToPhysical(6.f), RowHeight() * static_cast<float>(m_nRowCount - m_nRowPos));
    CButton* fold_ = Child<CButton>(head, "btnlist");
    if (!fold_) {
        Sarnik::CLog::Log(kListLog, "btnlist 缺失");
        return false;
    }
    fold_->SetIsEnable(true);
    fold_->SetText(label);
    fold_->SetReturnWidth(fold_->getContentSize().width);
    fold_->SetEventListener(this, static_cast<Handler>(fold));
    if (CStaticImage* arrow = Child<CStaticImage>(head, "currency_btn_min_u1")) arrow->SetImage("currency_btn_min_d.png");
    (void)prefix;
    (void)travel;
    return true;
}

// One row of a folding list under the rows placed so far; its detail text, for the
// caller to colour, or null when the row cannot be built (the list stops there).
CStaticText* CMaplogic::_AddListRow(const std::string& rowName, void (CMaplogic::*travel)(CWidget*),
                                    const std::string& text, const std::string& detail, int red, int green,
                                    int blue) {
    CWidgetForm* row = CWidgetForm::Node("ui/mapbtninfo.ui");
    if (!row) return nullptr;
    // The name is more than a label: EntryIndex reads the entry number from it on a tap, and
    // _MoveListRows finds the row by it when lists fold.
    row->SetName(rowName);
    ++m_nRowPos;
    m_pScrollForm->addChild(row);
    row->setPosition(PixelToPhysical(6.f), RowHeight() * static_cast<float>(m_nRowCount - m_nRowPos));
    CButton* button = Child<CButton>(row, "infobtn");
    CStaticText* name = Child<CStaticText>(row, "infonametxt");
    CStaticText* desc = Child<CStaticText>(row, "infodesctxt");
    if (!button || !name || !desc) return nullptr;
    button->SetIsEnable(true);
    button->SetEventListener(this, static_cast<Handler>(travel));
    name->SetText(text);
    desc->SetText(detail);
    name->SetIsEnable(false);
    desc->SetIsEnable(false);
    name->SetColor(red, green, blue);
    return desc;
}

// The row count includes the header and is stored even when it is zero, since SetMNSList adds up
// the three stored counts to get the list's height. Row number i always stands for m_vecNpc[i].
void CMaplogic::OnShowNPCList(int rows) {
    m_nNpcRows = rows;
    if (!_BuildListRows(rows, "listNPC", "NPC", "listNPC_", static_cast<int>(m_vecNpc.size()), m_bNpcUnfolded,
                        &CMaplogic::OnNPCZhankai, &CMaplogic::OnNPCPathway))
        return;
    for (size_t i = 0; i < m_vecNpc.size(); ++i) {
        CStaticText* desc = _AddListRow("listNPC_" + std::to_string(i), &CMaplogic::OnNPCPathway, m_vecNpc[i].strName,
                                        m_vecNpc[i].strTitle, 255, 255, 255);
        if (!desc) return;
        desc->SetColor(0, 255, 0);
    }
}

void CMaplogic::OnShowTRNList(int rows) {
    m_nTrnRows = rows;
    if (!_BuildListRows(rows, "listTRN", UIText(107020035), "listTRN_", static_cast<int>(m_vecTranUse.size()),
                        m_bTrnUnfolded, &CMaplogic::OnTRNZhankai, &CMaplogic::OnTRNPathway))
        return;
    for (size_t i = 0; i < m_vecTranUse.size(); ++i) {
        CStaticText* desc = _AddListRow("listTRN_" + std::to_string(i), &CMaplogic::OnTRNPathway,
                                        m_vecTranUse[i].strName, m_vecTranUse[i].strLevel, 255, 255, 255);
        if (!desc) return;
        // Coloured by comparing the hero's level with the number in the level text. A point
        // without a level text keeps the colour it has from the form.
        if (!m_vecTranUse[i].strLevel.empty()) desc->SetColor(GetTxtColor(m_nHeroLevel, LevelOf(m_vecTranUse[i].strLevel)));
    }
}

void CMaplogic::OnShowMNSList(int rows) {
    m_nMnsRows = rows;
    if (!_BuildListRows(rows, "listMNS", UIText(107020034), "listMNS_", static_cast<int>(m_vecMonsterPoint.size()),
                        m_bMnsUnfolded, &CMaplogic::OnMNSZhankai, &CMaplogic::OnMNSPathway))
        return;
    for (size_t i = 0; i < m_vecMonsterPoint.size(); ++i) {
        CStaticText* desc = _AddListRow("listMNS_" + std::to_string(i), &CMaplogic::OnMNSPathway,
                                        m_vecMonsterPoint[i].strName, m_vecMonsterPoint[i].strLevel, 192, 192, 192);
        if (!desc) return;
        // An empty level text counts as level 0 here, as LevelOf returns 0 for texts shorter than
        // two characters.
        desc->SetColor(GetTxtColor(m_nHeroLevel, LevelOf(m_vecMonsterPoint[i].strLevel)));
    }
}

// Toggles the NPC list. The other two calls shift nothing, but SetMNSList has to come last because
// it alone recomputes the total height and moves the container.
void CMaplogic::OnNPCZhankai(CWidget* widget) {
    (void)widget;
    SetNPCList(m_nNpcRows, true);
    SetTRNList(m_nTrnRows, false);
    SetMNSList(m_nMnsRows, false);
}

void CMaplogic::OnTRNZhankai(CWidget* widget) {
    (void)widget;
    SetTRNList(m_nTrnRows, true);
    SetMNSList(m_nMnsRows, false);
}

// One call is enough, since SetMNSList also shifts both lists above and settles the total.
void CMaplogic::OnMNSZhankai(CWidget* widget) {
    (void)widget;
    SetMNSList(m_nMnsRows, true);
}

// Flips one list and reports by how many rows it grew. The row count includes the header: with
// three entries, opening gives 4 rows and a delta of 3, closing gives 1 row and a delta of -3.
// Without a toggle the rows stay as they are and the delta is 0.
void CMaplogic::_FlipList(int& rows, bool toggle, bool& unfolded, int entries, int& delta) {
    delta = 0;
    if (!toggle) return;
    if (!unfolded) {
        unfolded = true;
        rows = entries + 1;
        delta = entries;
    } else {
        unfolded = false;
        rows = 1;
        delta = -entries;
    }
}

void CMaplogic::SetNPCList(int& rows, bool toggle) {
    if (!m_pScrollForm) return;
    int delta = 0;
    _FlipList(rows, toggle, m_bNpcUnfolded, static_cast<int>(m_vecNpc.size()), delta);
    SetNPCOpenOrClose(delta, m_bNpcUnfolded, toggle);
}

// Heights are measured from the bottom, so a change in this list moves its own rows and the NPC
// rows above it, while the monster rows below stay put. The total is left for SetMNSList to
// update.
void CMaplogic::SetTRNList(int& rows, bool toggle) {
    if (!m_pScrollForm) return;
    int delta = 0;
    _FlipList(rows, toggle, m_bTrnUnfolded, static_cast<int>(m_vecTranUse.size()), delta);
    SetTRNOpenOrClose(delta, m_bTrnUnfolded, toggle);
    SetNPCOpenOrClose(delta, m_bNpcUnfolded, false);
}

// Last step of every fold. It flips the monster list if asked, shifts the lists above it, then
// brings the container and m_nRowCount in line with all three row counts.
void CMaplogic::SetMNSList(int& rows, bool toggle) {
    if (!m_pScrollForm) return;
    int delta = 0;
    _FlipList(rows, toggle, m_bMnsUnfolded, static_cast<int>(m_vecMonsterPoint.size()), delta);
    SetMNSOpenOrClose(delta, m_bMnsUnfolded, toggle);
    SetTRNOpenOrClose(delta, m_bTrnUnfolded, false);
    SetNPCOpenOrClose(delta, m_bNpcUnfolded, false);
    const int total = m_nNpcRows + m_nTrnRows + m_nMnsRows;
    // Keeps the container's top edge where it was. Going from 14 rows to 9 shortens the content by
    // five rows, so the container rises by five. This needs the old m_nRowCount, which is why it
    // is overwritten only at the end.
    m_pScrollForm->setPositionY(m_pScrollForm->getPositionY() + RowHeight() * static_cast<float>(m_nRowCount - total));
    const float width = m_pListScroll ? m_pListScroll->getContentSize().width : 0.f;
    if (m_pListScroll)
        m_pListScroll->SetContainerSize(engine::Size(width, RowHeight() * static_cast<float>(total)));
    else
        m_pScrollForm->setContentSize(engine::Size(width, RowHeight() * static_cast<float>(total)));
    m_nRowCount = total;
}

void CMaplogic::_MoveListRows(const char* header, const char* prefix, int entries, int delta, bool unfolded,
                              bool toggled) {
    // A list without a header, because it is empty or left out for this map, has nothing to move.
    CWidgetForm* head = Child<CWidgetForm>(m_pScrollForm, header);
    if (!head) return;
    head->setPositionY(head->getPositionY() + RowHeight() * static_cast<float>(delta));
    if (CStaticImage* arrow = Child<CStaticImage>(head, "currency_btn_min_u1"))
        arrow->SetImage(unfolded ? "currency_btn_min_d.png" : "currency_btn_min_u.png");
    for (int i = 0; i < entries; ++i) {
        CWidgetForm* row = Child<CWidgetForm>(m_pScrollForm, prefix + std::to_string(i));
        if (!row) continue;
        // Hidden rows are shifted too, so they are in the right place when their list is opened
        // again.
        row->setPositionY(row->getPositionY() + RowHeight() * static_cast<float>(delta));
        // Visibility changes only for the list that was toggled; lists that are merely shifted
        // keep their state.
        if (toggled) row->setVisible(unfolded);
    }
}

void CMaplogic::SetNPCOpenOrClose(int delta, bool unfolded, bool toggled) {
    _MoveListRows("listNPC", "listNPC_", static_cast<int>(m_vecNpc.size()), delta, unfolded, toggled);
}

void CMaplogic::SetTRNOpenOrClose(int delta, bool unfolded, bool toggled) {
    _MoveListRows("listTRN", "listTRN_", static_cast<int>(m_vecTranUse.size()), delta, unfolded, toggled);
}

void CMaplogic::SetMNSOpenOrClose(int delta, bool unfolded, bool toggled) {
    _MoveListRows("listMNS", "listMNS_", static_cast<int>(m_vecMonsterPoint.size()), delta, unfolded, toggled);
}

void CMaplogic::OnNPCPathway(CWidget* widget) {
    CWidgetForm* row = nullptr;
    const int index = EntryIndex(widget, row);
    // Rejects the -1 of an unreadable row name and an index past the present end of the vector.
    if (index < 0 || index >= static_cast<int>(m_vecNpc.size())) return;
    OnAutomaticPathfind(m_vecNpc[index].nX, m_vecNpc[index].nY);
}

void CMaplogic::OnMNSPathway(CWidget* widget) {
    CWidgetForm* row = nullptr;
    const int index = EntryIndex(widget, row);
    if (index < 0 || index >= static_cast<int>(m_vecMonsterPoint.size())) return;
    OnAutomaticPathfind(TruncToInt(m_vecMonsterPoint[index].fX), TruncToInt(m_vecMonsterPoint[index].fY));
}

void CMaplogic::_TravelTo(int mapId, const engine::Vec2& tile) {
    CRole* hero = CRole::GetInstance();
    if (!hero) return;
    // Running activities are cancelled before the search is appended; the other way round the new
    // search would be cancelled along with them. If the hero may not start something new, the
    // search is still appended but nothing is cancelled.
    if (hero->IsCanDoNewActivity()) hero->CancelAllActivity();
    hero->EnableAutoFight(false, 0);
    hero->AppendActivity(new CMapSearch(mapId, PathSeek::Position(TruncToInt(tile.x), TruncToInt(tile.y)), CMapSearch::EType_Player));
}

void CMaplogic::OnTRNPathway(CWidget* widget) {
    CWidgetForm* row = nullptr;
    const int index = EntryIndex(widget, row);
    if (index < 0 || index >= static_cast<int>(m_vecTranUse.size())) return;
    CRole* hero = CRole::GetInstance();
    if (!hero) {
        AssertError(__FILE__, __FUNCTION__, __LINE__);
        return;
    }
    const unsigned flags = static_cast<unsigned>(hero->GetBuffFlag());
    // Either of the two flag bits stops the trip: flags 18 contain 16 and return here, flags 6
    // contain neither and go on.
    if (flags & (1u | 16u)) return;
    // The destination is the arrival spot on the target map, not the transfer point on this one.
    _TravelTo(m_vecTranUse[index].nTargetMapId, m_vecTranUse[index].arrivePos);
}

// Tests a tap, in tiles, against a square of 8 tiles to each side of every transfer point, edges
// included: a point at (100, 50) takes x from 92 to 108 and y from 42 to 58. Where squares
// overlap, the first point in the vector wins. True means that a point was hit.
bool CMaplogic::_OnClickPointInTransferArea(engine::Vec2 tile) {
    for (const TranUseInfo& point : m_vecTranUse) {
        if (tile.x < point.pos.x - 8.f || tile.x > point.pos.x + 8.f || tile.y < point.pos.y - 8.f ||
            tile.y > point.pos.y + 8.f)
            continue;
        // A point without a target map is walked to itself, on the map it stands on.
        if (point.nTargetMapId < 1)
            _TravelTo(point.nMapId, point.pos);
        else
            _TravelTo(point.nTargetMapId, point.arrivePos);
        return true;
    }
    return false;
}

}  // namespace Dax
