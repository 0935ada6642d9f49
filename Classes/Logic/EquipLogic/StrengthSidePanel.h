#pragma once
// What the strengthen page's two side panels (the preview and the recommendation)
// share: one window built at construction and shown at once, an initialised flag that
// keeps a panel without its window quiet, and a close button that posts the panel's
// closing message.

#include <functional>
#include <string>

#include "SDK/core/CObjectBase.h"
#include "SDK/gui/CWidgetForm.h"
#include "SDK/gui/CWindowHolder.h"

namespace Dax {

class CStaticText;

class CStrengthSidePanel : public CObjectBase
{
public:
    ~CStrengthSidePanel() override;

    bool IsInited() const { return m_bInited; }
    CWidgetForm* GetForm() const { return m_window.GetWindow(); }

    // The glow quality of an append level: 0-1 → 0, 2-3 → 1, 4 → 2, 5 → 3, 6 → 4, above → 5.
    static int GlowQuality(int appendLevel);
    // The text of a UI text id; empty without the text table.
    static std::string Word(int id);
    // A fixed label's text: a text id without a text is reported and the label keeps
    // its layout's text. True when the label took the text.
    static bool SetWord(CStaticText* text, int id);

protected:
    explicit CStrengthSidePanel(const char* logFile);

    // Reads the layout; false, logged, while a window is held or when it cannot be read.
    bool _Load(const char* layout);
    // Logs the line and lets the half-built window go.
    bool _Fail(const std::string& line);
    // Registers the window and makes it visible, runs `shown`, then gives the close
    // button, when the layout has one, its listener.
    bool _Open(const std::function<void()>& shown, WidgetCallBack onClose);

    CWindowHolder m_window;
    const char* const m_logFile;
    bool m_bInited = false;

private:
    CStrengthSidePanel(const CStrengthSidePanel&) = delete;
    CStrengthSidePanel& operator=(const CStrengthSidePanel&) = delete;
};

} // namespace Dax
