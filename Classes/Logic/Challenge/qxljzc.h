#pragma once
// The arena's ranking-reward panel: what each rank earns a day, ranks 1 to 30 one row
// each and the ranks from 31 to 800 in bands, under a line naming the hero's rank. The
// amounts are the arena logic's.

#include "SDK/core/CObjectBase.h"
#include "SDK/gui/CWindowHolder.h"

namespace Dax {

class CScrollWidget;
class CWidget;

class Cqxljzc : public CObjectBase
{
public:
    static const char* const kLayout;     // "ui/QX_PMJL.ui"
    static const char* const kRowLayout;  // "ui/QX_JLNR.ui"
    static const int kRows = 44;

    Cqxljzc();
    ~Cqxljzc() override;

    void Init(int rank);
    // One band row: its first and last rank at a row index from the bottom.
    void createItem(CWidgetForm* container, int first, int last, int row);
    void Destroy();
    void OnColse(CWidget* widget);

    CWidgetForm* GetWindow() const { return m_window.GetWindow(); }
    CWidgetForm* GetContainer() const { return m_pContainer; }

private:
    Cqxljzc(const Cqxljzc&) = delete;
    Cqxljzc& operator=(const Cqxljzc&) = delete;

    void _BuildTable(CScrollWidget* scroll);

    CWindowHolder m_window;
    CWidgetForm* m_pContainer = nullptr;
};

} // namespace Dax
