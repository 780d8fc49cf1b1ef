// Planted: the dialog logic includes the pages, which it does not link.
#include "pages/PKH_Ansicht.h"
