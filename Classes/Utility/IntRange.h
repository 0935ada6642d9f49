#pragma once

#include <climits>

// Sums, differences and products of server and table numbers are taken in 64 bits; what goes
// on into an int (a payload field, a shown figure) stops at the int's ends instead of wrapping.
inline int ClampToInt(long long value)
{
    return value > INT_MAX ? INT_MAX : value < INT_MIN ? INT_MIN : static_cast<int>(value);
}

// A float or double cut toward zero the way a cast does, but defined everywhere: past the int's
// ends it stops at them, and NaN gives 0.
inline int TruncToInt(double value)
{
    if (value != value)
        return 0;
    if (value >= 2147483648.0)
        return INT_MAX;
    if (value <= -2147483648.0)
        return INT_MIN;
    return static_cast<int>(value);
}
