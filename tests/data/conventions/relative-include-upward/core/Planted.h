// Planted: core includes the main window through a relative path.
#include "../app/F_Main.h"
