#pragma once
// The activity hub: a window of fixed entry buttons to the activities and several
// growth features. The UI hub makes the object once per game world and keeps it; the
// window exists only while open (309 opens it, 310 closes it). The flags set by 529
// (a cyclic zone opened) and 10141 (the open-server period is over) live with the
// object and survive closing and reopening the window.

#include "Engine/RefPtr.h"
#include "SDK/core/CObjectBase.h"
#include "SDK/gui/CWindowHolder.h"

class COneAnimationShow;

namespace Dax {

class CButton;
class CStaticImage;
class CStaticText;
class CWidget;

class CActivityFunBtn : public CObjectBase {
public:
    // The entry buttons, in the order of the window's table.
    enum EEntry {
        kKaiFu, kPrizeCenter, kGengXin, kVipAward, kStoryCarbon, kZouMa, kWenTao, kDiGong,
        kPaiHang, kSpiritTree, kRank, kBecomeStrong, kDianJiang, kGetBeauty, kBiWuDao, kCollect,
        kArrow, kAmulet, kQiYao, kStarArray, kBattle, kPormotion, kBulletin, kBeast,
        kEntryCount
    };

    static const char* const kLayout;       // "ui/exercise.ui"
    static const char* const kSheet;        // "ui/exercise.plist"
    static const char* const kSheetImage;   // "ui/exercise.pvr"
    static const char* const kEffectKey;    // "ui/tx_lin_sy"
    static const char* const kGaloreNormal;  // the open-server entry after its period
    static const char* const kGalorePressed;
    static constexpr int kGaloreTag = 10000;
    static constexpr int kTitleText = 106410001;
    static constexpr int kTutorialOperation = 1013;

    // The layout name of an entry (null outside the table).
    static const char* EntryName(int entry);

    CActivityFunBtn();
    ~CActivityFunBtn() override;

    // Opens the window; funId is a function that has just unlocked, or 0. 1 when open;
    // any failure posts 310 and gives 0.
    int Init(int funId);
    // Closes the window; nothing when it is not open.
    void CloseUI();
    // 529 (i32 zone id) and 10141; 1 when the id is one of them.
    int MessageProc(unsigned int id, const void* payload, unsigned int length);
    void Update(float dt);

    // Tap handlers of the entries and of the close button.
    void _ClickKaiFuActivity(CWidget* widget);
    void _ClickPrizeCenter(CWidget* widget);
    void _ClickGengXinYouLi(CWidget* widget);
    void _ClickVipAward(CWidget* widget);
    void _ClickStoryCarbon(CWidget* widget);
    void _ClickZouMaZhanJiang(CWidget* widget);
    void _ClickWenTaoWuLue(CWidget* widget);
    void _ClickDiGongXunBao(CWidget* widget);
    void _ClickPaiHang(CWidget* widget);
    void ClickSpiritTree(CWidget* widget);
    void ClickRank(CWidget* widget);
    void ClickBecomeStrong(CWidget* widget);
    void ClickDianJiangChun(CWidget* widget);
    void ClickGetBeauty(CWidget* widget);
    void ClickBiWuDao(CWidget* widget);
    void ClickCollect(CWidget* widget);
    void ClickArrow(CWidget* widget);
    void ClickAmulet(CWidget* widget);
    void ClickQiYao(CWidget* widget);
    void ClickStarArray(CWidget* widget);
    void ClickBattle(CWidget* widget);
    void ClickPormotion(CWidget* widget);
    void ClickBulletin(CWidget* widget);
    void ClickBeast(CWidget* widget);
    void _CloseBtnClicked(CWidget* widget);

    void SetZoneOpenLogo(bool pending) { m_bZoneEffect = pending; }
    bool GetZoneOpenLogo() const { return m_bZoneEffect; }
    bool GetGalore() const { return m_bGalore; }

    bool IsOpen() const { return m_window.GetWindow() != nullptr; }
    CWidgetForm* GetForm() const { return m_window.GetWindow(); }
    // The entry's button while open, else null.
    CButton* GetEntryButton(int entry) const;
    CButton* GetCloseButton() const { return m_pClose; }
    // The attention effect the entry shows, or null.
    COneAnimationShow* GetEffect(int entry) const;

private:
    CActivityFunBtn(const CActivityFunBtn&) = delete;
    CActivityFunBtn& operator=(const CActivityFunBtn&) = delete;

    int _Fail();
    void _Close();
    void _FunctionGates();
    void _LevelBands();
    void _ApplyGalore();
    // The attention effects for an unlocked function (0: the pending zone effect).
    void CreatSprites(int funId);
    void _MarkEntry(int entry, bool enable, bool scaled);
    void _RemoveEffect(int entry);
    void _EnableWhen(int entry, bool on);
    static int _LegendKeyFromGates();

    CWindowHolder m_window;
    CStaticImage* m_pFrame = nullptr;
    CStaticText* m_pTitle = nullptr;
    CButton* m_pClose = nullptr;
    CButton* m_pEntries[kEntryCount] = {};
    engine::RefPtr<COneAnimationShow> m_effects[kEntryCount];
    bool m_bZoneEffect = false;
    bool m_bGalore = false;
    bool m_bGaloreApplied = false;
};

}  // namespace Dax
