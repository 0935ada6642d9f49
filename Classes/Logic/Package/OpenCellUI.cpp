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
    m_window.Bind(SOpenCellDialogTexts::kTimeText, m_pTimeText);
    m_window.Bind(SOpenCellDialogTexts::kCellText, m_pCellText);
    m_window.Bind(SOpenCellDialogTexts::kGoldText, m_pGoldText);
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
    m_nCurCell = cell;
}

void COpenCellUI::SetTime(double seconds)
{
    m_dTime = OpenCellClampTime(seconds);
    if (!m_pTimeText)
        return;
    const std::string text = OpenCellCountdown(m_nCurCell, m_dTime);
    if (!text.empty())
        m_pTimeText->SetText(text);
}

void COpenCellUI::SetEndCell(int cell)
{
    const SOpenCellOffer offer = OpenCellOffer(kTableKind, _OpenCount(), cell);
    m_nEndCell = offer.nEndCell;
    m_nCost = offer.nCost;
    if (m_pCellText) {
        const std::string text = OpenCellCellsText(offer);
        if (!text.empty())
            m_pCellText->SetText(text);
    }
    if (m_pGoldText) {
        const std::string text = OpenCellCostText(m_nCost);
        if (!text.empty())
            m_pGoldText->SetText(text);
    }
    UpdateGoldColor();
}

void COpenCellUI::UpdateGoldColor()
{
    ColourOpenCellCost(m_pGoldText, OpenCellPlayerGold(), m_nCost);
}

void COpenCellUI::OnUpdate(float dt)
{
    if (!(m_dTime > 0.0))
        return;
    const int before = static_cast<int>(m_dTime);
    m_dTime -= dt;
    if (static_cast<int>(m_dTime) != before)
        SetTime(m_dTime);
}

void COpenCellUI::_CancelBtnCallBack(CWidget*)
{
    PostOpenCell(MsgId::kOpenCellClose);
}

void COpenCellUI::_OkBtnCallBack(CWidget*)
{
    if (_OpenCount() >= m_nEndCell) {
        ReportOpenCell(SOpenCellDialogTexts::kOpenedMeanwhileText);
    } else if (m_nCost != 0) {
        const int gold = OpenCellPlayerGold();
        if (gold < m_nCost) {
            ReportOpenCell(SOpenCellDialogTexts::kGoldShortText);
            PostOpenCell(MsgId::kGoldShortTip, OpenCellShortfall(m_nCost, gold));
        } else if (CBackPackage* bag = CBackPackage::GetInstance()) {
            bag->ReqOpenCellByGold(m_nEndCell);
        }
    }
    PostOpenCell(MsgId::kOpenCellClose);
}
