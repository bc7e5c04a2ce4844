#pragma once

#include "common/RegistroFixo.h"
#include "data/ConsultaSql.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

#include <functional>
#include <memory>

class Dataset;
class TDM;

// The per-company text backup: one client's data in fixed-width sections
// of a Windows-1252 file with CR LF, written and read through one table of
// section layouts.
namespace kx::backup {

// How a field is written.
enum class Escrita {
    Texto,       // the value text, padded or cut
    Aparado,     // trimmed first, then padded or cut
    Numero,      // the value text, padded; a longer one does not fit (it would change value)
    Data,        // ddmmyyyy; blanks without a date
    Normalizado, // through PreparaSefip, padded or cut
    Zeros,       // trimmed and left-filled with "0"; a longer one does not fit
    Brancos,     // blanks
    Fixo,        // the column's name itself: the letter of a row kind
};

// How a field is read back.
enum class Leitura {
    Texto,   // trimmed, stored as text
    Numero,  // a decimal-comma number, only when not blank
    Data,    // ddmmyyyy, only when not blank and not "00000000"
    Ignora,  // not read
    Cpf,     // 11 digits stored as 999.999.999-99
    Nit,     // 11 digits stored as 999.99999.99-9
    Mascara, // as text; blank gives "9.9.9.99.999"
    Codigo,  // the company code: the restore puts its target in its place
    DataBarras, // dd/mm/yyyy, only when not blank
    Cnpj,    // 14 characters stored as 99.999.999/9999-99, blanks kept
    Cep,     // 8 characters stored as 99999-999
    Fone27,  // 7 characters stored as "(27) 999-9999"
    Bruto,   // the span with its blanks
    NumeroObrigatorio, // a decimal-comma number; a blank span fails the row
    Cfop,    // "1102" stored as "1.102"
    SerieSaida, // "001" stored as "01"
    TextoSeHouver, // as text, only when not blank
    NumeroOuNulo,  // a decimal-comma number; a blank span clears the column
};

struct CampoSecao
{
    QString coluna;
    int largura = 0;
    Escrita escrita = Escrita::Aparado;
    Leitura leitura = Leitura::Texto;
    int leAte = 0; // read this many characters from the field's start (to the line's end) instead of its width
};

struct SecaoIndividual
{
    QString nome;               // the header's text
    int larguraCabecalho = 0;   // the header padded to it; 0 as it is
    bool comCodigo = false;     // the company code follows the name at column 21
    bool sempre = false;        // header written also without rows
    QString tabela;
    QList<CampoSecao> campos;
    int brancosNoFim = 1;       // after the last field

    // Department sections: 1 personnel ... 6 condominium; 0 the first pass.
    int departamento = 0;
    QString dataset;            // the data module's dataset the restore appends through
    // The writer's rows, by the working company's code and the period.
    std::function<kx::data::ConsultaSql(const QVariant &codigo, const QDate &inicio, const QDate &fim)> selecao;
    // The target's rows that a "Sim" replaces, by the target code and the
    // restore period; none for a section that is written only.
    std::function<kx::data::ConsultaSql(const QVariant &codigo, const QDate &inicio, const QDate &fim)> existentes;
    bool gaugeAoEscrever = false;
    bool reabreEmpresa = true;  // the target company becomes the working one first
    int colunaDataPeriodo = 0;  // 1-based; a line dated outside the restore period is passed over
    // Defaults a read row takes where the file left a column blank.
    std::function<void(QVariantMap &valores, const QString &linha)> padroes;
    // Columns a read row takes from the target company (its dataset on the target).
    std::function<void(TDM &dm, QVariantMap &valores)> doAlvo;
    // A line of the section passed over silently (still counted), by the restore period.
    std::function<bool(const QString &linha, const QDate &inicio, const QDate &fim)> passa;
    // The emptying question in place of the standard one.
    QString pergunta;
    // The row failure text up to the counter; empty the standard one.
    QString erroLinha;
    bool soRestaura = false;    // sections and row kinds of older files: never written
    // The row failure shows the line trimmed after "Linha", without the counter.
    bool erroAparado = false;
    // A row that fails stops the restore instead of being reported and dropped.
    bool propagaErro = false;
    // Spans (1-based first column, width) of the key: a line whose key, trimmed,
    // was already read in the section is passed over.
    QList<std::pair<int, int>> chaveUnica;
    // ID_PLANO is the target chart's row of the line's N_CONTA.
    bool ligaAoPlano = false;
    // The dataset whose current row the data module copies into a new row;
    // opened on the target's rows when closed.
    QString datasetPai;
    // The chart: option 0 may replace only the accounts of the new law's groups.
    bool planoDeContas = false;
    // A line as written, changed after its fields are placed.
    std::function<void(QString &linha, const std::function<QVariant(const QString &)> &valor)> ajustaLinha;

    // Master sections: every row begins with its kind's letter, and a master
    // row is followed by its detail rows, each kind in this order.
    QList<const SecaoIndividual *> detalhes;
    QChar letra;
    QString chave;              // master: its generated key; detail: the column naming its master
    // Master: a date that can't be read fails its row (and its detail rows)
    // instead of stopping the section.
    bool dataIlegivelFalhaALinha = false;
    // Detail rows of one master, for the writer.
    std::function<kx::data::ConsultaSql(const QVariant &codigo, const QVariant &mestre)> doMestre;
    // Removes the current row of the target's rows with what hangs on it (the caller's transaction).
    std::function<void(TDM &dm, Dataset *ds)> exclui;

    int largura() const;
    // Built once per section: every row line goes through it.
    const kx::arquivo::Layout &layout() const;
    mutable std::shared_ptr<const kx::arquivo::Layout> m_layout; // filled by layout()
};

const SecaoIndividual &secaoEmpresas();
const SecaoIndividual &secaoSocios();
// Unions and their salary floors of older files; restored only.
const SecaoIndividual &secaoSind();
const SecaoIndividual &secaoPiso();
// The payroll items of every company, read in the first pass.
const SecaoIndividual &secaoPtrd();
// The department sections in the order the file holds them (and the
// restore-only ones).
const QList<const SecaoIndividual *> &secoesDepartamento();
const SecaoIndividual *secaoPorNome(const QString &nome);

// The value text of a column as the file holds it: text as stored, whole
// numbers in digits, other numbers in their shortest form with a decimal
// comma, dates dd/mm/yyyy, null empty; CR, LF and TAB become one blank.
QString textoDoValor(const QVariant &valor);

struct LinhaIndividual
{
    QString texto;
    QStringList naoCabem; // numbers that would have been cut
};
LinhaIndividual escreveLinha(const SecaoIndividual &secao, const std::function<QVariant(const QString &)> &valor);

// The columns a row line assigns (a column absent is not assigned); a
// number or date that can't be read raises EConvertError.
QVariantMap leLinha(const SecaoIndividual &secao, const QString &linha);

QString cabecalhoSecao(const SecaoIndividual &secao, const QString &codigo);
// Columns 1-20 trimmed, for recognising a section in any case.
QString nomeDaLinha(const QString &linha);
bool ehFimDeSecao(const QString &linha);

// Department options of the backup: 0 all, 1 personnel ... 6 condominium.
QStringList opcoesDepartamento();
QString nomeSugerido(const QVariant &codEmp, int opcao);
QString mensagemBackupFeito(int opcao);

// The period presets of the two tabs: the backup's from 1 January of the
// year 3588 days back to the end of this month; the restore's (options 2
// and 3) the year of the date 12 days back.
struct PeriodoIndividual
{
    QDate inicio;
    QDate fim;
};
PeriodoIndividual periodoBackupIndividual(const QDate &hoje);
PeriodoIndividual periodoRestauracaoIndividual(const QDate &hoje);

// Writes the working company's sections to Editor.txt. Numbers that would
// have been cut are listed (section, line, field) for the end of the backup.
class EscritorIndividual
{
public:
    explicit EscritorIndividual(TDM &dm) : m_dm(dm) {}

    std::function<void(int)> onGauge;
    // Shown as soon as a single department's last section is written (the
    // all-departments message is the caller's, after the whole file).
    std::function<void(const QString &)> onDepartamentoFeito;

    QStringList escreve(int opcao, const QDate &inicio, const QDate &fim);
    QStringList naoCabem() const { return m_naoCabem; }

private:
    void secao(QStringList &linhas, const SecaoIndividual &s, Dataset *ds, const QString &codigo);
    void secaoDepartamento(QStringList &linhas, const SecaoIndividual &s, const QVariant &codigo, const QDate &inicio,
                           const QDate &fim);
    // The detail rows of one master; what does not fit is listed under the master's row.
    void detalhes(QStringList &linhas, const SecaoIndividual &d, const QVariant &codigo, const QVariant &mestre,
                  int linhaMestre);
    void anotaNaoCabem(const SecaoIndividual &s, int linha, const QStringList &campos);

    TDM &m_dm;
    QStringList m_naoCabem;
};

} // namespace kx::backup
