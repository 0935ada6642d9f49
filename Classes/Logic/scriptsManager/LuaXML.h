#pragma once
// The "xml" table of the panel script: a small XML reader and writer inside the
// interpreter. Its results are its own (malformed text is never an error, unclosed
// elements come back as extra results), so it is not the XML library of the rest of
// the client. The entity pairs are process-wide and outlive every interpreter state.

#include <cstddef>
#include <string>

struct lua_State;

// Registers load, eval, encode and registerCode in the global table "xml" (left on the
// stack) and makes the entity table with its five pairs when none exists. Returns 1.
int luaopen_LuaXML_lib(lua_State* state);
// Frees the entity table; the state may be null. A later open starts from the five pairs.
int luaclose_LuaXML_lib(lua_State* state);

// The folder `load` may read from (regular files below it, links resolved). A state
// without one reads no file.
void LuaXML_SetRoot(lua_State* state, const std::string& root);

// The tokenizer over one input text (not owned).
struct Tokenizer_s {
    const char* text;
    size_t textLength;
    size_t position;
    int inTag;
    const char* pendingToken;
    size_t pendingLength;
    char* token;
    size_t tokenLength;
    size_t tokenCapacity;
};

Tokenizer_s* Tokenizer_new(const char* text, size_t length);
// The next token, owned by the tokenizer until the next call; null at the end.
const char* Tokenizer_next(Tokenizer_s* tok);
void Tokenizer_delete(Tokenizer_s* tok);
