/*
 * Applies a graph setup to the Qt graph windows and runs the dialog in which the user picks bodies
 * for a graph or a delete. The dialog is filled by SetParameters, then SetTypeOperation shows the
 * lists the operation needs and preselects bodies. Ok passes the four list positions through
 * GetParameters to ApplyPlanetChoice, which calls the target. In each group, picking from one list
 * clears the other, so a group names one body at most.
 */
#include "gravitation/graphwindows/GraficWindows.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/Numbers.h"

namespace gravitation {

void TPointGraficWindow::ShowGrafic(const TGraficSetup& setup) {
    setWindowTitle(QString::fromStdString(setup.Caption));
    FonColor = setup.FonColor;
    GraficColor = setup.GraficColor;
    GraficLineTol = setup.GraficLineTol;
    show();
    DrawPicture();
}

// Takes only the caption and the number of curves from the setup; its colours and line width are
// not applied here.
void TEnergyGraficWindow::ShowGrafic(const TGraficSetup& setup) {
    setWindowTitle(QString::fromStdString(setup.Caption));
    NumberGrafics = setup.NumberGrafics;
    show();
    DrawPicture();
}

namespace {

QComboBox* List(const char* name, QWidget* parent) {
    auto* c = new QComboBox(parent);
    c->setObjectName(QString::fromLatin1(name));
    return c;
}

// The text goes through fromUtf8 because the captions are Cyrillic, while object names are plain
// ASCII and need only Latin-1.
QLabel* Caption(const char* name, const char* text, QWidget* parent) {
    auto* l = new QLabel(QString::fromUtf8(text), parent);
    l->setObjectName(QString::fromLatin1(name));
    return l;
}

}  // namespace

// The target is abstract and is kept by reference, so it must outlive the dialog. The widgets get
// a parent and are deleted by Qt along with it.
TChoicePlanetForm::TChoicePlanetForm(IPlanetChoiceTarget& target, QWidget* parent) : QDialog(parent), target_(target) {
    setObjectName(QStringLiteral("ChoicePlanetForm"));
    setWindowTitle(QStringLiteral("Выбор планет"));
    auto* layout = new QVBoxLayout(this);
    GroupBox1 = new QGroupBox(QStringLiteral("Первое тело"), this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    GroupBox2 = new QGroupBox(QStringLiteral("Второе тело"), this);
    GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
    auto* g1 = new QVBoxLayout(GroupBox1);
    Label1 = Caption("Label1", "Движущиеся тела", GroupBox1);
    ComboBox1 = List("ComboBox1", GroupBox1);
    Label3 = Caption("Label3", "Стационарные  тела", GroupBox1);
    ComboBox2 = List("ComboBox2", GroupBox1);
    // The casts give the braced list a single element type; labels and combo boxes mixed would not
    // let the loop deduce one. The order in the list is the order on screen.
    for (QWidget* w : {static_cast<QWidget*>(Label1), static_cast<QWidget*>(ComboBox1), static_cast<QWidget*>(Label3),
                       static_cast<QWidget*>(ComboBox2)})
        g1->addWidget(w);
    auto* g2 = new QVBoxLayout(GroupBox2);
    Label2 = Caption("Label2", "Движущиеся тела", GroupBox2);
    ComboBox3 = List("ComboBox3", GroupBox2);
    Label4 = Caption("Label4", "Стационарные  тела", GroupBox2);
    ComboBox4 = List("ComboBox4", GroupBox2);
    for (QWidget* w : {static_cast<QWidget*>(Label2), static_cast<QWidget*>(ComboBox3), static_cast<QWidget*>(Label4),
                       static_cast<QWidget*>(ComboBox4)})
        g2->addWidget(w);
    Button1 = new QPushButton(QStringLiteral("Ok"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button2 = new QPushButton(QStringLiteral("Отмена"), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    layout->addWidget(GroupBox1);
    layout->addWidget(GroupBox2);
    layout->addWidget(Button1);
    layout->addWidget(Button2);
    // The activated signal comes only from a user's pick, not from setCurrentIndex. That lets the
    // handlers clear the neighbouring list without calling each other in a loop, and lets
    // SetTypeOperation set all four lists without one wiping another.
    connect(ComboBox1, &QComboBox::activated, this, [this] { ComboBox1Change(); });
    connect(ComboBox2, &QComboBox::activated, this, [this] { ComboBox2Change(); });
    connect(ComboBox3, &QComboBox::activated, this, [this] { ComboBox3Change(); });
    connect(ComboBox4, &QComboBox::activated, this, [this] { ComboBox4Change(); });
    connect(Button1, &QPushButton::clicked, this, [this] {
        // An incomplete choice is said and the dialog stays for another.
        if (GetParameters()) accept();
    });
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
}

// Call this before SetTypeOperation, which counts the entries to find its defaults; refilling
// afterwards would drop the selection. Entries keep the order of the names, since their positions
// later become body numbers.
void TChoicePlanetForm::SetParameters(const std::vector<std::string>& moveNames,
                                      const std::vector<std::string>& statNames) {
    const auto fill = [](QComboBox* c, const std::vector<std::string>& names) {
        c->clear();
        // An unnamed body is listed by its 1-based number, so an empty third name appears as "3".
        for (std::size_t i = 0; i < names.size(); ++i)
            c->addItem(QString::fromStdString(names[i].empty() ? platform::IntToStr(static_cast<long long>(i) + 1)
                                                               : names[i]));
        // Qt selects the first item added to an empty combo box. Without this reset both lists of
        // a group would hold a selection.
        c->setCurrentIndex(-1);
    };
    fill(ComboBox1, moveNames);
    fill(ComboBox3, moveNames);
    fill(ComboBox2, statNames);
    fill(ComboBox4, statNames);
}

void TChoicePlanetForm::SetTypeOperation(int type) {
    TypeOperation = type;
    // Hiding the group takes its labels and both lists with it, so only the first group's
    // stationary list needs switching by itself below.
    GroupBox2->setVisible(ChoiceShowsSecond(type));
    Label3->setVisible(ChoiceShowsStationary(type));
    ComboBox2->setVisible(ChoiceShowsStationary(type));
    // For a force graph with one moving and two stationary bodies this selects entry 0 in
    // ComboBox1 and in ComboBox4 and leaves the other two at -1. Lists that take no part also get
    // -1, which clears what an earlier operation left there.
    const TPlanetChoice c = DefaultPlanetChoice(type, ComboBox1->count(), ComboBox2->count());
    ComboBox1->setCurrentIndex(c.MoveFirst);
    ComboBox2->setCurrentIndex(c.StatFirst);
    ComboBox3->setCurrentIndex(c.MoveSecond);
    ComboBox4->setCurrentIndex(c.StatSecond);
}

void TChoicePlanetForm::ComboBox1Change() { ComboBox2->setCurrentIndex(-1); }
void TChoicePlanetForm::ComboBox2Change() { ComboBox1->setCurrentIndex(-1); }
void TChoicePlanetForm::ComboBox3Change() { ComboBox4->setCurrentIndex(-1); }
void TChoicePlanetForm::ComboBox4Change() { ComboBox3->setCurrentIndex(-1); }

// An empty list or one without a selection reports -1, the same "none" that TPlanetChoice uses, so
// the positions pass on unchanged. False means the choice was incomplete and the message has
// already been shown; the Ok handler then keeps the dialog open.
bool TChoicePlanetForm::GetParameters() {
    TPlanetChoice c;
    c.MoveFirst = ComboBox1->currentIndex();
    c.StatFirst = ComboBox2->currentIndex();
    c.MoveSecond = ComboBox3->currentIndex();
    c.StatSecond = ComboBox4->currentIndex();
    return ApplyPlanetChoice(TypeOperation, c, target_);
}

}  // namespace gravitation
