#pragma once
// Command line and scripted input of the desktop host.

#include <string>
#include <vector>

namespace host {

struct Options {
    int width = 854;
    int height = 480;
    std::string assets;
    std::string storage;
    bool fast = false;    // fixed steps of 1/60 s instead of real time
    double seconds = 0.0; // game time to run; 0 = until the director ends
    int untilStatus = 0;  // ends the run once the client reaches this game status; 0 = no such end
    std::string inputFile;
    bool devServer = false; // start the dev server program and write the demo assets first
    // A server that speaks the protocol: the host of its server list, switch list and
    // statistics ("HOST:PORT"), or the server list's own address.
    std::string server;
    std::string serverList;
    // The stand-in Java classes for the platform side; empty = "valto-java.jar" beside the host.
    std::string jar;
    // What the stand-in's platform login hands the client: the platform's name and id, and
    // the account, user id and token the login answers with. --devserver fills the account
    // with the dev server's demo account; the token is a secret and never printed.
    std::string platformName, platformId;
    std::string account, userId, token;
    // --pictures: a PNG of the frame at each HUD summary and at the end, in this folder.
    std::string pictures;
    double pictureEvery = 0.0; // --picture-every: also one every so many game seconds; 0 = off
    bool help = false; // --help: print the usage and end
};

// The usage text, every option on a line of its own.
std::string usage();

// "HOST:PORT" with a port of 1..65535; false on anything else.
bool parseHostPort(const std::string& text, std::string* host, unsigned short* port);

// False with a message in *error on a bad command line.
bool parseOptions(int argc, char** argv, Options* out, std::string* error);

// One scripted gesture, in view pixels (y down), at a game time in seconds.
struct Gesture {
    // TapOn waits from its time for a widget of that name a tap can reach and taps its centre.
    // Type hands its text to the open keyboard (nothing while it is closed).
    // DragOn waits the same way for both of its widgets, rests the finger on the first's
    // centre for kDragOnHold (the long press that picks an item up, also inside a scrolled
    // list), then drags to the second's.
    // DoubleTapOn waits like TapOn, then taps the centre twice: the second press goes down in
    // the frame after the first lifts and lifts kDoubleTapGap of game time after it, however
    // long the frames are. TapIn waits like TapOn for the named window, then taps its own
    // point (for a window's widgets that have no names).
    enum Kind { Tap, Drag, TapOn, Type, DragOn, DoubleTapOn, TapIn } kind = Tap;
    double at = 0.0;
    float x1 = 0.f, y1 = 0.f, x2 = 0.f, y2 = 0.f;
    double duration = 0.0; // drag only
    std::string widget;    // the taps' widget or window; type: the text; drag-on: where it starts
    std::string target;    // drag-on only: where it ends
    double timeout = 0.0;  // the waits: game seconds of waiting before it is given up
    // tap-on only: the window the tap opens. While it does not stand kTapAgainAfter after the
    // release, the tap-on plays again within its time-out (a list refilled under the finger
    // drops the tap, as it would a person's).
    std::string until;
};

// Game seconds a tap-on waits when its line names no time-out.
const double kTapOnTimeout = 30.0;
// Game seconds a drag-on rests on its first widget before it moves.
const double kDragOnHold = 1.2;
// Game seconds between the two releases of a double-tap-on: well inside the client's double
// tap, and short enough that its single tap and its long press never come first.
const double kDoubleTapGap = 0.15;
// Game seconds after its release that a tap-on with "until" waits for its window.
const double kTapAgainAfter = 0.8;

// Lines "1.50 tap 480 320", "2.00 drag 100 100 300 120 0.4", "3.00 tap-on enter_btn"
// (optionally followed by a time-out in seconds, above 0, then by "until WINDOW"),
// "3.00 double-tap-on bag_cell_1" and "3.00 tap-in refix_form 126 219" (the same optional
// time-out), "2.50 drag-on from_widget to_widget 0.4" (the drag's seconds, then the same
// optional time-out) and "4.00 type text" (one word of UTF-8, typed on the open keyboard);
// blank lines and lines starting with '#' are skipped. False with the line number in *error on
// anything else.
bool parseInput(const std::string& text, std::vector<Gesture>* out, std::string* error);

} // namespace host
