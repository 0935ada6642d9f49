#include "Logic/Stock/OpenStoreCellUI.h"

#include "Logic/Package/OpenCellDialog.h"
#include "Logic/Stock/StoreUI.h"
#include "Message/MsgIds.h"
#include "SDK/core/CLoging.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/CWidgetForm.h"

namespace Dax {

namespace {

const int kTableKind = 2;

typedef void (CObjectBase::*Handler)(CWidget*);

template <class T>
Handler H(void (T::*member)(CWidget*))
{
    return static_cast<Handler>(member);
}

} // namespace

COpenStoreCellUI::COpenStoreCellUI() : m_window(m_pForm) {}

COpenStoreCellUI::~COpenStoreCellUI()
{
    m_window.Close();
}

COpenStoreCellUI* COpenStoreCellUI::Create(int endCell)
{
    COpenStoreCellUI* dialog = new COpenStoreCellUI();
    if (!dialog->Init(endCell)) {
        delete dialog;
        return nullptr;
    }
    return dialog;
}

int COpenStoreCellUI::_OpenCount()
{
    CStoreUI* store = CStoreUI::GetInstance();
    return store ? store->GetOpenGridCount() : 0;
}

bool COpenStoreCellUI::Init(int endCell)
{
    CStoreUI* store = CStoreUI::GetInstance();
    if (!store)
        return false;
    const int open = _OpenCount();
    if (open >= endCell || !InitForm())
        return false;
    SetCurCell(open + 1);
    SetTime(static_cast<double>(store->GetOpenCellTime()));
    SetEndCell(endCell);
    return true;
}

bool COpenStoreCellUI::InitForm()
{
    if (m_pForm)
        return true;
    if (!m_window.Load(SOpenCellDialogTexts::kLayout)) {
        ReportNoFileInfo("根据文件[%s]创建Form失败", SOpenCellDialogTexts::kLayout);
        return false;
    }
    PutOpenCellLabels(m_window.GetWindow());
    // The warehouse's dialog does without any of its three texts; only the buttons count.
    m_state.pTimeText = m_window.Find<CStaticText>(SOpenCellDialogTexts::kTimeText);
    m_state.pCellText = m_window.Find<CStaticText>(SOpenCellDialogTexts::kCellText);
    m_state.pGoldText = m_window.Find<CStaticText>(SOpenCellDialogTexts::kGoldText);
    CButton* cancel = m_window.Find<CButton>(SOpenCellDialogTexts::kCancelButton);
    CButton* ok = m_window.Find<CButton>(SOpenCellDialogTexts::kOkButton);
    if (cancel && ok) {
        cancel->SetEventListener(this, H(&COpenStoreCellUI::OnCancelBtnClick));
        ok->SetEventListener(this, H(&COpenStoreCellUI::OnOkBtnClick));
        if (m_window.Place(SOpenCellDialogTexts::kZOrder))
            return true;
    } else {
        ReportNoFileInfo("[%s]缺少按钮 取消[%d] 确定[%d]", SOpenCellDialogTexts::kLayout, cancel != nullptr, ok != nullptr);
        m_window.Close();
    }
    m_state.pTimeText = m_state.pCellText = m_state.pGoldText = nullptr;
    return false;
}

void COpenStoreCellUI::SetCurCell(int cell)
{
    m_state.nCurCell = cell;
}

void COpenStoreCellUI::SetTime(double seconds)
{
    m_state.SetTime(seconds);
}

void COpenStoreCellUI::SetEndCell(int cell)
{
    m_state.SetEndCell(kTableKind, _OpenCount(), cell);
}

void COpenStoreCellUI::UpdateGoldColor()
{
    m_state.UpdateGoldColor();
}

void COpenStoreCellUI::OnUpdate(float dt)
{
    m_state.OnUpdate(dt);
}

void COpenStoreCellUI::OnCancelBtnClick(CWidget*)
{
    PostOpenCell(MsgId::kStoreCellDialogClose);
}

void COpenStoreCellUI::OnOkBtnClick(CWidget*)
{
    if (m_state.ConfirmOk(_OpenCount())) {
        if (CStoreUI* store = CStoreUI::GetInstance())
            store->ReqCostYuanBaoOpenGrid(m_state.nEndCell);
    }
    PostOpenCell(MsgId::kStoreCellDialogClose);
}

} // namespace Dax
