#ifndef VALTO_LOGIC_ZONE_ZONEBASE_H
#define VALTO_LOGIC_ZONE_ZONEBASE_H

namespace Dax {

// The zone object of the current map; each zone kind derives from it. The zone
// manager makes one per map, gives it its zone id, enters it once the hero has
// arrived, ticks it while entered and leaves it before deleting it. Type 0 is an
// ordinary map, 4 the seven-warrior zone, 12 the classic battle.
class CZoneBase
{
public:
    explicit CZoneBase(int type = 0) : m_nType(type) {}
    virtual ~CZoneBase() {}

    virtual int Type() const { return m_nType; }
    // Hides the common HUD and forces auto-play mode 2, keeping the mode it found.
    virtual void OnEnterMap();
    // Zone messages the manager passes on; the base keeps none (0).
    virtual int MsgProc(unsigned int id, const void* payload, unsigned int length)
    {
        (void)id;
        (void)payload;
        (void)length;
        return 0;
    }
    virtual void Update(float dt) { (void)dt; }
    // Shows the common HUD again and puts back the auto-play mode its enter kept.
    virtual void OnLeaveMap();

    // Zones that keep scene objects take their appear (101131, kind 154) and
    // removal (101132) records from the zone manager: the seven-warrior zone.
    virtual bool HandlesSceneObjects() const { return Type() == 4; }

    int GetZoneID() const { return m_nZoneID; }
    void _SetZoneID(int zoneId) { m_nZoneID = zoneId; }
    int GetSavedAutoMode() const { return m_nSavedAutoMode; }

    static void HideCommonUI();
    static void ShowCommonUI();

private:
    int m_nType;
    int m_nZoneID = 0;
    int m_nSavedAutoMode = 1;
    // Only a mode this object's own enter kept goes back: an object left before it
    // was entered leaves the player's mode alone.
    bool m_bModeSaved = false;
};

// Every map without a zone of its own: enter and leave touch nothing.
class CCommonMap : public CZoneBase
{
public:
    CCommonMap() : CZoneBase(0) {}
    void OnEnterMap() override {}
    void OnLeaveMap() override {}
};

} // namespace Dax

#endif
