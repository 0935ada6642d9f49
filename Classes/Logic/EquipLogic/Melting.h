#pragma once
// The smelting panel: one bag material applied to one worn piece whose append level is
// at least 6. The material comes with local 70 (a use of the item), the piece is chosen
// from the grid of the hero's ten wearing positions, the smelt asks the server (154201)
// after a confirmation unless its do-not-ask box was ticked in this run, and 154101
// redraws the piece's appended attributes with a result animation and a rising text.
// The server decides costs, binding and levels; the panel only shows them.

#include <list>
#include <map>
#include <string>

#include "Engine/RefPtr.h"
#include "SDK/core/CEventDispatcher.h"
#include "SDK/core/CObjectBase.h"
#include "SDK/gui/CWindowHolder.h"

namespace engine {
class SpriteBatch;
}

class CCBackPackItemUpdate;
class CCMoneyUpdate;
class CRoleEquipChanged;
class CNewAnimation;
class COtherShow;

namespace Dax {

class CButton;
class CDataParse;
class CEquipment;
class CItemIconBox;
class CLanguageWords;
class CStaticImage;
class CStaticText;
class CWidget;
class CWidgetForm;

class CMelting : public CObjectBase
{
public:
    static const char* const kLayout;         // "ui/refix_form.ui"
    static const char* const kNoEquipLayout;  // "ui/refix_form2.ui"
    static const char* const kEquipLayout;    // "ui/refix_form3.ui"
    static const char* const kNoticeLayout;   // "ui/refix_form4.ui"
    static const char* const kSelectEffect;   // "ui/5"
    static const char* const kResultEffect;   // "animation/effect/ui/265/"
    static const int kPositions = 10;

    // What 154101 carries that the panel uses, read whole before anything changes.
    struct SMeltResult {
        unsigned int recordOffset = 0;  // where the piece's change record starts
        unsigned char effect = 0;
    };

    CMelting();
    ~CMelting() override;

    bool Init();
    void InitPerIcon(int position);
    // Local 70 and server 154101; 1 when taken.
    int MessageProc(unsigned int id, const void* payload, unsigned int length);
    void UpdateNoEquipUI();
    std::string UpdateHasEquipUI(bool compare);
    void OpenNoticUI();
    void CloseNoticeUI(CWidget* widget);
    void CloseNoEquipUI();
    void CloseHasEquipUI();

    void OnItemClicked(CWidget* widget);
    void OnBtnMeltClicked(CWidget* widget);
    void OnBtnConfirmClicked(CWidget* widget);
    void OnNoticeChecked(CWidget* widget);
    void OnBtnCloseClicked(CWidget* widget);
    void OnBtnDetailClicked(CWidget* widget);

    void OnEquipChange(CRoleEquipChanged& event);
    void OnItemChange(CCBackPackItemUpdate& event);
    void OnMoneyChange(CCMoneyUpdate& event);

    // False for a short or garbled result; nothing is read into the panel then.
    static bool ReadMeltResult(const void* payload, unsigned int length, SMeltResult& out);
    void MeltRet(const void* payload, unsigned int length);
    void AddEffetc(int effect, const std::string& old);
    void Update(float dt);
    void SetLanguageWord();

    // The material's effect text id, 0 for a template that is no smelting material.
    static int MaterialEffectText(int templateId);
    // The smelt costs: global constants 141 and 142, or 10 and 50000.
    static int GoldCost();
    static int MoneyCost();

    bool IsReady() const { return m_bReady; }
    int GetChosenPosition() const { return m_nChosenPos; }
    int GetSentPosition() const { return m_nSentPos; }
    int GetMaterialTemplate() const { return m_nMaterialId; }
    unsigned char GetMaterialLevel() const { return m_cMaterialLevel; }
    CWidgetForm* GetForm() const { return m_window.GetWindow(); }
    CWidgetForm* GetNoEquipPage() const { return m_pNoEquipPage.get(); }
    CWidgetForm* GetEquipPage() const { return m_pEquipPage.get(); }
    CWidgetForm* GetNotice() const { return m_pNotice.get(); }
    CWidgetForm* GetPageHolder() const { return m_pPageHolder; }
    CItemIconBox* GetIcon(int position) const;
    CButton* GetMeltButton() const { return m_pMeltBtn; }
    CButton* GetDetailButton() const { return m_pDetailBtn; }
    CStaticText* GetGoldText() const { return m_pGoldText; }
    CStaticText* GetMoneyText() const { return m_pMoneyText; }
    CStaticText* GetHintText() const { return m_pHintText; }
    CNewAnimation* GetSelectEffect() const { return m_pSelectEffect; }
    size_t GetEffectCount() const { return m_effects.size(); }
    const std::list<COtherShow*>& GetEffects() const { return m_effects; }
    // A wearing position's place in the grid, relative to the grid origin, in engine points.
    static void GridOffset(int position, float& x, float& y);

private:
    CMelting(const CMelting&) = delete;
    CMelting& operator=(const CMelting&) = delete;

    CEquipment* _ChosenEquip() const;
    int _MaterialCount() const;
    void _PlaceAtGrid(CItemIconBox* icon, int position);
    void _ColourCosts();
    void _SendMelt();
    void _ShowPage(CWidgetForm* page);
    void _ShowHint();
    void _FreeEffects();

    CWindowHolder m_window;
    CWidgetForm* m_pPageHolder = nullptr;
    engine::RefPtr<CWidgetForm> m_pNoEquipPage;
    engine::RefPtr<CWidgetForm> m_pEquipPage;
    engine::RefPtr<CWidgetForm> m_pNotice;
    engine::SpriteBatch* m_pBatches[3] = {nullptr, nullptr, nullptr};
    std::map<int, CItemIconBox*> m_icons;
    CButton* m_pDetailBtn = nullptr;
    CButton* m_pMeltBtn = nullptr;
    CButton* m_pCloseBtn = nullptr;
    CStaticText* m_pGoldText = nullptr;
    CStaticText* m_pMoneyText = nullptr;
    CStaticText* m_pHintText = nullptr;
    CStaticImage* m_pChooseSlot = nullptr;
    CStaticImage* m_pGridOrigin = nullptr;
    std::string m_strHintLayout;  // the hint's own words in the layout
    unsigned long long m_llUsedItem = 0;
    int m_nMaterialId = 0;
    unsigned char m_cMaterialLevel = 60;
    signed char m_cMaterialBind = 0;
    int m_nChosenPos = 0;
    // The position and piece the last 154201 was sent for; cleared when the choice is undone.
    int m_nSentPos = 0;
    unsigned long long m_llSentEquip = 0;
    bool m_bReady = false;
    CLanguageWords* m_pWords = nullptr;
    std::list<COtherShow*> m_effects;
    CNewAnimation* m_pSelectEffect = nullptr;
    bool m_bFramesAdded = false;
    CListenerSet m_listeners;
};

} // namespace Dax
