// Planted: core uses a Qt string.
#include <QString>
