#pragma once
// The auto-play settings window ("ui/bot.ui"): potion thresholds, the search area,
// auto-sell, return-to-city, auto-revive, the kinds of goods picked up and the
// double-tap switch of the HUD button. It edits the auto-play rules directly and
// sends them (131201) when it closes; it also starts and stops auto-fight. The UI
// hub makes it on 187 and deletes it on 188.

#include "SDK/core/CObjectBase.h"
#include "SDK/gui/CWindowHolder.h"

namespace Dax {

class CButton;
class CCheckbox;
class CLanguageWords;
class CRadioGroup;
class CStaticText;
class CWidget;
class CWidgetForm;

class CPlugSetUI : public CObjectBase {
public:
    static const char* const kLayout;   // "ui/bot.ui"
    static const char* const kSheet;    // "ui/guaji.plist"
    static const char* const kTexture;  // "ui/guaji.pvr"
    enum {
        kSellSetText = 102410002,
        kStartText = 102410001,
        kStopText = 102420101,
        kWaterText = 102420100,
        kOperation = 1011,
    };

    CPlugSetUI();
    ~CPlugSetUI() override;

    bool Init();
    bool MessageProc(unsigned int id, const void* payload, unsigned int length);

    // The threshold and area tables: the value of a button name (-1 for another), and
    // the index a value selects (-1 for none).
    static int ThresholdOfName(int group, const std::string& name);
    static int IndexOfThreshold(int group, int value);
    static int AreaOfName(const std::string& name);
    static int IndexOfArea(int type);

    void OnCloseBtnClicked(CWidget* widget);
    void OnSellSetBtnClicked(CWidget* widget);
    void OnStartPlugBtnClicked(CWidget* widget);
    void BloodBoxChecked(CWidget* widget);
    void NeiLiBoxChecked(CWidget* widget);
    void PowerBoxChecked(CWidget* widget);
    void PlugAreaBoxChecked(CWidget* widget);
    void AutoSellBoxChecked(CWidget* widget);
    void PlugBoxChecked(CWidget* widget);

    CWidgetForm* GetForm() const { return m_pForm; }

private:
    CPlugSetUI(const CPlugSetUI&) = delete;
    CPlugSetUI& operator=(const CPlugSetUI&) = delete;

    bool InitPlugSetUI();
    void OpenPlugSetUI();
    void ChangeShow();
    void SetLanguageWord();
    void _SetButtonText(CButton* button, int id);
    std::string _Text(int id) const;
    void _RaiseOperator(int kind);

    CRadioGroup* m_pBloodGroup = nullptr;
    CRadioGroup* m_pNeiLiGroup = nullptr;
    CRadioGroup* m_pPowerGroup = nullptr;
    CCheckbox* m_pAutoSellBox = nullptr;
    CStaticText* m_pColorLabel = nullptr;
    CStaticText* m_pLevelLabel = nullptr;
    CRadioGroup* m_pAreaGroup = nullptr;
    CCheckbox* m_pMoneyBox = nullptr;
    CCheckbox* m_pMedcineBox = nullptr;
    CCheckbox* m_pTaskItemBox = nullptr;
    CCheckbox* m_pEquipBox = nullptr;
    CCheckbox* m_pStuffBox = nullptr;
    CCheckbox* m_pOtherBox = nullptr;
    CCheckbox* m_pBackCityBox = nullptr;
    CCheckbox* m_pReliveBox = nullptr;
    CCheckbox* m_pDoubleTapBox = nullptr;
    CButton* m_pCloseBtn = nullptr;
    CButton* m_pSellSetBtn = nullptr;
    CButton* m_pStartBtn = nullptr;
    CWidgetForm* m_pForm = nullptr;
    CLanguageWords* m_pWords = nullptr;
    CWindowHolder m_window{m_pForm};
    bool m_bSheetAdded = false;
};

}  // namespace Dax
