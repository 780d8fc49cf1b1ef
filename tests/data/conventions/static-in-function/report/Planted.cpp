#include <string>

std::string Titel(int nummer) {
  static const std::string kVorsatz = "Seite ";  // constant: allowed
  static int aufrufe = 0;                        // the planted fault
  ++aufrufe;
  return kVorsatz + std::to_string(nummer);
}
