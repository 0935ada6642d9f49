#ifndef VALTO_UTILITY_UTILITY_H
#define VALTO_UTILITY_UTILITY_H

#include <string>
#include <vector>

// Numbers and text. The conversions keep no state: any thread may call them.
std::string IntToString(int value);
// Decimal with optional blanks and sign; digits up to the first non-digit; 0 when none.
int StringToInt(const char* text);
// Writes the digits of value without a terminator; 0 writes nothing. out must
// hold at least 20 bytes (callers pass a zero-filled 65-byte buffer).
void Int64ToString(unsigned long long value, char* out);
// Each character is one decimal place (a non-digit counts as 0); wraps modulo 2^64.
unsigned long long StringToInt64(const char* text);
// Cuts at every character of separators; empty pieces are dropped.
std::vector<std::string> StrSplit(const std::string& text, const std::string& separators);

// A table's "id_count", read once with its row (checks that come every reminder round
// read the numbers, not the text): the pieces of StrSplit at "_", of which the first is
// the id and the second the count; a missing piece reads 0 and is not counted in parts.
struct SIdAndCount {
    int parts = 0;
    int id = 0;
    int count = 0;
    void Read(const std::string& text);
};

// Layout pixels <-> screen points: halved / doubled on retina displays.
float PixelToPhysical(float value);
float PhysicalToPixel(float value);
void SetRetina(bool retina);
bool GetRetina();

// Font of every text label (main thread).
void SetFontFormat(const std::string& format);
const char* GetFontFormat();
void SetFontSize(int size);
int GetFontSize();

// Analytics mark of a panel that opens.
void UITotalByFlurry(const char* name);
// The game's folder on external storage: storage path + "/valto"; also stored in path.
std::string DocumentPath(std::string& path);

namespace Dax {

// 0 gives "0".
std::string Int64ToString(unsigned long long value);
// "1,234,567".
std::string CutIntToShow(unsigned long long value);
// Prepends count copies of c to the terminated text in a buffer of bufferSize
// bytes, then zeroes the buffer's last byte. Changes nothing and reports when
// the result would not fit or would exceed 511 characters.
void FillChrAtLeftSide(unsigned short count, char c, char* text, int bufferSize);

} // namespace Dax

#endif
