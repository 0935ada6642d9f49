/*
 * Opens the two pill tips at the stored touch point; a null item is ignored and changes nothing.
 */
#include "Logic/Tips/TipsMgr.h"

namespace Dax {

void CTipsMgr::ShowNingDanTips(CItem* item, int from, int value) {
    if (!item)
        return;
    m_ningDanTips.ShowTips(item, from, m_touchPoint, value);
}

void CTipsMgr::ShowNingQuanLuTips(CItem* item, int from, int value) {
    if (!item)
        return;
    m_ningQuanLuTips.ShowTips(item, from, m_touchPoint, value);
}

}  // namespace Dax
