#pragma once

#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <vector>

// Fixed-width records of bank and government files, described as tables of
// fields. A field that does not fit its width is reported, never written
// longer or shorter: the receiving side rejects a whole file for one record
// off by a character.
namespace kx::arquivo {

enum class Formato {
    Fixo,       // the literal itself, exactly the width
    Brancos,    // blanks
    Zeros,      // the value's text zero-filled on the left; a longer one does not fit
    ZerosCorta, // the value's text zero-filled on the left, then its first characters
    Texto,      // the value through PreparaSefip, blanks on the right, cut
    Esquerda,   // the value as it is, blanks on the right, cut
    Direita,    // the value as it is, blanks on the left; a longer one does not fit
    Valor,      // an amount: its digits with two decimals, zero-filled; a negative or longer one does not fit
    Data,       // "ddMMyy"; six zeros without a date
    // Kinds of the state files (amounts, quantities and rates as whole
    // units, worked out on the decimal value: a stored 1,15 is 115 cents).
    Digitos,        // the value through PreparaSefip, zero-filled on the left; a longer one does not fit
    Numero,         // the value through PreparaSefip, zero-filled, then its last characters
    Inscricao,      // the value through PreparaSefip, blanks on the right, cut; "ISENTO" when empty
    Serie,          // a series "1A" is written "1"; any other as Texto
    DataAmd,        // "yyyyMMdd"; zeros without a date
    Centavos,       // an amount in cents, a half cent to the even one; a negative or longer one does not fit
    CentavosCorta,  // an amount in cents, the fraction of a cent cut
    Milesimos,      // a quantity in thousandths, a half to the even one
    MilesimosCorta, // a quantity in thousandths, the rest cut
    Taxa,           // a rate in hundredths of a percent (17 is 1700)
    // Kinds of the FGTS return.
    Exato,          // the value as it is; anything but exactly the width does not fit
    DireitaCorta,   // the value as it is, blanks on the left, its first characters when longer
    DataDma,        // "ddMMyyyy"; a missing date does not fit
    Par,            // an inscription (15): "1" and a CNPJ of 14, "2", 2 blanks and a CEI of 12,
                    // "3", 3 blanks and a CPF of 11, after PreparaSefip; any other length does not fit
    ParCnpjCei,     // the same without the CPF
};

struct Campo
{
    int inicio = 0;  // first position, from 1
    int largura = 0;
    Formato formato = Formato::Brancos;
    QString fonte;   // the literal (Fixo) or the name of the value
};

using Layout = std::vector<Campo>;
using Valores = QHash<QString, QVariant>;

// The parts one after the other: records that share runs of fields.
Layout junta(std::initializer_list<Layout> partes);

// The text of each named field of a record read back (literals and blanks
// left out); a record shorter than the layout gives what it holds.
QHash<QString, QString> separa(const Layout &layout, const QString &registro);

struct Registro
{
    QString texto;        // the record; its width only when every field fits
    QStringList naoCabem; // the names of the values that did not fit
    bool cabe() const { return naoCabem.isEmpty(); }
};

// Builds one record of `tamanho` characters. Line breaks and other control
// characters in texts become blanks. Throws std::logic_error when the fields
// leave a gap, overlap, end short of or past `tamanho`, a literal is not of
// its width, or a named value is missing: faults of the table, not of data.
Registro monta(const Layout &layout, const Valores &valores, int tamanho);

// Writes the records, each followed by CR LF (the last one too unless
// `quebraNoUltimo` is false), in Windows-1252 to Editor.txt in the program
// folder, replacing what it held. Raises EInOutError when the file can't be
// written.
void gravaEditorTxt(const QStringList &registros, bool quebraNoUltimo = true);

// Proposes `nome` in the save dialog (starting in `pasta` when that folder
// exists) and copies Editor.txt onto the chosen file, asking before replacing one; a
// failed copy is shown and leaves it as it was. The chosen path, or empty when not copied. The
// dialog's filter is the text files' unless another is given.
QString entregaEditorTxt(const QString &nome, const QString &pasta = QString(), const QString &filtro = QString());

} // namespace kx::arquivo
