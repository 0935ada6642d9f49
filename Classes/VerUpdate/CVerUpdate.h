#ifndef VALTO_VERUPDATE_CVERUPDATE_H
#define VALTO_VERUPDATE_CVERUPDATE_H

#include "World/CWorld.h"

namespace Dax {

// The update screen: the world of statuses 2 and 3 (repair). Its updater
// worker reports the outcome to the main logic as client message 9.
class CVerUpdate : public CWorld
{
public:
    // The initialised world, or null.
    static CVerUpdate* Create(bool repair);
    ~CVerUpdate() override;

    bool Init(bool repair);
    bool IsRepair() const { return m_bRepair; }

private:
    CVerUpdate();

    bool m_bRepair;
};

} // namespace Dax

#endif
