#include "calculator/CalculatorEngine.h"

#include "common/NumberText.h"

#include <QLocale>

#include <cmath>
#include <limits>

namespace {

constexpr std::int16_t kMostOperands = std::numeric_limits<std::int16_t>::max();

// What each pending operator makes of the two operands.
struct Operation {
    const char* pending;
    bool readsLeft;
    bool refusesZero;
    double (*apply)(double left, double right);
};

const Operation kOperations[] = {
    {"+", true, false, [](double left, double right) { return left + right; }},
    {"-", true, false, [](double left, double right) { return left - right; }},
    {"X", true, false, [](double left, double right) { return left * right; }},
    {"/", true, true, [](double left, double right) { return left / right; }},
    {"=", false, false, [](double, double right) { return right; }},
    {"%", true, false, [](double left, double right) { return left * right; }},
};

// What the message box says when a key cannot be carried out.
const char* const kDivideByZero = "Can't divide by zero";
const char* const kLoneMinus = "A minus sign alone is not a number.";
const char* const kTooManyDigits = "The number has too many digits to calculate with.";
const char* const kResultTooLarge = "The result is too large to show.";
const char* const kTooManyOperations = "Too many operations in a row; press C to start again.";

const Operation* operationFor(const QString& pending)
{
    for (const Operation& operation : kOperations) {
        if (pending == QLatin1String(operation.pending))
            return &operation;
    }
    return nullptr;
}

std::optional<double> readOperand(const Operand& operand)
{
    if (const auto* text = std::get_if<QString>(&operand))
        return TextToNumber(*text);
    if (const auto* number = std::get_if<double>(&operand))
        return *number;
    return 0.0;
}

QString operandText(const Operand& operand)
{
    if (const auto* text = std::get_if<QString>(&operand))
        return *text;
    return NumberToText(readOperand(operand).value_or(0.0));
}

// The display holds a typed number, a result or a lone minus sign; of these
// only the minus sign and a typed number beyond the range of a double fail to
// read.
const char* unreadable(const QString& text)
{
    return text == QLatin1String("-") ? kLoneMinus : kTooManyDigits;
}

} // namespace

SeparatorTexts SeparatorTexts::ofLocale()
{
    const QString point = QLocale().decimalPoint();
    return {QStringLiteral("0") + point, point, QStringLiteral("-0") + point};
}

void CalculatorEngine::Load()
{
    m_separators = SeparatorTexts::ofLocale();
    m_state.PointEntered = false;
    m_state.OperandCount = 0;
    m_state.InputState = InputKind::NONE;
    m_state.PendingOperator = QStringLiteral(" ");
    m_display = m_separators.reset;
}

void CalculatorEngine::Number(int digit)
{
    CalculatorState& s = m_state;
    if (s.InputState != InputKind::NUMS) {
        m_display = m_separators.alone;
        s.PointEntered = false;
    }
    const QString typed = QString::number(digit);
    // While the whole part is typed, each digit goes in front of the separator.
    if (s.PointEntered)
        m_display += typed;
    else
        m_display = m_display.left(m_display.indexOf(m_separators.alone)) + typed + m_separators.alone;
    if (s.InputState == InputKind::NEG)
        m_display.prepend(QLatin1Char('-'));
    s.InputState = InputKind::NUMS;
}

void CalculatorEngine::Decimal()
{
    CalculatorState& s = m_state;
    if (s.InputState == InputKind::NEG)
        m_display = m_separators.negativeReset;
    else if (s.InputState != InputKind::NUMS)
        m_display = m_separators.reset;
    s.PointEntered = true;
    s.InputState = InputKind::NUMS;
}

void CalculatorEngine::CancelEntry()
{
    m_display = m_separators.reset;
    m_state.PointEntered = false;
    m_state.InputState = InputKind::CE;
}

void CalculatorEngine::Cancel()
{
    m_state.LeftOperand = 0.0;
    m_state.RightOperand = 0.0;
    Load();
}

void CalculatorEngine::Operator(const QString& op)
{
    CalculatorState& s = m_state;
    const bool numberEntered = s.InputState == InputKind::NUMS;
    if (numberEntered && s.OperandCount == kMostOperands) {
        report(kTooManyOperations);
        return;
    }
    s.ReadoutSnapshot = m_display;
    if (numberEntered)
        ++s.OperandCount;

    const bool minus = op == QLatin1String("-");
    switch (s.OperandCount) {
    case 0:
        // A negative first number starts.
        if (minus && s.InputState != InputKind::NEG) {
            m_display.prepend(QLatin1Char('-'));
            s.InputState = InputKind::NEG;
        }
        break;
    case 1:
        s.LeftOperand = m_display;
        // A negative second number starts.
        if (minus && s.InputState != InputKind::NUMS && s.PendingOperator != QLatin1String("=")) {
            m_display = QStringLiteral("-");
            s.InputState = InputKind::NEG;
        }
        break;
    case 2:
        s.RightOperand = s.ReadoutSnapshot;
        carryOut();
        m_display = operandText(s.LeftOperand);
        s.OperandCount = 1;
        break;
    default:
        // Past two operands nothing is computed until C.
        break;
    }

    // A waiting minus sign keeps the operator that was pending.
    if (s.InputState != InputKind::NEG) {
        s.InputState = InputKind::OPS;
        s.PendingOperator = op;
    }
}

void CalculatorEngine::Percent()
{
    const std::optional<double> value = TextToNumber(m_display);
    if (!value) {
        report(unreadable(m_display));
        return;
    }
    if (m_state.OperandCount == kMostOperands) {
        report(kTooManyOperations);
        return;
    }
    m_display = NumberToText(*value / 100);
    m_state.InputState = InputKind::OPS;
    m_state.PendingOperator = QStringLiteral("%");
    ++m_state.OperandCount;
}

std::optional<QString> CalculatorEngine::takeMessage()
{
    std::optional<QString> message = std::move(m_message);
    m_message.reset();
    return message;
}

// The pending operation on LeftOperand and RightOperand. One that cannot be
// carried out leaves LeftOperand as it was, but for a LeftOperand that does not
// read as a number, which would refuse every later operation too.
void CalculatorEngine::carryOut()
{
    CalculatorState& s = m_state;
    const Operation* operation = operationFor(s.PendingOperator);
    if (!operation)
        return;

    const std::optional<double> right = readOperand(s.RightOperand);
    if (!right) {
        report(unreadable(operandText(s.RightOperand)));
        return;
    }
    if (operation->refusesZero && *right == 0) {
        report(kDivideByZero);
        return;
    }
    double left = 0;
    if (operation->readsLeft) {
        const std::optional<double> value = readOperand(s.LeftOperand);
        if (!value) {
            report(unreadable(operandText(s.LeftOperand)));
            s.LeftOperand = 0.0;
            return;
        }
        left = *value;
    }
    const double result = operation->apply(left, *right);
    if (!std::isfinite(result)) {
        report(kResultTooLarge);
        return;
    }
    s.LeftOperand = result;
}

void CalculatorEngine::report(const char* message)
{
    m_message = QString::fromLatin1(message);
}
