#pragma once

#include "data/ConsultaSql.h"
#include "taxes/SefipRegistros.h"

#include <QDate>
#include <QString>
#include <QStringList>

// What the FGTS return form keeps around a run: the period dates it shows and
// queries with, the files of every pass read back into one list per modality,
// and at the end the consolidated files and their archive copy.
namespace kx::taxes::sefip {

// The period's dates; SQL texts month first (MM/DD/YYYY).
struct DatasPeriodo
{
    QDate dataIni, dataFim;
    QString dataIniSQL, dataFimSQL;
    QString janela12Ini, janela12Fim; // the twelve months ending in the period

    static DatasPeriodo de(const QString &cp);
    bool valido() const { return dataIni.isValid(); }
};

// The period proposed on opening: up to the 12th the month before.
QString periodoPadrao(const QDate &hoje);

// " SEFIP - MÊS 12 " counts, and shows, in a December period only; also
// while the period is being typed.
bool mostraMes12(const QString &textoPeriodo);

// The company list: the active companies of the FGTS code, or, with a search
// text, those whose name holds it (any code) or the company of the code typed.
// `ordem` is the office's company order.
kx::data::ConsultaSql consultaEmpresas(const QString &codRec, const QString &pesquisa, int ordem);

// The company's compensation figures of the twelve months ending in the period.
kx::data::ConsultaSql consultaAcmMes(int codEmp, const DatasPeriodo &d);

// "Destino de gravação".
enum class Destino { Local = 0, Servidor = 1, NaoGravar = 2 };

struct EmpresaDaGeracao
{
    int codEmp = 0;
    QString razaoSocial;
};

// The closing of a run.
struct Fechamento
{
    QString mensagem;
    bool falhou = false; // an archive folder or copy failed; the message says which
};

class ConsolidacaoSefip
{
public:
    // At the start of a run.
    void limpa();

    // After a pass: the file of modality "B" or "1" on the recording folder
    // read into its list; its header is kept when it is the run's first.
    // Any other mark reads nothing. EInOutError when the file can't be read.
    void jogaMemos(const QString &marcaModalidade, const QString &unidade);

    // At the end of a run: the consolidated files rewritten (EInOutError when
    // one can't be), the archive copy under the last company's folder and the
    // closing message, naming the run's companies.
    Fechamento geraRE(const QString &unidade, Destino destino, const QString &pastaPrograma,
                      const QList<EmpresaDaGeracao> &empresas, const Periodo &periodo);

    // The archive folder of a company and period under `pastaBase`.
    static QString pastaArquivo(const QString &pastaBase, int codEmp, const Periodo &periodo);

    const QStringList &memoBranco() const { return m_branco; }
    const QStringList &memoModalidade1() const { return m_modalidade1; }
    const QString &cabecalho00Branco() const { return m_cabecalhoBranco; }
    const QString &cabecalho00Mod1() const { return m_cabecalhoMod1; }

private:
    QStringList m_branco, m_modalidade1;
    QString m_cabecalhoBranco, m_cabecalhoMod1;
};

} // namespace kx::taxes::sefip
