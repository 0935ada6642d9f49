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

private:
    int m_nType;
};

} // namespace Dax

#endif
