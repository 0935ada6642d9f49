#include "Logic/RankingList/RankingList.h"

#include <string>

#include "SDK/core/CLoging.h"
#include "SDK/gui/CStaticImage.h"
#include "Utility/PanelJournal.h"

namespace Dax {

int Power(int base, int n)
{
    long long result = 1;
    for (int i = 0; i < n; ++i) {
        result *= base;
        // Past int the digit asked for is beyond any int number anyway.
        if (result > 2147483647LL || result < -2147483648LL) return 0;
    }
    return static_cast<int>(result);
}

unsigned char GetNumByDig(int number, unsigned char digit)
{
    const int p = Power(10, digit);
    return p == 0 ? 0 : static_cast<unsigned char>((number / p) % 10);
}

bool ShowPicNum(CStaticImage** array, int count, int number, unsigned char style)
{
    if (!array) {
        ReportNoFileInfo("the num pictures is null when want to show picture number.");
        return false;
    }
    if (count <= 0) {
        ReportNoFileInfo("the length of the number pictures is zero or less.");
        return false;
    }
    for (int i = 0; i < count; ++i) {
        if (!array[i]) {
            ReportNoFileInfo("the staic image to show picture num is null ,whoes index is:%d", i);
            return false;
        }
    }
    if (number < 0) {
        ReportNoFileInfo("the num want to show picture num is less than zero.");
        return false;
    }
    int digits = 1;
    for (int n = number / 10; n > 0; n /= 10) ++digits;
    if (digits > count) {
        ReportNoFileInfo("the dig of num is too long than pic number total dig. num is %d", number);
        return false;
    }
    const int start = (count + 1 - digits) / 2;
    for (int i = 0; i < count; ++i) array[i]->setVisible(false);
    for (int k = 0; k < digits; ++k) {
        const std::string d = std::to_string(GetNumByDig(number, static_cast<unsigned char>(k)));
        CStaticImage* image = array[start + k];
        image->setVisible(true);
        image->SetImage(style == 0 ? "currency_no_2_" + d + ".png"
                                   : style == 1 ? "currency_no_1_" + d + ".png" : d + ".png");
    }
    return true;
}

CRankingList::CRankingList() {}

CRankingList::~CRankingList() {}

void CRankingList::InitUI()
{
    PanelJournal("CRankingList::InitUI");
}

int CRankingList::MessageProc(unsigned int id, const void* payload, unsigned int length)
{
    (void)id;
    (void)payload;
    (void)length;
    PanelJournal("CRankingList::MessageProc");
    return 1;
}

} // namespace Dax
