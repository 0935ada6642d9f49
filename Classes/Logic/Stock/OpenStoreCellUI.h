#pragma once
// The warehouse's cell-opening dialog, the bag dialog's twin. Owned by the warehouse
// window (ShowOpenGridUI), deleted on client message 10068.

#include "Logic/Package/OpenCellDialog.h"
#include "SDK/core/CObjectBase.h"
#include "SDK/gui/CWindowHolder.h"

namespace Dax {

class CWidget;
class CWidgetForm;
class CStaticText;

class COpenStoreCellUI : public CObjectBase
{
public:
    ~COpenStoreCellUI() override;

    // Null when the warehouse already has that cell open or the form cannot be built.
    static COpenStoreCellUI* Create(int endCell);

    void SetCurCell(int cell);
    // Seconds until the current cell opens by itself; negative counts as 0.
    void SetTime(double seconds);
    // As the bag's dialog, over the warehouse's open count and its table rows.
    void SetEndCell(int cell);
    int GetEndCell() const { return m_state.nEndCell; }
    void UpdateGoldColor();
    void OnUpdate(float dt);

    void OnCancelBtnClick(CWidget* widget);
    void OnOkBtnClick(CWidget* widget);

    CWidgetForm* GetForm() const { return m_pForm; }
    int GetCurCell() const { return m_state.nCurCell; }
    double GetTime() const { return m_state.dTime; }
    int GetCost() const { return m_state.nCost; }

private:
    COpenStoreCellUI();
    COpenStoreCellUI(const COpenStoreCellUI&) = delete;
    COpenStoreCellUI& operator=(const COpenStoreCellUI&) = delete;
    bool Init(int endCell);
    bool InitForm();
    static int _OpenCount();

    CWidgetForm* m_pForm = nullptr;
    SOpenCellState m_state;  // texts, countdown and offer
    CWindowHolder m_window;  // keeps m_pForm
};

} // namespace Dax
