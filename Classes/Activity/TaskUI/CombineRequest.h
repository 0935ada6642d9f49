#pragma once
// The confirmation asked before a boss conquer task is combined: five fixed lines, the
// last one telling whether the combine check box is ticked. OK raises "TaoFaMessBox"
// and then posts 164; close only posts 164.

#include "SDK/core/CObjectBase.h"
#include "SDK/gui/CWindowHolder.h"

namespace Dax {

class CDataParse;
class CWidget;

class CCombineRequest : public CObjectBase
{
public:
    static const char* const kLayout;  // "ui/task_taofa_ask.ui"
    static constexpr int kLine1 = 101410096, kLine2 = 101410097, kLine3 = 101410098, kLine4 = 101410099;
    static constexpr int kTicked = 101410100, kNotTicked = 101410101;
    static constexpr int kOkCaption = 101410102;

    CCombineRequest();
    ~CCombineRequest() override;

    // 163 {Bool ticked}; an empty payload reads as not ticked.
    void Init(CDataParse& parser);

    void OnOk(CWidget* widget);
    void OnClose(CWidget* widget);

    CWidgetForm* GetWindow() const { return m_window.GetWindow(); }

private:
    CCombineRequest(const CCombineRequest&) = delete;
    CCombineRequest& operator=(const CCombineRequest&) = delete;

    CWindowHolder m_window;
};

} // namespace Dax
