# karvelo_graphics: the 3D view (camera, lights, textures, frame, scenes) and
# the 2D sketches, on Qt and fixed-function OpenGL. The drawing-script library
# in scripts/ is a layer of its own and is not part of this target.
file(GLOB_RECURSE graphics_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.cpp)
list(FILTER graphics_sources EXCLUDE REGEX "/graphics/scripts/")
add_library(karvelo_graphics STATIC ${graphics_sources})
karvelo_layer(karvelo_graphics)
karvelo_qt_target(karvelo_graphics)
target_link_libraries(karvelo_graphics PUBLIC karvelo_scripts karvelo_document karvelo_model
  karvelo_ui karvelo_core Qt6::Widgets Qt6::OpenGL Qt6::OpenGLWidgets OpenGL::GL OpenGL::GLU)
