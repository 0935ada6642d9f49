#pragma once
// The team's confirm dialog before a member is removed or the hero leaves the team.

#include <string>

#include "SDK/core/CObjectBase.h"
#include "SDK/gui/CWindowHolder.h"

namespace Dax {

class CButton;
class CStaticText;
class CWidget;

class CSureCancelFrame : public CObjectBase
{
public:
    static const char* const kLayout;

    CSureCancelFrame();
    ~CSureCancelFrame() override;

    // False (and 436 posted) when the dialog cannot be built.
    bool Init(const std::string& text, int requestId, unsigned long long playerId, unsigned char flag);

    void _SureClick(CWidget* widget);
    void _CancelClick(CWidget* widget);

    CWidgetForm* GetWindow() const { return m_window.GetWindow(); }

private:
    CSureCancelFrame(const CSureCancelFrame&) = delete;
    CSureCancelFrame& operator=(const CSureCancelFrame&) = delete;

    bool _Build(const std::string& text);

    CWindowHolder m_window;
    CStaticText* m_pText = nullptr;
    CButton* m_pSure = nullptr;
    CButton* m_pCancel = nullptr;
    int m_nRequestId = 0;
    unsigned long long m_llPlayerId = 0;
    unsigned char m_cFlag = 0;
};

} // namespace Dax
