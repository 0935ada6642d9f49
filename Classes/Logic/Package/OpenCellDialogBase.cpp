/*
 * Builds and runs a cell-opening dialog for whichever model its SOpenCellOwner describes. A
 * subclass calls Init once after construction; that builds the form and fills the state, and from
 * then on the countdown and the offer are passed on to m_state. The buttons end in Cancel or
 * Confirm, which post the owner's close message and do not delete the dialog themselves.
 */
#include "Logic/Package/OpenCellDialogBase.h"

#include "SDK/core/CLoging.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CStaticText.h"

namespace Dax {

// The owner is held by reference, so it must outlive the dialog; an object with static storage
// fits.
COpenCellDialogBase::COpenCellDialogBase(const SOpenCellOwner& owner, WidgetCallBack cancel, WidgetCallBack ok)
    : m_owner(owner), m_cancel(cancel), m_ok(ok), m_window(m_pForm)
{
}

COpenCellDialogBase::~COpenCellDialogBase()
{
    m_window.Close();
}

bool COpenCellDialogBase::Init(int endCell)
{
    if (!m_owner.present())
        return false;
    const int open = m_owner.openCount();
    // Checked before building, so a cell that is already open costs no form.
    if (open >= endCell || !BuildForm())
        return false;
    // The cell goes in before the time, because the countdown text names it.
    SetCurCell(open + 1);
    SetTime(m_owner.nextCellTime());
    SetEndCell(endCell);
    return true;
}

bool COpenCellDialogBase::BuildForm()
{
    if (m_pForm)
        return true;
    if (!m_window.Load(SOpenCellDialogTexts::kLayout)) {
        ReportNoFileInfo("根据文件[%s]创建Form失败", SOpenCellDialogTexts::kLayout);
        return false;
    }
    PutOpenCellLabels(m_window.GetWindow());
    // A text missed by Bind makes AllBound fail below. Find merely gives null, which the state's
    // methods accept by leaving that text out.
    if (m_owner.textsRequired) {
        m_window.Bind(SOpenCellDialogTexts::kTimeText, m_state.pTimeText);
        m_window.Bind(SOpenCellDialogTexts::kCellText, m_state.pCellText);
        m_window.Bind(SOpenCellDialogTexts::kGoldText, m_state.pGoldText);
    } else {
        m_state.pTimeText = m_window.Find<CStaticText>(SOpenCellDialogTexts::kTimeText);
        m_state.pCellText = m_window.Find<CStaticText>(SOpenCellDialogTexts::kCellText);
        m_state.pGoldText = m_window.Find<CStaticText>(SOpenCellDialogTexts::kGoldText);
    }
    CButton* cancel = m_window.Find<CButton>(SOpenCellDialogTexts::kCancelButton);
    CButton* ok = m_window.Find<CButton>(SOpenCellDialogTexts::kOkButton);
    bool placed = false;
    if (!cancel || !ok) {
        ReportNoFileInfo("[%s]缺少按钮 取消[%d] 确定[%d]", SOpenCellDialogTexts::kLayout, cancel != nullptr, ok != nullptr);
        m_window.Close();
    } else if (!m_window.AllBound()) {
        m_window.Place(SOpenCellDialogTexts::kZOrder);  // logs the missing names, then closes
    } else {
        // The listeners are attached once both buttons and the bound texts are known to exist.
        cancel->SetEventListener(this, m_cancel);
        ok->SetEventListener(this, m_ok);
        placed = m_window.Place(SOpenCellDialogTexts::kZOrder);
    }
    if (!placed)  // found texts are not bound: the holder does not clear them
        m_state.pTimeText = m_state.pCellText = m_state.pGoldText = nullptr;
    return placed;
}

void COpenCellDialogBase::SetCurCell(int cell)
{
    m_state.nCurCell = cell;
}

void COpenCellDialogBase::SetTime(double seconds)
{
    m_state.SetTime(seconds);
}

void COpenCellDialogBase::SetEndCell(int cell)
{
    m_state.SetEndCell(m_owner.kind, m_owner.openCount(), cell);
}

void COpenCellDialogBase::UpdateGoldColor()
{
    m_state.UpdateGoldColor();
}

void COpenCellDialogBase::OnUpdate(float dt)
{
    m_state.OnUpdate(dt);
}

void COpenCellDialogBase::Cancel()
{
    PostOpenCell(m_owner.closeId);
}

void COpenCellDialogBase::Confirm()
{
    // The open count is read afresh at the press. The request goes out before the close message,
    // and the close message follows even when the offer is refused.
    if (m_state.ConfirmOk(m_owner.openCount()))
        m_owner.requestOpen(m_state.nEndCell);
    PostOpenCell(m_owner.closeId);
}

} // namespace Dax
