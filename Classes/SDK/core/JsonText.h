#pragma once
// JSON texts from the servers and the tables are outside input: JsonCpp throws on some of
// them (nesting beyond its stack limit), and a throw there would end the client.

#include <string>

namespace Json {
class Value;
}

namespace Dax {

// Parses text into out with JsonCpp's default reader settings. False for anything that does
// not parse, nesting too deep included; after a failed parse out holds what the reader had
// read before the fault (null for too deep nesting), as JsonCpp leaves it.
bool ParseJsonText(const std::string& text, Json::Value& out);

}  // namespace Dax
