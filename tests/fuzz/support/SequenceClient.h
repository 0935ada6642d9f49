#pragma once
// The whole client for the sequence targets, started once per process as the platform
// side starts it, on the dev server's demo assets (the tools/ writers) in the fuzz asset
// root. No server runs: a server message enters where the connection's thread hands it
// over (CMainLogic::RecvCallBack), and the wall clock, the processor clock and the
// random source are fixed, so one input plays the same way every time.

#include <cstdint>
#include <string>
#include <vector>

#include "Engine/Types.h"

namespace Dax {
class CWidget;
}

namespace fuzz {

class InputCursor;

// A length (a word, up to `most`) and that many bytes of the input.
std::string TakeBytes(InputCursor& in, size_t most);
// A message id as four bytes, high first.
unsigned TakeId(InputCursor& in);

class SequenceClient {
public:
    // The demo maps the game world enters and transfers between.
    static const int kFirstMap;
    static const int kSecondMap;

    static SequenceClient& Get();

    // Out of any world, then into the login world, its windows up.
    void EnterLogin();
    // Out of any world, then into the game world on the first demo map, the dev server's
    // hero record taken and the hub started.
    void EnterGame();

    // A server message as the connection hands it over (refused ids are dropped there).
    void ServerSends(unsigned id, const std::string& payload);
    // A message on the main queue, as the client's own pieces and connections post it.
    void Post(unsigned id, const std::string& payload);
    // Frames of dt seconds, the wall clock moving with them.
    void Frames(int n, float dt = 1.0f / 60.0f);
    // A finger down and up at a GL point, through the engine's touch dispatcher.
    void TouchAt(const engine::Vec2& gl);
    // Visible widgets of the registry's visible windows, in tree order.
    std::vector<Dax::CWidget*> VisibleWidgets() const;

    // The steps both worlds read alike: 1 to 8 frames of a chosen length; a tap on the
    // centre of a visible widget picked by a word; a touch on a point of the screen.
    void FramesStep(InputCursor& in);
    void TapStep(InputCursor& in);
    void TouchStep(InputCursor& in);

    // Waits out a connection attempt a step started (its outcome is posted by the
    // connection's thread), closes what connected, then runs frames until the main queue
    // is empty; fails when it does not empty.
    void Settle();
    // How many messages of an id the main loop took since the last EnterLogin/EnterGame.
    int HandledCount(unsigned id) const;

private:
    SequenceClient();
    void _Leave();
    bool _FramesUntilHandled(unsigned id, int most);
};

// Every registered entity alive (the sanitizers see a freed one) and filed under its own
// id; the hero, once entered (or when registered at all), registered exactly once under its own id.
void CheckRegistry(bool heroEntered);

} // namespace fuzz
