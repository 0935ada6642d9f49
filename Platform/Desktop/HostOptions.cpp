/*
 * Turns the host's command line and its gesture script into checked values. parseOptions reads the
 * arguments from left to right, using the small parsers for sizes, numbers and addresses, and then
 * tests the rules that span several options. parseInput reads the script line by line into
 * gestures and sorts them by time. Both return false at the first mistake with a message in
 * *error, and what was stored before it stays in the output, so callers must not use the output
 * after a failure.
 */
#include "HostOptions.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <sstream>

namespace host {

namespace {
// For "854x480" the x is at index 3, where the first strtol must stop, and the second must reach
// the end. "x480" and "854x" get through those tests with a 0 for the missing side, which the
// range test then rejects. The outputs are written only on success.
bool parseSize(const std::string& text, int* w, int* h)
{
    size_t x = text.find('x');
    if (x == std::string::npos)
        return false;
    char* end = nullptr;
    long pw = std::strtol(text.c_str(), &end, 10);
    if (end != text.c_str() + x)
        return false;
    long ph = std::strtol(text.c_str() + x + 1, &end, 10);
    if (*end != '\0' || pw <= 0 || ph <= 0 || pw > 16384 || ph > 16384)
        return false;
    *w = static_cast<int>(pw);
    *h = static_cast<int>(ph);
    return true;
}

// Decimal digits only, at most 18 of them (fits a Java long).
bool isDecimal(const std::string& text)
{
    return !text.empty() && text.size() <= 18 && text.find_first_not_of("0123456789") == std::string::npos;
}

// The negated comparison also rejects NaN, for which v >= 0.0 is false. Infinity passes, which is
// why parseInput tests its time limits with isfinite as well.
bool parseNumber(const std::string& text, double* out)
{
    char* end = nullptr;
    double v = std::strtod(text.c_str(), &end);
    if (text.empty() || *end != '\0' || !(v >= 0.0))
        return false;
    *out = v;
    return true;
}
} // namespace

// Splits at the last colon: "localhost:8080" gives "localhost" and 8080. A slash or blank anywhere
// is refused, so a full URL does not pass as HOST:PORT.
bool parseHostPort(const std::string& text, std::string* host, unsigned short* port)
{
    size_t colon = text.rfind(':');
    if (colon == std::string::npos || colon == 0 || colon + 1 >= text.size())
        return false;
    if (text.find_first_of("/ \t") != std::string::npos)
        return false;
    const char* digits = text.c_str() + colon + 1;
    char* end = nullptr;
    long p = std::strtol(digits, &end, 10);
    // strtol would accept leading blanks or a sign, so the first character must itself be a digit.
    if (*end != '\0' || *digits < '0' || *digits > '9' || p < 1 || p > 65535)
        return false;
    *host = text.substr(0, colon);
    *port = static_cast<unsigned short>(p);
    return true;
}

// The defaults quoted here are plain text, not read from Options, so a changed default or a new
// option has to be entered here too.
std::string usage()
{
    return "usage: valto-host --assets DIR --storage DIR [options]\n"
           "  --assets DIR          the application's packaged assets (--devserver writes the demo's)\n"
           "  --storage DIR         the application's storage folder\n"
           "  --devserver           runs the demo's dev server beside the host and signs its account in\n"
           "  --server HOST:PORT    your own server: server list, switch list and statistics at http://HOST:PORT/\n"
           "  --server-list URL     your own server list at an http:// address\n"
           "  --account NAME        the account the platform login answers with (with --token)\n"
           "  --token TOKEN         that account's token (never printed)\n"
           "  --user-id N           the platform user id the login answers with (default 0)\n"
           "  --platform NAME       the platform name the SDK reports (default desktop)\n"
           "  --platform-id N       the platform id the login returns (default 0)\n"
           "  --seconds N           game seconds to run; 0 = until the director ends\n"
           "  --fast                fixed steps of 1/60 s instead of real time (steps of at most 0.1 s)\n"
           "  --until-status N      ends once the client reaches game status N\n"
           "  --size WxH            the frame in pixels (default 854x480)\n"
           "  --input FILE          scripted taps, drags and typing, one a line\n"
           "  --pictures DIR        writes a picture (PNG) of the frame at each HUD summary and at the end\n"
           "  --picture-every N     with --pictures, also one every N game seconds\n"
           "  --jar FILE            the stand-in Java classes (default valto-java.jar beside the host)\n"
           "  --help                prints this and ends\n"
           "example: valto-host --assets assets --storage storage --server 192.0.2.10:8080 --account alice "
           "--user-id 1001 --token TOKEN --seconds 300\n";
}

// A repeated option overwrites the earlier value. The rules that combine options wait until the
// loop is over, so the order of the arguments does not matter to them.
bool parseOptions(int argc, char** argv, Options* out, std::string* error)
{
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        // Captures i by reference, so taking a value also moves the loop past it. The next
        // argument is taken as it stands, even if it begins with two dashes.
        auto value = [&](std::string* v) {
            if (i + 1 >= argc) {
                *error = arg + " needs a value";
                return false;
            }
            *v = argv[++i];
            return true;
        };
        std::string v;
        if (arg == "--help") {
            // Ends parsing at once: later arguments and the combined rules go unchecked, but a
            // mistake before --help still fails.
            out->help = true;
            return true;
        } else if (arg == "--fast") {
            out->fast = true;
        } else if (arg == "--size") {
            if (!value(&v))
                return false;
            if (!parseSize(v, &out->width, &out->height)) {
                *error = "bad --size " + v + " (expected WxH)";
                return false;
            }
        } else if (arg == "--seconds") {
            if (!value(&v))
                return false;
            if (!parseNumber(v, &out->seconds)) {
                *error = "bad --seconds " + v;
                return false;
            }
        } else if (arg == "--until-status") {
            if (!value(&v))
                return false;
            double status = 0.0;
            // The range is tested before the cast, so only values from 1 to 99 are converted to
            // int. 2.5 becomes 2, differs from the original and is refused.
            if (!parseNumber(v, &status) || status < 1.0 || status > 99.0 || status != static_cast<int>(status)) {
                *error = "bad --until-status " + v;
                return false;
            }
            out->untilStatus = static_cast<int>(status);
        } else if (arg == "--pictures") {
            if (!value(&out->pictures))
                return false;
            if (out->pictures.empty()) {
                *error = "bad --pictures (expected a folder)";
                return false;
            }
        } else if (arg == "--picture-every") {
            if (!value(&v))
                return false;
            if (!parseNumber(v, &out->pictureEvery) || out->pictureEvery <= 0.0) {
                *error = "bad --picture-every " + v;
                return false;
            }
        } else if (arg == "--assets") {
            if (!value(&out->assets))
                return false;
        } else if (arg == "--storage") {
            if (!value(&out->storage))
                return false;
        } else if (arg == "--devserver") {
            out->devServer = true;
        } else if (arg == "--server") {
            if (!value(&out->server))
                return false;
            std::string host;
            unsigned short port = 0;
            if (!parseHostPort(out->server, &host, &port)) {
                *error = "bad --server " + out->server + " (expected HOST:PORT)";
                return false;
            }
        } else if (arg == "--server-list") {
            if (!value(&out->serverList))
                return false;
            // The prefix is 7 characters long and compared with case; the size test refuses the
            // bare prefix.
            if (out->serverList.compare(0, 7, "http://") != 0 || out->serverList.size() <= 7) {
                *error = "bad --server-list " + out->serverList + " (expected an http:// address)";
                return false;
            }
        } else if (arg == "--input") {
            if (!value(&out->inputFile))
                return false;
        } else if (arg == "--jar") {
            if (!value(&out->jar))
                return false;
        } else if (arg == "--platform") {
            if (!value(&out->platformName))
                return false;
            if (out->platformName.empty() || out->platformName.find_first_of("/ \t") != std::string::npos) {
                *error = "bad --platform " + out->platformName + " (one word)";
                return false;
            }
        } else if (arg == "--platform-id" || arg == "--user-id") {
            // Both ids share this branch, and the pointer later tells which one is being checked,
            // as only the platform id has the int limit.
            std::string* field = arg == "--platform-id" ? &out->platformId : &out->userId;
            if (!value(field))
                return false;
            // The platform id is a Java int, the user id a Java long.
            if (!isDecimal(*field) || (field == &out->platformId && std::strtol(field->c_str(), nullptr, 10) > 2147483647L)) {
                *error = "bad " + arg + " " + *field + " (expected a number)";
                return false;
            }
        } else if (arg == "--account") {
            if (!value(&out->account))
                return false;
            if (out->account.empty()) {
                *error = "bad --account (empty)";
                return false;
            }
        } else if (arg == "--token") {
            // Its value never goes into a message.
            if (!value(&out->token))
                return false;
            if (out->token.empty()) {
                *error = "bad --token (empty)";
                return false;
            }
        } else {
            *error = "unknown option " + arg;
            return false;
        }
    }
    // Each term counts as 0 or 1, so --server with --server-list adds up to 2 and is refused.
    if (out->devServer + !out->server.empty() + !out->serverList.empty() > 1) {
        *error = "--devserver, --server and --server-list exclude each other";
        return false;
    }
    if ((out->devServer || !out->server.empty() || !out->serverList.empty()) && out->assets.empty()) {
        *error = "--devserver, --server and --server-list need --assets";
        return false;
    }
    // True when exactly one of the two is empty; both or neither is accepted.
    if (out->account.empty() != out->token.empty()) {
        *error = "--account and --token go together";
        return false;
    }
    // An empty userId stands for "not given". A default such as "0" stored in that field would
    // make every --devserver run fail here.
    if (out->devServer && (!out->account.empty() || !out->userId.empty())) {
        *error = "--devserver signs its own demo account in: no --account, --token or --user-id";
        return false;
    }
    if (out->pictureEvery > 0.0 && out->pictures.empty()) {
        *error = "--picture-every needs --pictures";
        return false;
    }
    return true;
}

// Gestures are appended to *out, and the final sort covers whatever the vector already held.
bool parseInput(const std::string& text, std::vector<Gesture>* out, std::string* error)
{
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        // Counts blank and comment lines too, so the number in a message matches the line in the
        // script.
        ++number;
        size_t first = line.find_first_not_of(" \t\r");
        if (first == std::string::npos || line[first] == '#')
            continue;
        std::istringstream in(line);
        Gesture g;
        std::string kind, rest;
        bool ok = static_cast<bool>(in >> g.at >> kind) && g.at >= 0.0;
        if (ok && kind == "tap") {
            g.kind = Gesture::Tap;
            ok = static_cast<bool>(in >> g.x1 >> g.y1);
            g.x2 = g.x1;
            g.y2 = g.y1;
        } else if (ok && (kind == "tap-on" || kind == "double-tap-on" || kind == "tap-in")) {
            g.kind = kind == "tap-on" ? Gesture::TapOn : kind == "tap-in" ? Gesture::TapIn : Gesture::DoubleTapOn;
            // The default stands unless the line gives its own limit further on.
            g.timeout = kTapOnTimeout;
            ok = static_cast<bool>(in >> g.widget);
            // The two coordinates come straight after the widget, so they must be read before the
            // optional limit.
            if (ok && g.kind == Gesture::TapIn) {
                ok = static_cast<bool>(in >> g.x1 >> g.y1);
                g.x2 = g.x1;
                g.y2 = g.y1;
            }
            std::string word;
            // Two optional parts follow: a limit, then "until" and a name. In "2.5 tap-on Ok 8
            // until Bag" the 8 becomes the timeout and Bag the until name; without the 8, "until"
            // is found at once and the default limit stays.
            if (ok && (in >> word) && word != "until") {
                ok = parseNumber(word, &g.timeout) && g.timeout > 0.0 && std::isfinite(g.timeout);
                // At the end of the line the next read fails and leaves the string untouched.
                // Without the clear, the limit would still be in word and be taken for a wrong
                // keyword.
                word.clear();
                if (ok)
                    in >> word;
            }
            if (ok && !word.empty())
                ok = word == "until" && g.kind == Gesture::TapOn && static_cast<bool>(in >> g.until);
        } else if (ok && kind == "drag-on") {
            g.kind = Gesture::DragOn;
            g.timeout = kTapOnTimeout;
            // A duration of 0 is allowed, while the optional limit after it must be above 0.
            ok = static_cast<bool>(in >> g.widget >> g.target >> g.duration) && g.duration >= 0.0 &&
                 std::isfinite(g.duration);
            std::string limit;
            if (ok && (in >> limit))
                ok = parseNumber(limit, &g.timeout) && g.timeout > 0.0 && std::isfinite(g.timeout);
        } else if (ok && kind == "type") {
            g.kind = Gesture::Type;
            // Only the widget is read, so a line that also carries text to type is refused by the
            // check for trailing words.
            ok = static_cast<bool>(in >> g.widget);
        } else if (ok && kind == "drag") {
            g.kind = Gesture::Drag;
            ok = static_cast<bool>(in >> g.x1 >> g.y1 >> g.x2 >> g.y2 >> g.duration) && g.duration >= 0.0;
        } else {
            // Reached by an unknown kind and also by a line whose time is missing, negative or not
            // a number.
            ok = false;
        }
        // A read that already failed at the end of the line makes this one fail too, so a missing
        // optional part is not mistaken for a trailing word. A carriage return counts as a blank.
        if (ok && (in >> rest))
            ok = false; // trailing words
        if (!ok) {
            *error = "input line " + std::to_string(number) + ": " + line;
            return false;
        }
        out->push_back(g);
    }
    // Script lines need not be in time order. The stable sort keeps gestures with the same time in
    // script order: times 3, 1, 3 become 1, then the first 3, then the second.
    std::stable_sort(out->begin(), out->end(), [](const Gesture& a, const Gesture& b) { return a.at < b.at; });
    return true;
}

} // namespace host
