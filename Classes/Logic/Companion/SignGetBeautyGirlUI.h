#pragma once
// The sign-in companion panel: the hero's count of daily sign-ins in two digit images,
// a button to sign in for today and, once the count of the panel's kind is reached, a
// button to claim the companion. Kind 1 is companion pet 7 (7 sign-ins), kind 2 pet 10
// (25 sign-ins). 10060 {Int32 kind, float x, float y} opens it, 10061 deletes it.

#include <string>
#include <vector>

#include "SDK/core/CEventDispatcher.h"
#include "SDK/core/CObjectBase.h"
#include "SDK/gui/CWindowHolder.h"

class CActivityRoomSignNumUpdate;
class CNewAnimation;

namespace Dax {

class CButton;
class CStaticImage;
class CStaticText;
class CWidget;

// The month's sign-in record of 152101 as the panel reads it.
struct SSignRecord {
    int year = 0, month = 0, today = 0;
    std::vector<int> signedDays;
};
// Reads the fields of 152101 the panel needs (the rest belongs to the activity room);
// false, with `out` untouched, for a short or garbled record.
bool ReadSignRecord(const void* payload, unsigned int length, SSignRecord& out);

class CSignGetBeautyGirlUI : public CObjectBase
{
public:
    static const char* const kLayout;  // "ui/vavoz_signin_zq.ui"
    static const int kKindCount = 2;

    CSignGetBeautyGirlUI();
    ~CSignGetBeautyGirlUI() override;

    bool CreateUI(const void* payload, unsigned int length);
    // 152101: the sign-in record.
    int MessageProc(unsigned int id, const void* payload, unsigned int length);

    void RefreshSignNum(int count);
    void UpdateSignNum(CActivityRoomSignNumUpdate& event);
    void OnBtnClicked(CWidget* widget);

    CWidgetForm* GetForm() const { return m_window.GetWindow(); }
    int GetKind() const { return m_nKind; }

private:
    CSignGetBeautyGirlUI(const CSignGetBeautyGirlUI&) = delete;
    CSignGetBeautyGirlUI& operator=(const CSignGetBeautyGirlUI&) = delete;

    bool InitContentTxt();
    void SetPetAnimation();
    void ReadSignWageInfo(const void* payload, unsigned int length);

    CWindowHolder m_window;
    CButton* m_pClose = nullptr;
    CStaticImage* m_pTitle = nullptr;
    CStaticText* m_pDesc = nullptr;
    CStaticText* m_pCountCaption = nullptr;
    CStaticText* m_pCountUnit = nullptr;
    CStaticImage* m_pDigits[2] = {};  // tens, units
    CButton* m_pSign = nullptr;
    CWidgetForm* m_pFigureArea = nullptr;
    CButton* m_pClaim = nullptr;
    CNewAnimation* m_pFigure = nullptr;
    // The units image the layout has, shown again for a count of 0.
    std::string m_strUnitsLaidOut;
    int m_nKind = 0;
    CListenerSet m_listeners;
};

} // namespace Dax
