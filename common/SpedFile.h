#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVarLengthArray>

#include <functional>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

class QFile;
class QIODevice;

// The SPED text files (the digital journal, its tax companions, the ICMS/IPI
// bookkeeping): one record a line, "|" before and after every field, CR LF,
// Windows-1252. Records are declared as tables of fields; the writer counts
// the lines of every record and block, so that the closing counts and
// block 9 come from what was written, never from counting by hand.
namespace kx::sped {

enum class Forma {
    Literal,        // the field's own text
    ComoGravado,    // the value's text as it is
    Aparado,        // blanks trimmed at both ends
    Normalizado,    // through PreparaSefip
    Data,           // ddmmyyyy of a date or of a dd/mm/yyyy text
    Contagem,       // an integer in decimal digits
    ValorPadrao,    // "0.00": two decimals, decimal comma, no thousands separator
    ValorGeral,     // the shortest decimal text (15 significant digits)
    Mascara,        // an amount through the field's own pattern ("0.000", "###,###0.00")
    LinhasDoBloco,  // the lines of the record's block, its own included (the X990 records)
    LinhasDoArquivo, // the file's lines, known only at the end: "#" until the completion copy
    Centavos        // an amount in cents, a half cent to the even one ("0" for zero); empty for no value
};

// Where the bars go: before and after every field (the SPED files), only
// after each, the record's code included (the DIRF), or only between the
// code and the fields (the MANAD; the file's line count is not offered there).
enum class Moldura { Sped, SoDepois, Entre };

// The named values of one line. A short list rather than a hash: a line has
// a few values, read back in about the order they were given.
class Valores
{
public:
    using Item = std::pair<QString, QVariant>;

    Valores() = default;
    Valores(std::initializer_list<Item> itens);

    // Replaces a value of the same name.
    void insert(const QString &nome, const QVariant &valor);
    void insert(const Valores &outros);
    bool contains(const QString &nome) const { return procura(nome) != nullptr; }
    // An invalid QVariant when the name is missing.
    QVariant value(const QString &nome) const;
    // The named value, null when missing; `desde` is where the search starts
    // and, found, becomes the place after it.
    const QVariant *procura(const QString &nome, qsizetype &desde) const;
    const QVariant *procura(const QString &nome) const
    {
        qsizetype desde = 0;
        return procura(nome, desde);
    }

private:
    QVarLengthArray<Item, 10> m_itens;
};
// A field written only for some values (a layout of a later year).
using Condicao = std::function<bool(const Valores &)>;

struct Campo
{
    QString fonte; // the text (Literal) or the value's name
    Forma forma = Forma::Aparado;
    Condicao presente; // empty: always written
    QString mascara;   // the pattern of Forma::Mascara
};

struct Registro
{
    QString codigo;
    std::vector<Campo> campos;
};

// The two kinds of field most tables are made of: a fixed text, and a named
// value written as the form says.
inline Campo lit(const char *texto)
{
    return {QString::fromUtf8(texto), Forma::Literal, {}};
}
inline Campo val(const char *nome, Forma forma = Forma::ComoGravado, Condicao presente = {})
{
    return {QString::fromLatin1(nome), forma, std::move(presente)};
}

QString valorPadrao(double value);
QString valorGeral(double value);
QString data(const QVariant &value);
// A value as a field: "|", CR and LF become a blank (CR LF one blank), so
// that no value shifts the fields after it or breaks its line.
QString campo(const QString &value);

// Writes records to a device, counting them. Throws EInOutError when the
// device refuses a write, std::logic_error when a named value is missing
// (a fault of the table, not of the data).
class Escritor
{
public:
    explicit Escritor(QIODevice &saida, Moldura moldura = Moldura::Sped);

    void escreve(const Registro &registro, const Valores &valores = {});
    // A record followed by an attached text (an RTF document) on the same
    // and the next physical lines, then its end mark "|FIM|"; the whole
    // counts as one line of the record.
    void escreveAnexo(const Registro &registro, const Valores &valores, const QStringList &texto,
                      const QString &marcaFim);
    // Where the 9900 line that counts the 9900 lines goes: before those of
    // 9990 and 9999, or after them.
    enum class Conta9900 { Antes, Depois };
    // Block 9: 9001, one 9900 per record written, in the order given and
    // then, for those not given, in the order first written; the 9900 lines
    // of 9900, 9990 and 9999; then 9990 and 9999.
    void fechaBloco9(const QStringList &ordem = {}, Conta9900 conta9900 = Conta9900::Antes);

    int linhas() const { return m_linhas; }
    int linhas(const QString &codigo) const { return m_porRegistro.value(codigo); }
    int linhasDoBloco(QChar bloco) const;
    // The codes written, in the order first written.
    QStringList registros() const { return m_ordem; }

    struct Marcador
    {
        int linhaFisica; // from 0
        int campo;       // from 1, the record code
    };
    QList<Marcador> marcadores() const { return m_marcadores; }

private:
    // The record's line onto `linha` (emptied first).
    void monta(const Registro &registro, const Valores &valores, int linhaFisica, QString &linha);
    void grava(QStringView texto);
    void conta(const QString &codigo);

    QIODevice &m_saida;
    Moldura m_moldura;
    // Reused from line to line, so that a line costs no allocation.
    QString m_linha;
    QByteArray m_bytes;
    int m_linhas = 0;
    int m_fisicas = 0;
    QHash<QString, int> m_porRegistro;
    QStringList m_ordem;
    QList<Escritor::Marcador> m_marcadores;
};

// The hand-over of a SPED run: Editor.txt in the program folder, written
// record by record; then Editor2.txt beside it, the same lines with the
// file's line count in the placeholders; then the user's copy.
class Entrega
{
public:
    // Creates Editor.txt empty (replacing an earlier one). EInOutError.
    Entrega();
    ~Entrega();

    Escritor &escritor() { return *m_escritor; }
    // Closes Editor.txt and writes Editor2.txt. EInOutError.
    void conclui();

    static QString editor();
    static QString completa();

    // Proposes the name in the folder last used (the home folder at first)
    // and copies Editor2.txt onto the chosen file as entregaEditorTxt does
    // with Editor.txt. The chosen path, empty when nothing was copied.
    static QString salva(const QString &nomePadrao);
    // The folder the next save dialog opens in.
    static QString ultimaPasta();
    static void setUltimaPasta(const QString &pasta);

private:
    std::unique_ptr<QFile> m_arquivo;
    std::unique_ptr<Escritor> m_escritor;
};

// Copies the lines of `origem` onto `destino` (replacing it), the count in
// the placeholder fields of the lines marked. Reads one line at a time.
void completaCopia(const QString &origem, const QString &destino, const QList<Escritor::Marcador> &marcadores,
                   int total);

} // namespace kx::sped
