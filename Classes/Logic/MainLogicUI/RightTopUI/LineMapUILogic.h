#pragma once
// The cluster at the top right of the main screen: the current map's name, the hero's
// server line with the line button that opens the line list (135), and the map button
// that opens the map panel (132). It makes the map panel logic and hands it every
// client message the hub gives it that is not its own; 291 and 292 step the texts and
// the line button back and forth while zones hide the common HUD.

#include <string>

#include "Engine/Types.h"
#include "SDK/core/CEventDispatcher.h"
#include "SDK/core/CObjectBase.h"
#include "SDK/gui/CWindowHolder.h"

class CCLoadMapComplete;
class CCMapChanged;

namespace Dax {

class CButton;
class CMaplogic;
class CStaticImage;
class CStaticText;
class CWidget;
class CWidgetForm;

class CLineMapUILogic : public CObjectBase {
public:
    static const char* const kLayout;       // "ui/main_linemapbtn.ui"
    static const char* const kFormName;     // "main_linemapbtn", as the registry finds it
    static const char* const kLineButton;   // "ui/mainUI_btn_xianlu_d1"
    static const char* const kMapButton;    // "ui/mainUI_btn_map_u1"
    static const char* const kMapFrame;     // "ui/mainUI_map_frame1"
    static const char* const kLineText;     // "static_txt_xl"
    static const char* const kMapNameText;  // "static_txt_dtmc"
    // Text ids of the line labels: line 1 is 104220001, up to line 21.
    static const int kFirstLineLabel = 104220001;
    static const int kLabelledLines = 21;

    CLineMapUILogic();
    ~CLineMapUILogic() override;

    bool Init();
    // 291 and 292 are the piece's own (1); every other id goes on to the map panel,
    // whose answer this returns.
    int MessageProc(unsigned int id, const void* payload, unsigned int length);

    // The label of a line (1-based): its text from the table for lines 1 to 21, the
    // number itself above that (the table has no label there).
    static std::string LineLabel(int line);
    // The hero's line, 1 when there is no hero or no line yet.
    static int HeroLine();

    CWidgetForm* GetForm() const { return m_pForm; }
    CButton* GetLineButton() const { return m_pLineBtn; }
    CButton* GetMapButton() const { return m_pMapBtn; }
    CStaticText* GetLineText() const { return m_pLineTxt; }
    CStaticText* GetMapNameText() const { return m_pMapNameTxt; }
    const engine::Vec2& GetBasePoint() const { return m_basePoint; }

    // The map button's tap: 132 opens the map panel, 136 closes a line list.
    void OnMapButton(CWidget* widget) { _OnMapClicked(widget); }

    // The cluster's own slide, which nothing calls (the HUD collapse leaves it alone).
    void _HadeUI();
    void _ShowUI();

private:
    CLineMapUILogic(const CLineMapUILogic&) = delete;
    CLineMapUILogic& operator=(const CLineMapUILogic&) = delete;

    bool _InitLineMapUI();
    void _InitMapUILogic();
    void _SetTxtAndBtn(bool on);
    void _UpdateMapName(CCLoadMapComplete& event);
    void _ChangeMapLine(CCMapChanged& event);
    void _ShowHeroMapName();
    void _OnLineClicked(CWidget* widget);
    void _OnMapClicked(CWidget* widget);

    CWidgetForm* m_pForm = nullptr;
    CWindowHolder m_window;
    CButton* m_pLineBtn = nullptr;
    CButton* m_pMapBtn = nullptr;
    CStaticImage* m_pMapFrame = nullptr;
    CStaticText* m_pLineTxt = nullptr;
    CStaticText* m_pMapNameTxt = nullptr;
    engine::Vec2 m_basePoint;
    CMaplogic* m_pMaplogic = nullptr;  // the panel this piece made and deletes
    CListenerSet m_listeners;
};

}  // namespace Dax
