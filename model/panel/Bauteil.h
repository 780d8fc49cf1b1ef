#pragma once
// Common base of every fastening part on a precast panel: position, air gap,
// diameter, the characteristic loads the panel hands in, partial safety
// factors, the permissible loads and minimum values each part's type choice
// fills in, and the data that detail lists, drawings and reports read.
//
// Units: lengths in mm, loads in kN. Loads are signed: positive presses the
// part against the wall (compression), negative pulls (tension); the design
// loads carry the same sign.
//
// A part is never created bare. Each most-derived constructor ends with its
// own set-up (MaszeSetzen), so a new part is in exactly its documented state.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Detail.h"
#include "core/Section.h"
#include "core/Zubehoer.h"
#include "model/panel/Plattenmasse.h"
#include "model/panel/ZubehoerBlock.h"

class TBauteil {
 public:
  virtual ~TBauteil() = default;
  TBauteil& operator=(const TBauteil&) = delete;

  // A working copy of the part with every field, of the part's own class
  // (dialogs edit copies; reports run mutating routines on copies).
  virtual std::unique_ptr<TBauteil> Clone() const = 0;

  // --- Virtual operations, in slot order -----------------------------------
  // 0: choose the type (empty Typ: by the current loads; a decimal integer:
  //    the type of that index) and set dimensions, permissible loads and
  //    minimum values. Each part documents the texts it accepts.
  virtual void MaszeSetzen(const std::string& Typ) = 0;
  // 1: full model designation.
  virtual std::string GetAnkerName() const = 0;
  // 2: model series designation, with or without the hyphen(s).
  virtual std::string GetAnkerTyp(bool Bindestrich) const = 0;
  // 3: the part block of the project file.
  virtual std::vector<std::string> SpeicherText() const = 0;
  // 4: reads a part block back from the panel's section: line 0 is the slot
  //    marker, line k + 1 block line k. A section whose line 1 is not the
  //    part's key changes nothing. Raises karvelo::StoredValueError (without
  //    the object, which the panel adds: TeilLaden) for a designation the
  //    part's tables do not hold exactly or a type index outside its table.
  virtual void Laden(const karvelo::Section& s) = 0;
  // 5: sets the part up from the designations of a detail list.
  virtual void DefaultDetailName(const std::string& Bez, const std::string& Einb,
                                 const std::string& Einb2) = 0;
  // 6: GetMaxLast <= ZulaessigeDruckLast.
  virtual bool CheckDrucklast() const;
  // 7: |GetMinLast| <= ZulaessigeLast (the magnitude, also when positive).
  virtual bool CheckZuglast() const;

  // After a part block is read: raises karvelo::StoredValueError (naming
  // Objekt, the quantity and the value) for a stored value outside its
  // plausible range. The base checks the common head; each part adds the
  // values its own block stores.
  virtual void WerteBereichPruefen(const std::string& Objekt) const;

  // --- Inputs ---------------------------------------------------------------
  void SetPosX(float v) { PosX = v; }
  void SetPosY(float v) { PosY = v; }
  void SetDurchmesser(float v) { Durchmesser = v; }
  void SetWindDruck(float v) { WindDruck = v; }
  void SetWindsog(float v) { WindSog = v; }
  void Setgamma_G_sup(float v) { gamma_G_sup = v; }
  void Setgamma_G_stb(float v) { gamma_G_stb = v; }
  void Setgamma_Q_WD(float v) { gamma_Q_WD = v; }
  void Setgamma_Q_WS(float v) { gamma_Q_WS = v; }
  // Stores the permanent load in Drucklast and in Zuglast.
  void SetDrucklast(float NeuD);
  // Stores the air gap, then MaszeSetzen(DetailIndex as decimal text): the
  // part keeps its type and recomputes what depends on the air gap.
  void SetLuftschicht(float NeuL);
  // Stores b and resets the factors: gamma_G_sup 1.35, gamma_G_stb 1.0,
  // gamma_Q_WD 1.5, gamma_Q_WS 1.2 when b, else 1.5.
  void SetGammaAktiv(bool b);

  // --- Fields ---------------------------------------------------------------
  float GetPosX() const { return PosX; }
  float GetPosY() const { return PosY; }
  float GetLuftschicht() const { return Luftschicht; }
  float GetDurchmesser() const { return Durchmesser; }
  float GetDrucklast() const { return Drucklast; }
  float GetWindDruck() const { return WindDruck; }
  float GetWindSog() const { return WindSog; }
  float GetZulaessigeLast() const { return ZulaessigeLast; }
  float GetZulaessigeDruckLast() const { return ZulaessigeDruckLast; }
  float GetZulaessigeDruckLastET() const { return ZulaessigeDruckLastET; }
  float Getgamma_G_sup() const { return gamma_G_sup; }
  float Getgamma_G_stb() const { return gamma_G_stb; }
  float Getgamma_Q_WD() const { return gamma_Q_WD; }
  float Getgamma_Q_WS() const { return gamma_Q_WS; }
  bool GetGammaAktiv() const { return GammaAktiv; }
  float GetMinPosX() const { return minPosX; }
  float GetMinPosY() const { return minPosY; }
  float GetMinBetondicke() const { return minBetondicke; }
  float GetMinWandabstand() const { return minWandabstand; }
  const std::string& GetMinBetonGuete() const { return minBetonGuete; }
  float GetEffVerankerungstiefe() const { return effVerankerungstiefe; }

  // --- Design loads (kN), recomputed from the fields on every call ---------
  float GetDesignLast() const;      // G x gamma_G_sup
  float GetDesignDruckMax() const;  // G x gamma_G_sup + WD x gamma_Q_WD
  float GetDesignDruckMin() const;  // G x gamma_G_stb + WD x gamma_Q_WD
  float GetDesignSogMax() const;    // G x gamma_G_sup + WS x gamma_Q_WS
  float GetDesignSogMin() const;    // G x gamma_G_stb + WS x gamma_Q_WS
  // Largest / smallest of the five in the order above (first of equals wins).
  // A negative GetMinLast is the governing tension. When one of the five is
  // not a number, both are NaN: a load that went astray is never skipped.
  float GetMaxLast() const;
  float GetMinLast() const;

  // --- Common checks ---------------------------------------------------------
  // True when every number the part's checks take is a number: position, air
  // gap, diameter, the four loads, the partial factors and the permissible
  // loads. Every check of a part fails (a utilisation is +infinity) while one
  // of them is not, so a value that went astray never shows as passed.
  bool WerteEndlich() const;
  // Panel thickness BTDicke (mm) >= minBetondicke.
  bool CheckMinDicke(float BTDicke) const;
  // BTBreite / 2 - |PosX| >= minPosX and BTHoehe / 2 - |PosY| >= minPosY.
  bool CheckRandabstand(karvelo::Plattenbreite BTBreite, karvelo::Plattenhoehe BTHoehe) const;
  // Utilisations of the part's own loads (the rule of model/channel/Auslastung.h):
  // |GetMaxLast| / ZulaessigeDruckLast, the compression on the part by its
  // magnitude;
  float Nachweis_Drucklast() const;
  // GetMaxLast / ZulaessigeDruckLastET, compression on the built-in part
  // (negative under tension);
  float Nachweis_DrucklastET() const;
  // -GetMinLast / ZulaessigeLast, tension on the built-in part (negative under
  // compression).
  float Nachweis_ZuglastET() const;

  // Takes over copies of a detail's accessories: the slots grow to Zub's
  // length (never shrink); each slot of Zub's length is replaced by a copy of
  // Zub's item (NeuTyp) or emptied; later slots keep their items.
  void ZubehoerUebernehmen(const TZubehoerArray& Zub);

  // --- Public data, read and written by panels, lists, views and reports ----
  int32_t DetailIndex = 0;     // index of the type in the part's own table
  std::string DetailName;      // detail name in the detail lists (e.g. D1)
  std::string Einbauteil;      // built-in part cast into the panel ("" = none)
  std::string EinbauteilName;  // detail name of the built-in part
  std::string GesetzteLast;    // chosen load level as text (e.g. "3,5")
  std::string Duebel;          // dowel fixing the part to the wall
  std::string Material;        // material designation
  TZubehoerArray Zubehoer;     // accessory slots; 12 empty in in-house mode
  // Drawing-script resource names without the script set ("Grafik3D…");
  // whoever opens a script puts the set of its settings before the name.
  std::vector<std::string> Dateien;
  bool Drucken = false;  // selected for printing
  // Whether MaszeSetzen gives the part its automatic detail names: the
  // project's choice, handed down by the panel that holds the part (a part
  // of a project read from a file keeps the names the file holds).
  Detailnamen Benennung = Detailnamen::Automatisch;

 protected:
  // `Neu`: the defaults of the field list; 12 empty accessory slots when
  // the calling thread is in in-house mode (Hausmodus()).
  explicit TBauteil(Detailnamen Namen = Detailnamen::Automatisch);
  // Parts are copied only through Clone.
  TBauteil(const TBauteil&) = default;
  // Tag of the copy constructors Clone uses; it cannot be named outside the
  // part classes.
  struct KopieTag {};

  // Block lines 0-17 shared by every part block: the key, PosX, PosY,
  // Luftschicht, Durchmesser, Drucklast, Zuglast, WindDruck, WindSog,
  // ZulaessigeLast, gamma_G_sup, gamma_G_stb, gamma_Q_WD, minPosX, minPosY,
  // minBetondicke (Runden, 3 decimals), DetailName, Einbauteil.
  std::vector<std::string> KopfText(const std::string& Schluessel) const;
  // Reads that head back: the number lines (section lines 2 to 16), where a
  // line that does not parse leaves its field unchanged, and the detail name
  // and built-in part (lines 17 and 18).
  void KopfLaden(const karvelo::Section& s);
  // The six block lines most parts keep after their own fields: the
  // permissible compression (Runden, 3 decimals), the chosen load level, the
  // dowel, gamma_Q_WS (Runden, 3 decimals), the gamma switch and the built-in
  // part's detail name.
  void LastZeilenText(std::vector<std::string>& out) const;
  // Reads them back from section line `ab` on: a number or switch that does
  // not parse leaves its field unchanged, a text line is taken as it stands.
  void LastZeilenLaden(const karvelo::Section& s, int32_t ab);

  // The type index as MaszeSetzen receives it ("3").
  static std::string IndexText(int32_t i);
  // True with the value when Typ is a decimal integer ("-1", "12").
  static bool IstIndex(const std::string& Typ, int32_t& i);

  float PosX = 0;                   // from the panel's vertical centre line
  float PosY = 0;                   // from the panel's horizontal centre line
  float Luftschicht = 250;          // air gap between panel back and wall
  float Durchmesser = 16;           // thread or bar diameter
  float Drucklast = 0;              // characteristic permanent load
  float Zuglast = 0;                // second load value; SetDrucklast stores G here too
  float WindDruck = 0;              // characteristic wind-pressure force
  float WindSog = 0;                // characteristic wind-suction force
  float ZulaessigeLast = 0;         // permissible tension
  float ZulaessigeDruckLast = 0;    // permissible compression
  float ZulaessigeDruckLastET = 0;  // permissible load of the built-in part
  float gamma_G_sup = 1.35f;
  float gamma_G_stb = 1.0f;
  float gamma_Q_WD = 1.5f;
  float gamma_Q_WS = 1.5f;
  bool GammaAktiv = false;
  float minPosY = 50;       // minimum distance to top and bottom edges
  float minPosX = 50;       // minimum distance to the side edges
  float minBetondicke = 0;  // minimum panel thickness
  float minWandabstand = 10;
  std::string minBetonGuete;  // minimum concrete class, e.g. "C25/30"
  float effVerankerungstiefe = 0;
  std::string Ankertyp;  // designation of the chosen anchor type
};

// Reads part t's block (TBauteil::Laden) for the panel named `Platte`, in
// its place `Platz` ("PKH1", "DZo1", "PKE0"): a range or catalogue error of
// the part is raised again naming the panel and the place, its field as
// "Platz.Feld".
void TeilLaden(TBauteil& t, const karvelo::Section& s, const std::string& Platte,
               const std::string& Platz);

// A drawing-script name as a project file holds it: a script name of the
// program ("Grafik3D…") with the script set that goes with the number style
// the file is written in ("P" before it in the point style, SkriptsatzZu);
// any other text as it stands.
std::string SkriptNameInDatei(const std::string& Name);
// The name of a project file's line without the script set, as the part
// keeps it: "PGrafik3D…" loses its "P"; any other text as it stands.
std::string SkriptNameAusDatei(const std::string& Zeile);

// Clone of a part whose class is known statically: a copy of that class.
template <class T>
std::unique_ptr<T> BauteilKopie(const T& t) {
  return std::unique_ptr<T>(static_cast<T*>(t.Clone().release()));
}
