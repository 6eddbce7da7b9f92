#pragma once
// The dialogs both programs share: the periodic end law, the history
// settings, the drawing period, the interval disturbance, and the history
// colour map. What "Ok" reads is in methods the tests call directly.
#include <QDialog>
#include <QWidget>
#include <functional>

#include "fields1d/model/FieldModel.h"
#include "platform/qt/WindowKit.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace fields1d {

// "Параметры": the length and the variant's physical rows (Edit1, Edit2, ..),
// then the algorithm group: Edit6 read as a count or as a step, Edit7.
class TParametersForm : public QDialog {
public:
    // One row: its caption and the general value its edit holds.
    struct TRow {
        const char* Caption;
        Extended TGeneralValues::*Value;
    };
    // Edits stand at `editX`; the dialog is `width` wide and as tall as
    // its rows need.
    TParametersForm(const std::vector<TRow>& rows, int width, int editX, QWidget* parent = nullptr);
    std::vector<QLabel*> RowLabels;
    std::vector<QLineEdit*> RowEdits;
    QLabel *Label1, *Label2, *Label6, *Label7;
    QLineEdit *Edit1, *Edit2, *Edit6, *Edit7;
    QGroupBox* GroupBox1;
    QRadioButton *RadioButton1, *RadioButton2;
    QPushButton *Button2, *Button3;
    TFieldModel* Model = nullptr;
    void Fill(TFieldModel& m);
    // "Ok": false (dialog stays open) on a bad entry or a refused value.
    bool Button2Click();

private:
    std::vector<TRow> rows_;
};

// A dialog whose check box switches a group of entries on and off, closed
// by "Закрыть". Its height follows the number of entries.
class TSwitchForm : public QDialog {
public:
    struct TEntry {
        const char* Caption;
        QString Text;
    };
    // `groupSwitched`: the group box itself is switched with its entries.
    TSwitchForm(int width, const QString& check, const QString& group, const std::vector<TEntry>& entries, int editX,
                int editWidth, bool groupSwitched, QWidget* parent = nullptr);
    QCheckBox* CheckBox1;
    QGroupBox* GroupBox1;
    std::vector<QLabel*> EntryLabels;
    std::vector<QLineEdit*> EntryEdits;
    QPushButton* Button1;
    void CheckBox1Click();

private:
    bool groupSwitched_;
};

// "Левая граница" / "Правая граница".
class TFormGU : public TSwitchForm {
public:
    TFormGU(const QString& caption, QWidget* parent = nullptr);
    QLabel *Label1, *Label2, *Label3;
    QLineEdit *Edit1, *Edit2, *Edit3;
    // The law into an end record (raises the conversion error).
    void ReadLaw(TEndValues& end) const;
};

// "Параметры сохранения истории".
class THistoryForm : public TSwitchForm {
public:
    explicit THistoryForm(const QString& period, QWidget* parent = nullptr);
    QLabel *Label1, *Label2;
    QLineEdit *Edit1, *Edit2;
    THistoryValues Read() const;  // raises the conversion error
    // The grid the count of saves is checked against.
    std::function<int()> NumberX = [] { return 1; };
    // "Закрыть": closes only on settings that are taken, else the field at
    // fault is refused and the dialog stays.
    void Button1Click();
    // Closed otherwise: the settings last taken come back.
    void reject() override;

private:
    bool keptSave_ = false;
    QString keptPeriod_, keptMoments_;
    void Keep();
};

// A dialog of one entry with "Ok" and "Отмена"; the owner connects them.
class TOneValueForm : public QDialog {
public:
    TOneValueForm(const char* name, const QString& caption, int width, const QString& label, int editX,
                  QWidget* parent = nullptr);
    QLabel* Label1;
    QLineEdit* Edit1;
    QPushButton *Button1, *Button2;
};

// "Период отрисовки".
class TDrawPeriodForm : public TOneValueForm {
public:
    explicit TDrawPeriodForm(QWidget* parent = nullptr);
    std::function<bool(std::int64_t)> OnOk;
    void Button1Click();
};

// The interval disturbance: "Резкий скачок" or "Синусоидальный скачок".
class TDistributionForm : public QDialog {
public:
    TDistributionForm(const QString& caption, const QString& typeLabel, const QString& valueLabel,
                      QWidget* parent = nullptr);
    QLabel *Label1, *Label2;
    QComboBox* ComboBox1;
    QLineEdit* Edit1;
    QPushButton *Button1, *Button2;
    // Item 0 or 1 with the value typed.
    std::function<void(int, Extended)> OnOk;
    void Button1Click();
};

// "Изообласти истории": one 2 × 2 cell per node and moment.
class TDrawColorHistoryForm : public QWidget {
public:
    TDrawColorHistoryForm(const TFieldModel* const* model, QWidget* parent = nullptr);
    int TypePalitra = 63;
    platform::TPaintBox* PaintBox1;
    void DrawPicture();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    const TFieldModel* const* model_;
};

}  // namespace fields1d
