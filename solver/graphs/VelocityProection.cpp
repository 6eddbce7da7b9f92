/*
 * Lets the user pick one of nine velocity projections and hands its code to the graph that asked.
 * The caller sets the form pointer and its Active flag before the choice is confirmed; without
 * them only TypePar is filled. Ok runs Button1Click, and the dialog is accepted only if that
 * returns true.
 */
#include "solver/graphs/VelocityProection.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include "solver/graphs/Grafic2dForm.h"
#include "solver/graphs/GraphWindows.h"

namespace solver {

const char* const* VelocityProectionItems() {
    static const char* const items[9] = {"Плоскость XY",    "Плоскость XZ",    "Плоскость YZ",
                                         "Ось X",           "Ось Y",           "Ось Z",
                                         "Модуль по оси X", "Модуль по оси Y", "Модуль по оси Z"};
    return items;
}

TGetVelocityProectionForm::TGetVelocityProectionForm(TGraphWindows& owner, QWidget* parent)
    : QDialog(parent), owner_(owner) {
    setObjectName(QStringLiteral("GetVelocityProectionForm"));
    setWindowTitle(QStringLiteral("Проекция"));
    setFixedSize(297, 74);
    Label1 = new QLabel(QString::fromStdString(owner.Source().ProjectionCaption()), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(8, 8, 120, 20);
    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setEditable(false);
    ComboBox1->setGeometry(132, 6, 157, 22);
    for (int i = 0; i < 9; ++i) ComboBox1->addItem(QString::fromUtf8(VelocityProectionItems()[i]));
    // Adding the first item to an empty box selects it, so the selection is cleared here to demand
    // a real choice. The signal is connected later, hence Button1 is disabled by hand.
    ComboBox1->setCurrentIndex(-1);
    Button1 = new QPushButton(QStringLiteral("Ok"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(60, 40, 75, 25);
    Button1->setEnabled(false);
    Button2 = new QPushButton(QString::fromUtf8("Отмена"), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    Button2->setGeometry(160, 40, 75, 25);
    connect(ComboBox1, &QComboBox::currentIndexChanged, this, [this](int index) { Button1->setEnabled(index >= 0); });
    connect(Button1, &QPushButton::clicked, this, [this] {
        if (Button1Click()) accept();
    });
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
}

bool TGetVelocityProectionForm::Button1Click() {
    const int index = ComboBox1->currentIndex();
    if (index < 0 || index > 8) return false;
    // The code is the list position plus 101, so the fifth item, "Ось Y", gives 105; reordering
    // the items would change the codes sent.
    TypePar = 101 + index;
    if (Form3DActive && Form3DGrafic) owner_.ProjectionChosen(Form3DGrafic, TypePar);
    if (Form2DActive && Form2DGrafic) {
        // The line graph either swaps its present parameter for the chosen one or gains it as a
        // further one.
        if (Form2DGrafic->ReplaceParameter)
            owner_.Lines.ChangeParameterForm(Form2DGrafic->NumberForm, TypePar);
        else
            owner_.Lines.AddParameterForm(Form2DGrafic->NumberForm, TypePar);
    }
    return true;
}

}  // namespace solver
