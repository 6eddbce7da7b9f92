/*
 * Turns a field's text into a checked number, or into an exception that ends as one message with
 * the focus in that field. FieldQuantity converts the text, CheckQuantity asks RangeRefusal for a
 * reason, and RefuseField throws FieldRefused with the widget and the finished message.
 * ApplyFields catches it, so code that reads fields this way must run inside it or catch
 * FieldRefused itself.
 */
#include "platform/qt/FieldCheck.h"

#include <QLineEdit>
#include <QWidget>
#include <cmath>

#include "platform/Errors.h"
#include "platform/Messages.h"
#include "platform/Numbers.h"
#include "platform/qt/FormKit.h"
#include "platform/qt/QtPlatform.h"

namespace platform {

// The braces fill TQuantityRange by position, so reordering its members would change the meaning
// here and in NotNegative.
TQuantityRange AboveZero(std::string unit) { return {0, false, std::numeric_limits<Extended>::infinity(), std::move(unit)}; }

TQuantityRange NotNegative(std::string unit) { return {0, true, std::numeric_limits<Extended>::infinity(), std::move(unit)}; }

std::string FieldMessage(const QWidget* field, const std::string& reason, const QString& caption,
                         const std::string& heading) {
    // The field is read only when no caption is given; with a caption it may be null, which
    // FocusField accepts too.
    const QString name = caption.isEmpty() ? FieldCaption(field) : caption;
    return heading + " (поле «" + FromQ(name) + "»)" + (reason.empty() ? std::string() : ": " + reason);
}

void RefuseField(const QWidget* field, const std::string& reason, const QString& caption, const std::string& heading) {
    throw FieldRefused(field, FieldMessage(field, reason, caption, heading));
}

std::string RangeRefusal(Extended value, const TQuantityRange& range) {
    const std::string unit = range.Unit.empty() ? std::string() : " " + range.Unit;
    // Tested first because NaN makes both comparisons with an included lower bound false, and
    // infinity does not exceed an infinite Upper; either would pass as in range.
    if (!std::isfinite(value)) return "значение не является конечным числом";
    // An excluded bound refuses the bound itself: 0 fails for AboveZero and passes for
    // NotNegative.
    if (range.LowerIncluded ? value < range.Lower : !(value > range.Lower))
        return std::string("нужно значение ") + (range.LowerIncluded ? "не меньше " : "больше ") +
               FloatToStr(range.Lower) + unit;
    if (value > range.Upper) return "нужно значение не больше " + FloatToStr(range.Upper) + unit;
    return {};
}

Extended CheckQuantity(const QWidget* field, Extended value, const TQuantityRange& range, const std::string& quantity,
                       const QString& caption) {
    const std::string why = RangeRefusal(value, range);
    // A named quantity puts its value before the reason, since a computed value is not what the
    // user sees in the field.
    if (!why.empty()) RefuseField(field, quantity.empty() ? why : quantity + " = " + FloatToStr(value) + ": " + why, caption);
    return value;
}

Extended FieldQuantity(const QLineEdit* field, const TQuantityRange& range, const QString& caption) {
    Extended value = 0;
    try {
        value = StrToFloat(FromQ(field->text().trimmed()));
    } catch (const ConvertError&) {
        // RefuseField does not return, so the initial 0 never reaches the range check. The message
        // has no reason, just the heading and caption.
        RefuseField(field, {}, caption);
    }
    return CheckQuantity(field, value, range, {}, caption);
}

void FocusField(QWidget* field) {
    if (!field) return;
    field->setFocus(Qt::OtherFocusReason);
    if (auto* edit = qobject_cast<QLineEdit*>(field)) edit->selectAll();
}

bool ShowRefusal(QWidget* field, const std::string& message) {
    ShowMessage(message);
    FocusField(field);
    return false;
}

// Nothing here undoes what apply stored before it threw, so apply should read and check all its
// fields before changing anything. Exceptions of other types pass through to the caller.
bool ApplyFields(const std::function<void()>& apply) {
    try {
        apply();
        return true;
    } catch (const FieldRefused& refusal) {
        ShowRefusal(refusal.Field(), refusal.what());
    } catch (const ConvertError& error) {
        // A conversion error carries no widget, so the focus is not moved.
        ShowException(error);
    }
    return false;
}

}  // namespace platform
