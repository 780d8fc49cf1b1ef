// Writes the drawing scripts of the hanger parts, nuts and sleeve dowels:
// the comma set ("GRAFIK3D…") and the point set ("PGRAFIK3D…", the same text
// with every comma replaced by a point).
//   GenerateDrawingScripts --out DIR    one file per script, NAME.skr (build)
//   GenerateDrawingScripts --dump DIR   the same as NAME.txt for review

#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>

#include "core/FileUtil.h"
#include "tools/drawingscripts/Teile.h"

int main(int argc, char** argv) {
  if (argc != 3 || (std::string(argv[1]) != "--out" && std::string(argv[1]) != "--dump")) {
    std::fprintf(stderr, "usage: %s --out DIR | --dump DIR\n", argv[0]);
    return 2;
  }
  const std::string ext = std::string(argv[1]) == "--out" ? ".skr" : ".txt";
  try {
    const std::filesystem::path dir = argv[2];
    std::filesystem::create_directories(dir);
    for (const auto& s : drawingscripts::AlleSkripte()) {
      std::string error;
      if (!karvelo::WriteFileAtomic(dir / (s.name + ext), s.text, &error) ||
          !karvelo::WriteFileAtomic(dir / ("P" + s.name + ext), drawingscripts::PunktText(s.text),
                                    &error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
      }
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
  return 0;
}
