#ifndef VALTO_LOGIC_ZONE_ZONEBASE_H
#define VALTO_LOGIC_ZONE_ZONEBASE_H

namespace Dax {

// The zone object of the current map; each zone kind derives from it. Type 0
// is an ordinary map, 12 the classic battle.
class CZoneBase
{
public:
    explicit CZoneBase(int type = 0) : m_nType(type) {}
    virtual ~CZoneBase() {}

    int Type() const { return m_nType; }

    // Zones that keep scene objects take their appear (101131, kind 154) and
    // removal (101132) records from the zone manager.
    virtual bool HandlesSceneObjects() const { return false; }
    virtual void MessageProc(unsigned int id, const void* payload, unsigned int length)
    {
        (void)id;
        (void)payload;
        (void)length;
    }

private:
    int m_nType;
};

} // namespace Dax

#endif
