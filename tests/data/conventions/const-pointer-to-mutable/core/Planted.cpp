namespace {

int zaehler = 0;  // listed below

}  // namespace

// The pointer cannot be moved, but what it points to can be written.
int* const kZaehler = &zaehler;

int Naechster() { return ++*kZaehler; }
