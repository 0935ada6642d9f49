#pragma once
// The plum-blossom formation's map: one cell per formation tile, painted with the picture
// of the kind of formation monster standing there. A tap on a cell walks the hero to its
// tile and then starts auto-fight against the kind of monster that stood there. The map
// closes itself and disables its button as soon as fewer than 24 formation monsters are
// present. The UI hub opens it on 25 (a second 25 closes it) and closes it on 26.

#include <string>

#include "Eneity/PathSeek.h"
#include "SDK/core/CEventDispatcher.h"
#include "SDK/core/CObjectBase.h"
#include "SDK/gui/CWindowHolder.h"

class CMeihuaMonsterInfo;

namespace Dax {

class CWidget;

class CMeiHuaInfo : public CObjectBase
{
public:
    static const char* const kLayout;  // "ui/meihuaxuanwuzhen_zhentu.ui"
    static const char* const kSheet;   // "ui/meihuaxuanwuzhen.plist"
    static const int kCells = 24;

    CMeiHuaInfo();
    ~CMeiHuaInfo() override;

    void Init();
    void Destroy();

    // Paints the cells, or closes the map when the formation is incomplete.
    void UpdateInfo();
    void ShowInfo(CMeihuaMonsterInfo& event);
    void OnClick(CWidget* widget);
    void OnClose(CWidget* widget);

    // The widget of a cell; "" outside the cells.
    static std::string GettextName(int cell);
    // The cell of a widget name, -1 for a name of no cell.
    static int GetIndex(const std::string& name);
    // The cell picture of a formation monster's template; "" for any other.
    static std::string GetColour(int templateId);
    // The tile of a cell on the formation's map.
    static PathSeek::Position CellTile(int cell);

    CWidgetForm* GetForm() const { return m_window.GetWindow(); }
    const PathSeek::Position& GetCell(int cell) const { return m_cells[cell]; }

private:
    CMeiHuaInfo(const CMeiHuaInfo&) = delete;
    CMeiHuaInfo& operator=(const CMeiHuaInfo&) = delete;

    CWindowHolder m_window;
    CListenerSet m_listeners;
    PathSeek::Position m_cells[kCells];
};

} // namespace Dax
