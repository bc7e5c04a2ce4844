#pragma once

#include "common/SpedFile.h"

#include <QDate>
#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

class Query;

// The monthly EFD ICMS/IPI file of the working company, without widgets:
// the run's state, the blocks in their order, each block's closing record and
// block 9 from the lines the writer counted. A block is a writer of its own
// (Bloco) that the run calls in turn; the run closes it.
namespace kx::fiscal::efd {

// What the form hands to the run: its period texts and its options.
struct Opcoes
{
    QString dataInicial; // dd/mm/yyyy, as the form's edits hold them
    QString dataFinal;
    int finalidade = 0;  // 0 original file, 1 substitute
    int perfil = 0;      // 0 A, 1 B, 2 C
    int atividade = 0;   // 0 industrial or alike, 1 other
    int codSit = 0;      // situation of the fiscal-printer and transport documents
    bool inventario = false;
    QString anoInventario;
};

// A run stopped by a block: the user has seen why; nothing is offered to save.
class Interrompido : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// The layout version (COD_VER) for a period starting on `inicio`; empty
// before the first version the table knows.
QString versaoLeiaute(const QDate &inicio);
// The first day the version table covers.
QDate inicioDosLeiautes();

// "SPED_FISCAL" + the end year + "_" + 15 characters of the trimmed name + ".TXT".
QString nomeArquivo(const QString &dataFinal, const QString &razaoSocial);

// A record whose fields are the named values, each written as prepared; an
// empty name is a field that is always empty.
kx::sped::Registro registro(const char *codigo, std::initializer_list<const char *> campos);

// The lines an error code adds to the error list: its text, then a line of 56 "-".
QStringList linhasDoErro(int codigo, const QString &nnf = {});

// A customer or supplier of the company as the blocks use it.
struct Participante
{
    bool cliente = false;
    QVariant codigo;
    QString cpfCnpj, razaoSocial, inscricaoEstadual, estado, cidade, endereco, numero, complemento, bairro;
};

struct Produto
{
    QString codigo, descricao, unidade, ncm;
    double alIcms = 0;
};

class Execucao;

// One block of the file. The run writes the closing record (X990) and puts
// the 9900 lines of the block's records in the order the block lists them.
class Bloco
{
public:
    virtual ~Bloco() = default;
    virtual QChar letra() const = 0;
    // The block's record codes (X990 aside) in the order of their 9900 lines.
    virtual QStringList registros() const = 0;
    // Whether the block goes into the file of this run.
    virtual bool presente(const Execucao &) const { return true; }
    // Writes the block's records, its opening one first. May throw Interrompido.
    virtual void escreve(Execucao &execucao) = 0;
};

// The state of one run, handed to every block.
class Execucao
{
public:
    Execucao(const Opcoes &opcoes, kx::sped::Escritor &escritor);

    const Opcoes &opcoes() const { return m_opcoes; }
    QDate inicio() const { return m_inicio; }
    QDate fim() const { return m_fim; }
    QVariant empresa() const { return m_empresa; }
    // A column of the working company's row.
    QString empresa(const QString &coluna) const;

    // Writes one record line; the writer counts it under its code and block.
    void escreve(const kx::sped::Registro &registro, const kx::sped::Valores &valores = {});
    int linhas(const QString &codigo) const { return m_escritor.linhas(codigo); }

    // Selects over the company and the period: :emp, :datai and :dataf.
    void abreNoPeriodo(Query &q, const QString &sql, const QVariantMap &outros = {}) const;

    // The error list: a coded notice with its separator line, or a plain line.
    void erro(int codigo, const QString &nnf = {});
    void aviso(const QString &linha);

    // Progress: one overall step per record type, and the rows of a long loop.
    void iniciaLinhas(int total);
    void avancaLinha();

    // Registers opened by the preparation, for the lookups of the blocks.
    void carregaCadastros();
    // The participant of a CPF/CNPJ: the company's customer first, then its
    // supplier; nullptr when neither has it.
    const Participante *participante(const QString &cpfCnpj) const;
    const Produto *produto(const QString &codigo) const;

    // Sums of the period read by the assessment block.
    double debitoIcms = 0;
    double creditoIcms = 0;
    double saldoCredorAnterior = 0;
    // The model of the current document's kind and series.
    QString modelo;

    std::function<void(const QString &)> onAviso;
    std::function<void(int valor)> onEtapa;
    std::function<void(int valor, int maximo)> onLinha;

private:
    Opcoes m_opcoes;
    kx::sped::Escritor &m_escritor;
    QDate m_inicio, m_fim;
    QVariant m_empresa;
    QSet<QString> m_codigos;
    int m_etapa = 0;
    int m_linha = 0, m_totalLinhas = 0;
    QHash<QString, Participante> m_clientes, m_fornecedores;
    QHash<QString, Produto> m_produtos;
};

// The blocks of the file in their order: 0, B, C, D, E, G, H, K and 1.
std::vector<std::unique_ptr<Bloco>> blocosPadrao();

// The run of "Gerar Arquivo" from the start dates' check to the written file.
class GeradorEfd
{
public:
    explicit GeradorEfd(const Opcoes &opcoes);

    // Replaces the blocks (tests and the later blocks plug in here).
    void setBlocos(std::vector<std::unique_ptr<Bloco>> blocos) { m_blocos = std::move(blocos); }

    // Checks the period (a message and false when it cannot be written),
    // carries the previous credit balance and gives the period's entries
    // their natures of operation.
    bool prepara();
    // After prepara: the invoices whose value differs from the sum of their
    // analytical lines, as block C would write them; empty when all add up.
    QStringList documentosQueNaoSomam() const;
    // Writes Editor.txt from scratch, block by block, then block 9. Throws
    // Interrompido when a block stops the run (Editor.txt keeps what was written).
    void gera();

    // The overall steps of the run.
    int etapas() const;
    double saldoCredorAnterior() const { return m_saldo; }

    std::function<void(const QString &)> onAviso;
    std::function<void(int valor)> onEtapa;
    std::function<void(int valor, int maximo)> onLinha;

private:
    Opcoes m_opcoes;
    QDate m_inicio, m_fim;
    double m_saldo = 0;
    std::vector<std::unique_ptr<Bloco>> m_blocos;
};

// Entries of the period (kind containing "NF", no nature) given the nature
// whose CFOP list holds the CFOP of their first breakdown line, saved at once.
// Returns how many changed.
int atribuiNaturezas(const QVariant &empresa, const QDate &inicio, const QDate &fim);

// The up to four CFOPs (d.ddd) of a nature's CFOP list.
QStringList cfopsDaNatureza(const QString &lista);

} // namespace kx::fiscal::efd
