#pragma once

#include <QString>

#include <cstdint>
#include <optional>
#include <variant>

// An operand of the calculator: a text taken from the display, a number, or
// nothing, which reads as 0.
using Operand = std::variant<std::monostate, QString, double>;

// The kind of the last key.
enum class InputKind { NONE, NUMS, OPS, NEG, CE };

// The three texts of the locale's decimal separator.
struct SeparatorTexts {
    QString reset;          // "0" and the separator: the cleared display
    QString alone;          // the separator: the decimal key, a new number
    QString negativeReset;  // "-0" and the separator: a negative number started by the decimal key

    static SeparatorTexts ofLocale();
};

// Everything the calculator remembers between keys.
struct CalculatorState {
    Operand LeftOperand;
    Operand RightOperand;
    bool PointEntered = false;
    std::int16_t OperandCount = 0;
    InputKind InputState = InputKind::NONE;
    QString PendingOperator = QStringLiteral(" ");
    QString ReadoutSnapshot;
};

// The calculator's keys working on its state, without any widget: each key
// method changes the state and the display text; a key that cannot be carried
// out leaves a message for the window to show.
class CalculatorEngine {
public:
    void Load();
    void Number(int digit);
    void Decimal();
    void CancelEntry();
    void Cancel();
    // op is the caption of the operator key: "/", "+", "X", "-" or "=".
    void Operator(const QString& op);
    void Percent();

    const QString& display() const { return m_display; }
    const SeparatorTexts& separators() const { return m_separators; }
    const CalculatorState& state() const { return m_state; }

    // The message that a key left for the message box, if any; taken once.
    std::optional<QString> takeMessage();

private:
    void carryOut();
    void report(const char* message);

    CalculatorState m_state;
    SeparatorTexts m_separators;
    QString m_display;
    std::optional<QString> m_message;
};
