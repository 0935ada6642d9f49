#pragma once
// One timed action of a map entity. The entity's queue steps its head once a
// frame; the status decides which step runs.

#include "SDK/core/CObjectBase.h"

namespace Dax {

enum Activity_Status {
    EActivity_Wait = 1,   // waiting to start: InitActivity
    EActivity_Over = 2,   // over: ActivityOver, then the queue deletes it
    EActivity_Leave = 3,  // winding down after a cancel: LeaveActivity
    EActivity_Doing = 4,  // running: DoActivity
};

// Callers test the kind of an action by this code, never by class.
enum Activity_Type {
    EActivity_Move = 0,
    EActivity_State = 1,
    EActivity_RoleMove = 2,
    EActivity_Jump = 3,
    EActivity_RoleJump = 4,
    EActivity_Fight = 5,
    EActivity_ChaseFight = 6,
    EActivity_OpenNpcTaskBox = 7,
    EActivity_Collect = 8,
    EActivity_NpcSpeak = 9,
    EActivity_SendMsg = 10,
    EActivity_BeatBack = 11,
    EActivity_FeignDeath = 12,
    EActivity_PickMsg = 13,
    EActivity_PlayerSitdown = 14,
    EActivity_NeiLiDun = 15,
    EActivity_Wait_Type = 16,
    EActivity_RoleSitdown = 17,
    EActivity_MapSearch = 18,
    EActivity_AutoFight = 19,
    EActivity_AutoRevert = 20,
    EActivity_AutoSell = 21,
    EActivity_AutoAttackSelTarg = 22,
    EActivity_HorseUp = 23,
    EActivity_PetSitdown = 24,
    EActivity_RequestSitdown = 25,
    EActivity_MoveTo = 26,
    EActivity_Unused27 = 27,
    EActivity_MonsterDisappear = 28,
    EActivity_RoleStopMove = 29,
    EActivity_Base = 30,
};

class CActivity : public CObjectBase {
public:
    CActivity() {}
    ~CActivity() override {}

    virtual bool InitActivity();
    virtual bool DoActivity(float dt);
    virtual bool LeaveActivity(float dt);
    virtual bool ActivityOver();
    virtual bool CancelActivity();
    virtual bool IsCanCancel() { return true; }
    virtual Activity_Type GetActivityType() { return EActivity_Base; }

    // One step by the status. Inline: every entity's queue makes this step every frame.
    void Update(float dt) {
        switch (m_eStatus) {
        case EActivity_Wait: InitActivity(); break;
        case EActivity_Doing: DoActivity(dt); break;
        case EActivity_Leave: LeaveActivity(dt); break;
        case EActivity_Over: ActivityOver(); break;
        default: break;
        }
    }
    Activity_Status GetActivityStatus() const { return m_eStatus; }
    // False when the status already is s.
    bool SetActivityStatus(Activity_Status s);
    bool ActivityIsOver() const { return m_eStatus == EActivity_Over; }

protected:
    // An action made of two inner ones (an attack and a move) starts with both idle,
    // cancels both and winds down until both are over.
    bool _StartParts(CActivity& first, CActivity& second) {
        first.SetActivityStatus(EActivity_Over);
        second.SetActivityStatus(EActivity_Over);
        SetActivityStatus(EActivity_Doing);
        return true;
    }
    bool _CancelParts(CActivity& first, CActivity& second) {
        if (m_eStatus == EActivity_Leave) return true;
        if (first.GetActivityStatus() != EActivity_Over) first.CancelActivity();
        if (second.GetActivityStatus() != EActivity_Over) second.CancelActivity();
        SetActivityStatus(EActivity_Leave);
        return true;
    }
    bool _LeaveParts(float dt, CActivity& first, CActivity& second) {
        first.Update(dt);
        second.Update(dt);
        if (first.GetActivityStatus() == EActivity_Over && second.GetActivityStatus() == EActivity_Over)
            return CActivity::LeaveActivity(dt);
        return true;
    }

private:
    CActivity(const CActivity&) = delete;
    CActivity& operator=(const CActivity&) = delete;

    Activity_Status m_eStatus = EActivity_Wait;
};

}  // namespace Dax
