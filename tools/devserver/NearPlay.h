#pragma once
// The demo's share of the target portrait and the nearby list: their layouts and the
// default head picture in the base package, and their texts in the demo's text table.
// The pictures they draw come from the main-screen sheet the hub loads.

#include <string>
#include <utility>
#include <vector>

namespace devserver {

// Writes the layouts under dir + "/ui/960X640" and the default monster head.
bool WriteOthersHeadContent(const std::string& dir);
// The texts the two pieces show, for the demo's text table.
std::vector<std::pair<int, std::string> > OthersHeadTexts();

}  // namespace devserver
