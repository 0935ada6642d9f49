#pragma once
// What the character panel's files share: its log and the missing-widget line.

namespace Dax {

class CEquipment;
class CIcon;
class CStaticImage;

// The panel's own log file.
void RoleUILog(const char* format, ...) __attribute__((format(printf, 1, 2)));
// Logs the missing widget; false, for the builder to return.
bool RoleUIMissing(const char* widget);
// Whether a sheet of the panel stands in the assets.
bool SheetExists(const char* plist);

// A worn piece in its slot: picture, mask, quality colour (-1 keeps the slot's), and the
// +10, full-append and bound markers; the full-append marker takes the +10 one's place
// when that one is not shown. The hero's panel and the other player's draw slots alike.
void ShowWornPiece(CIcon* icon, CStaticImage* strengthen, CStaticImage* fullAppend, CStaticImage* bound,
                   CEquipment& piece, int colour);

} // namespace Dax
