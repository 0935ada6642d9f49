#pragma once

#include "Eneity/EClassType.h"

namespace Dax {

class CDataParse;

// Root of every object built from a table row: a template reads its row once, a live
// object copies a template and then reads its own instance record.
class ITemplet {
public:
    virtual ~ITemplet() {}

    // Reads exactly one row from a reader positioned at its first column.
    virtual bool InitTemplate(CDataParse& in) = 0;
    // data is a CDataParse* at the start of a server record, or null.
    virtual bool InitInstance(void* data) = 0;
    virtual void Copy(ITemplet* templet) = 0;
    virtual EClassType ClassType() { return ECT_TEMPLET; }
    virtual bool Isa(EClassType type) { return type == ECT_TEMPLET; }

    unsigned int GetTempleteId() const { return m_nTempleteId; }
    void SetTempleteId(unsigned int id) { m_nTempleteId = id; }

protected:
    unsigned int m_nTempleteId = 0;
};

}  // namespace Dax
