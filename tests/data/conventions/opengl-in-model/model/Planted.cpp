// Planted: the model draws with OpenGL.
#include <GL/gl.h>
