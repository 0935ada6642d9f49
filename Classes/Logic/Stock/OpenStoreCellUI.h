#pragma once
// The warehouse's cell-opening dialog, the bag dialog's twin. Owned by the warehouse
// window (ShowOpenGridUI), deleted on client message 10068.

#include "SDK/core/CObjectBase.h"

namespace Dax {

class CWidgetForm;
class CStaticText;

class COpenStoreCellUI : public CObjectBase
{
public:
    ~COpenStoreCellUI() override;

    // Null when the warehouse already has that cell open or the form cannot be built.
    static COpenStoreCellUI* Create(int endCell);

    void SetCurCell(int cell);
    void SetTime(double seconds);
    void SetEndCell(int cell);
    int GetEndCell() const { return m_nEndCell; }
    void UpdateGoldColor();
    void OnUpdate(float dt);

private:
    COpenStoreCellUI();
    COpenStoreCellUI(const COpenStoreCellUI&) = delete;
    COpenStoreCellUI& operator=(const COpenStoreCellUI&) = delete;
    bool Init(int endCell);

    CWidgetForm* m_pForm = nullptr;
    CStaticText* m_pTimeText = nullptr;
    CStaticText* m_pCellText = nullptr;
    CStaticText* m_pGoldText = nullptr;
    double m_dTime = -1.0;
    int m_nCurCell = 0;
    int m_nEndCell = 0;
    int m_nCost = 0;
};

} // namespace Dax
