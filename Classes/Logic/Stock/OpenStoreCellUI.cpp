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
    m_pTimeText = m_window.Find<CStaticText>(SOpenCellDialogTexts::kTimeText);
    m_pCellText = m_window.Find<CStaticText>(SOpenCellDialogTexts::kCellText);
    m_pGoldText = m_window.Find<CStaticText>(SOpenCellDialogTexts::kGoldText);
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
    m_pTimeText = m_pCellText = m_pGoldText = nullptr;
    return false;
}

void COpenStoreCellUI::SetCurCell(int cell)
{
    m_nCurCell = cell;
}

void COpenStoreCellUI::SetTime(double seconds)
{
    m_dTime = OpenCellClampTime(seconds);
    if (!m_pTimeText)
        return;
    const std::string text = OpenCellCountdown(m_nCurCell, m_dTime);
    if (!text.empty())
        m_pTimeText->SetText(text);
}

void COpenStoreCellUI::SetEndCell(int cell)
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

void COpenStoreCellUI::UpdateGoldColor()
{
    ColourOpenCellCost(m_pGoldText, OpenCellPlayerGold(), m_nCost);
}

void COpenStoreCellUI::OnUpdate(float dt)
{
    if (!(m_dTime > 0.0))
        return;
    const int before = static_cast<int>(m_dTime);
    m_dTime -= dt;
    if (static_cast<int>(m_dTime) != before)
        SetTime(m_dTime);
}

void COpenStoreCellUI::OnCancelBtnClick(CWidget*)
{
    PostOpenCell(MsgId::kStoreCellDialogClose);
}

void COpenStoreCellUI::OnOkBtnClick(CWidget*)
{
    if (_OpenCount() >= m_nEndCell) {
        ReportOpenCell(SOpenCellDialogTexts::kOpenedMeanwhileText);
    } else if (m_nCost != 0) {
        const int gold = OpenCellPlayerGold();
        if (gold < m_nCost) {
            ReportOpenCell(SOpenCellDialogTexts::kGoldShortText);
            PostOpenCell(MsgId::kGoldShortTip, OpenCellShortfall(m_nCost, gold));
        } else if (CStoreUI* store = CStoreUI::GetInstance()) {
            store->ReqCostYuanBaoOpenGrid(m_nEndCell);
        }
    }
    PostOpenCell(MsgId::kStoreCellDialogClose);
}

} // namespace Dax
