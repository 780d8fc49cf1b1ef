#pragma once
#include <cstdint>
#include <functional>
#include <string>

// Declared here, counted at its definition only.
extern int32_t Zwischenspeicher;

class Merker {
 public:
  static int32_t Anzahl;  // a class member
  void Merken(int32_t wert, std::function<void(int32_t)> danach = {});

 private:
  int32_t wert_ = 0;
  std::string name_{"x"};
};

inline constexpr const char* kName = "Merker";
