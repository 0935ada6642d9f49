#pragma once
// The time helpers of the country-war map, which many countdowns use: a count of
// milliseconds split into days, hours, minutes and seconds.

namespace Dax {

struct Data {
    unsigned short day = 0;
    unsigned short hour = 0;    // 0-23
    unsigned short minute = 0;  // 0-59
    unsigned short second = 0;  // 0-59
};

Data ConvertToData(unsigned int milliseconds);

}  // namespace Dax
