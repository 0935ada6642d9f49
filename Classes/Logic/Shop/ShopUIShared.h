#pragma once
// Pieces the NPC shop window's files share: its texts, a goods or rebuy row's widgets,
// the item marks and glow, and its two requests.

#include <string>

#include "Config/LanguageWordsMgr.h"
#include "Logic/Package/BackPackage.h"

namespace Dax {

class CButton;
class CIcon;
class CItem;
class CStaticImage;
class CStaticText;
class CWidget;
class CWidgetForm;

const int kShopNoMoney = 100920002;

// A caption from the UI text table; an empty text is reported and left unset.
void ShopLabel(CWidgetForm* form, const char* name, int text);
// Qualities 0-5; other values keep the layout's colour.
void ShopQualityColour(CStaticText* name, int quality);
CItem* ShopItemTemplate(int id);
// An on-screen notice of type 0.
void ShopNotice(const std::string& text);
void SendShopRebuy(unsigned long long instance);

// The widgets of "ui/shop_list.ui" (count and currency icon only in a rebuy row).
struct ShopRowWidgets {
    CIcon* icon = nullptr;
    CStaticText* name = nullptr;
    CStaticText* price = nullptr;
    CButton* button = nullptr;
    CStaticImage* marks[4] = {};  // yellow, blue, wrong, lock
    CStaticText* count = nullptr;
    CStaticImage* currency = nullptr;
    bool Find(CWidgetForm* row, bool rebuy = false);
};

// The four marks of a sold piece or bag item: yellow at strengthen level 10, blue for
// full append (in the yellow one's place when that is hidden), wrong below its level,
// lock when bound (in the wrong one's place when that is hidden).
void ShowItemMarks(CStaticImage* const marks[4], bool equipment, int strengthen, int fullAppend, int bound,
                   int lowestLevel);
// The icon glow by append level: up to 1 → 0, 2-3 → 1, 4 → 2, 5 → 3, 6 → 4, above 6 none.
void ShowAppendGlow(CWidget* icon, int append);

}  // namespace Dax
