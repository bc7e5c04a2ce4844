#pragma once

#include <QString>
#include <QVector>

namespace kx::ui {

// An edit mask in the notation the forms and the data module use:
// "mask;save literals;blank", e.g. "00000-000", "!99/99/0000;1;_",
// "(##)#####-####", "00.000.000/0000-00;1;_".
//   0 digit, required        9 digit, optional      # digit or sign, optional
//   L letter, required       l letter, optional
//   A letter or digit, req.  a letter or digit, opt.
//   C any character, req.    c any character, opt.
//   > upper case from here   < lower case from here   <> no case change
//   \x the character x itself   _ a blank literal   ! accepted, no effect here
// Anything else is a literal. The second section "0" keeps the literals out
// of the value ("1", the default, keeps them); the third is the character
// shown in unfilled places ("_" by default).
//
// Three texts are involved: the edit text (what the box shows, blanks
// included), the typed characters, and the value stored in the field
// (blanks as spaces; empty when nothing but literals is left).
class EditMask
{
public:
    EditMask() = default;
    explicit EditMask(const QString &mask);

    bool isNull() const { return m_positions.isEmpty(); }
    QString mask() const { return m_mask; }
    bool savesLiterals() const { return m_saveLiterals; }
    QChar blank() const { return m_blank; }
    int length() const { return int(m_positions.size()); }

    // The same mask in QLineEdit::setInputMask notation.
    QString qtInputMask() const;

    // The edit text of an empty box: literals and blanks.
    QString emptyText() const;
    // The edit text after typing the characters into an empty box: literals
    // are skipped (or matched when typed), characters that don't fit their
    // place are refused, case rules applied.
    QString type(const QString &typed) const;
    // The edit text that shows a stored value.
    QString editText(const QString &value) const;
    // The value an edit text stores.
    QString value(const QString &editText) const;

    // Nothing but literals and blanks.
    bool isBlank(const QString &editText) const;
    // Every required place filled.
    bool isComplete(const QString &editText) const;
    // The first place still to be typed; -1 when every place is filled.
    int firstEmpty(const QString &editText) const;

private:
    enum class Kind { Literal, Digit, DigitOrSign, Letter, LetterOrDigit, Any };
    enum class Case { Keep, Upper, Lower };
    struct Position
    {
        Kind kind = Kind::Literal;
        bool required = false;
        Case letterCase = Case::Keep;
        QChar literal;
    };

    bool fits(const Position &p, QChar c) const;
    QChar converted(const Position &p, QChar c) const;
    bool filled(int index, const QString &editText) const;

    QString m_mask;
    QVector<Position> m_positions;
    bool m_saveLiterals = true;
    QChar m_blank = QLatin1Char('_');
};

} // namespace kx::ui
