#include "Logic/Package/OpenCellUI.h"

#include "Logic/Package/BackPackage.h"
#include "Logic/Package/OpenCellDialog.h"
#include "Message/MsgIds.h"
#include "SDK/core/CLoging.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/CWidgetForm.h"

using namespace Dax;

namespace {

const int kTableKind = 1;

typedef void (CObjectBase::*Handler)(CWidget*);

template <class T>
Handler H(void (T::*member)(CWidget*))
{
    return static_cast<Handler>(member);
}

} // namespace

COpenCellUI::COpenCellUI() : m_window(m_pForm) {}

COpenCellUI::~COpenCellUI()
{
    m_window.Close();
}

COpenCellUI* COpenCellUI::Create(int endCell)
{
    COpenCellUI* dialog = new COpenCellUI();
    if (!dialog->Init(endCell)) {
        delete dialog;
        return nullptr;
    }
    return dialog;
}

int COpenCellUI::_OpenCount()
{
    CBackPackage* bag = CBackPackage::GetInstance();
    return bag ? bag->GetPackage().GetPackageSize() : 0;
}

bool COpenCellUI::Init(int endCell)
{
    CBackPackage* bag = CBackPackage::GetInstance();
    if (!bag)
        return false;
    const int open = _OpenCount();
    if (open >= endCell || !_InitForm())
        return false;
    SetCurCell(open + 1);
    SetTime(bag->GetOpenCellTime());
    SetEndCell(endCell);
    return true;
}

bool COpenCellUI::_InitForm()
{
    if (m_pForm)
        return true;
    if (!m_window.Load(SOpenCellDialogTexts::kLayout)) {
        ReportNoFileInfo("根据文件[%s]创建Form失败", SOpenCellDialogTexts::kLayout);
        return false;
    }
    PutOpenCellLabels(m_window.GetWindow());
    m_window.Bind(SOpenCellDialogTexts::kTimeText, m_state.pTimeText);
    m_window.Bind(SOpenCellDialogTexts::kCellText, m_state.pCellText);
    m_window.Bind(SOpenCellDialogTexts::kGoldText, m_state.pGoldText);
    CButton* cancel = m_window.Find<CButton>(SOpenCellDialogTexts::kCancelButton);
    CButton* ok = m_window.Find<CButton>(SOpenCellDialogTexts::kOkButton);
    if (!cancel || !ok) {
        ReportNoFileInfo("[%s]缺少按钮 取消[%d] 确定[%d]", SOpenCellDialogTexts::kLayout, cancel != nullptr, ok != nullptr);
        m_window.Close();
        return false;
    }
    if (!m_window.AllBound()) {
        m_window.Place(SOpenCellDialogTexts::kZOrder);  // logs the missing names, then closes
        return false;
    }
    cancel->SetEventListener(this, H(&COpenCellUI::_CancelBtnCallBack));
    ok->SetEventListener(this, H(&COpenCellUI::_OkBtnCallBack));
    return m_window.Place(SOpenCellDialogTexts::kZOrder);
}

void COpenCellUI::SetCurCell(int cell)
{
    m_state.nCurCell = cell;
}

void COpenCellUI::SetTime(double seconds)
{
    m_state.SetTime(seconds);
}

void COpenCellUI::SetEndCell(int cell)
{
    m_state.SetEndCell(kTableKind, _OpenCount(), cell);
}

void COpenCellUI::UpdateGoldColor()
{
    m_state.UpdateGoldColor();
}

void COpenCellUI::OnUpdate(float dt)
{
    m_state.OnUpdate(dt);
}

void COpenCellUI::_CancelBtnCallBack(CWidget*)
{
    PostOpenCell(MsgId::kOpenCellClose);
}

void COpenCellUI::_OkBtnCallBack(CWidget*)
{
    if (m_state.ConfirmOk(_OpenCount())) {
        if (CBackPackage* bag = CBackPackage::GetInstance())
            bag->ReqOpenCellByGold(m_state.nEndCell);
    }
    PostOpenCell(MsgId::kOpenCellClose);
}
