#pragma once
// The country window. What it does so far: its tab control, whose arena tab holds the arena
// main panel and whose sand-field tab the sand-field page, tab selection by code (304), and
// its close button; the country pages are still to come.

#include "SDK/core/CObjectBase.h"
#include "SDK/gui/CWindowHolder.h"

namespace Dax {

class CButton;
class CTab;
class CWidget;

class CCountryInterface : public CObjectBase
{
public:
    static const char* const kLayout;

    CCountryInterface();
    ~CCountryInterface() override;

    void Init();
    int MessageProc(unsigned int id, const void* payload, unsigned int length);

    void OnClickTab(CWidget* sender);

    CWidgetForm* GetWindow() const { return m_window.GetWindow(); }

private:
    CCountryInterface(const CCountryInterface&) = delete;
    CCountryInterface& operator=(const CCountryInterface&) = delete;

    void _ClickCloseBtn(CWidget* sender);
    void _SelectTab(const char* box);

    CWindowHolder m_window;
    CTab* m_pTab = nullptr;
    CButton* m_pClose = nullptr;
};

} // namespace Dax
