// Planted: a report section calls cairo itself.
#include <cairo.h>
