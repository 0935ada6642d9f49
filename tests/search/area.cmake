# The world player search belongs to the character panels: its tests run with theirs.
set(_area character)
