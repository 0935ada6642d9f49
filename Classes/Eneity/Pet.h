#pragma once
// A pet on the current map, the hero's own or another player's. Its static data
// is a pet template of the pet data manager; the template objects also answer
// whether the hero may appoint, fit or spirit-train the pet. On the map it walks,
// jumps and meditates as the server says and hides by its owner and the display
// switches. Main thread only.

#include <map>
#include <string>

#include "Eneity/Attacher.h"
#include "Eneity/EPlayerAttributes.h"
#include "Eneity/PetOwner.h"
#include "Message/MsgRoute.h"

class CLWAnimationShow;
class COtherShow;

namespace Dax {

class CPetTemplateAttribute;

// What a look update plays for an action and facing.
struct SPetAnimation {
    int nAnimation = 0;
    bool bMirror = false;
    int nLoops = -1;
    float fFrameSeconds = 0.12f;
};

class CPet : public CAttacher, public IPetOwner {
public:
    typedef std::map<EPlayerAttributes, int> AttList;

    static const char* const kNameKey;
    static const char* const kWaterLook;
    static const char* const kDefaultLook;
    static constexpr float kAttackFrameFloor = 0.069f;
    static constexpr float kWalkFrameFloor = 0.06f;

    CPet();
    ~CPet() override;

    bool InitTemplate(CDataParse& in) override;
    // data is a CDataParse* at the start of a 101104 record.
    bool InitInstance(void* data) override;
    void Copy(ITemplet* templet) override;
    EClassType ClassType() override { return ECT_PET; }
    bool Isa(EClassType type) override { return type == ECT_PET || CAttacher::Isa(type); }
    bool MessageProc(unsigned int id, const void* payload, unsigned int length) override;
    void Update(float dt) override;
    void HideEntity(bool hide) override;
    void HideName(bool hide) override;
    void ResumeShow(EReplaceType type) override;
    void CreateShowObject() override;
    void ChangeShowByTile(unsigned short oldX, unsigned short oldY) override;
    void ChangeShow(int start) override;
    void EnterMap() override;
    void LeaveMap() override;
    std::string GetHeadImage() override;
    void SetOffsetY(float offset) override;

    // The pet's six fight values become those of a level; nothing without data for it.
    void FlashTPAttribByLv(int level);
    // Reason codes, 0 allowed.
    int CanBeAppointByRole();
    int CanBeFitByRole();
    int CanBeMLByRole();
    void SetPetNameShow();
    // Client message 280: the owner's new name.
    void PetOwnerNameChange(const void* payload, unsigned int length);

    CPetTemplateAttribute* GetTemplateAttrib() const { return m_pTemplateAttrib; }
    unsigned long long GetOwnerInstID() const override { return m_llOwnerInstID; }
    const std::string& GetOwnerName() const { return m_strOwnerName; }
    AttList GetAttList() const { return m_mapAttList; }
    CLWAnimationShow* GetAnimationShow() const { return m_pAnimationShow; }
    COtherShow* GetNameShow() const { return m_pNameShow; }
    void _SetOwnerInstID(unsigned long long id) { m_llOwnerInstID = id; }
    void _SetOwnerName(const std::string& name) { m_strOwnerName = name; }

    // The played animation, loops, mirror and frame time of an action.
    static SPetAnimation AnimationFor(int action, int direction, int attackSpeed, int moveSpeed);
    static const CMsgRoutes<CPet>& Routes();

protected:
    enum ERouteResult {
        ERoute_Handled,  // MessageProc answers true
        ERoute_PassOn,   // the fighter gets the message as well
    };

    void _OnJumpMsg(const void* payload, unsigned int length);
    void _OnMoveToMsg(const void* payload, unsigned int length);
    void _OnAttrMsg(const void* payload, unsigned int length);
    void _OnSitdownMsg(const void* payload, unsigned int length);
    void _SendDeffenderAttribChangeEvt(int kind, int value, int max);
    // The look folder, or the default look after telling the player.
    std::string _CheckedLook(const std::string& folder, bool& missing);
    static void _PromptMissingLook();

    CPetTemplateAttribute* m_pTemplateAttrib = nullptr;
    CLWAnimationShow* m_pAnimationShow = nullptr;
    COtherShow* m_pNameShow = nullptr;
    unsigned long long m_llOwnerInstID = 0;
    std::string m_strOwnerName;
    AttList m_mapAttList;
    ERouteResult m_eRoute = ERoute_Handled;
    bool m_bMoveToAnswer = false;
};

}  // namespace Dax
