#pragma once
// The one path by which a dialog refuses a field: the value read or the
// quantity computed from it is checked against the quantity's range, a
// refusal names the field, and the dialog shows one message, keeps all its
// values and puts the focus in the field to mend. Dialogs call their
// apply step through ApplyFields and close only when it succeeded.
#include <QString>
#include <functional>
#include <limits>
#include <stdexcept>
#include <string>

#include "platform/Extended.h"

class QLineEdit;
class QWidget;

namespace platform {

inline constexpr const char* kWrongFieldData = "Неправильно заданы данные";

// A refused field and the whole message that says so.
class FieldRefused : public std::runtime_error {
public:
    FieldRefused(const QWidget* field, const std::string& message)
        : std::runtime_error(message), field_(const_cast<QWidget*>(field)) {}
    QWidget* Field() const { return field_; }

private:
    QWidget* field_;
};

// The values a quantity may take: above (or from) Lower, at most Upper,
// finite always; Unit is written after the bounds in a message.
struct TQuantityRange {
    Extended Lower = -std::numeric_limits<Extended>::infinity();
    bool LowerIncluded = true;
    Extended Upper = std::numeric_limits<Extended>::infinity();
    std::string Unit;
};
// Absolute temperature, pressure, density, a time step: above zero.
TQuantityRange AboveZero(std::string unit = {});
// A coefficient that is zero or more.
TQuantityRange NotNegative(std::string unit = {});

// "<heading> (поле «caption»)", then ": reason" when there is one. The
// caption is the field's own (FieldCaption) unless one is given.
std::string FieldMessage(const QWidget* field, const std::string& reason = {}, const QString& caption = {},
                         const std::string& heading = kWrongFieldData);
[[noreturn]] void RefuseField(const QWidget* field, const std::string& reason = {}, const QString& caption = {},
                              const std::string& heading = kWrongFieldData);
// Why `value` is outside `range`, empty when it is inside.
std::string RangeRefusal(Extended value, const TQuantityRange& range);
// `value` (the field's or one computed from it, called `quantity` in the
// message) when it lies in the range, else the field is refused.
Extended CheckQuantity(const QWidget* field, Extended value, const TQuantityRange& range,
                       const std::string& quantity = {}, const QString& caption = {});
// The number a field holds, in the range; an empty text or one that is no
// number is refused too.
Extended FieldQuantity(const QLineEdit* field, const TQuantityRange& range = {}, const QString& caption = {});

// Runs a dialog's apply step. A refused field gets its message (one) and
// the focus with its text selected; a conversion error its message. False
// then, and the caller keeps its dialog open.
bool ApplyFields(const std::function<void()>& apply);
// A refusal found outside an apply step, shown as ApplyFields shows one:
// the message, then the focus in the field. Always false.
bool ShowRefusal(QWidget* field, const std::string& message);
// The focus into a field to mend, its text selected.
void FocusField(QWidget* field);

}  // namespace platform
