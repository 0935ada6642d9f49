#pragma once
// The ranking lists with worship. What stands here so far: the calls the UI hub makes,
// each noted in the panel journal; the feature fills them in.

#include "SDK/core/CObjectBase.h"

namespace Dax {

class CStaticImage;

// A number in digit pictures over a row of `count` images, element 0 the rightmost: the
// digits stand in the middle of the row, the other images hidden. Style 0 draws
// "currency_no_2_<d>.png", 1 "currency_no_1_<d>.png", others "<d>.png". False, the
// images as they were, for a null row or image, a count below 1, a negative number
// or one with more digits than images.
bool ShowPicNum(CStaticImage** array, int count, int number, unsigned char style);
// 1 multiplied by base n times (1 for n <= 0).
int Power(int base, int n);
// The decimal digit of number at a place counted from the ones.
unsigned char GetNumByDig(int number, unsigned char digit);

class CRankingList : public CObjectBase
{
public:
    CRankingList();
    ~CRankingList() override;

    void InitUI();
    int MessageProc(unsigned int id, const void* payload, unsigned int length);

private:
    CRankingList(const CRankingList&) = delete;
    CRankingList& operator=(const CRankingList&) = delete;
};

} // namespace Dax
