#include "dialogs/TF_Info.h"

#include "dialogs/Eingabefelder.h"
#include "ui/Sprachtabelle.h"
#include "ui_TF_Info.h"

TF_Info::TF_Info(QWidget* parent)
    : DialogBasis(parent, "Info", karvelo::Knopf | karvelo::Beschriftung),
      ui_(std::make_unique<Ui::TF_Info>()) {
  ui_->setupUi(this);
  SchliessenMit(ui_->Btn_Schliessen);
  // The traffic lights as the pages show them.
  const std::pair<QLabel*, const char*> bilder[] = {{ui_->I_Gruen, "SmilieGruen"},
                                                    {ui_->I_Gelb, "SmilieGelb"},
                                                    {ui_->I_Rot, "SmilieRot"},
                                                    {ui_->I_Weiss, "SmilieWeiss"}};
  for (const auto& [label, name] : bilder) label->setPixmap(karvelo::DialogBild(name));
}

TF_Info::~TF_Info() = default;

void TF_Info::FormShow() {
  // The colour of an input field whose geometry does not suffice.
  ui_->TE_Info->setStyleSheet(QStringLiteral("QLineEdit { background-color: rgb(255, 140, 0); }"));
}
