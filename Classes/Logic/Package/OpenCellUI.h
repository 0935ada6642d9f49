#pragma once
// The bag's cell-opening dialog: offers to open the closed cells from the next one up to
// the tapped one (at most seven) for gold. Owned by the bag window, which makes it on a
// tap of a closed cell, re-targets it, ticks it and deletes it on client message 145.

#include "SDK/core/CObjectBase.h"

namespace Dax {
class CWidgetForm;
class CStaticText;
}

class COpenCellUI : public CObjectBase
{
public:
    ~COpenCellUI() override;

    // Null when the bag already has that cell open or the form cannot be built.
    static COpenCellUI* Create(int endCell);

    void SetCurCell(int cell);
    void SetTime(double seconds);
    void SetEndCell(int cell);
    int GetEndCell() const { return m_nEndCell; }
    void UpdateGoldColor();
    void OnUpdate(float dt);

private:
    COpenCellUI();
    COpenCellUI(const COpenCellUI&) = delete;
    COpenCellUI& operator=(const COpenCellUI&) = delete;
    bool Init(int endCell);

    Dax::CWidgetForm* m_pForm = nullptr;
    Dax::CStaticText* m_pTimeText = nullptr;
    Dax::CStaticText* m_pCellText = nullptr;
    Dax::CStaticText* m_pGoldText = nullptr;
    double m_dTime = -1.0;
    int m_nCurCell = 0;
    int m_nEndCell = 0;
    int m_nCost = 0;
};
