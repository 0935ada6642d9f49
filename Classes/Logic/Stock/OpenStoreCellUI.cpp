#include "Logic/Stock/OpenStoreCellUI.h"

// The dialog's build and texts come with the cell-opening feature; until then no
// dialog is made, as for a form that cannot be built.
namespace Dax {

COpenStoreCellUI::COpenStoreCellUI() {}

COpenStoreCellUI::~COpenStoreCellUI() {}

COpenStoreCellUI* COpenStoreCellUI::Create(int)
{
    return nullptr;
}

bool COpenStoreCellUI::Init(int)
{
    return false;
}

void COpenStoreCellUI::SetCurCell(int cell)
{
    m_nCurCell = cell;
}

void COpenStoreCellUI::SetTime(double seconds)
{
    m_dTime = seconds < 0 ? 0 : seconds;
}

void COpenStoreCellUI::SetEndCell(int cell)
{
    m_nEndCell = cell;
}

void COpenStoreCellUI::UpdateGoldColor() {}

void COpenStoreCellUI::OnUpdate(float) {}

} // namespace Dax
