// Two branches of one chain doing the same: one of them is likely a slip.
int Breite(int s) {
  if (s <= 125) {
    return 34;
  } else if (s <= 175) {
    return 34;
  }
  return 46;
}
