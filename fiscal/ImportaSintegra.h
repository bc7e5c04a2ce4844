#pragma once

#include "fiscal/CadastrosXml.h"
#include "fiscal/GravacaoXml.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>

class TDM;

// A Sintegra file an outside invoicing program wrote for the working
// company, recorded in its fiscal books: invoices with their breakdown, IPI
// and items, fiscal-printer days, consumer-invoice summaries, transport
// documents, inventory and products. Each document is recorded whole and
// committed, or not at all; a document already in the books is listed and
// skipped.
namespace kx::fiscal {

struct ContagemSintegra
{
    int detalhe = 0, importados = 0;
    int ent50Prev = 0, ent50Real = 0, sai50Prev = 0, sai50Real = 0;
    int r60Prev = 0, r60Real = 0, r61Prev = 0, r61Real = 0;
    int ent70Prev = 0, ent70Real = 0, r74Prev = 0, r74Real = 0;
    int nao51 = 0, nao53 = 0, nao54 = 0, nao71 = 0, nao75 = 0;
};

struct ResultadoSintegra
{
    bool concluida = false; // false: refused before anything was written
    QString recusa;         // why it was refused
    QString periodo;        // "Período do arquivo: dd/mm/yyyy à dd/mm/yyyy"
    QStringList erros;      // the lines for the error list
    ContagemSintegra contagem;
    QString conclusao; // the closing message
};

class ImportaSintegra : public ImportaXml
{
public:
    explicit ImportaSintegra(TDM &dm);

    // The products answer: items of record 54 are read only with it.
    void produtos(bool sim) { m_produtos = sim; }
    // Fiscal-printer days numbered by first and last operation counter
    // instead of the reduction counter.
    void ecfPorSequencia(bool sim) { m_sequencia = sim; }
    // Shown at once: a line no handler takes, a record that failed.
    std::function<void(const QString &)> aviso;
    // The progress counter and the number of detail lines.
    std::function<void(int, int)> progresso;

    ResultadoSintegra importa(const QString &caminho);
    ResultadoSintegra importa(const QStringList &linhas);

    // The closing message of the counts.
    static QString conclusao(const ContagemSintegra &c);

private:
    struct Documento;
    bool conta(const QStringList &linhas, ResultadoSintegra &r);
    int registro50(const QStringList &linhas, int i, ResultadoSintegra &r);
    void registro51ou54(const QString &linha, bool item, ResultadoSintegra &r);
    int registro60(const QStringList &linhas, int i, ResultadoSintegra &r);
    void registro61(const QString &linha, ResultadoSintegra &r);
    void registro70(const QString &linha, ResultadoSintegra &r);
    void registro74(const QString &linha, ResultadoSintegra &r);
    void registro75(const QString &linha, ResultadoSintegra &r);
    void naoTomada(const QString &linha, ResultadoSintegra &r);

    QVariant parceiro(bool cliente, const QHash<QString, QString> &c, bool completa);
    struct Especie
    {
        QString enf, snf, ssnf;
    };
    Especie especie(const QString &modelo, const QString &serie, const QString &descricao, const QString &enf,
                    const QString &novaSerie, const QString &tipo, const QString &serieEcf = QString(),
                    const QString &novoModelo = QString());
    int saidaSemCliente(const QVariantMap &valores);
    bool numeroNoPeriodo(bool saida, const QString &nnf) const;
    void situacaoTributaria(const QString &rate, const QString &cfop, bool saida);
    QVariant localiza(bool saida, const QString &nnf) const;
    // A record's writes as one unit; a failure is shown and leaves none.
    void guarda(const std::function<void()> &grava);
    void falhaDoRegistro();
    void mostra(const QString &texto);

    TDM &m_dm;
    CadastrosXml m_cadastros;
    bool m_produtos = false, m_sequencia = false, m_mprod = false, m_mipi = false, m_stImp = false;
    QString m_codIr, m_estado;
    QDate m_inicio, m_fim;
    int m_linha = 0, m_progresso = 0;
    QSet<int> m_criadas[2]; // exits and entries this run recorded
    QHash<QString, QVariant> m_parceiros[2]; // customers and suppliers found, by digits
};

} // namespace kx::fiscal
