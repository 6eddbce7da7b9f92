#include "solver-heat/dialogs/HeatConditionForms.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "platform/Messages.h"
#include "platform/qt/FieldCheck.h"
#include "platform/qt/QtPlatform.h"

namespace solver_heat {

namespace {
QLabel* Child(QWidget& form, const char* name) { return form.findChild<QLabel*>(QString::fromLatin1(name)); }
}  // namespace

TInletCondForm::TInletCondForm(solver::IConditionHost& host, QWidget* parent) : solver::TInletCondForm(host, parent) {
    // What a solid cannot be given: velocities, pressure, density, the
    // ideal-gas buttons and the gas boundary choice.
    for (const char* name : {"Label2", "Label3", "Label5", "Label6", "Label8", "Label9", "Label10"})
        Child(*this, name)->hide();
    for (QWidget* w : std::initializer_list<QWidget*>{Edit2, Edit3, Edit5, Edit6, PaintBox1, PaintBox2, PaintBox3,
                                                      BitBtn1, BitBtn2, BitBtn3, ComboBox3, RadioGroup1})
        w->hide();
    Label4 = Child(*this, "Label4");
    Label1 = Child(*this, "Label1");
    Label7 = Child(*this, "Label7");
    Label11 = new QLabel(QString::fromUtf8("Вт/м^2"), this);
    Label11->setObjectName(QStringLiteral("Label11"));
    // The value row on top, the coefficient under it.
    Label4->setGeometry(8, 10, 34, 20);
    Edit4->move(44, 8);
    Label4->setBuddy(Edit4);
    ComboBox2->setGeometry(122, 8, 64, 22);
    ComboBox2->setCurrentIndex(0);
    Label11->setGeometry(122, 10, 84, 20);
    Label1->setText(QStringLiteral("Alfa"));
    Label1->setGeometry(8, 36, 34, 20);
    Edit1->move(44, 34);
    Label1->setBuddy(Edit1);
    Label7->setText(QString::fromUtf8("Вт/(K м^2)"));
    Label7->setGeometry(122, 36, 84, 20);
    // The value first, as the rows stand.
    setTabOrder(Edit4, Edit1);
    GroupBox1->move(212, 4);
    GroupBox2->move(212, 60);
    Button1->move(264, 118);
    setFixedSize(450, 152);
    SetTypeFullConditionPublic(0);
}

void TInletCondForm::ArrangeGroups() {
    const std::uint8_t kind = TypeFullCondition;
    if (kind == 7) return;
    const bool flux = kind == 4, alfa = kind == 6;
    // A flux is no temperature: the value of the other quantity goes. A
    // temperature stays with the unit it was typed in.
    if (flux != showsFlux_) Edit4->clear();
    showsFlux_ = flux;
    Label4->setText(flux ? QStringLiteral("Q") : QStringLiteral("T"));
    Label4->show();
    Edit4->show();
    ComboBox2->setVisible(!flux);
    Label11->setVisible(flux);
    for (QWidget* w : std::initializer_list<QWidget*>{Label1, Edit1, Label7}) w->setVisible(alfa);
}

bool TInletCondForm::ApplyCondition() {
    const std::string name = platform::FromQ(ComboBox1->currentText());
    if (!name.empty()) return ApplyNamedCondition(name);
    return platform::ApplyFields([this] {
        const std::uint8_t kind = TypeFullCondition;
        Extended e = 0, alfa = 0;
        if (kind != 7) {
            // A flux is no temperature: any finite value.
            e = kind == 4 ? platform::FieldQuantity(Edit4) : KelvinTemperature();
            if (kind == 6) alfa = platform::FieldQuantity(Edit1, platform::NotNegative("Вт/(K м^2)"));
        }
        CallSetter(alfa, 0, 0, e, 0, 0, true, 0, platform::FromQ(Edit7->text()));
    });
}

const std::vector<std::string>& HeatCellTypeNames() {
    static const std::vector<std::string> names = {"Solid body", "Adiabatic", "Heat flow", "Temperature", "Temp Alfa"};
    return names;
}

TTpCellForm::TTpCellForm(QWidget* parent) : solver::TTpCellForm(parent) {
    ComboBox1->clear();
    for (const std::string& n : HeatCellTypeNames()) ComboBox1->addItem(platform::ToQ(n));
}

}  // namespace solver_heat
