/*
 * Builds events; the name is taken by value and moved in.
 */
#include "SDK/core/Event.h"

#include <utility>

Event::Event() : sender(nullptr) {}

Event::Event(std::string eventName, CObjectBase* eventSender)
    : name(std::move(eventName)), sender(eventSender)
{
}

Event::~Event() {}
