#pragma once
// The ranking window: six tabs, one per ranking type; the row of ranked players with the
// choice between the top list and the list around the hero; the selected player's
// figure and level, worship total and worship button; and three middle forms with the
// detail panes of the ranking type.

#include <map>
#include <string>

#include "Engine/Types.h"
#include "Logic/RankingList/RankingDataMgr.h"
#include "SDK/core/CObjectBase.h"
#include "SDK/gui/CWindowHolder.h"

namespace engine {
class Sprite;
class SpriteBatch;
}

namespace Dax {

class CButton;
class CDataParse;
class CEquipment;
class CIcon;
class CProgressUI;
class CScrollWidget;
class CRadioGroup;
class CStaticImage;
class CStaticText;
class CWidget;
class CWidgetForm;

// A number in digit pictures over a row of `count` images, element 0 the rightmost: the
// digits stand in the middle of the row, the other images hidden. Style 0 draws
// "currency_no_2_<d>.png", 1 "currency_no_1_<d>.png", others "<d>.png". False, the
// images as they were, for a null row or image, a count below 1, a negative number
// or one with more digits than images.
bool ShowPicNum(CStaticImage** array, int count, int number, unsigned char style);
// 1 multiplied by base n times (1 for n <= 0).
int Power(int base, int n);
// The decimal digit of number at a place counted from the ones.
unsigned char GetNumByDig(int number, unsigned char digit);

class CRankingList : public CObjectBase
{
public:
    static const char* const kLayout;      // "ui/top.ui"
    static const char* const kRowLayout;   // "ui/top_select_list.ui"
    static const char* const kSheet;       // "ui/top.plist"
    static const char* const kTexture;     // "ui/top.pvr"
    static const int kWorshipMax = 10;

    CRankingList();
    ~CRankingList() override;

    void InitUI();
    void CloseUI();
    int MessageProc(unsigned int id, const void* payload, unsigned int length);

    // Listeners.
    void _OnCloseBtnClick(CWidget* widget);
    void _OnRankingLabelClick(CWidget* widget);
    void _OnRankingChangeClick(CWidget* widget);
    void _OnWorshipBtnClick(CWidget* widget);
    void _OnItemInfoClick(CWidget* widget);
    void _OnEquipIconClick(CWidget* widget);
    void _OnSkillIconClick(CWidget* widget);
    void _OnHorseSkillIconClick(CWidget* widget);
    void OpenInterWin(const engine::Vec2& point);

    void _RefreshUIData();
    void _ManageWorshipData(CDataParse& in);
    void _ShowWorshipData();
    void _ShowList();
    void _ShowPlayer();

    // The detail panes of the middle forms.
    void _ShowInfo();
    void _ShowInfoFlag(CWidgetForm* form);
    void _ShowInfoPlayerAtt(CWidgetForm* form);
    void _ShowInfoPlayerEquip(CWidgetForm* form);
    void _ShowInfoFPInfo(CWidgetForm* form);
    void _ShowInfoMKInfo(CWidgetForm* form);
    void _ShowInfoSkillInfo(CWidgetForm* form);
    void _ShowInfoPetShow(CWidgetForm* form);
    void _ShowInfoPetAtt(CWidgetForm* form);
    void _ShowInfoPetInfo(CWidgetForm* form);
    void _ShowInfoHorseShow(CWidgetForm* form);
    void _ShowInfoHorseAtt(CWidgetForm* form);
    void _ShowInfoHorseInfo(CWidgetForm* form);

    // What the tests and the hub read back.
    CWidgetForm* GetWindow() const { return m_window.GetWindow(); }
    CRankingDataMgr& GetDataMgr() { return m_data; }
    int GetRankingType() const { return m_nType; }
    unsigned char GetListChoice() const { return m_cListChoice; }
    unsigned char GetSelectedIndex() const { return m_cSelected; }
    RankingDataBase* GetSelectedData() const { return m_pSelected; }
    bool IsReplyReady() const { return m_bReplyReady; }
    const std::map<int, CWidgetForm*>& GetRows() const { return m_rows; }
    engine::Sprite* GetSelectionMarker() const { return m_pMarker; }
    CWidgetForm* GetMidForm(int n) const { return n >= 0 && n < 3 ? m_pMid[n] : nullptr; }
    const std::map<int, CWidget*>& GetEquipIcons() const { return m_equipIcons; }
    const std::map<int, CWidget*>& GetPetSkillIcons() const { return m_petSkillIcons; }
    const std::map<int, SSkillInfo>& GetPetSkills() const { return m_petSkills; }
    const std::map<int, CWidget*>& GetHorseSkillIcons() const { return m_horseSkillIcons; }

private:
    CRankingList(const CRankingList&) = delete;
    CRankingList& operator=(const CRankingList&) = delete;

    // The report line of the window and its diagnostic.
    void _Fail(const char* text) const;
    bool _SetLabel(CWidgetForm* form, const char* name, int textId) const;
    // The labels of the hero's (or the mount's) attribute pane, in table order; false at
    // the first missing one.
    bool _SetAttLabels(CWidgetForm* pane, bool horse) const;
    bool _Build();
    bool _PaneReady() const;
    void _SetNearHints(bool visible);
    const std::vector<RankingDataBase*>* _ShownList();
    // The selected record as the pane's kind, or null with the pane's line.
    template <class T>
    const T* _Selected(int type, const char* notType, const char* badCast) const
    {
        if (m_pSelected->RankingType() != type) {
            _Fail(notType);
            return nullptr;
        }
        const T* data = dynamic_cast<const T*>(m_pSelected);
        if (!data) _Fail(badCast);
        return data;
    }
    // The selected record as a pet or a mount, with the report of its pane when it is not one.
    const RankingDataPet* _SelectedPet(const char* notType) const;
    const RankingDataHorse* _SelectedHorse(const char* notType) const;
    // The item icons' three batch layers added to a pane; false after the report.
    bool _AddIconBatches(CWidgetForm* pane, engine::SpriteBatch* (&batches)[3]) const;
    // An icon of a piece centred on its slot, bound, listening and keyed by the piece's
    // index in its record's list.
    void _AddEquipIcon(CWidgetForm* pane, engine::SpriteBatch* const (&batches)[3], CStaticImage* slot,
                       CEquipment* piece, bool refresh, int key);
    // The shared skill pane up to its grid: its widgets and captions; null after the report.
    CWidgetForm* _SkillPane(const char* layoutFailure, int title, int caption, CStaticText*& level,
                            CProgressUI*& bar, CScrollWidget*& scroll) const;

    CWindowHolder m_window;
    // From a layout read until the close: a build that stopped after reading it leaves
    // the window inert but still holding the sheet, which the close releases.
    bool m_bLayoutRead = false;
    CRadioGroup* m_pTabs = nullptr;
    CButton* m_pClose = nullptr;
    CButton* m_pWorship = nullptr;
    CRadioGroup* m_pListSelector = nullptr;
    CIcon* m_pHorse = nullptr;
    CIcon* m_pWeaponMale = nullptr;
    CIcon* m_pWeaponFemale = nullptr;
    CIcon* m_pBody = nullptr;
    CStaticImage* m_pNearHint1 = nullptr;
    CStaticImage* m_pNearHint2 = nullptr;
    CStaticText* m_pLevel = nullptr;
    CWidgetForm* m_pRowsForm = nullptr;
    CStaticImage* m_pWorshipDigits[7] = {};
    CStaticText* m_pLeftNum = nullptr;
    CWidgetForm* m_pMid[3] = {};

    int m_nType = 1;
    unsigned char m_cListChoice = 0;
    unsigned char m_cSelected = 0;
    RankingDataBase* m_pSelected = nullptr;
    bool m_bReplyReady = true;
    CRankingDataMgr m_data;
    std::map<int, CWidgetForm*> m_rows;
    engine::Sprite* m_pMarker = nullptr;
    // Icons of the last equipment pane by the count of icons built before them.
    std::map<int, CWidget*> m_equipIcons;
    // The last pet skill pane's icons and skills by grid cell.
    std::map<int, CWidget*> m_petSkillIcons;
    std::map<int, SSkillInfo> m_petSkills;
    // The last mount skill pane's icons by skill id.
    std::map<int, CWidget*> m_horseSkillIcons;
};

} // namespace Dax
