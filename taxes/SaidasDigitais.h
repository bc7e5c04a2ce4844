#pragma once

#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>

class Database;
class Transaction;
class QIODevice;

// The five digital files of a company's exits of a period (participants,
// natures of operation, products, merchandise documents and their items),
// without widgets: the fixed-width ones through the declared record
// layouts, the items through the delimited record writer.
namespace kx::taxes::manad {

struct EmpresaSaidas
{
    QVariant codEmp;
    QString cpfCnpj;
};

class SaidasDigitais
{
public:
    SaidasDigitais(Database *db, Transaction *tr, const EmpresaSaidas &empresa, const QDate &inicio,
                   const QDate &fim);

    // The names proposed for the five files, in their order.
    static QStringList nomes();

    QStringList participantes();
    QStringList naturezas() const;
    QStringList produtos();
    QStringList documentos();
    // The items, each field ended by "|", Windows-1252 and CR LF.
    void itens(QIODevice &saida);

    // The lines for Memo1: customers without a document, products missing
    // from the register, fields that did not fit.
    QStringList avisos() const { return m_avisos; }

    std::function<void(int)> progresso;

private:
    struct Produto
    {
        QString descricao, cfop, ncm, unidade;
        bool cadastrado = false;
    };
    Produto produto(const QString &codigo);
    QString modelo(const QString &especie, const QString &serie);
    void carregaCadastros();

    Database *m_db;
    Transaction *m_tr;
    EmpresaSaidas m_empresa;
    QDate m_inicio, m_fim;
    QStringList m_avisos;
    bool m_carregado = false;
    QHash<QString, Produto> m_produtos;
    QHash<QString, QString> m_modelos;
};

// Series and sub-series as the documents' files write them: three and two
// characters, blank-padded, so no column after them moves.
QString serieSubserie(const QString &serie, const QString &subserie);

} // namespace kx::taxes::manad
