#pragma once
// The pill-use notice: a pill (item 9224) carries the name of a player; server 136105
// opens this notice for one such pill. It names the player, shows the pill's level
// and how many ningquanlu items (18174) using it takes, greys the ningquanlu icon while
// the bag holds too few, offers the quick-buy dialog (171) for one more and sends the
// use request (104203) for the pill. The UI hub keeps at most one: a new 136105
// replaces it, 136106 and 10133 delete it.

#include <string>

#include "Engine/RefPtr.h"
#include "SDK/core/CObjectBase.h"
#include "SDK/gui/CWindowHolder.h"

namespace engine {
class ColorLayer;
}

namespace Dax {

class CButton;
class CIcon;
class CStaticText;
class CWidget;

// The fields of 136105 (big-endian): the player's name, the pill level and a value the
// notice does not use.
struct SPillNotice {
    std::string strName;
    int nLevel = 0;
    int nThird = 0;

    // Longest name taken from the server; a longer one is a garbled message.
    static const unsigned int kMaxName = 256;
    // False (nothing stored, a log line) for a payload that ends before the third value
    // or names a length beyond kMaxName; bytes after the third value are not read.
    bool Read(const void* payload, unsigned int length);
};

class CNingQuanLuNotice : public CObjectBase {
public:
    static const char* const kLayout;  // "ui/zqquyong.ui"
    static const int kPillItem = 9224;
    static const int kNingQuanLuItem = 18174;

    CNingQuanLuNotice();
    ~CNingQuanLuNotice() override;

    // 1 built; 0 failed, and 10133 is posted so that the hub deletes the notice.
    int Init(std::string text, int first, int second);
    bool InitForm(const std::string& name, int level, int third);
    // Ningquanlu items a pill of a level needs: 1 for level 1, 2 for 2, then one more per
    // two levels up to 11 for 19-20; 0 outside 1-20.
    static int GetNeedNingQuanLuNum(int level);
    void Update(float dt);

    void OnCloseBtn(CWidget* widget);
    void OnNDIconClick(CWidget* widget);
    void OnNQLIconClick(CWidget* widget);
    void OnAddClick(CWidget* widget);
    void OnStartUseClick(CWidget* widget);

    // The player name and the two numbers the notice was set up with.
    const std::string& GetText() const { return m_strName; }
    int GetFirst() const { return m_nLevel; }
    int GetSecond() const { return m_nThird; }
    CWidgetForm* GetForm() const { return m_window.GetWindow(); }
    engine::ColorLayer* GetCover() const { return m_pCover.get(); }

private:
    CNingQuanLuNotice(const CNingQuanLuNotice&) = delete;
    CNingQuanLuNotice& operator=(const CNingQuanLuNotice&) = delete;

    void _ShowTip(int templateId, bool pill);

    CWindowHolder m_window;
    CIcon* m_pPillIcon = nullptr;
    CIcon* m_pNingQuanLuIcon = nullptr;
    CButton* m_pBuy = nullptr;
    CButton* m_pUse = nullptr;
    CButton* m_pClose = nullptr;
    int m_nLevel = 0;
    std::string m_strName;
    engine::RefPtr<engine::ColorLayer> m_pCover;
    int m_nThird = 0;
    // The labels only the set-up fills.
    static const int kLabelCount = 7;
    CStaticText* m_pLabels[kLabelCount] = {};
};

}  // namespace Dax
