#pragma once

#include "platform/report/ReportDocument.h"

#include <QDate>
#include <QList>
#include <QSet>
#include <QString>

class TDM;

// The social-security professional profile (PPP) of an employee as the
// two-page A4 form of fixed boxes: what it prints is gathered first
// (DadosPpp), then laid out.
namespace kx::payroll {

struct LotacaoPpp
{
    QDate inicio, fim;
    QString cnpj, setor, cargo, funcao, cbo, gfip, atividade;
};

struct ExposicaoPpp
{
    QDate inicio, fim;
    QString tipo, fator, intensidade, tecnica, epc, epi, ca;
};

struct ResponsavelPpp
{
    QDate inicio, fim;
    QString nit, registro, nome;
};

struct ExamePpp
{
    QDate data;
    QString tipo, natureza, refSeq, resultado;
};

struct CatPpp
{
    QString data, numero; // as typed
};

struct DadosPpp
{
    QString cnpj, razaoSocial, cnae;
    QString empregado, nit, sexo, ctps, regime;
    QDate nascimento, admissao;
    CatPpp cats[4];
    QList<LotacaoPpp> lotacoes;
    QList<ExposicaoPpp> exposicoes;
    bool requisitos[5] = {};
    QList<ResponsavelPpp> ambientais, biologicos;
    QList<ExamePpp> exames;
    QDate emissao;
    QString nitRepresentante, nomeRepresentante;
    QString observacoes;
};

// Item 8: "M" for SEXO "1", "F" for "2", else blank.
QString sexoPpp(const QString &sexo);
// Item 9: number (7 digits), "/", series (the last 4 of 5), "-", state.
QString ctpsPpp(const QString &numero, const QString &serie, const QString &uf);

// Item 11 from the employee's schedule kind and his schedule row (absent
// when not found); cut to 19 characters.
struct EscalaPpp
{
    QString horas, folgaHoras, qtdDias, folgaDias, tipoRevez;
};
QString regimePpp(const QString &codHorario, const EscalaPpp *escala);

// The last n of a list, oldest first.
template <class T>
QList<T> ultimos(const QList<T> &lista, int n)
{
    return lista.size() <= n ? lista : lista.mid(lista.size() - n);
}

// The result choices an exam's code marks: "Normal", "Alterado", "Estável",
// "Agravamento", "Ocupacional", "Não Ocupacional".
QSet<QString> marcasResultado(const QString &codigo);

// The two pages.
kx::report::ReportDocument documentoPpp(const DadosPpp &d);

// What the PPP tab's datasets, the employee, the company and its partner
// hold for the current employee, with the tab's form-only entries.
DadosPpp leDadosPpp(TDM &dm, const CatPpp (&cats)[4], const bool (&requisitos)[5], const QString &observacoes,
                    const QDate &emissao);

} // namespace kx::payroll
