#pragma once
// Base of everything that stands on the current map: its server id, name, tile,
// state, facing and action, its display object in the sprite layer and its
// queue of timed actions. Each frame it runs the queue and hides its display
// object outside the visible part of the map. Main thread only.

#include <cstdint>
#include <string>

#include "Activity/ActivityManage.h"
#include "Eneity/ITemplet.h"
#include "Eneity/PathSeek.h"
#include "Engine/Types.h"
#include "World/CLoadResource.h"

class COtherShow;
class CShowObject;

namespace engine {
class Event;
class Touch;
}  // namespace engine

namespace Dax {

// States are read by the subclasses; 2 stands, 7 is dead, 8 is knocked back, 9 feigns death.
enum EStateType {
    EStateType_Stand = 2,
    EStateType_Dead = 7,
    EStateType_BeatBack = 8,
    EStateType_FeignDeath = 9,
    EStateType_Revived = 10,  // the hero between its revival and the player's stand
};

// Animation actions; 57 stands, 77 walks. Tables carry any 32-bit id, so the
// range is that of int.
enum EActionID : int {
    EActionID_Stand = 57,
    EActionID_Walk = 77,
};

// Vertical margin of the visibility test (256 design pixels in screen points),
// set each time an entity is built.
extern float g_fDiffY;

class CEntity : public ITemplet {
public:
    CEntity();
    ~CEntity() override;

    EClassType ClassType() override { return ECT_ENTITY; }
    bool Isa(EClassType type) override { return type == ECT_ENTITY || ITemplet::Isa(type); }

    // False: not handled. Each level handles its own ids and passes the rest down.
    virtual bool MessageProc(unsigned int id, const void* payload, unsigned int length);
    virtual void Update(float dt);
    // Every frame in which the action queue is or becomes empty.
    virtual void ActivityDoOver() {}
    virtual void HideEntity(bool hide);
    virtual void HideName(bool hide) { (void)hide; }
    virtual void SetMonsterTarget(bool on) { (void)on; }
    virtual void PlayAnQiShow(int skillId, int value) {
        (void)skillId;
        (void)value;
    }
    virtual void ResistAnQiShow(int skillId) { (void)skillId; }
    virtual void ResumeShow(EReplaceType type) { (void)type; }
    // Centre of the tile in map pixels: tile * 25 + 13.
    virtual float GetPixelX();
    virtual float GetPixelY();
    virtual void SetDirection(PathSeek::EDirection direction);
    virtual bool ccTouchBegan(engine::Touch* touch, engine::Event* event);
    virtual void CreateShowObject() {}
    virtual void DestroyShowObject() {}
    virtual void OnTouched() {}
    virtual void ChangeShowByTile(unsigned short oldX, unsigned short oldY);
    virtual void ChangeShow(int reason) { (void)reason; }
    // Called before the state changes, the old state still stored.
    virtual void ChangeState(EStateType newState) { (void)newState; }
    virtual void EnterMap();
    virtual void LeaveMap();

    unsigned short GetTileX() const { return m_nTileX; }
    unsigned short GetTileY() const { return m_nTileY; }
    unsigned long long GetEntityID() const { return m_nEntityID; }
    const std::string& GetName() const { return m_strName; }
    EStateType GetState() const { return m_eState; }
    EActionID GetActionID() const { return m_eActionID; }
    PathSeek::EDirection GetDirection() const { return m_eDirection; }
    bool IsInMap() const { return m_bInMap; }
    bool IsInView() const { return m_bInView; }
    CActivityManage& GetActivityMgr() { return m_activityMgr; }
    CShowObject* GetShowObject() const { return m_pShowObject; }

    void _SetEntityID(unsigned long long id) { m_nEntityID = id; }
    void _SetInMap(bool inMap) { m_bInMap = inMap; }
    // An empty name keeps the old one.
    void _SetName(const std::string& name);

    void SetTile(unsigned short x, unsigned short y, bool moveShow);
    void SetState(EStateType state);
    void SetActionID(EActionID action, bool force);

    bool AnimationPlayEnd();
    bool SetFootCircle();
    void CancelFootCircle();
    void SetRotation(int degrees);
    void AddOtherShow(std::string key, COtherShow* show, int z, bool follow);
    void RemoveOtherShow(std::string key);
    bool HasOtherShow(std::string key);
    engine::Size GetShowSize();
    engine::Size GetShowSize(int action, int direction);
    bool IsTouched(engine::Touch* touch);
    void ccTouchMoved(engine::Touch* touch, engine::Event* event);
    void ccTouchEnded(engine::Touch* touch, engine::Event* event);
    void ccTouchCancelled(engine::Touch* touch, engine::Event* event);

    // Cancels every queued action, then appends this one.
    void DoActivity(CActivity* activity);
    void AppendActivity(CActivity* activity);
    // The head of the queue, or null.
    CActivity* GetCurActivity() const { return m_activityMgr.GetHeadActivity(); }
    bool HasActivity(Activity_Type type) const { return m_activityMgr.HasActivity(type); }
    void CancelAllActivity() { m_activityMgr.CancelAllActivity(); }
    bool IsCanDoNewActivity() const { return m_activityMgr.IsCanDoNewActivity(); }

    // The hero's relation to an entity (0 NPC, 1 friend, 2 foe, 3 none); the hero fills it in.
    typedef int (*RelationSource)(unsigned long long entityId);
    static void SetRelationSource(RelationSource source) { s_pRelation = source; }

    static const char* const kFootShowKey;

protected:
    CShowObject* m_pShowObject = nullptr;
    EStateType m_eState = EStateType_Stand;
    EActionID m_eActionID = EActionID_Stand;
    PathSeek::EDirection m_eDirection = PathSeek::EDirection_Down;
    unsigned long long m_nEntityID = 0;
    unsigned short m_nTileX = 0;
    unsigned short m_nTileY = 0;
    bool m_bInMap = false;
    bool m_bInView = true;
    // Ahead of the name: the frame's update reads the queue beside the fields above.
    CActivityManage m_activityMgr;
    std::string m_strName;

private:
    CEntity(const CEntity&) = delete;
    CEntity& operator=(const CEntity&) = delete;

    static RelationSource s_pRelation;
};

}  // namespace Dax
