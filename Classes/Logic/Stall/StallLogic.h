#pragma once
// The stall market: the client's copy of the market (a page of the stall list, the
// hero's own stall, the stall being viewed, the stall log) read from the server's
// module-123 messages, and every stall request. Each reader reads into a temporary and
// the record changes only with a whole message.

#include <memory>
#include <string>

#include "Engine/RefPtr.h"
#include "Logic/Stall/StallDialogs.h"
#include "Logic/Stall/StallRecords.h"
#include "SDK/core/CObjectBase.h"
#include "SDK/gui/CWindowHolder.h"

namespace engine {
class ColorLayer;
class Sprite;
}  // namespace engine

namespace Dax {

class CButton;
class CDataParse;
class CItemIconBox;
class CScrollWidget;
class CEditbox;
class CRadioGroup;
class CStaticText;
class CWidget;
class CWidgetForm;

class CStallLogic : public CObjectBase
{
public:
    CStallLogic();
    ~CStallLogic() override;

    // A new, set-up object.
    static CStallLogic* Create();
    int MessageProc(unsigned int id, const void* payload, unsigned int length);
    void OnUpdate(float dt);

    // The market window: opens on the browse tab and asks for the first page.
    bool OnOpenUI();
    void OnCloseUI();
    bool IsOpen() const { return m_pMainForm != nullptr; }

    // The main window and the browse tab.
    bool OpenStallMainUI();
    bool CreateSearchForm();
    bool InitSearchFormBtns();
    void UpdateBriefList(unsigned int offset);
    void UpdateBriefItem(int row, const SStallsBriefInfo* entry, int base);
    void UpdateBriefTotalNum();
    void CheckPage();

    void CloseBtnCallBack(CWidget* sender);
    void LableSelectedCallBack(CWidget* sender);
    void SearchBtnCallBack(CWidget* sender);
    void GoldStallBtnCallBack(CWidget* sender);
    void MoneyStallBtnCallBack(CWidget* sender);
    void RereshBtnCallBack(CWidget* sender);
    void PageUpCallBack(CWidget* sender);
    void PageDownCallBack(CWidget* sender);
    void SellerInfoCallBack(CWidget* sender);
    void StallGoodsCallBack(CWidget* sender);
    void SortByLevel(CWidget* sender);
    void SortByGoodsNum(CWidget* sender);
    void AttachSearchEdit(CWidget* sender);
    void DetachSearchEdit(CWidget* sender);
    void ItemTxtChange(const std::string& text);
    void SellerTxtChange(const std::string& text);

    // The six list rows, the selection and the sort marker.
    bool CreateItemList();
    void SetStallId(CWidgetForm* row, std::string text);
    void SetStallName(CWidgetForm* row, std::string& text);
    void SetSellerName(CWidgetForm* row, std::string& text);
    void SetSellerLv(CWidgetForm* row, std::string text);
    void SetGoodsNum(CWidgetForm* row, std::string text);
    void SetMoneyInSell(CWidgetForm* row, int copper, int gold);
    void StallItemCallBack(CWidget* row);
    int GetSelectStallIndex(CWidget* row) const;
    void SetSelectEffect(CWidget* widget);
    void SetSelectIndex(int index) { m_nSelectIndex = index; }
    void UnSelect();
    int GetSelectIndex() const { return m_nSelectIndex; }
    void SetSelEff(CWidget* button);
    void UnSelEff();

    // The twelve-slot goods grid, shared by the own stall tab and the other stall view.
    CWidgetForm* GetStallGoodsForm();
    CWidgetForm* CreateStallGoodsForm();
    CWidgetForm* GetGoodsItemForm(int slot) const { return slot >= 0 && slot < 12 ? m_pGoodsItemForm[slot] : nullptr; }
    CItemIconBox* GetGoodsIconBox(int slot) const { return slot >= 0 && slot < 12 ? m_pGoodsIconBox[slot] : nullptr; }
    void UpdateStallGoodsForm();
    void UpdateGoodsItem(int slot, const SStallsGoodsInfo* goods);
    void SetItemName(CWidgetForm* slot, const std::string& text);
    void SetItemNameColor(CWidgetForm* slot, const unsigned char colour[3]);
    void SetPrice(CWidgetForm* slot, int copper, int gold);
    // The name colour of an item's quality as red, green, blue.
    static void GetColorType(const CItem* item, unsigned char colour[3]);
    void ItemClickCallBack(CWidget* icon);
    int GetClickItemIndex(CWidget* icon) const;
    void GoodsItemCallBack(CWidget* slot);
    int GetSelectGoodsIndex(CWidget* slot) const;

    // The hero's own stall tab.
    bool CreateMyStallForm();
    void ChangeNameCallBack(CWidget* sender);
    void GoodsShelvesCallBack(CWidget* sender);
    void GoodsOffShelfCallBack(CWidget* sender);
    void AttachMyStallNameEdit(CWidget* sender);
    void DetachMyStallNameEdit(CWidget* sender);
    SStallsGoodsInfo* GetRoleGoodsInfo(int slot);
    CWidgetForm* GetMyStallForm() const { return m_pMyStallForm.get(); }

    // Another player's stall.
    bool CreateOtherStallForm();
    CWidgetForm* GetOtherStallForm();
    void OtherSellerInfoCallBack(CWidget* sender);
    void SpeakToSellerCallBack(CWidget* sender);
    void RefreshStallInfoCallBack(CWidget* sender);
    void LastStallInfoCallBack(CWidget* sender);
    void NextStallInfoCallBack(CWidget* sender);
    void BuyGoodsCallBack(CWidget* sender);
    void ReturnStallListCallBack(CWidget* sender);
    SStallsGoodsInfo* GetGoodsInfo(int index);
    CWidgetForm* GetOtherStallFormIfAny() const { return m_pOtherStallForm.get(); }

    // The log tab.
    void UpdateLogForm();
    CWidgetForm* GetLogItem(const SStallsSingleLogInfo* entry);
    std::string GetLogString(const SStallsSingleLogInfo* entry);
    void ScrollOverCallBack(int leaving, int entering);
    void LogIconCallBack(CWidget* icon);

    // After each stall list: finishes a previous or next step that needed a new page.
    void CheckStallGoodsUpdate();

    CWidgetForm* GetMainForm() const { return m_pMainForm; }
    CWidgetForm* GetSearchForm() const { return m_pSearchForm.get(); }
    CWidgetForm* GetStallRow(int row) const { return row >= 0 && row < 6 ? m_pStallItem[row].get() : nullptr; }
    CWidgetForm* GetLogForm() const { return m_pStallsLogForm.get(); }
    engine::ColorLayer* GetSelectEffect() const { return m_pSelectEffect.get(); }
    engine::Sprite* GetSortMark() const { return m_pSortMark.get(); }
    const std::string& GetCurLable() const { return m_strCurLable; }
    int GetStallIndex() const { return m_nStallIndex; }
    int GetLittle() const { return m_nLittle; }

    SStallsBriefList* GetStallsList();
    // 0 the hero's own stall, 1 the viewed one, 2 the own one on the own-stall tab and the
    // viewed one otherwise; null for anything else.
    SStallsInfo* GetStallsInfo(int which);
    SStallsLogInfo* GetStallLogList();

    static int GetGoodsNum(const SStallsInfo* stall);

    // Readers: fill the record from the reader and return true when the reader held the
    // whole record (counts checked against what is left); false leaves garbage in `out`,
    // which the caller throws away.
    static bool ResStallsBriefList(SStallsBriefList& out, CDataParse& in);
    static bool ResStallsBriefInfo(SStallsBriefInfo& out, CDataParse& in);
    static bool ResStallsInfo(SStallsInfo& out, CDataParse& in);
    static bool ResGoodsInfo(SStallsGoodsInfo& out, CDataParse& in);
    static bool ResLogList(SStallsLogInfo& out, CDataParse& in);
    static bool ResSingleLogList(SStallsSingleLogInfo& out, CDataParse& in);
    // A goods item record; the item or null; `whole` false for a cut or lying record.
    static CItem* ResGoodsItem(CDataParse& in, bool& whole);

    // Requests.
    static void ReqStallsOpenUp(int start, int end);
    static void ReqStallsByPlayerId(unsigned long long playerId);
    static void ReqStallsSort(char kind, int start, int end);
    static void ReqStallsSearch(const std::string& itemName, const std::string& sellerName, char kind);
    static void ReqStallsOffShelf(unsigned long long key, int count);
    static void ReqStallsNameChange(const std::string& name);
    static void ReqStallsBuy(unsigned long long sellerId, int copper, int gold, unsigned long long key);
    static void ReqStallsProductWasAdded(unsigned long long key, int copper, int gold, int count, int goodsCount);
    static void ReqStallsLog();

    int GetWaitStall() const { return m_nWaitStall; }
    unsigned long long GetWaitPlayerId() const { return m_ullWaitPlayerId; }
    CStallDialogs& GetDialogs() { return m_dialogs; }

private:
    CStallLogic(const CStallLogic&) = delete;
    CStallLogic& operator=(const CStallLogic&) = delete;

    void _HandleStallGoodsInfo(const void* payload, unsigned int length);
    void _ApplyStallName(const std::string& name, int result);
    const SStallsBriefInfo* _SelectedEntry(const char* who);
    void _ResetSearchEdits();
    void _FillGoodsSlot(int slot, CItem* item, int copper, int gold);
    // Moves the grid into a view's scroll container, hidden and scrolled to its top.
    bool _MoveGridInto(CWidgetForm* container);
    // Unbinds the grid's icons from the items of a record about to go.
    void _ForgetGridItemsOf(const SStallsInfo* stall);
    void _StepStall(int direction);
    void _OwnSlotAction(int slot);
    // Where the windows hand over to the re-price and purchase dialogs.
    void _OpenAdjustGoods(const SStallsGoodsInfo& goods);
    void _OpenConfirmBuy(unsigned long long seller, const SStallsGoodsInfo& goods);

    engine::RefPtr<CWidgetForm> m_pStallGoodsForm;
    CWidgetForm* m_pGoodsItemForm[12] = {};
    CItemIconBox* m_pGoodsIconBox[12] = {};
    engine::RefPtr<CWidgetForm> m_pMyStallForm;
    CEditbox* m_pMyStallNameEdit = nullptr;
    CWidgetForm* m_pMyStallContainer = nullptr;
    engine::RefPtr<CWidgetForm> m_pOtherStallForm;
    CStaticText* m_pOtherStallNameTxt = nullptr;
    CStaticText* m_pOtherSellerNameTxt = nullptr;
    CWidgetForm* m_pOtherStallContainer = nullptr;

    CWidgetForm* m_pMainForm = nullptr;
    CWindowHolder m_main;
    CWidgetForm* m_pContainerForm = nullptr;
    CStaticText* m_pStallsNumTxt = nullptr;
    CRadioGroup* m_pLableGroup = nullptr;
    engine::RefPtr<CWidgetForm> m_pSearchForm;
    engine::RefPtr<CWidgetForm> m_pStallsLogForm;
    CEditbox* m_pItemNameEdit = nullptr;
    CEditbox* m_pSellerNameEdit = nullptr;
    CWidgetForm* m_pResultArea = nullptr;
    CStaticText* m_pPageTxt = nullptr;
    CButton* m_pPageUpBtn = nullptr;
    CButton* m_pPageDownBtn = nullptr;
    engine::RefPtr<CWidgetForm> m_pStallItem[6];
    engine::RefPtr<engine::ColorLayer> m_pSelectEffect;
    engine::RefPtr<engine::Sprite> m_pSortMark;
    int m_nSelectIndex = -1;
    int m_nStallIndex = 0;
    float m_fMainFormY = 0.f;
    bool m_bItemEditEmpty = true;
    bool m_bSellerEditEmpty = true;

    std::unique_ptr<SStallsBriefList> m_pBriefList;
    std::unique_ptr<SStallsInfo> m_pOtherStallInfo;
    std::unique_ptr<SStallsInfo> m_pMyStallInfo;
    std::unique_ptr<SStallsLogInfo> m_pStallLogList;
    std::string m_strCurLable;
    int m_nWaitStall = 0;
    unsigned long long m_ullWaitPlayerId = 0;
    int m_nLittle = 0;
    CStallDialogs m_dialogs;
};

} // namespace Dax
