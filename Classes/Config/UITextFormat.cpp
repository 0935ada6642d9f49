/*
 * Fills printf-style placeholders in UI texts without passing the text itself to printf. Each
 * formatter scans from left to right, turns "%%" into "%", and lets a recognised conversion take
 * the next argument; whatever it cannot match is copied as it stands. Integers are rendered by
 * hand and reals through a format rebuilt from checked parts. The variants with a byte limit cut
 * the finished text at a character boundary, and UITextConversions lists the placeholders without
 * filling them.
 */
#include "Config/UITextFormat.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>


namespace Dax {

namespace {

struct Conversion {
    std::size_t length = 0;  // bytes of the whole "%..." sequence
    bool leftAlign = false;
    bool plus = false;
    bool space = false;
    bool zero = false;
    int width = 0;
    bool isUnsigned = false;
};

// Recognises an integer conversion at text[pos] == '%'.
bool ParseConversion(const std::string& text, std::size_t pos, Conversion& out) {
    std::size_t i = pos + 1;
    Conversion c;
    // A leading zero is taken here as a flag, so "%05d" yields zero = true and width = 5.
    for (; i < text.size(); ++i) {
        char f = text[i];
        if (f == '-') c.leftAlign = true;
        else if (f == '+') c.plus = true;
        else if (f == ' ') c.space = true;
        else if (f == '0') c.zero = true;
        else break;
    }
    int digits = 0;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
        // Widths stop at 99, which bounds the padding a text can request; "%100d" is not a
        // conversion and stays plain text.
        if (++digits > 2) return false;
        c.width = c.width * 10 + (text[i] - '0');
        ++i;
    }
    // Accepts h, hh, l and ll, but only steps over them: the value stays a long long, so "%hd"
    // does not narrow it.
    if (i < text.size() && (text[i] == 'h' || text[i] == 'l')) {
        char m = text[i++];
        if (i < text.size() && text[i] == m) ++i;
    }
    if (i >= text.size()) return false;
    char conv = text[i];
    if (conv != 'd' && conv != 'i' && conv != 'u') return false;
    c.isUnsigned = conv == 'u';
    c.length = i + 1 - pos;
    // Written only on success; after a false return the caller's object is unchanged.
    out = c;
    return true;
}

std::string Render(const Conversion& c, long long value) {
    unsigned long long magnitude;
    std::string sign;
    if (c.isUnsigned) {
        magnitude = static_cast<unsigned long long>(value);
    } else if (value < 0) {
        // Negating in unsigned arithmetic also covers the smallest long long, whose positive
        // counterpart does not fit the signed type.
        magnitude = 0ULL - static_cast<unsigned long long>(value);
        sign = "-";
    } else {
        magnitude = static_cast<unsigned long long>(value);
        if (c.plus) sign = "+";
        else if (c.space) sign = " ";
    }
    std::string digits;
    // Runs at least once, so zero gives "0" and not an empty string.
    do {
        digits.insert(digits.begin(), static_cast<char>('0' + magnitude % 10));
        magnitude /= 10;
    } while (magnitude);
    std::size_t body = sign.size() + digits.size();
    // The comparison comes before the subtraction because the sizes are unsigned and would wrap
    // for a narrow width.
    std::size_t pad = static_cast<std::size_t>(c.width) > body ? c.width - body : 0;
    // Left alignment beats zero padding, as in printf. Zeros go between sign and digits: "%05d"
    // with -42 has a body of 3 and a pad of 2, giving "-0042".
    if (c.leftAlign) return sign + digits + std::string(pad, ' ');
    if (c.zero) return sign + std::string(pad, '0') + digits;
    return std::string(pad, ' ') + sign + digits;
}

// A floating conversion: "%" with optional flags "-+ 0#", a width of at most two
// digits, an optional "." with at most two precision digits, an optional "l" or "L",
// then "f", "F", "e", "E", "g" or "G".
struct RealConversion {
    std::size_t length = 0;
    std::string flags;
    int width = -1;
    int precision = -1;
    char conv = 'f';
};

bool ParseReal(const std::string& text, std::size_t pos, RealConversion& out) {
    std::size_t i = pos + 1;
    RealConversion c;
    while (i < text.size() && std::string("-+ 0#").find(text[i]) != std::string::npos) {
        // Repeated flags are kept once, so a long run of them cannot lengthen the rebuilt format.
        if (c.flags.find(text[i]) == std::string::npos) c.flags += text[i];
        ++i;
    }
    auto digits = [&](int& value) {
        int count = 0;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
            if (++count > 2) return false;
            // A width of -1 means none was given, so the first digit starts from 0. Precision is
            // set to 0 at the dot, which makes "%.f" mean no decimals.
            value = (value < 0 ? 0 : value) * 10 + (text[i] - '0');
            ++i;
        }
        return true;
    };
    if (!digits(c.width)) return false;
    if (i < text.size() && text[i] == '.') {
        ++i;
        c.precision = 0;
        if (!digits(c.precision)) return false;
    }
    // The length letter is dropped on purpose: the value is passed as a double, and an "L" in the
    // format would make snprintf expect a long double.
    if (i < text.size() && (text[i] == 'l' || text[i] == 'L')) ++i;
    // The accepted final letters differ from those of ParseConversion, so no placeholder can
    // satisfy both parsers.
    if (i >= text.size() || std::string("fFeEgG").find(text[i]) == std::string::npos) return false;
    c.conv = text[i];
    c.length = i + 1 - pos;
    out = c;
    return true;
}

// The format is built here from the parsed parts only, never taken from the text.
std::string RenderReal(const RealConversion& c, double value) {
    std::string format = "%" + c.flags;
    if (c.width >= 0) format += std::to_string(c.width);
    if (c.precision >= 0) format += "." + std::to_string(c.precision);
    format += c.conv;
    // The first call only measures; the buffer then gets one extra byte for the terminator, which
    // the returned string leaves out.
    const int needed = std::snprintf(nullptr, 0, format.c_str(), value);
    if (needed <= 0) return std::string();
    std::vector<char> out(static_cast<std::size_t>(needed) + 1);
    std::snprintf(out.data(), out.size(), format.c_str(), value);
    return std::string(out.data(), static_cast<std::size_t>(needed));
}

}  // namespace

std::string FormatUIText(const std::string& text, const std::vector<long long>& numbers) {
    std::string out;
    out.reserve(text.size() + numbers.size() * 8);
    std::size_t next = 0;
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] != '%') {
            out += text[i++];
            continue;
        }
        if (i + 1 < text.size() && text[i + 1] == '%') {
            out += '%';
            i += 2;
            continue;
        }
        Conversion c;
        // Once the numbers run out, conversions stay visible: "%d/%d" gives "3/10" with 3 and 10,
        // but "3/%d" with 3 alone. Surplus numbers are ignored.
        if (next < numbers.size() && ParseConversion(text, i, c)) {
            out += Render(c, numbers[next++]);
            i += c.length;
            continue;
        }
        out += text[i++];
    }
    return out;
}

// Only a bare "%s" takes a word; "%5s" is copied unchanged. Inserted words are not scanned again,
// so a "%" inside one survives.
std::string FormatUIWords(const std::string& text, const std::vector<std::string>& words) {
    std::string out;
    std::size_t next = 0;
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] == '%' && i + 1 < text.size()) {
            if (text[i + 1] == '%') {
                out += '%';
                i += 2;
                continue;
            }
            if (text[i + 1] == 's' && next < words.size()) {
                out += words[next++];
                i += 2;
                continue;
            }
        }
        out += text[i++];
    }
    return out;
}

std::string FormatUIText(const std::string& text, const std::vector<std::string>& words, std::size_t maxBytes) {
    return CutUTF8(FormatUIWords(text, words), maxBytes);
}

// Values must match the placeholders in kind as well as order. With the numbers 1, 2 and 3, "%d %s
// %d" gives "1 %s %d": the second value is no word, so matching stops and later placeholders stay
// as text, though "%%" still becomes "%".
std::string FormatUIValues(const std::string& text, const std::vector<UITextValue>& values, std::size_t maxBytes) {
    std::string out;
    std::size_t next = 0;
    bool matching = true;  // off after the first value of the wrong kind
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] != '%') {
            out += text[i++];
            continue;
        }
        if (i + 1 < text.size() && text[i + 1] == '%') {
            out += '%';
            i += 2;
            continue;
        }
        if (matching && next < values.size()) {
            const UITextValue& value = values[next];
            const bool word = i + 1 < text.size() && text[i + 1] == 's';
            RealConversion r;
            Conversion c;
            if (ParseReal(text, i, r)) {
                if (!value.isReal) {
                    matching = false;
                    out += text[i++];
                    continue;
                }
                out += RenderReal(r, value.real);
                ++next;
                i += r.length;
                continue;
            }
            if (word && value.isWord) {
                out += value.word;
                ++next;
                i += 2;
                continue;
            }
            if (!word && !value.isWord && !value.isReal && ParseConversion(text, i, c)) {
                out += Render(c, value.number);
                ++next;
                i += c.length;
                continue;
            }
            // Reached when no value was used. Only a real placeholder ends the matching; a stray
            // "%", as in "50%.", is copied and takes no value.
            if (word || ParseConversion(text, i, c)) matching = false;
        }
        out += text[i++];
    }
    return CutUTF8(out, maxBytes);
}

std::vector<std::string> UITextConversions(const std::string& text) {
    std::vector<std::string> found;
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] != '%') {
            ++i;
            continue;
        }
        if (i + 1 < text.size() && text[i + 1] == '%') {
            i += 2;
            continue;
        }
        Conversion c;
        RealConversion r;
        // The default of two bytes covers "%s" and unknown sequences, which are listed as well.
        std::size_t length = 2;
        if (ParseConversion(text, i, c)) length = c.length;
        else if (ParseReal(text, i, r)) length = r.length;
        // A lone "%" at the end has just one byte left, so the length is clamped to keep the index
        // within the text.
        length = std::min(length, text.size() - i);
        found.push_back(text.substr(i, length));
        i += length;
    }
    return found;
}

std::string CutUTF8(const std::string& text, std::size_t maxBytes) {
    if (text.size() <= maxBytes) return text;
    // The byte at this index is the first one dropped. With two three-byte characters and a limit
    // of 4, index 4 is a continuation byte, so the cut moves back to 3 and keeps one whole
    // character.
    std::size_t end = maxBytes;
    // Step back over continuation bytes to the start of the character that does not fit.
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    return text.substr(0, end);
}

}  // namespace Dax
