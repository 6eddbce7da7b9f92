/*
 * Edits density, conductivity and heat capacity as text and passes them to a host as one set.
 * SetConstants fills the fields from given values; Ok runs ApplyConstants, which reads all three
 * fields, checks them singly and then together, and only then stores them and calls the host. The
 * members hold the last accepted set, while the edits may hold text not yet accepted.
 */
#include "solver-heat/dialogs/TemperatureConstForm.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "platform/Errors.h"
#include "platform/Messages.h"
#include "platform/Numbers.h"
#include "platform/qt/FieldCheck.h"
#include "platform/qt/QtPlatform.h"
#include "solver-heat/region/LPMRegionCell.h"

namespace solver_heat {

namespace {
QLineEdit* Row(QGridLayout* grid, int row, const char* caption, const char* unit, const char* name, QWidget* parent) {
    auto* label = new QLabel(QString::fromUtf8(caption), parent);
    grid->addWidget(label, row, 0);
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    label->setBuddy(edit);
    grid->addWidget(edit, row, 1);
    grid->addWidget(new QLabel(QString::fromUtf8(unit), parent), row, 2);
    return edit;
}
}  // namespace

TTemperatureConstForm::TTemperatureConstForm(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TemperatureConstForm"));
    setWindowTitle(QStringLiteral("Тепловые коэффициенты"));
    auto* grid = new QGridLayout(this);
    Edit1 = Row(grid, 0, "Плотность", "кг/м3", "Edit1", this);
    Edit2 = Row(grid, 1, "Коэффициент теплопроводности", "Вт/(м K)", "Edit2", this);
    Edit3 = Row(grid, 2, "Теплоемкость", "Дж/(кг K)", "Edit3", this);
    Button1 = new QPushButton(QStringLiteral("Ok"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button2 = new QPushButton(QStringLiteral("Отмена"), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    grid->addWidget(Button1, 3, 1);
    grid->addWidget(Button2, 3, 2);
    // A refused entry keeps the dialog open, since accept runs only when ApplyConstants returns
    // true.
    connect(Button1, &QPushButton::clicked, this, [this] {
        if (ApplyConstants()) accept();
    });
    // Cancel leaves the members and the host alone but also the typed text, so call SetConstants
    // before showing the form again.
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
}

// Parameters come as lambda, cp, density, but the rows run density, lambda, cp. Nothing is checked
// here and the host is not told.
void TTemperatureConstForm::SetConstants(Extended Lambda, Extended cp, Extended Density) {
    lmbd = Lambda;
    c = cp;
    dens = Density;
    Edit1->setText(platform::ToQ(platform::FloatToStr(dens)));
    Edit2->setText(platform::ToQ(platform::FloatToStr(lmbd)));
    Edit3->setText(platform::ToQ(platform::FloatToStr(c)));
}

bool TTemperatureConstForm::ApplyConstants() {
    return platform::ApplyFields([this] {
        // The scheme divides by c and rho, and lambda sets the direction of
        // the flow; no matter is denser than an atomic nucleus.
        const Extended rho = platform::FieldQuantity(Edit1, {0, false, kDensest, "кг/м3"});
        const Extended l = platform::FieldQuantity(Edit2, platform::AboveZero("Вт/(м K)"));
        const Extended cp = platform::FieldQuantity(Edit3, platform::AboveZero("Дж/(кг K)"));
        // Values that pass singly can still overflow or underflow in l / (cp * rho); 237 / (900 *
        // 2700) gives about 9.75e-5 and passes.
        if (!HasDiffusivity(l, cp, rho)) platform::RefuseField(Edit2, kNoDiffusivity);
        // Assigned after the last check, so a refusal never leaves a mix of old and new constants.
        lmbd = l;
        c = cp;
        dens = rho;
        if (host_) host_->SetTermalCoeffitionts(lmbd, c, dens);
    });
}

}  // namespace solver_heat
