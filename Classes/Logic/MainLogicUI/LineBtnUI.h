#pragma once
// The drop-down list of the map's server lines under the line button of the map-name
// cluster. The hub makes it on 135 (Init asks the server with 101211) and deletes it on
// 136; the game world hands it the answer 101124 and lets it see every touch first, so
// that a touch anywhere but the list and the cluster closes it. A row tap sends the
// chosen line (101212) and closes the list.

#include <map>
#include <string>
#include <vector>

#include "Engine/RefPtr.h"
#include "SDK/core/CObjectBase.h"
#include "SDK/core/Singleton.h"
#include "SDK/gui/CWidgetForm.h"

namespace engine {
class Touch;
class Event;
}  // namespace engine

namespace Dax {

class CDataParse;
class CWidget;
class CWidgetForm;

// The lines of one 101124, read whole before anything is built: at most kMaxRows rows
// (more lines are read and left out), none for a negative count. False for a message
// shorter than its count says.
struct SLineList {
    static const int kMaxRows = 20;
    short nCount = 0;  // as the server sent it
    int nRows = 0;     // rows to build
    bool Read(CDataParse& in);
};

class CLineBtnUI : public CObjectBase, public CSingleton<CLineBtnUI> {
public:
    static const char* const kListLayout;  // "ui/main_lineform.ui"
    static const char* const kRowLayout;   // "ui/main_line.ui"
    static const char* const kRowText;     // "static_txt"
    // The row names, in list order.
    static const char* const kRowNames[SLineList::kMaxRows];

    CLineBtnUI();
    // Takes the rows and the list down and clears the registration, with the "Assert
    // error" box when another list held it.
    ~CLineBtnUI() override;

    // Asks the server for the lines (101211).
    void Init();

    // Every touch that begins: true on the list or the cluster; otherwise 136 is posted
    // (the list closes) and false. False without a shown list.
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event);

    // 101124 builds the list (true when the id was that); every other id is ignored.
    bool MessagePro(unsigned int id, const void* payload, unsigned int length);

    CWidgetForm* GetListForm() const { return m_pListForm.get(); }
    std::vector<CWidgetForm*> GetRows() const;
    short GetLineCount() const { return m_nLineCount; }

    // A row's tap: sends its line, closes the list.
    void _LineBtnClicked(CWidget* widget);

private:
    CLineBtnUI(const CLineBtnUI&) = delete;
    CLineBtnUI& operator=(const CLineBtnUI&) = delete;

    void _CreateLineBtn(const void* payload, unsigned int length);
    void _ClearRows();
    void _Clear();

    engine::RefPtr<CWidgetForm> m_pListForm;
    std::vector<engine::RefPtr<CWidgetForm> > m_rows;  // in list order
    short m_nLineCount = -1;
    std::map<std::string, int> m_rowIndex;
};

}  // namespace Dax
