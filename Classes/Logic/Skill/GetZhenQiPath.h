#pragma once
// The panel of the ways to get true qi "ui/wushustate_zhenqihuoqutujing.ui": seven ways
// the hero gains true qi, each with a button that takes the player there, and a close
// button. The hub makes it on 212 and deletes it on 213, which the panel posts after a
// button (two stops leave it open: the contest island without its map images, and the
// country war while the hero stands on its map).

#include "SDK/core/CObjectBase.h"
#include "SDK/gui/CWindowHolder.h"

namespace Dax {

class CButton;
class CWidget;
class CWidgetForm;

class CGetZhenQiPath : public CObjectBase
{
public:
    static const char* const kLayout;  // "ui/wushustate_zhenqihuoqutujing.ui"
    // The buttons by key: 0 closes, 1-7 the ways.
    enum { kWayCount = 8 };

    CGetZhenQiPath();
    ~CGetZhenQiPath() override;

    // False leaves nothing registered; the hub then deletes the panel.
    bool CreateUI();
    bool InitUI();
    bool InitContentTxt();
    void OnBtnClick(CWidget* button);

    // What tests read back.
    CWidgetForm* GetWindow() const { return m_window.GetWindow(); }
    CButton* GetWayButton(int key) const { return key >= 0 && key < kWayCount ? m_pWayBtn[key] : nullptr; }

private:
    CGetZhenQiPath(const CGetZhenQiPath&) = delete;
    CGetZhenQiPath& operator=(const CGetZhenQiPath&) = delete;

    bool _Fail(const char* line);
    // False when the way keeps the panel open.
    bool _Go(int key);

    CWindowHolder m_window;
    CButton* m_pWayBtn[kWayCount] = {};
};

} // namespace Dax
