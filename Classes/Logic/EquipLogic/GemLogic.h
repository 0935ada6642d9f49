#pragma once
// The client side of the gem feature: the hero's gem records follow the server (the
// records live on the hero), the first-gem and level-up panels open and close beside the
// role panel's gem tab, the level-up panel walks the holes after each result, the script
// reply 132106 is answered at once, and the to-do reminder 12 says whether a gem can be
// activated or fed.

#include <memory>

#include "SDK/core/CEventDispatcher.h"
#include "SDK/core/CObjectBase.h"

class CProphetNotifyCheck;

namespace Dax {

class CDataParse;
class CFirstGemUI;
class CGemUpUI;
struct GemInfo;

class CGemLogic : public CObjectBase
{
public:
    static constexpr int kPresageSubType = 12;
    static constexpr int kScriptPanel = 1001027;
    static constexpr int kSlots = 10;  // slot indices 0-9
    static constexpr int kHoles = 5;   // hole indices 0-4
    static constexpr int kTopLevel = 6;
    static constexpr int kMaterial = 1007;

    // Asks for every gem record (132201) and listens to the to-do check.
    CGemLogic();
    ~CGemLogic() override;

    static CGemLogic* Create();
    // Local 54-58; server 132101-132106. Other ids are ignored.
    int MessageProc(unsigned int id, const void* payload, unsigned int length);
    // Set by the hub before each of 54-58: whether the role panel stands.
    void SetRoleUIOpen(bool open);
    bool GetRoleUIOpen() const { return m_bRoleUIOpen; }
    void Update(float dt);

    void CreateFirstGemUI();
    void CreateGemUpUI();
    void DestroyFirstGemUI();
    void DestroyGemUpUI();

    // The readers: a short or garbled message, or one naming a slot outside 0-9 or a hole
    // outside 0-4, is logged and changes nothing.
    void GemAllInfo(const void* payload, unsigned int length);
    void ChooseGemUp(CDataParse& in);
    void GemUpRet(CDataParse& in);
    void GemExpExtra(CDataParse& in);

    // The reminder rule: a hole can be activated or a gem fed with what the hero holds.
    bool HasGemUp();
    void OnGemNotifyCheck(CProphetNotifyCheck& event);

    // The hole the level-up panel shows after an activation (operation 0) or feeding
    // (operation 1) result; 5 when the slot is finished. -1 keeps the same hole.
    static int NextHole(int hole, int level, int exp, int success, int operation);

    CFirstGemUI* GetFirstGemUI() const { return m_pFirstGem.get(); }
    CGemUpUI* GetGemUpUI() const { return m_pGemUp.get(); }

    // One slot byte and one record, checked against the slots and holes; false leaves
    // `gem` alone.
    static bool ReadSlotRecord(CDataParse& in, GemInfo& gem);

private:
    CGemLogic(const CGemLogic&) = delete;
    CGemLogic& operator=(const CGemLogic&) = delete;

    static bool Store(const GemInfo& gem);
    void _ScriptReply(CDataParse& in);

    std::unique_ptr<CFirstGemUI> m_pFirstGem;
    std::unique_ptr<CGemUpUI> m_pGemUp;
    bool m_bRoleUIOpen = false;
    CListenerSet m_listeners;
};

} // namespace Dax
