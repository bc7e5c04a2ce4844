#pragma once

#include "payroll/documents/DocumentRun.h"

#include <QDate>
#include <QHash>
#include <QVariantMap>

#include <optional>

namespace kx::payroll::documentos {

// The list of a company's employees sent to clients, unions and auditors:
// admitted or active, dismissed in a period or on leave, for every job title
// or the marked ones, with their register data or only name and CPF.
struct OpcoesListaFuncionarios
{
    enum Opcao { Ativos = 0, Demitidos = 1, Afastados = 2 };
    Opcao opcao = Ativos;
    bool periodo = false; // a typed period instead of the competence month
    QDate inicio, fim;
    bool demissaoEmBranco = false;
    bool individual = false;
    QStringList cargos;   // the marked titles, when individual
    int ordem = 0;        // the personnel list's order: 0 name, 1 MAT, 2 title, 3 admission, 4 CPF, 5 none
};

struct SelecaoSql
{
    QString sql;
    QVariantMap params;
};
// The company's employees of the options; none when "Individual" has no title marked.
std::optional<SelecaoSql> selecaoListaFuncionarios(int codEmp, const OpcoesListaFuncionarios &o);

// What the list reads of each employee besides his row, read once for all.
struct DadosListaFuncionarios
{
    QHash<QString, double> primeiraEntrada;        // QTD of the first input of the period, by MAT
    QHash<QString, QList<Ficha>> ferias;           // newest acquisition period first
    QHash<QString, QList<Ficha>> dependentes;
    QHash<QString, Ficha> afastamento;             // the first leave, option "Afastados"
    QHash<QString, QString> causas;                // T_CAF
    QHash<QString, QString> tiposDependente;       // T_CDEPE
    QHash<QString, std::pair<double, QString>> pisos; // "CDSIND|CDPISO" -> VALOR, TIPOPG
    bool temItemSalario = false;                   // P_PTRD has an item of group SM or SH
};

class ListaFuncionarios : public DocumentoTexto
{
public:
    static constexpr Moldura moldura{12, 129};
    static constexpr int testePagina = 78;

    OpcoesListaFuncionarios opcoes;
    bool resumida = false;
    bool nomeECpf = false;
    bool listaFerias = false;
    QDate hoje;
    DadosListaFuncionarios dados;

    void preparaPagina(kx::print::TextPrintJob &job) const override;
    void escreveRodada(kx::print::TextPrintJob &job, const QList<Ficha> &empregados, const Ficha &empresa) override;
    void escreveEmpregado(kx::print::TextPrintJob &job, const Ficha &empregado, const Ficha &empresa) override;

    double salarioBase(const Ficha &empregado) const;
    // The employee's lines as printed from column 1; none for an employee
    // on no leave under "Afastados".
    QStringList bloco(const Ficha &empregado) const;

private:
    void cabecalho(kx::print::TextPrintJob &job, const Ficha &empresa);
    void linha(kx::print::TextPrintJob &job, const QString &texto, const Ficha &empresa);
    QString emMoldura(const QString &conteudo) const;

    int m_linha = 0;
    int m_total = 0;
};

} // namespace kx::payroll::documentos
