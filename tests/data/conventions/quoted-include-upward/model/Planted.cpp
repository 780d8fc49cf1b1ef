// Planted: the model includes the document above it.
#include "document/Dokument.h"
