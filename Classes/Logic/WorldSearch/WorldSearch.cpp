#include "Logic/WorldSearch/WorldSearch.h"

namespace Dax {

CWorldSearch::CWorldSearch() {}

CWorldSearch::~CWorldSearch() {}

bool CWorldSearch::MessageProc(unsigned int id, const void* payload, unsigned int length) {
    (void)id;
    (void)payload;
    (void)length;
    return false;
}

}  // namespace Dax
