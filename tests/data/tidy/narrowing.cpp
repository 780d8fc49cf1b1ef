// A double silently cut to an int.
int Gerundet(double Wert) {
  int n = 0;
  n += Wert;
  return n;
}
