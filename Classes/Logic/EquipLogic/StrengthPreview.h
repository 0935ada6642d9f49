#pragma once
// The strengthen page's preview: what the next strengthen step (mode 1) or the stage-up
// (mode 2) of a worn piece gives: icon and name, the level step, two attribute rows with
// their bonus, six appended rows, fight power and its gain, level, sex and bound state.
// It only shows; its close button posts 66.

#include "Logic/EquipLogic/StrengthSidePanel.h"

namespace Dax {

class CButton;
class CEquipment;
class CIcon;
class CStaticImage;
class CStaticText;
class CWidget;
struct SStrengData;

class CStrengthPreview : public CStrengthSidePanel
{
public:
    static const char* const kLayout;  // "ui/qh_form3.ui"
    static const int kAttrRows = 2;
    static const int kAppendRows = 6;

    CStrengthPreview();
    ~CStrengthPreview() override;

    bool Init();
    // 65's payload: 8-bit mode (1 strengthen, 2 stage-up), 8-bit wear position.
    void UpdateInfo(const void* payload, unsigned int length);
    void InitAllInfo();
    void ShowStrengInfo(int position);
    void ShowStageUpInfo(int position);
    void OnBtnCloseClicked(CWidget* widget);

    // The appended value a roll (0-100, more counts as 100) gives on another template at
    // a quality 0-4.
    static int GetAppendValue(int templateId, int type, int roll, int quality);
    // The quality 0-4 of an append level 0-6.
    static int GetQuality(int appendLevel);

    struct SRow {
        CStaticImage* star = nullptr;
        CStaticImage* plus = nullptr;
        CStaticText* first = nullptr;
        CStaticText* second = nullptr;
    };
    const SRow& GetAttrRow(int i) const { return m_attr[i]; }
    const SRow& GetAppendRow(int i) const { return m_append[i]; }
    CStaticText* GetText(const char* name) const;

private:
    void _Quality(CEquipment& piece);
    void _AttrRows(const SStrengData& current, const SStrengData& bonus, CEquipment& piece);
    void _AppendLevel(CEquipment& piece);
    void _Footer(CEquipment& piece, long long gain);

    CIcon* m_pIcon = nullptr;
    CStaticText* m_pName = nullptr;
    CStaticText* m_pNextLevel = nullptr;
    CStaticText* m_pTimes = nullptr;
    CStaticText* m_pAppendLevel = nullptr;
    CStaticText* m_pCaption = nullptr;
    CStaticImage* m_pYellow = nullptr;
    CStaticImage* m_pGray1 = nullptr;
    CStaticImage* m_pBlue = nullptr;
    CStaticImage* m_pGray2 = nullptr;
    SRow m_attr[kAttrRows];
    SRow m_append[kAppendRows];
    CStaticText* m_pFooter[5] = {nullptr, nullptr, nullptr, nullptr, nullptr};
    unsigned char m_colour[3] = {255, 255, 255};
};

} // namespace Dax
