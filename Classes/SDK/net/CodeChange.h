#pragma once

// Code-page hook kept for its many callers: every text of the client is already UTF-8,
// so the text comes back unchanged and buffer is not touched.
char* CodeChange(const char* text, char* buffer, char* fromCodePage, char* toCodePage);
char* CodeChange(const char* text, char* buffer, const char* fromCodePage, const char* toCodePage);
