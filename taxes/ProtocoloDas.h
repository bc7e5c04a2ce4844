#pragma once

#include "taxes/CalculoDas.h"

#include <QDate>
#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>

class Dataset;
class TDM;

namespace kx::print {
class TextPrintJob;
}

namespace kx::taxes {

// The INSS and the FGTS of a company's month, as the GPS gives them.
struct GpsDoMes
{
    double inss = 0; // the slip's total, employees' share included
    double fgts = 0;
    double cpp = 0;  // the employer's contribution
};
using GpsMensal = std::function<GpsDoMes(int codEmp, const QDate &mes)>;
// The month's GPS computed by the GPS service for the company.
GpsMensal gpsPeloServico(TDM &dm);

// The company row as the DAS reads it.
struct EmpresaDas
{
    int COD_EMP = 0;
    QString RAZAO_SOCIAL, CPF_CNPJ, CPF_RESP, COD_ACESSO;
    QString COD_SN, COD_SN_SEC; // main and secondary annex
    QString MICMS, MISS;
    QDate DATAF; // start of activity
    static EmpresaDas de(Dataset *empresa);
};

// The RBT12 of a company and month, its first month of activity given:
// the gross revenue of its exits (their base) and of the services it
// provided, by month. Every DAS path takes it from here.
Rbt12 rbt12DaEmpresa(TDM &dm, int codEmp, const QDate &mes, const QDate &inicioAtividade);

// The DAS of the Simples Nacional companies without a window: what the DAS
// form shows and what the DARF form and the tax integration read back. A
// caller sets Tag (1: the working company, 2: the company given in
// EmpresaDarf), runs FormShow, sets cp again, then, for the company the list
// stands on, sets Anexo and runs Calcula_Servico or Calcula_Comercio and reads
// ValorDAS; or runs valorDoMes for the whole protocol.
class ProtocoloDas : public QObject
{
    Q_OBJECT
public:
    explicit ProtocoloDas(TDM &dm, QObject *parent = nullptr);
    ~ProtocoloDas() override;

    int Tag = 0;
    QVariant EmpresaDarf; // the DARF form's company, for Tag 2
    QString cp;           // "MM/YYYY"
    QString Anexo;
    double ValorDAS = 0;
    double TotalDAS = 0;
    QStringList Memo1;
    // The values of the copy buttons.
    QString CNPJ, CPFResp, CodigoAcesso;

    Dataset *IBQuery1 = nullptr; // the Simples Nacional companies

    void setGps(GpsMensal gps) { m_gps = std::move(gps); }

    // The period 25 days back, the company list in the office's order, on
    // the caller's company when it is in the list.
    void FormShow();
    // The working of the company the list stands on: its identification,
    // the main annex and the secondary one.
    void clicaEmpresa();
    // The factor r, annex III or V, the effective rate of the twelve-month
    // revenue. Raises EConvertError when cp is no month.
    void Calcula_Servico();
    // The year's table of sales or services and the month's base at the
    // effective rate of its twelve-month revenue.
    void Calcula_Comercio();
    // The service protocol on the list's company: the main annex and the
    // secondary one, each by the services calculation only when "AX V".
    // 0 when the list is not on the caller's company.
    double valorDoMes();
    // The copy fields of the list's company.
    void copiaCampos();
    // The Simples Nacional portal's login page.
    QString enderecoPortal() const;

private:
    // The company's start of activity, asked for and recorded in its
    // register when empty; null when the user gives none.
    QDate inicioAtividade(const EmpresaDas &emp);
    bool naEmpresaDoChamador() const;
    EmpresaDas empresa() const;
    QList<FaixaSimples> faixas(const QDate &inicio, const QDate &fim) const;

    TDM &m_dm;
    GpsMensal m_gps;
    QHash<int, QDate> m_inicios; // answers already given, by company
};

// The lines of the working on a text job: line 2 + i from column 1, after
// ten blanks; a working longer than the page goes on to the next.
void imprimeDas(kx::print::TextPrintJob &job, const QStringList &linhas);
// The job's pages: 88 lines of 96 columns, 12 characters and 8 lines per
// inch, accents removed.
void configuraDas(kx::print::TextPrintJob &job);

} // namespace kx::taxes
