// Planted: core includes the main window in angle brackets.
#include <app/F_Main.h>
