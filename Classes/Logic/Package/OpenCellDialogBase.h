#pragma once
// The body of the bag's and the warehouse's cell-opening dialogs: building
// "ui/open_grid.ui", the offer, the countdown and the two buttons. A twin gives its
// owner's model, its table kind, its close message and its two handlers, which call
// Cancel and Confirm.

#include "Logic/Package/OpenCellDialog.h"
#include "SDK/core/CObjectBase.h"
#include "SDK/gui/CWidgetForm.h"
#include "SDK/gui/CWindowHolder.h"

namespace Dax {

// What the twins differ in.
struct SOpenCellOwner {
    int kind;              // the table kind: 1 bag, 2 warehouse
    unsigned int closeId;  // posted by cancel and after OK
    // The bag's form stands only with its three dynamic texts; the warehouse's does
    // without them.
    bool textsRequired;
    bool (*present)();           // the owner's model exists
    int (*openCount)();          // its open cells, 0 without it
    double (*nextCellTime)();    // seconds until its next cell opens by itself
    void (*requestOpen)(int endCell);  // OK's request; nothing without the model
};

class COpenCellDialogBase : public CObjectBase
{
public:
    ~COpenCellDialogBase() override;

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

    CWidgetForm* GetForm() const { return m_pForm; }
    int GetCurCell() const { return m_state.nCurCell; }
    double GetTime() const { return m_state.dTime; }
    int GetCost() const { return m_state.nCost; }

protected:
    COpenCellDialogBase(const SOpenCellOwner& owner, WidgetCallBack cancel, WidgetCallBack ok);

    // False when the owner's model is missing, already has the end cell open or the form
    // cannot be built; otherwise the current cell, the time and the end cell are set.
    bool Init(int endCell);
    // The form, once: false (nothing kept) without a button, or, for the bag, a text.
    bool BuildForm();
    // The handlers' steps: cancel posts the close message; OK sends the request when the
    // offer still stands and the gold covers it, then closes.
    void Cancel();
    void Confirm();

private:
    COpenCellDialogBase(const COpenCellDialogBase&) = delete;
    COpenCellDialogBase& operator=(const COpenCellDialogBase&) = delete;

    const SOpenCellOwner& m_owner;
    WidgetCallBack m_cancel, m_ok;
    CWidgetForm* m_pForm = nullptr;
    SOpenCellState m_state;  // texts, countdown and offer
    CWindowHolder m_window;  // keeps m_pForm
};

} // namespace Dax
