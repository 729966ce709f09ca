// Numbers as text: reading with a decimal point or comma, writing with a decimal comma.
#pragma once

#include <QString>
#include <QStringView>
#include <cstdint>

class QLineEdit;

namespace uhrd {

// Reads a decimal number: blanks, a sign, digits, an optional point with digits, an optional
// exponent. A text that is not such a number gives 0 without complaint. A result too large for
// a double throws platform::FloatingPointOverflow.
double TextToReal(QStringView text);

// A copy of the text with every "," replaced by ".".
QString CommaToPoint(const QString& text);

// TextToReal of CommaToPoint of the text: a decimal comma reads as a point.
double ParseReal(QStringView text);

// ParseReal of the edit box's current text; the edit box keeps its text.
double EditValue(const QLineEdit& edit);

// Fixed-point text with the given count of decimals, rounded half away from zero, trailing
// zeros trimmed, "-0" written as "0", a comma as decimal separator, padded to the minimum width.
QString FormatReal(double value, std::uint8_t minWidth, std::uint8_t decimals);

} // namespace uhrd
