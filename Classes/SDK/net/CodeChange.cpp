/*
 * Hands the text back unchanged, whichever overload a caller picks.
 */
#include "SDK/net/CodeChange.h"

char* CodeChange(const char* text, char*, char*, char*) { return const_cast<char*>(text); }

char* CodeChange(const char* text, char*, const char*, const char*) { return const_cast<char*>(text); }
