#pragma once
// The bag's cell-opening dialog: offers to open the closed cells from the next one up to
// the tapped one (at most seven) for gold. Owned by the bag window, which makes it on a
// tap of a closed cell, re-targets it, ticks it and deletes it on client message 145.

#include "Logic/Package/OpenCellDialog.h"
#include "SDK/core/CObjectBase.h"
#include "SDK/gui/CWindowHolder.h"

namespace Dax {
class CWidget;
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
    // Seconds until the current cell opens by itself; negative counts as 0.
    void SetTime(double seconds);
    // The end cell becomes open count + (cell - open count) held to 0..7; recomputes the
    // cost and the two sums of the cells' records.
    void SetEndCell(int cell);
    int GetEndCell() const { return m_state.nEndCell; }
    // Red when the player's gold does not cover the cost, else green.
    void UpdateGoldColor();
    // Frame time in seconds: the countdown text changes with each whole second.
    void OnUpdate(float dt);

    void _CancelBtnCallBack(Dax::CWidget* widget);
    void _OkBtnCallBack(Dax::CWidget* widget);

    Dax::CWidgetForm* GetForm() const { return m_pForm; }
    int GetCurCell() const { return m_state.nCurCell; }
    double GetTime() const { return m_state.dTime; }
    int GetCost() const { return m_state.nCost; }

private:
    COpenCellUI();
    COpenCellUI(const COpenCellUI&) = delete;
    COpenCellUI& operator=(const COpenCellUI&) = delete;
    bool Init(int endCell);
    bool _InitForm();
    static int _OpenCount();

    Dax::CWidgetForm* m_pForm = nullptr;
    Dax::SOpenCellState m_state;  // texts, countdown and offer
    Dax::CWindowHolder m_window;  // keeps m_pForm
};
