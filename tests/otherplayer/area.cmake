# The other player's panel belongs to the character panels: its tests run with theirs.
set(_area character)
