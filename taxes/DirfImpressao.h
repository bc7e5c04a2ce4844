#pragma once

#include "taxes/DirfArquivo.h"
#include "taxes/DirfComprovante.h"

#include <QHash>
#include <QList>
#include <QString>

#include <array>
#include <functional>

class Database;
class Transaction;

namespace kx::print {
class TextPrintJob;
}

// A run of yearly income statements: one statement per page under the
// company that paid it, the cut line under the first (copies − 1) of them.
namespace kx::taxes::dirf {

struct OpcoesComprovantes
{
    AnoBase ano; // its text is printed as typed
    Rendimento rendimento = Rendimento::Ambos;
    Inclusao beneficiario = Inclusao::IrrfOuLimite;
    int vias = 1;
    QString complementares;
    QString responsavel;
    QString emissao;
};

// The total taxable income that option "3-Todos que tiveram IRRF ou não
// s/ Limite" asks of a statement, in whole reais.
constexpr int RendimentoMinimoComprovante = 6000;

using CaixasComprovante = std::array<QString, NumCaixas>;

// Opens the job on the statement's page: 66 lines of 96 columns at 6 lines
// and 12 characters per inch, accents folded, the copies typed.
void preparaComprovantes(kx::print::TextPrintJob &job, int vias);

class ImpressaoComprovantes
{
public:
    ImpressaoComprovantes(Database *db, Transaction *tr, kx::print::TextPrintJob &job,
                          const OpcoesComprovantes &opcoes);

    std::function<void(int)> progresso;
    // The boxes of each beneficiary computed, for the form to show.
    std::function<void(const CaixasComprovante &caixas, const QString &descricao0407)> calculado;

    // "1-Individual": the registration with the boxes as they stand.
    // CaixaInvalida when a box holds no number; nothing of it is printed.
    void imprime(const Registro &r, const CaixasComprovante &caixas, const QString &descricao0407);
    // Every row of a list, its boxes computed; the option's filter passes
    // some over.
    void imprimeLista(const QList<Registro> &lista);
    // Each head office's group list in turn (branches are printed with their
    // head office), as the DIRF file walks the companies.
    void imprimeEmpresas(const QList<EmpresaDirf> &empresas);

    int impressos() const { return m_impressos; }

private:
    void imprimeUm(const Registro &r, const CaixasComprovante &caixas, const QString &descricao0407);
    bool passaFiltro(const CaixasComprovante &caixas) const;
    const FontePagadora &fonte(int codEmp);

    Database *m_db;
    Transaction *m_tr;
    kx::print::TextPrintJob &m_job;
    OpcoesComprovantes m_opcoes;
    ValoresDirf m_valores;
    QHash<int, FontePagadora> m_fontes;
    int m_impressos = 0;
};

} // namespace kx::taxes::dirf
