// Desktop host placeholder; the engine layer replaces it.
#include <cstdio>
int main() { std::puts("valto-host"); return 0; }
