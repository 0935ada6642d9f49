#ifndef VALTO_LOGIC_EQUIPLOGIC_COLLECTLOGIC_H
#define VALTO_LOGIC_EQUIPLOGIC_COLLECTLOGIC_H

#include <list>
#include <map>
#include <string>

#include "Config/TableFile.h"
#include "Engine/RefPtr.h"
#include "Engine/Types.h"
#include "SDK/core/CObjectBase.h"
#include "SDK/core/Singleton.h"
#include "SDK/gui/CWindowHolder.h"

namespace engine {
class Action;
class Node;
class Sprite;
}

namespace Dax {

class CButton;
class CCheckbox;
class CDataParse;
class CTab;
class CWidget;
class CWidgetForm;

// The album's progress of one collection item.
struct SItemNumType {
    int nItemId = 0;
    unsigned int nCollected = 0;
    int nRequired = 0;
};

// The server's progress of one collection. The totals are sums of counts from outside:
// kept in 64 bits.
struct SSeverCollectType {
    int nId = 0;
    long long llSubmitted = 0;
    long long llRequired = 0;
    int nComplete = 0;  // fragments whose submitted count equals their required count
    std::map<int, SItemNumType> items;
};

// One fragment of a collection.
struct SFragInfoType {
    int nItemId = 0;
    int nValue = 0;
    std::string strText;
};

// One bonus record of "Config/database/CollectBuff.xml".
struct SBuffInfoType {
    int nId = 0;
    int nAttack = 0;
    int nDefence = 0;
    int nCrit = 0;
    int nDoge = 0;
    int nHp = 0;
    int nMp = 0;
};

// One row of "res/d_collect.res": a collection with its fragments by item template.
struct SLocalCollectType {
    int nId = 0;
    int nPageType = 0;  // 1 to 8
    std::string strName;
    std::map<int, SFragInfoType> fragments;
    int nBuffId = 0;
    std::string strTail;
    std::string strIcon;  // base name of the collection's picture
};

// Collection album; created as the last data manager, its records outlive the game world.
class CCollectLogic : public CObjectBase, public CSingleton<CCollectLogic>
{
public:
    CCollectLogic();
    ~CCollectLogic() override;

    static constexpr int kFirstFragment = 18000;
    static constexpr int kLastFragment = 18127;
    static constexpr int kPages = 8;
    // A huge increase of one slot plays no more fly-ins than this.
    static constexpr int kMostFlyIns = 50;
    static const char* const kSheet;         // "ui/collect.plist"
    static const char* const kLayout;        // "ui/collect.ui"
    static const char* const kContentLayout; // "ui/collect_content.ui"
    static const char* const kDetailLayout;  // "ui/collect_txt1.ui"
    static const char* const kSummaryLayout; // "ui/collect_txt2.ui"
    static const char* const kFlyInEffect;   // "ui/267"

    // Local 111 (32-bit item, -1 the album alone; 8-bit count: a fragment's hand-in),
    // 112 (close), server 153101 (the progress).
    int MessageProc(unsigned int id, const void* payload, unsigned int length);
    // 153201: hand in the fragments of a page (0-7).
    void MsgReqSubmitFragByType(int page);
    // 153202: hand in a count of one fragment item.
    void MsgReqSubmitFrag(int itemId, int count);
    // The progress of a collection, or null.
    const SSeverCollectType* GetSCollectData(int id) const;
    // 153101: the progress of the collections it names replaces theirs; a short or
    // garbled message is logged and dropped.
    int ParseResCollectInfo(CDataParse& in);
    // The progress of a collection item, from the first collection (by id) holding it;
    // all zeros when none does.
    SItemNumType GetSItemtData(int itemId) const;
    // Reads "res/d_collect.res" (the constructor does); false when it is missing.
    bool InitTCollectData();
    // Reads "Config/database/CollectBuff.xml" (the constructor does): false when it cannot
    // be read or a bonus lacks a value, which stops the loading there.
    bool InitTBuffInfo();
    // The bonus record of an id, or null.
    const SBuffInfoType* GetBuffInfo(int id) const;
    // The collection of an id, or null.
    const SLocalCollectType* GetTCollectData(int id) const;
    // The fragment of an item template from the first collection (by id) listing it,
    // with page set to that collection's page type - 1; a default record and page
    // untouched when none lists it.
    SFragInfoType GetFragData(int itemId, int& page) const;
    // The title picture of a page type (1-8), or empty.
    std::string GetPageTitle(int pageType) const;

    // Opens the album on a page (0-7, -1 the current one) or switches the open album to it.
    bool OpenMainUI(int page);
    void CloseMainUI();
    // Builds and shows a page (-1 the current one); `server` when a progress update asks.
    bool UpdatePage(int page, bool server);
    void OnTabClicked(CWidget* widget);
    void OnSubmitClicked(CWidget* widget);
    void OnBtnCloseClicked(CWidget* widget);
    void OnIconClicked(CWidget* widget);
    // The fly-ins from the submit button to each slot that received fragments.
    void ShowAnim(const long long increases[4], CWidgetForm* content);
    engine::Node* CreatePerAnim(const engine::Vec2& from, const engine::Vec2& to, bool big, float delay);
    // Removes the finished fly-ins, or all of them.
    void ClearAnim(bool all);
    // Runs every frame: removes the finished fly-ins.
    void Update(float dt);
    // A control point's offset along an axis: a draw modulo the span's whole units, 0
    // when the span is under one unit.
    static float CurveOffset(long draw, float span);

    bool IsOpen() const { return m_window.IsPlaced(); }
    CWidgetForm* GetMainWindow() const { return m_window.IsPlaced() ? m_window.GetWindow() : nullptr; }
    CWidgetForm* GetPageForm(int page) const;
    int GetCurrentPage() const { return m_nCurPage; }
    int GetLastPage() const { return m_nLastPage; }
    size_t GetFlyInCount() const { return m_flyIns.size(); }
    // One running fly-in: its action, the show it moves, and how it was made.
    struct SFlyIn {
        engine::RefPtr<engine::Action> action;
        engine::RefPtr<engine::Node> show;
        bool big = false;
        float delay = 0.f;
    };
    // The running fly-ins, in the order they started.
    const std::list<SFlyIn>& GetFlyIns() const { return m_flyIns; }
    engine::Sprite* GetSelectFrame() const { return m_pSelectFrame.get(); }

private:
    CCollectLogic(const CCollectLogic&) = delete;
    CCollectLogic& operator=(const CCollectLogic&) = delete;

    void _AssignIcons();

    // Collection id -> its progress.
    std::map<int, SSeverCollectType> m_mapProgress;
    TableMap<int, SLocalCollectType> m_mapCollect;
    std::map<int, SBuffInfoType> m_mapBuff;
    std::map<int, std::string> m_mapPageTitle;

    CWindowHolder m_window;
    CWidgetForm* m_pPageForms[kPages] = {};
    CTab* m_pTab = nullptr;
    CCheckbox* m_pTabButtons[kPages] = {};
    CButton* m_pCloseBtn = nullptr;
    int m_nCurPage = 0;
    int m_nLastPage = -1;
    long long m_llSlotTotals[4] = {0, 0, 0, 0};
    std::list<SFlyIn> m_flyIns;
    engine::RefPtr<engine::Sprite> m_pSelectFrame;
};

} // namespace Dax

#endif
