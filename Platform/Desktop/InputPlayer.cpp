#include "InputPlayer.h"

#include <cstdio>

#include "Engine/TextInput.h"
#include "Engine/TouchDispatcher.h"

namespace host {

InputPlayer::InputPlayer(std::vector<Gesture> gestures, WidgetQuery query, Report report)
    : m_gestures(std::move(gestures)), m_state(m_gestures.size(), Waiting), m_firstAsked(m_gestures.size(), -1.0),
      m_looks(m_gestures.size(), 0),
      m_query(std::move(query)),
      m_report(std::move(report))
{
}

void InputPlayer::feed(double now, engine::TouchDispatcher* touches)
{
    // One finger at a time: fingers down move or lift first, and a gesture starts only in a frame
    // where none is down or has just lifted. After a long frame (a slow build writing a picture)
    // gestures whose times passed during it still come one after another, never together. A
    // double tap holds the finger from its first press to its second's release.
    bool busy = false;
    for (size_t i = 0; i < m_gestures.size(); ++i) {
        if (m_state[i] == Waiting || m_state[i] == Done)
            continue;
        if (m_state[i] == Watching) {
            watch(i, now); // the finger is free meanwhile
            continue;
        }
        busy = true;
        Gesture& g = m_gestures[i];
        const int id = static_cast<int>(i);
        if (m_state[i] == Lifted) {
            // The first press lifted in an earlier frame.
            touches->touchesBegan(id, g.x1, g.y1);
            m_state[i] = DownAgain;
            continue;
        }
        if (now < g.at)
            continue; // a drag-on's finger still rests on its first widget, a double tap's second
                      // press waits to lift
        const double end = g.at + g.duration;
        const bool drag = g.kind == Gesture::Drag || g.kind == Gesture::DragOn;
        if (drag && now < end && g.duration > 0.0) {
            const float t = static_cast<float>((now - g.at) / g.duration);
            touches->touchesMoved(id, g.x1 + (g.x2 - g.x1) * t, g.y1 + (g.y2 - g.y1) * t);
        } else {
            if (drag)
                touches->touchesMoved(id, g.x2, g.y2);
            touches->touchesEnded(id, g.x2, g.y2);
            if (g.kind == Gesture::DoubleTapOn && m_state[i] == Down) {
                m_state[i] = Lifted;
                g.at = now + kDoubleTapGap; // when the second press lifts
            } else if (g.kind == Gesture::TapOn && !g.until.empty()) {
                m_state[i] = Watching;
                g.at = now; // the release
            } else {
                m_state[i] = Done;
            }
        }
    }
    if (busy)
        return;

    for (size_t i = 0; i < m_gestures.size(); ++i) {
        Gesture& g = m_gestures[i];
        if (m_state[i] != Waiting || now < g.at)
            continue;
        if (g.kind == Gesture::Type) {
            const bool typed = engine::Keyboard::getInstance()->type(g.widget);
            m_state[i] = Done;
            if (m_report)
                m_report("type " + g.widget + (typed ? ": typed" : ": the keyboard is closed, nothing typed"));
            return; // what the text does shows in the next frame
        }
        // The time-out runs from the first frame the gesture could be played, so a long frame or
        // a finger still down does not use it up.
        if (m_firstAsked[i] < 0.0)
            m_firstAsked[i] = now;
        const bool late = now >= m_firstAsked[i] + g.timeout && m_looks[i] >= g.timeout * kMinLooksPerSecond;
        ++m_looks[i];
        char when[64];
        std::snprintf(when, sizeof when, "%.2f", now);
        if (g.kind == Gesture::TapOn || g.kind == Gesture::DoubleTapOn || g.kind == Gesture::TapIn) {
            const std::string kind = g.kind == Gesture::TapOn   ? "tap-on "
                                     : g.kind == Gesture::TapIn ? "tap-in "
                                                                : "double-tap-on ";
            float x = 0.f, y = 0.f;
            if (!m_query || !m_query(g.widget, &x, &y)) {
                if (late) {
                    m_state[i] = Done;
                    if (m_report)
                        m_report(kind + g.widget + ": nothing to tap by t=" + when + "s, given up");
                }
                continue; // asked again next frame
            }
            if (g.kind == Gesture::TapIn) {
                x = g.x1; // the window stands: its own point
                y = g.y1;
            }
            g.x1 = g.x2 = x;
            g.y1 = g.y2 = y;
            if (m_report) {
                char where[96];
                std::snprintf(where, sizeof where, " at %.0f,%.0f (t=%.2fs)", x, y, now);
                m_report(kind + g.widget + where);
            }
        }
        if (g.kind == Gesture::DragOn) {
            float x1 = 0.f, y1 = 0.f, x2 = 0.f, y2 = 0.f;
            if (!m_query || !m_query(g.widget, &x1, &y1) || !m_query(g.target, &x2, &y2)) {
                if (late) {
                    m_state[i] = Done;
                    if (m_report)
                        m_report("drag-on " + g.widget + " " + g.target + ": nothing to drag by t=" + when +
                                 "s, given up");
                }
                continue; // asked again next frame
            }
            g.x1 = x1;
            g.y1 = y1;
            g.x2 = x2;
            g.y2 = y2;
            if (m_report) {
                char where[128];
                std::snprintf(where, sizeof where, " from %.0f,%.0f to %.0f,%.0f (t=%.2fs)", x1, y1, x2, y2, now);
                m_report("drag-on " + g.widget + " " + g.target + where);
            }
        }
        // A tap or drag that was due during a long frame plays from now.
        if (g.kind == Gesture::DragOn)
            g.at = now + kDragOnHold;
        else
            g.at = now;
        touches->touchesBegan(static_cast<int>(i), g.x1, g.y1);
        m_state[i] = Down;
        return; // the end comes with a later frame
    }
}

void InputPlayer::watch(size_t i, double now)
{
    Gesture& g = m_gestures[i];
    float x = 0.f, y = 0.f;
    if (m_query && m_query(g.until, &x, &y)) {
        m_state[i] = Done;
        return;
    }
    if (now < g.at + kTapAgainAfter)
        return;
    const bool over = now >= m_firstAsked[i] + g.timeout;
    m_state[i] = over ? Done : Waiting;
    char when[64];
    std::snprintf(when, sizeof when, "%.2f", now);
    if (m_report)
        m_report("tap-on " + g.widget + ": no " + g.until + " by t=" + when + "s, " +
                 (over ? "given up" : "tapped again"));
}

bool InputPlayer::done() const
{
    for (State s : m_state)
        if (s != Done)
            return false;
    return true;
}

} // namespace host
