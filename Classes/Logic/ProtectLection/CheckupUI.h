#pragma once
// The amulet skill-book panel: opened when a skill book is used from the bag (401), it
// shows the book and offers to study it into an amulet skill slot (10135, from layer 2
// on) or to have it appraised (403 to the result panel).

#include <cstdint>

#include "SDK/core/CObjectBase.h"
#include "SDK/gui/CWindowHolder.h"

namespace Dax {

class CDataParse;
class CWidget;
class CWidgetForm;

// A book's item grid cell ("ui/zone_pass_grid.ui") with the item's picture, placed at the
// placeholder and added to host; null without the item or the cell.
CWidgetForm* AddBookGrid(CWidgetForm* host, CWidget* placeholder, int itemId);

class CCheckupUI : public CObjectBase
{
public:
    static const char* const kLayout;  // "ui/hufu_bookues.ui"

    CCheckupUI();
    ~CCheckupUI() override;

    // 401 {Int32 book template, UInt64 book instance}; a short one is dropped with its
    // line and the panel closes again (402).
    void OpenUI(CDataParse& parser);
    void CloseUI();

    void OnClose(CWidget* widget);
    void OnLearn(CWidget* widget);
    void OnCheck(CWidget* widget);

    CWidgetForm* GetForm() const { return m_window.GetWindow(); }
    int GetBookId() const { return m_nBookId; }
    unsigned long long GetBookInstance() const { return m_llBookInstance; }

private:
    CCheckupUI(const CCheckupUI&) = delete;
    CCheckupUI& operator=(const CCheckupUI&) = delete;

    void _PostWithBook(unsigned int id, bool withMode) const;

    CWindowHolder m_window;
    int m_nBookId = 0;
    unsigned long long m_llBookInstance = 0;
};

} // namespace Dax
