#pragma once

#include "common/RegistroFixo.h"
#include "payroll/NetPayList.h"

#include <QDate>
#include <QStringList>

// The file with which a company orders its bank to credit the month's net
// salaries: records of 180 characters, one header, one detail per credit
// numbered on across the passes, one trailer with the sum of the credits.
namespace kx::payroll::folha {

struct DadosCredito
{
    QString codEmp;        // COD_EMP
    QString razaoSocial;
    QString cnpj;
    QString conta;         // NUM_CONTA of the company's chosen account
    QDate geracao;         // today
    QString tipoRemessa;   // "1" or "7"
    QString formaPagamento; // "3" account credit, "7" electronic salary card
    QString cp;            // "MM/YYYY"
    QDate credito;         // unset: blanks
};

class ArquivoCredito
{
public:
    static constexpr int Tamanho = 180;

    static const kx::arquivo::Layout &header();
    static const kx::arquivo::Layout &detalhe();
    static const kx::arquivo::Layout &trailer();

    ArquivoCredito(const DadosCredito &dados, const kx::payroll::recibo::TabelaItens &itens);

    // The details of one pass: the persons with a monthly net of at least a
    // cent. A person whose data does not fit the layout writes nothing and
    // is named in problemas(); one without an account to credit is left out
    // and named in semConta(), and the others are paid.
    void passe(const QList<PessoaFolha> &pessoas);

    // Header, details and trailer; empty while there are problems.
    QStringList registros() const;
    const QStringList &problemas() const { return m_problemas; }
    // "mat - name" of the persons left out for want of an account.
    const QStringList &semConta() const { return m_semConta; }
    qint64 totalCentavos() const { return m_total; }
    int creditos() const { return int(m_detalhes.size()); }

private:
    DadosCredito m_d;
    const kx::payroll::recibo::TabelaItens &m_itens;
    QStringList m_detalhes;
    QStringList m_problemas;
    QStringList m_semConta;
    qint64 m_total = 0;
};

// The file of a run's passes ("E" with service takers): its records, or
// empty with the problems in the file's problemas().
QStringList geraCredito(const ExecucaoPassos &run, ArquivoCredito &arquivo);

} // namespace kx::payroll::folha
