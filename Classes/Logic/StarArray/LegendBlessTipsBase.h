#pragma once
// The bless-value warning "ui/hufu_tishi.ui" of the star array and the cloak: opened when
// the legend-weapon window is closed with a bless value above 0, it shows the value as a
// bar and a percentage and how long it still lasts (counting down); Continue posts the
// dialog's close message, Cancel that and then 75. A feature's dialog gives its close
// message, its second fixed text and its bless value with the limit and time left.

#include <string>

#include "SDK/core/CObjectBase.h"
#include "SDK/gui/CWindowHolder.h"

namespace Dax {

class CWidget;

class CLegendBlessTipsBase : public CObjectBase
{
public:
    static const char* const kLayout;  // "ui/hufu_tishi.ui"

    ~CLegendBlessTipsBase() override;

    // False (the hub deletes the dialog) when the window or the feature's rows are missing.
    bool CreateUI();
    // The countdown, while time is left.
    void Update(float dt);
    void OnContinueBtnClicked(CWidget* widget);
    void OnCancelBtnClicked(CWidget* widget);

    CWidgetForm* GetForm() const { return m_window.GetWindow(); }
    float GetLeftTime() const { return m_fLeftTime; }

protected:
    struct SBless {
        int bless = 0;
        int limit = 0;
    };
    // Posts the dialog's close message through the feature's record.
    typedef void (*PostClose)();
    CLegendBlessTipsBase(PostClose postClose, float leftTime);

    // The feature's log file for its own lines.
    virtual const char* LogFile() const = 0;
    // The log line when the window does not load ("%s": the layout).
    virtual const char* LoadFailure() const = 0;
    // The time the bless value still lasts, read at creation.
    virtual float BlessTime() const = 0;
    // "static_txt_2".
    virtual std::string SecondText() const = 0;
    // The bless value and its limit; false, after the feature's own log line, when a row is missing.
    virtual bool ReadBless(SBless& out) const = 0;

private:
    CLegendBlessTipsBase(const CLegendBlessTipsBase&) = delete;
    CLegendBlessTipsBase& operator=(const CLegendBlessTipsBase&) = delete;

    void _ShowLeftTime();

    CWindowHolder m_window;  // m_pForm
    PostClose m_postClose;
    float m_fLeftTime;
    long long m_nShownHours = -1, m_nShownMinutes = -1;
};

} // namespace Dax
