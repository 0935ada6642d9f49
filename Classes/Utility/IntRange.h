#pragma once

#include <climits>

// Sums, differences and products of server and table numbers are taken in 64 bits; what goes
// on into an int (a payload field, a shown figure) stops at the int's ends instead of wrapping.
inline int ClampToInt(long long value)
{
    return value > INT_MAX ? INT_MAX : value < INT_MIN ? INT_MIN : static_cast<int>(value);
}
