#pragma once

#include <string>
#include <vector>

#include "Engine/RefPtr.h"
#include "Engine/Types.h"
#include "SDK/core/CObjectBase.h"
#include "SDK/gui/CWindowHolder.h"

namespace Dax {

class CButton;
class CEquipment;
class CItemIconBox;
class CScrollWidget;
class CStaticImage;
class CStaticText;
class CWidget;

// The equipment tip and, as a second instance, the worn piece beside it for comparison.
// The piece is read only while the tip opens: its buttons act on the instance id, name,
// flags and value kept then, so the caller's object may go while the tip stands; the
// icon box holds a copy of a piece that is not the bag's.
class CEquipTips : public CObjectBase {
public:
    static const char* const kLayout;      // "ui/weapon.ui"
    static const char* const kListLayout;  // "ui/message.ui"
    // Origins; 15 and above are refused.
    enum { kFromWorn = 0, kFromBag = 1, kFromTask = 2, kFromCompare = 3, kFromShop = 4, kFromOther = 11, kFromEnd = 15 };

    CEquipTips();
    ~CEquipTips() override;

    // point is in UI units; value is the bag cell for origin 1. False when the tip did
    // not open; an open tip is rebuilt for the new piece.
    bool ShowTips(CEquipment* equipment, int from, const engine::Vec2& point, int value);
    void CloseTips();
    // The point is the engine's touch location.
    bool IsContainsPoint(const engine::Vec2& point);
    bool IsOpen() const { return m_window.IsPlaced(); }
    CWidgetForm* GetWindow() const { return m_window.GetWindow(); }
    // The attribute list inside the scroll area, null while closed.
    CWidgetForm* GetListWindow() const { return m_pListWindow; }
    CItemIconBox* GetIconBox() const { return m_pIconBox; }

    unsigned long long GetInstanceId() const { return m_llInstanceId; }
    int GetTemplateId() const { return m_nTemplateId; }
    int GetFrom() const { return m_nFrom; }
    int GetValue() const { return m_nValue; }
    const std::string& GetItemName() const { return m_strItemName; }

    void _OnBtnCloseClicked(CWidget* widget);
    void _OnBtnTakeOffClicked(CWidget* widget);
    void _OnBtnPutOnClicked(CWidget* widget);
    void _OnBtnThrowClicked(CWidget* widget);
    void _OnBtnShowClicked(CWidget* widget);
    void _OnBtnBuyClicked(CWidget* widget);

private:
    CEquipTips(const CEquipTips&) = delete;
    CEquipTips& operator=(const CEquipTips&) = delete;

    bool _InitControls();
    bool _InitScroll();
    void _ResetData();
    void _Caption(CWidgetForm* form, const char* name, int textId);
    void _Place(const engine::Vec2& point);
    void _AddIconBox();
    // The attribute list's sections, bottom to top; each moves the running height y.
    bool _FetchListWidgets();
    void _FillGems(int& y);
    void _FillAppended(int& y);
    bool _FillBase(int& y);
    void _FillStrengthen(int& y);
    bool _FillPrice(int& y);

    CWindowHolder m_window;
    unsigned long long m_llInstanceId = 0;
    int m_nTemplateId = 0;
    CEquipment* m_pEquipment = nullptr;  // only while a show runs
    int m_nFrom = kFromEnd;
    std::string m_strItemName;
    int m_nValue = 0;
    // What put on reads, kept at show time.
    bool m_bFullAppend = false;
    bool m_bBound = false;

    // The tip window's widgets (cleared by the holder when it closes).
    CWidgetForm* m_pIconForm = nullptr;
    CButton* m_pClose = nullptr;
    CStaticText* m_pName = nullptr;
    CStaticImage* m_pLevelDigit = nullptr;
    CStaticImage* m_pEquipped = nullptr;
    CStaticText* m_pKind = nullptr;
    CStaticText* m_pRequireLevel = nullptr;
    CStaticText* m_pRequireSex = nullptr;
    CButton* m_pShow = nullptr;
    CStaticText* m_pNowCaption = nullptr;
    CStaticText* m_pUp10Caption = nullptr;
    CStaticText* m_pNowPower = nullptr;
    CStaticText* m_pUp10Power = nullptr;
    CStaticImage* m_pPowerMarker = nullptr;
    CStaticImage* m_pUp10Marker = nullptr;
    CButton* m_pPutOn = nullptr;
    CButton* m_pThrow = nullptr;
    CStaticImage* m_pBound = nullptr;
    CStaticImage* m_pFrame = nullptr;
    CStaticImage* m_pItemImage = nullptr;
    CButton* m_pTakeOff = nullptr;
    CButton* m_pBuy = nullptr;
    CStaticText* m_pShowCaption = nullptr;
    CStaticImage* m_pGrid = nullptr;
    CScrollWidget* m_pScroll = nullptr;
    CStaticImage* m_pMarkUp = nullptr;
    CStaticImage* m_pMarkDown = nullptr;
    CItemIconBox* m_pIconBox = nullptr;

    // The attribute list: the window the scroll area holds, and its row widgets.
    CWidgetForm* m_pListWindow = nullptr;
    engine::RefPtr<CWidgetForm> m_building;  // the list window while a show builds it
    CStaticText* m_pPrice = nullptr;
    CStaticImage* m_pCoin = nullptr;
    CStaticText* m_pPriceCaption = nullptr;
    CStaticImage* m_pStrengthenGround = nullptr;
    CStaticText* m_pStrengthenTitle = nullptr;
    std::vector<CStaticImage*> m_stars;
    std::vector<CStaticImage*> m_baseBullets;
    std::vector<CStaticText*> m_baseNames;
    std::vector<CStaticText*> m_baseValues;
    std::vector<CStaticText*> m_baseBonuses;
    CStaticImage* m_pAppendGround = nullptr;
    CStaticText* m_pAppendTitle = nullptr;
    std::vector<CStaticImage*> m_pips;
    std::vector<CStaticImage*> m_appendBullets;
    std::vector<CStaticText*> m_appendLines;
    CStaticImage* m_pGemGround = nullptr;
    CStaticText* m_pGemTitle = nullptr;
    std::vector<CStaticImage*> m_sockets;
    std::vector<CStaticImage*> m_gemBullets;
    std::vector<CStaticImage*> m_socketFrames;
    std::vector<CStaticText*> m_gemLines;
};

}  // namespace Dax
