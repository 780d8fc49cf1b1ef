#include <cstdint>

extern int32_t SpracheOffset;

// SpracheOffset in a comment and "SpracheOffset" in a text are no reads.
int32_t Sprache() { return SpracheOffset; }
