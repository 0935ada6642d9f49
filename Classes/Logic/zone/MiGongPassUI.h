#pragma once
// The maze's floor-pass window: the pass figure in large digits, the time used, the bound
// gold, experience and true qi received, and a button that leaves the maze. The UI hub
// makes a new one for every 10054 and deletes it on 10055.

#include <string>

#include "SDK/core/CObjectBase.h"
#include "SDK/gui/CWindowHolder.h"

namespace Dax {

class CButton;
class CStaticImage;
class CStaticText;
class CWidget;

class CMiGongPassUI : public CObjectBase
{
public:
    static const char* const kLayout;  // "ui/challengethemaze_pass.ui"

    // One reward line: grid, currency icon, label, value.
    struct SImgGroup {
        CStaticImage* grid = nullptr;
        CStaticImage* icon = nullptr;
        CStaticText* label = nullptr;
        CStaticText* value = nullptr;
        void SetVisible(bool flag);
    };

    CMiGongPassUI();
    ~CMiGongPassUI() override;

    // The payload of 10054: the 32-byte reward record, host order.
    void OpenUI(const void* payload, unsigned int length);
    void CloseUI();
    // Leaves the maze: 10055, then 140202 with the record's id and an empty text, then 128204.
    void OnClickQuitZoneBtn(CWidget* widget);

    // "Used time:" with hours (above 3600 s), minutes (above 60 s) and seconds; at least 1 s.
    static std::string TimeText(int usedSeconds);
    // The experience as a count, in units of ten thousand above 10000.
    static std::string ExperienceText(int experience);

    CWidgetForm* GetForm() const { return m_window.GetWindow(); }
    bool IsShown() const { return m_window.IsPlaced(); }
    long long GetId() const { return m_llId; }

private:
    CMiGongPassUI(const CMiGongPassUI&) = delete;
    CMiGongPassUI& operator=(const CMiGongPassUI&) = delete;

    template <class T>
    bool _Need(const char* name, const char* kind, T*& slot);
    bool _BindAll();

    CWindowHolder m_window;
    long long m_llId = 0;
    CStaticText* m_pResult = nullptr;   // static_txt2
    CStaticText* m_pFigure = nullptr;   // static_txt3
    CStaticText* m_pAfter = nullptr;    // static_txt4
    CStaticText* m_pTime = nullptr;     // static_txt5
    CStaticText* m_pClosing = nullptr;  // static_txt13
    CButton* m_pQuit = nullptr;
    SImgGroup m_gold;
    SImgGroup m_exp;
    SImgGroup m_qi;
};

} // namespace Dax
