#pragma once
// The mount weapon's stage-up windows: the show window and the stage-up window filled from
// the hero's mount-weapon record and the mount-weapon tables, the material and money
// check, one stage-up request or automatic ones (every half second while the next is due,
// answered or not), the answers 155104 and 155106, and the rising notices and the success
// effect.

#include <list>
#include <string>

#include "Logic/HorseWeapon/StageUpLogicBase.h"
#include "SDK/core/CEventDispatcher.h"

class CCBackPackItemUpdate;
class CCMapChanged;
class COneAnimationShow;
class COtherShow;

namespace engine {
class Node;
class SpriteBatch;
}

namespace Dax {

class CDataParse;
class CIcon;
struct SHorseWeapon;
struct SHorseWeaponAttr;
struct SRoleHorseWeaponInfo;

class CHorseWeaponStageUpLogic : public CStageUpLogicBase
{
public:
    static const char* const kAddedLayout;  // "ui/horseweapon_lvupadd.ui"
    enum { kPlusItem = 20516, kPlusFromStage = 4 };

    CHorseWeaponStageUpLogic();
    ~CHorseWeaponStageUpLogic() override;

    void Update(float dt) override;
    // The windows' messages first, then 155104 and 155106.
    int MessageProc(unsigned int id, const void* payload, unsigned int length) override;

    void CloseStageUpShowUI() override;
    void SetStageUpShow() override;
    void OpenStageUpUI() override;
    void CloseStageUpUI() override;
    void SetStageUpData() override;
    void OpenStageUpNeedUI() override;
    void CloseStageUpNeedUI() override;
    void SetStageUpNeedData() override;
    void CloseStageUpNoticeUI() override;
    void SetStageUpNoticeData() override;
    void OnStartStageUpBtnClick(CWidget* widget) override;
    void OnAutoStageUpBtnClick(CWidget* widget) override;
    void OnStopStageUpBtnClick(CWidget* widget) override;
    void OnStageUpCloseBtnClick(CWidget* widget) override;
    void OnContinueBtnClick(CWidget* widget) override;

    // Whether a further stage exists and its rows were found.
    bool GetHorseEquipInfoByStageUp(const SHorseWeaponAttr*& attrNext, const SHorseWeaponAttr*& attrCur,
                                    SRoleHorseWeaponInfo& info, const SHorseWeapon*& weapon);
    void SetNeedMaterialColor();
    void SetAutoStageUp(bool on);
    void RequestAutoStageUp(float dt);
    // 155104 and 155106 read into temporaries; short ones change nothing.
    void DealWithStageUpResult(CDataParse& in, unsigned int length);
    void DealWithStageUpFailed(CDataParse& in, unsigned int length);
    void CallBackItemChange(CCBackPackItemUpdate& event);
    void OnRoleChangeMap(CCMapChanged& event);

    void SetBlessShow(int bless);
    void ShowBlessAddNotice(int gain);
    void ShowExpAddNotice(char kind, int value);
    void ShowCostNotice(char done);
    // One batch of "ui/textimage.pvr" with the sign and the digits of a value, any int the
    // lowest included; null without that texture.
    static engine::SpriteBatch* _CreateDigit(long long value);
    void ShowStageUpEffect();

    bool IsAutoStageUp() const { return m_bAutoStageUp; }
    bool IsRequestNext() const { return m_bRequestNext; }
    bool IsMaterialEnough() const { return m_bMaterialEnough; }
    size_t GetNoticeCount() const { return m_listNoticeShow.size(); }
    int GetMaxBless() const { return m_nMaxBless; }
    // The time since the last automatic step, shared by the program; a fresh run starts it again.
    static void ResetAutoElapsed();

private:
    void _SendStageUp(unsigned char flag);
    bool _CanStageUp() const;
    void _ShowRankIcons(CWidgetForm* form, int rank);
    void _ShowWeapon(CWidgetForm* form, int rank, float x, float y);
    void _Rise(engine::Node* node, engine::Node* parent, COtherShow* show = nullptr);
    void _RaiseView();
    void _ForgetTopStage();

    int m_nMaterialId = 0;
    std::string m_strMaterialName;
    int m_nNeedMaterialNum = 0;
    int m_nNeedMoney = 0;
    int m_nMaxBless = 0;
    bool m_bMaterialEnough = false;
    bool m_bAutoStageUp = false;
    bool m_bRequestNext = false;
    std::list<COtherShow*> m_listNoticeShow;
    COneAnimationShow* m_pTopStageShow = nullptr;
    CListenerSet m_stageUpListeners;
};

} // namespace Dax
