#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>

class QWidget;
class TDM;

// Takes over a new client's payroll history from a RAIS declaration file:
// the company of each establishment record (found by its registration or
// created), and each employee not yet registered with the year's leaves,
// the salary input and the year's results.
namespace kx::taxes::rais {

// The registration of positions 7-20 in the stored format: a CPF when 18-20
// are "000", a CEI when 19-20 are "00", a CNPJ otherwise.
QString formataInscricao(const QString &quatorze);
QString formataCep(const QString &oito);
QString formataTelefone(const QString &dez);
QString formataCnae(const QString &sete);
QString formataNatuj(const QString &quatro);
QString formataPis(const QString &onze);
QString formataCpf(const QString &onze);
QString formataCbo(const QString &seis);

// One record's fields by name, through the field table of its type ("1"
// establishment, "2" employment bond).
QHash<QString, QString> camposRegistro(const QString &linha);

struct ResumoImportacao
{
    QStringList empresasCriadas, empresasEncontradas;
    int empregadosCriados = 0;
    QStringList ignorados; // "Linha N: ..." — the records skipped and why

    QString texto() const;
};

class ImportaRais
{
public:
    explicit ImportaRais(TDM &dm);
    // Every line of the file; progresso receives the share done (0-100).
    ResumoImportacao importa(const QStringList &linhas, const std::function<void(int)> &progresso = {});

private:
    struct Estado;
    void estabelecimento(Estado &e, const QHash<QString, QString> &c, int linha);
    void vinculo(Estado &e, const QHash<QString, QString> &c, int linha);
    TDM &m_dm;
};

// The main window's "Importa": the file chosen ("R*.txt"), the import and
// its summary.
void importaRaisInterativo(QWidget *parent);

} // namespace kx::taxes::rais
