#include "Logic/Package/OpenCellUI.h"

// The dialog's build and texts come with the cell-opening feature; until then no
// dialog is made, as for a form that cannot be built.


COpenCellUI::COpenCellUI() {}

COpenCellUI::~COpenCellUI() {}

COpenCellUI* COpenCellUI::Create(int)
{
    return nullptr;
}

bool COpenCellUI::Init(int)
{
    return false;
}

void COpenCellUI::SetCurCell(int cell)
{
    m_nCurCell = cell;
}

void COpenCellUI::SetTime(double seconds)
{
    m_dTime = seconds < 0 ? 0 : seconds;
}

void COpenCellUI::SetEndCell(int cell)
{
    m_nEndCell = cell;
}

void COpenCellUI::UpdateGoldColor() {}

void COpenCellUI::OnUpdate(float) {}


