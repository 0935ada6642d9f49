#pragma once
// The to-do reminders in the demo: the base package gets "Config/database/Presage.xml"
// with the demo's reminder kinds and the layouts of the to-do panel and the reminder
// button. The activity room's wage answer (152102, which the reminder checker asks for as
// the hero enters) lists gifts still waiting, so the online-gift entry (26) comes up and
// the button announces it.

#include <string>

namespace devserver {

bool WritePresageContent(const std::string& dir);

}  // namespace devserver
