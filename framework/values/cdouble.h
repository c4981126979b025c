// A number the user may type either as a plain value or as a formula over the position's
// variables. A formula is evaluated through its parser every time its value is read, so a
// changed variable shows everywhere at once. In a document a value N of element E is the
// number attribute N (always, holding the current value) and, for a formula only, a child
// element N whose "exp" attribute holds the formula text.
#pragma once

#include <string>

#include "framework/values/zev_parser.h"
#include "platform/zvdom/zvdom.h"

class CDouble {
public:
    CDouble();
    CDouble(const double& value);  // NOLINT: numbers convert freely, as everywhere in the design code
    CDouble(const double& value, CZEVParser* parser);
    CDouble(const CDouble& other) = default;
    // A formula, taken as it stands and not evaluated yet.
    CDouble(const char* formula);  // NOLINT
    virtual ~CDouble() = default;

    // A formula is evaluated on every call; after a failed evaluation the last good value stays.
    double GetValue() const;
    // The formula text, or the plain number formatted with "%lg".
    const std::string& GetText() const;
    void Reset();
    void SetParser(CZEVParser* parser) { m_pParser = parser; }

    CDouble& operator=(const CDouble& other) = default;
    CDouble& operator=(int value);
    CDouble& operator=(double value);
    // What a user typed: a decimal comma is accepted; a text that evaluates to the number it
    // starts with is a plain number, one that evaluates to something else is a formula.
    CDouble& operator=(const char* text);

    // What a text typed into a number-or-formula field is: a value (a number, or a formula that
    // evaluates), a formula naming variables the parser does not define or ending before its
    // last operand (kept: the user may define or pick them next), or no formula at all (refused). `message`
    // receives the parser's message for the last two.
    enum class EInput { Value, Undefined, Unreadable };
    static EInput ClassifyInput(const std::string& text, CZEVParser* parser, std::string* message);
    // TRUE for a plain number and for a formula that evaluates without an undefined name; a
    // formula that does not is no value, whatever was cached. `message` receives the reason.
    BOOL Evaluates(std::string* message = nullptr) const;

    void ReadData(ZVHANDLE element, const std::string& name);
    // Writes the value; a formula's decimal commas become points, in the object too. A formula
    // that does not evaluate is stored with the number NaN beside its text, so that no reader
    // takes a cached or undefined 0 for what the user typed.
    void WriteData(ZVHANDLE element, const std::string& name) const;

    double operator*(const CDouble& rhs) const { return GetValue() * rhs.GetValue(); }
    double operator+(const CDouble& rhs) const { return GetValue() + rhs.GetValue(); }
    double operator-(const CDouble& rhs) const { return GetValue() - rhs.GetValue(); }
    double operator/(const CDouble& rhs) const { return GetValue() / rhs.GetValue(); }
    double operator*(double rhs) const { return GetValue() * rhs; }
    double operator+(double rhs) const { return GetValue() + rhs; }
    double operator-(double rhs) const { return GetValue() - rhs; }
    double operator/(double rhs) const { return GetValue() / rhs; }
    double operator*(int rhs) const { return GetValue() * rhs; }
    double operator+(int rhs) const { return GetValue() + rhs; }
    double operator-(int rhs) const { return GetValue() - rhs; }
    double operator/(int rhs) const { return GetValue() / rhs; }

    // Against another value, its cached value is used: the right side is not evaluated.
    BOOL operator<(const CDouble& rhs) const { return GetValue() < rhs.m_dValue; }
    BOOL operator<=(const CDouble& rhs) const { return GetValue() <= rhs.m_dValue; }
    BOOL operator>(const CDouble& rhs) const { return GetValue() > rhs.m_dValue; }
    BOOL operator>=(const CDouble& rhs) const { return GetValue() >= rhs.m_dValue; }
    BOOL operator<(double rhs) const { return GetValue() < rhs; }
    BOOL operator<=(double rhs) const { return GetValue() <= rhs; }
    BOOL operator>(double rhs) const { return GetValue() > rhs; }
    BOOL operator>=(double rhs) const { return GetValue() >= rhs; }
    BOOL operator<(int rhs) const { return GetValue() < rhs; }
    BOOL operator<=(int rhs) const { return GetValue() <= rhs; }
    BOOL operator>(int rhs) const { return GetValue() > rhs; }
    BOOL operator>=(int rhs) const { return GetValue() >= rhs; }
    BOOL operator==(const CDouble& rhs) const;
    BOOL operator!=(const CDouble& rhs) const { return !(*this == rhs); }
    BOOL operator==(double rhs) const { return GetValue() == rhs; }
    BOOL operator!=(double rhs) const { return GetValue() != rhs; }

    // The result becomes a plain number; a formula is dropped.
    CDouble& operator*=(double rhs) { return *this = GetValue() * rhs; }
    CDouble& operator+=(double rhs) { return *this = GetValue() + rhs; }
    CDouble& operator-=(double rhs) { return *this = GetValue() - rhs; }
    CDouble& operator/=(double rhs) { return *this = GetValue() / rhs; }

    BOOL m_bNumber = TRUE;
    mutable std::string m_strText;
    mutable double m_dValue = 0.0;
    CZEVParser* m_pParser = &theParser;
};

CDouble ReadCDouble(ZVHANDLE element, const std::string& name);
// The default when the number attribute is missing, or when bKeepZero is FALSE and it is 0.
CDouble ReadCDoubleWithDefault(ZVHANDLE element, const std::string& name, CDouble def, BOOL bKeepZero);
void WriteCDouble(ZVHANDLE element, const std::string& name, const CDouble* value);
