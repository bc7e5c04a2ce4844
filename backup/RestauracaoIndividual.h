#pragma once

#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

#include <functional>

class Dataset;
class TDM;

namespace kx::backup {

struct SecaoIndividual;

// The restore of a per-company text backup: the passes over the file, the
// company each section goes to, and the sections themselves. A section is
// one transaction: the emptying of the target's rows and the rows read
// commit together when the section ends, or not at all.
class RestauracaoIndividual
{
public:
    explicit RestauracaoIndividual(TDM &dm) : m_dm(dm) {}

    std::function<void(int)> onGauge;
    // Where the form puts the focus when the restore stops for a choice.
    enum class Foco { Empresa, Arquivo };
    std::function<void(Foco)> onFoco;

    // opcao: the restore option (0 to 4); departamento: 0 all, 1 to 6 one
    // department, 7 the company sections only. Questions and messages go
    // through the dialog service. False when it stopped before the end.
    bool restaura(const QString &arquivo, int opcao, int departamento, const QDate &inicio, const QDate &fim);

    // The code the company sections chose.
    QString codigoAlvo() const { return m_codigo; }

private:
    enum class Passo { Seguir, Parar };

    bool passagem(int passo);
    Passo secaoEmpresas(const QString &cabecalho);
    Passo secaoSocios(const QString &cabecalho);
    Passo secaoPiso(const QString &cabecalho);
    // A department section or the payroll items: replace-or-skip, then the rows.
    Passo secao(const SecaoIndividual &secao, const QString &cabecalho,
                const std::function<bool(const QString &linha)> &pula = {});
    // An invoice section: the period's invoices replaced with their children,
    // each detail row stored under the master row above it.
    Passo secaoMestre(const SecaoIndividual &secao, const QString &cabecalho);
    // Asks before emptying; false when the user keeps the rows.
    bool podeSubstituir(Dataset *ds, const QString &cabecalho, const QString &pergunta = QString());
    // Appends and posts one row line; extra: columns set after the file's.
    void gravaLinha(const SecaoIndividual &secao, Dataset *ds, const QString &linha, const QVariantMap &extra = {});
    void erroNaLinha(const SecaoIndividual &secao, int n, const QString &linha);
    // The lines of the current section, from the current line to its end line.
    QStringList linhasDaSecao() const;
    QString codigoDoCabecalho(const QString &cabecalho) const;
    // The company a department section goes to.
    QString codigoDaSecao(const QString &cabecalho) const;
    QString empresaAtual() const;
    // The section's target company made the working one; its code.
    QVariant abreAlvo(const QString &cabecalho);
    // The chart accounts a partial replacement removes.
    static QStringList contasDaNovaLei(Dataset *plano);
    // The row loop of a section; rows that fail are reported and dropped.
    // pula: a line passed over silently (still counted).
    void linhas(const SecaoIndividual &secao, Dataset *ds,
                const std::function<bool(const QString &linha)> &pula = {});
    void passaSecao();
    void gauge(int v);
    // The section's next line, the gauge moved by its count n; false at the
    // section's end mark (passed over) or the file's end.
    bool proximaDaSecao(int &n, QString &linha);

    TDM &m_dm;
    QStringList m_arquivo;
    int m_pos = 0;
    int m_opcao = 2;
    int m_departamento = 0;
    QDate m_inicio;
    QDate m_fim;
    QString m_codigo;
    QHash<QString, QVariant> m_idsDoPlano; // the target chart's rows by account, for the section
};

} // namespace kx::backup
