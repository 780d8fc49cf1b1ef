#include "dialoglogik/DateiVorschlag.h"

namespace karvelo {
namespace {

// The position of the extension's dot in the file name part, npos without.
std::size_t Punkt(std::string_view pfad) {
  const std::size_t name = pfad.rfind('/');
  const std::size_t punkt = pfad.rfind('.');
  if (punkt == std::string_view::npos) return punkt;
  if (name != std::string_view::npos && punkt < name) return std::string_view::npos;
  // A file name that only begins with a dot has no extension.
  if (punkt == (name == std::string_view::npos ? 0 : name + 1)) return std::string_view::npos;
  return punkt;
}

}  // namespace

bool KrvDatei(std::string_view pfad) {
  const std::size_t p = Punkt(pfad);
  return p != std::string_view::npos && pfad.substr(p + 1) == "krv";
}

std::string SpeichernVorschlag(std::string_view pfad, bool nurLesen) {
  if (nurLesen && KrvDatei(pfad)) {
    const std::size_t name = pfad.rfind('/');
    return name == std::string_view::npos ? std::string() : std::string(pfad.substr(0, name + 1));
  }
  if (pfad.empty() || KrvDatei(pfad)) return std::string(pfad);
  const std::size_t p = Punkt(pfad);
  return std::string(p == std::string_view::npos ? pfad : pfad.substr(0, p)) + ".krv";
}

}  // namespace karvelo
