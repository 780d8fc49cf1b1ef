// The picture generator: draws the pictures named on the command line into
// the folder given first, each as <name>.png.
//
//   karvelo-pictures <folder> <name>...
//
// The names are the ones the build found in the KARVELO_BILD lines of this
// folder's sources; a registered picture that was not asked for, a name
// without picture and a name registered twice are errors, so the build and
// the sources cannot drift apart.

#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include <cstdio>
#include <exception>
#include <map>
#include <set>
#include <string>

#include "Bild.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s <folder> <name>...\n", argv[0]);
    return 2;
  }
  const std::string ordner = argv[1];
  std::map<std::string, const bilder::BildAngabe*> bilder;
  int fehler = 0;
  for (const bilder::BildAngabe& b : bilder::Alle()) {
    if (!bilder.emplace(b.name, &b).second) {
      std::fprintf(stderr, "picture %s is drawn twice\n", b.name);
      ++fehler;
    }
  }
  std::set<std::string> verlangt;
  for (int i = 2; i < argc; ++i) verlangt.insert(argv[i]);
  for (const auto& [name, b] : bilder) {
    if (verlangt.count(name) == 0) {
      std::fprintf(stderr,
                   "picture %s was not found by the build (keep \"KARVELO_BILD(%s\" on one line)\n",
                   name.c_str(), name.c_str());
      ++fehler;
    }
  }
  for (const std::string& name : verlangt) {
    auto it = bilder.find(name);
    if (it == bilder.end()) {
      std::fprintf(stderr, "no picture is drawn under the name %s\n", name.c_str());
      ++fehler;
      continue;
    }
    try {
      bilder::PictureCanvas L(it->second->breite, it->second->hoehe);
      it->second->zeichnen(L);
      const std::string pfad = ordner + "/" + name + ".png";
      if (!L.PngSchreiben(pfad)) {
        std::fprintf(stderr, "cannot write %s\n", pfad.c_str());
        ++fehler;
      }
    } catch (const std::exception& e) {
      std::fprintf(stderr, "picture %s: %s\n", name.c_str(), e.what());
      ++fehler;
    }
  }
  // Let the libraries release what they keep for the whole run.
  cairo_debug_reset_static_data();
  FcFini();
  return fehler == 0 ? 0 : 1;
}
