#pragma once
// The better-equipment popup: the bag posts 286 for a piece that beats the worn one
// of its kind, or for a few special items; the popup shows the picture, quality
// frame, strengthen level, name, improved attributes and the fight-power gain in
// digits, with one button that wears the piece (or uses the special item). It holds
// one item: a newer 286 replaces the shown one, and a replaced piece is worn at once
// unless it is fully appended and unbound. 287 closes it.

#include <string>

#include "SDK/core/CObjectBase.h"
#include "SDK/gui/CWindowHolder.h"

namespace Dax {

class CButton;
class CDataParse;
class CEquipment;
class CItem;
class CIcon;
class CStaticImage;
class CStaticText;
class CWidget;

// One 286 payload (big-endian).
struct SNewEquipReport {
    unsigned long long llInstanceId = 0;
    int nGain = 0;
    int nKinds[3] = {0, 0, 0};
    // False, and the report untouched, when the payload ends before its last field.
    bool Read(CDataParse& in);
};

class CAddNewEquip : public CObjectBase {
public:
    static const char* const kLayout;  // "ui/newitem_zb.ui"
    static constexpr int kGainDigits = 6;
    static const char* const kGainNames[kGainDigits];

    CAddNewEquip();
    ~CAddNewEquip() override;

    void Init(CDataParse& parser);
    void ReSetInfo(CDataParse& parser);

    void _SendDressMsg();
    CEquipment* _GetEquip(unsigned long long instanceId) const;
    // The attribute's text followed by one blank, or "" for a kind without one.
    static std::string _GetTxtByType(int kind);
    // The quality frame of an append level.
    static int QualityOfAppend(int appendLevel);
    void _OnCloseBtnClicked(CWidget* widget);
    void _OnDressBtnClicked(CWidget* widget);
    void _OnIconClicked(CWidget* widget);

    CWidgetForm* GetForm() const { return m_window.GetWindow(); }
    bool IsEquipShown() const { return m_bEquipShown; }
    unsigned long long GetShownId() const { return m_llShownId; }
    CIcon* GetIcon() const { return m_pIcon; }
    CButton* GetDressButton() const { return m_pDress; }
    CButton* GetCloseButton() const { return m_pClose; }
    CStaticText* GetAttrText() const { return m_pAttr; }
    CStaticText* GetNameText() const { return m_pName; }
    CStaticText* GetDescText() const { return m_pDesc; }
    CStaticImage* GetStrengthenDigit(int i) const { return i == 0 ? m_pStreng1 : m_pStreng2; }
    CStaticImage* GetGainDigit(int i) const { return i >= 0 && i < kGainDigits ? m_pGain[i] : nullptr; }
    CStaticImage* GetLevel10Frame() const { return m_pLevel10; }
    CStaticImage* GetFullAppendMark() const { return m_pFullAppend; }
    CStaticImage* GetLock() const { return m_pLock; }

private:
    CAddNewEquip(const CAddNewEquip&) = delete;
    CAddNewEquip& operator=(const CAddNewEquip&) = delete;

    void _SetInfo(const SNewEquipReport& report);
    CItem* _ShownItem(int* cell) const;

    CWindowHolder m_window;
    CButton* m_pClose = nullptr;
    CButton* m_pDress = nullptr;
    CIcon* m_pIcon = nullptr;
    CStaticText* m_pAttr = nullptr;
    CStaticText* m_pName = nullptr;
    CStaticImage* m_pStreng1 = nullptr;
    CStaticImage* m_pStreng2 = nullptr;
    CStaticImage* m_pGain[kGainDigits] = {};
    CStaticImage* m_pLevel10 = nullptr;
    CStaticImage* m_pFullAppend = nullptr;
    CStaticImage* m_pLock = nullptr;
    CStaticImage* m_pPlus1 = nullptr;
    CStaticImage* m_pPlus2 = nullptr;
    CStaticImage* m_pPowerLabel = nullptr;
    CStaticText* m_pDesc = nullptr;
    bool m_bEquipShown = false;
    unsigned long long m_llShownId = 0;
};

}  // namespace Dax
