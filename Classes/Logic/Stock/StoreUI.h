#pragma once
// The warehouse: its model (items in their cells, opened and used counts, the next
// cell's opening), its side of the server protocol (module 112) and its window of 200
// cells on ten pages, with the split mode and its count editor. One singleton, made by
// the UI hub at its start and deleted with it; the content exists only while the window
// is open. Cells are numbered 1-200 on the wire; inside, a cell is its index (number - 1),
// which is also the key of its icon box. Main thread only.

#include <list>
#include <map>
#include <string>

#include "Engine/RefPtr.h"
#include "Engine/Types.h"
#include "SDK/core/CObjectBase.h"
#include "SDK/core/Singleton.h"
#include "SDK/gui/CWindowHolder.h"

namespace engine {
class ProgressTimer;
class Sprite;
class SpriteBatch;
}  // namespace engine

class COneAnimationShow;

namespace Dax {

class CButton;
class CCheckbox;
class CDataParse;
class CEditbox;
class CItem;
class CItemIconBox;
class COpenStoreCellUI;
class CRadioGroup;
class CScrollWidget;
class CStaticImage;
class CStaticText;
class CWidget;
class CWidgetForm;

// The tag of a classify box: the filter it stands for.
enum ERadioGroupLable {
    ERadioGroupLable_All = 0,
    ERadioGroupLable_Type1 = 1,
    ERadioGroupLable_Type2 = 2,
    ERadioGroupLable_Type3 = 3,
    ERadioGroupLable_Other = 4,
};

class CStoreUI : public CObjectBase, public CSingleton<CStoreUI>
{
public:
    static const int kMaxCells = 200;
    static const int kCellsPerPage = 20;
    static const char* const kLayout;       // "ui/storage.ui"
    static const char* const kGridLayout;   // "ui/itemsbar.ui"
    static const char* const kSplitLayout;  // "ui/batch.ui"

    CStoreUI();
    ~CStoreUI() override;

    // 10064 (32-bit NPC id): builds the window, asks the server for the content. A short
    // payload builds nothing.
    void CreateUI(const void* payload, unsigned int length);
    // 10065, and the destructor.
    void CloseUI();
    // 112100-112103, 112105, 112106 from the server; 10066-10068. Short or garbled
    // payloads are logged and dropped, the warehouse unchanged.
    int MessageProc(unsigned int id, const void* payload, unsigned int length);
    // Every frame, open or not (seconds).
    void Update(float dt);

    int GetOpenGridCount() const { return m_nOpenCount; }
    float GetOpenCellTime() const { return m_fOpenTime; }
    int GetStoreCanUseGrid() const { return m_nOpenCount - m_nUsedCount; }
    int GetUsedGridCount() const { return m_nUsedCount; }
    int GetNPCID() const { return m_nNpcId; }
    int GetNextCell() const { return m_nNextCell; }
    float GetRequeryTime() const { return m_fRequery; }
    float GetSortCoolDown() const { return m_fSortCoolDown; }
    int GetSplitCellPos() const { return m_nSplitCell; }
    int GetSplitItemNum() const { return m_nSplitCount; }
    int GetSplitType() const { return m_nSplitType; }
    int GetSplitMaxNum() const { return m_nSplitMax; }
    unsigned long long GetSplitItemId() const { return m_llSplitItemId; }
    int GetState() const { return m_eState; }

    // The first index below the opened count whose icon holds the instance; -1 when none.
    int GetItemGridID(unsigned long long instanceId) const;
    // The number of the first open, empty cell (index order); -1 when none or closed.
    int GetUnBindingItemGridID() const;
    CItem* GetItemInfoByEntityID(unsigned long long instanceId) const;
    // The item bound to a cell index (0 .. opened count - 1); null for an empty cell.
    CItem* GetItemInfo(int cellIndex) const;
    const std::list<CItem*>& GetItemList() const { return m_items; }
    // Sends 112201 with the cell number index + 1.
    void ReqMoveItemTo(unsigned long long instanceId, int cellIndex, int count);
    // Sends 112203: open every cell up to this number for gold.
    void ReqCostYuanBaoOpenGrid(int cellNumber);
    // Sends 112204 for the cell after the opened ones.
    void ReqOpenNextGridTime();
    void ClearItemInfo();

    // ---- the window ----
    CWidgetForm* GetWindow() const { return m_pStoreUI; }
    CWidgetForm* GetGridContainer() const;
    CItemIconBox* GetCellIcon(int index) const;
    engine::Sprite* GetSelectFrame() const { return m_pSelectFrame.get(); }
    engine::SpriteBatch* GetBatch(int layer) const;
    COpenStoreCellUI* GetOpenDialog() const { return m_pOpenDialog; }
    // Where the filter puts the icon shown k-th.
    engine::Vec2 GetSlotPosition(int slot) const;

    bool InitStoreUI(const void* payload, unsigned int length);
    bool InitGoodsScrolFlip();
    bool InitContentTxt();
    void GoodsClassify(int tag);
    // A tap on a locked cell: the cell-opening dialog up to that cell.
    void ShowOpenGridUI(int cellIndex);
    void OnGoodsRadioGrpClick(CWidget* widget);
    void OnItemIcomClick(CWidget* widget);
    void OnItemStartDrag(CWidget* widget);
    void OnCellTouchUp(CWidget* widget);
    void OnStoreFormDragUp(CWidget* widget);
    void OnSortOutBtnClick(CWidget* widget);
    void OnCloseBtnClick(CWidget* widget);

    // ---- split mode and the count editor ----
    CWidgetForm* GetSplitForm() const { return m_pSplitForm; }
    CItemIconBox* GetSplitIcon() const { return m_pSplitIcon; }
    void OnSplitStoreBtnClick(CWidget* widget);
    void CreateSplitShow();
    void RemoveSplitShow();
    COneAnimationShow* GetSplitShow() const { return m_pSplitShow.get(); }
    void ReSetInfo(CItem* item);
    void OnCloseSplitUI();
    void OnBtnAddClicked(CWidget* widget);
    void OnBtnReduceClicked(CWidget* widget);
    void OnBuyMaxNumClicked(CWidget* widget);
    void OnBuyNumChange(const std::string& text);
    void OnBuyNumInput(CWidget* widget);
    void OnBuyNumLeave(CWidget* widget);
    void OnBtnConfirmClicked(CWidget* widget);
    void OnCloseBtnClicked(CWidget* widget);
    void UpdateSplit(float dt);

private:
    CStoreUI(const CStoreUI&) = delete;
    CStoreUI& operator=(const CStoreUI&) = delete;

    // One record read off the wire: the head and its item (null for an unknown template).
    struct SStaged;
    // Reads one item record; false when it runs past the payload's end.
    static bool _ReadRecord(CDataParse& in, SStaged& out);
    // Puts a read record into its cell (the item list takes it) or drops it; the type code
    // of a made item, -1 for an unknown template.
    int _PlaceRecord(SStaged& staged);

    void _OnContent(CDataParse& in);
    void _OnItemAdded(CDataParse& in);
    void _OnItemChanged(CDataParse& in);
    void _OnItemRemoved(CDataParse& in);
    void _OnNextCell(CDataParse& in);
    void _OnCellOpened(CDataParse& in);
    void _OnOpenSplitUI(CDataParse& in);
    void _ReselectAfterAdd(int typeCode);
    void _ShowSpaceText();
    void _SetOpenTimeProgress();
    void _CreateCoolMask(CItemIconBox* icon);
    void _ReqOpenNextCellNow();
    void _UpdateSort(float dt);
    void _DeleteOpenDialog();
    void _ForgetWindow();
    // The editor's stack: the warehouse item or the bag item of the split item id.
    CItem* _SplitStack() const;
    void _ShowSplitCount();
    static void _OnBagSplitArrived(int cell, CItem* item);

    // ---- the window ----
    CWidgetForm* m_pStoreUI = nullptr;
    CWindowHolder m_window{m_pStoreUI};
    CButton* m_pCloseBtn = nullptr;
    CRadioGroup* m_pClassify = nullptr;
    CWidgetForm* m_pTopForm = nullptr;
    CScrollWidget* m_pScroll = nullptr;
    CButton* m_pSplitBtn = nullptr;
    CButton* m_pSortBtn = nullptr;
    CStaticText* m_pSpaceText = nullptr;
    engine::RefPtr<engine::SpriteBatch> m_pBatchItemBack;
    engine::RefPtr<engine::SpriteBatch> m_pBatchItem;
    engine::RefPtr<engine::SpriteBatch> m_pBatchItemFore;
    engine::RefPtr<engine::Sprite> m_pSelectFrame;
    CCheckbox* m_pClassifyBoxes[5] = {nullptr, nullptr, nullptr, nullptr, nullptr};
    std::list<CItem*> m_items;
    CItemIconBox* m_pCells[kMaxCells];
    COpenStoreCellUI* m_pOpenDialog = nullptr;
    std::map<int, engine::Vec2> m_cellPositions;
    // The split and sort buttons' words in the layout, for captions the table lacks.
    std::string m_strSplitWords;
    std::string m_strSortWords;

    // ---- the model ----
    float m_fOpenTime = -1.0f;
    int m_nNextCell = -1;
    int m_nNpcId = 0;
    int m_nOpenCount = 0;
    int m_nUsedCount = 0;
    float m_fRequery = 0.f;
    float m_fSortCoolDown = -1.0f;

    // ---- split mode ----
    int m_eState = 0;
    engine::RefPtr<COneAnimationShow> m_pSplitShow;
    CWidgetForm* m_pSplitForm = nullptr;
    CWindowHolder m_split{m_pSplitForm};
    CStaticText* m_pSplitName = nullptr;
    CEditbox* m_pSplitCountBox = nullptr;
    CButton* m_pSplitAdd = nullptr;
    CButton* m_pSplitReduce = nullptr;
    CButton* m_pSplitClose = nullptr;
    CButton* m_pSplitConfirm = nullptr;
    CButton* m_pSplitMax = nullptr;
    CStaticImage* m_pSplitGrid = nullptr;
    CItemIconBox* m_pSplitIcon = nullptr;
    int m_nSplitMax = 0;
    int m_nSplitCount = 0;
    int m_nSplitCell = 0;
    int m_nSplitType = 0;
    unsigned long long m_llSplitItemId = 0;
    float m_fHeldTime = 0.f;
    float m_fRepeatInterval = 0.5f;
};

} // namespace Dax
