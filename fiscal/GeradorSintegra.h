#pragma once

#include "common/RegistroFixo.h"

#include <QDate>
#include <QHash>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>

class Dataset;
class Query;

// The Sintegra file of the working company for the fiscal books' period,
// without widgets: the fiscal form's entry and exit lists (as it opened them)
// walked through the data module, the breakdown of each document loaded by
// the fiscal form, the records built through the layout table.
namespace kx::fiscal {

// The options of the Sintegra form (item indexes of its four radio groups)
// and the inventory answer.
struct OpcoesSintegra
{
    int convenio = 2;
    int natureza = 2;
    int finalidade = 0;
    int valorContabil = 0; // 0: base + exempt + other; 1: the value recorded
    bool inventario = false;
};

// What the writer takes from the fiscal form.
struct LivrosSintegra
{
    QString dataInicial; // dd/mm/yyyy, as the form's edits hold them
    QString dataFinal;
    // Load the breakdown (and items) of the entry or exit current in its list.
    std::function<void()> atualizaEntrada;
    std::function<void()> atualizaSaida;
};

// A period ending on 31 December asks whether to write the inventory.
bool perguntaInventario(const QString &dataFinal);

struct ArquivoSintegra
{
    QStringList registros;
    QMap<QString, int> contagem; // "50", "51", ..., "75": records written
    // Records cut or not written, one line each, for the user.
    QStringList erros;
};

class GeradorSintegra
{
public:
    GeradorSintegra(const LivrosSintegra &livros, const OpcoesSintegra &opcoes);

    // Restarts at each pass, then hears the share of its rows gone through.
    std::function<void(int percentual)> progresso;

    // Every record, from 10 to the last 90. Messages of missing registrations
    // are shown as the passes meet them; the run goes on.
    ArquivoSintegra gera();

private:
    struct Participante
    {
        bool registrado = false;
        QString cnpj, inscricao, estado, razao;
    };
    struct Serie
    {
        QString modelo = QStringLiteral("  ");
        QString tipo = QStringLiteral("  ");
        QString numSerieEcf;
    };
    struct Somas
    {
        double base = 0, icms = 0, isentas = 0, outras = 0, aliquota = 0;
        bool cancelada = false;
    };
    enum class Lado { Entrada, Saida };
    struct Produto
    {
        QString descricao, unidade, ncm;
        double alIcms = 0, alIpi = 0, reducao = 0, bcSt = 0;
    };

    void registro10e11();
    void pass50();
    void pass51();
    void pass54();
    void pass60();
    void pass61();
    void pass70();
    void pass71();
    void pass74e75();
    void pass75Movimento();
    void registro90();

    // Entries and exits in date order, entries first on the same day.
    void porData(const std::function<void(Lado)> &documento);
    Dataset *documentos(Lado lado) const;
    Dataset *linhas(Lado lado) const;
    void carregaLinhas(Lado lado);
    Participante participante(Lado lado, bool exige14);
    void avisaSemCnpj(Lado lado, const Participante &p);
    Serie serie(const QString &enf, const QString &snf) const;
    // Adds the line of the breakdown to the sums.
    void classifica(Dataset *linha, Somas &s) const;
    void escreve(const QString &tipo, const kx::arquivo::Valores &valores);
    void conta(const QString &tipo);
    void passo(int feito, int total);
    void carregaProdutos();
    void produto75(const QString &codigo);
    QDate data(Lado lado) const;
    // Opens the select on the side's tables ({DOC}, {ITENS}, {LINHAS},
    // {PARTICIPANTE}, {ID}, {CODIGO}, {COD_DOC}, {DATA}) for the company and
    // the period.
    void abreNoPeriodo(Query &q, QString sql, Lado lado) const;
    void abreNoPeriodo(Query &entradas, Query &saidas, const QString &sql) const;

    LivrosSintegra m_livros;
    OpcoesSintegra m_opcoes;
    QDate m_inicio, m_fim;
    QVariant m_empresa;
    bool m_mipi = false, m_mprod = false;
    QHash<QString, Produto> m_produtos;
    QStringList m_seriesSemEcf;
    ArquivoSintegra m_arquivo;
};

} // namespace kx::fiscal
