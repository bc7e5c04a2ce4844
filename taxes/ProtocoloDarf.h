#pragma once

#include "taxes/BasesNosLivros.h"
#include "taxes/CalculoDarf.h"
#include "taxes/DarfBases.h"

#include <QDate>
#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>

class Dataset;
class TDM;

namespace kx::taxes {

// The items of "Pesquisar Cod.Trib."; Nenhum while none is chosen.
enum ItemRegime {
    Nenhum = -1,
    Todas = 0,
    SimplesNacional = 1,
    Presumido = 2,
    Real = 3,
    SemFinsLucrativos = 4,
    DesoneracaoFolha = 5
};

// The DARF of one company and month without a window: what the DARF form
// shows and what the modules that drive it read back (the state declaration,
// the bookkeeping integration, the federal returns). A caller sets Tag 1 and
// cp, runs Pesquisa, then Atualiza, positions DM.TS_CRDarf on each code,
// runs Calcula and reads the boxes. The boxes are texts by the form's control names, so that
// what the user corrects on the form is what the calculation reads back.
class ProtocoloDarf : public QObject
{
    Q_OBJECT
public:
    explicit ProtocoloDarf(TDM &dm, QObject *parent = nullptr);
    ~ProtocoloDarf() override;

    // Inputs.
    int Tag = 0;             // 0 interactive, 1 service: no dialog, the working company only
    QString cp;              // competence "MM/YYYY"
    int RadioGroup2 = Nenhum; // regime item
    QString edtPesEmp;       // search text: a code or part of the name; cleared by Pesquisa

    // The company list and the group of the current company.
    Dataset *IBQuery1 = nullptr;
    Dataset *IBQuery3 = nullptr;

    // The text boxes: the 144 base boxes, the revenue and percentage edits,
    // edtVenc, edtRef and edtObs.
    static const QStringList &nomesCaixas();
    QString caixa(const QString &nome) const;
    void setCaixa(const QString &nome, const QString &texto);
    // A box's text read back as a number (dots removed, decimal comma).
    double valorCaixa(const QString &nome) const;
    // The currency edits (edtDepo, edtVira, edtMulta, edtJuros, edtTotal,
    // edtCompras, edtDed_Real): the amount times 10000. A caller may write
    // edtDepo itself and read it back.
    static const QStringList &nomesMoeda();
    qint64 valor(const QString &nome) const;
    void setValor(const QString &nome, qint64 valor);
    // The eleven summary edits a double click on a company sets to "0,00".
    static const QStringList &resumo();
    void zeraResumo();

    // Working state of the last Atualiza, read by the tax calculation.
    QDate DataIni, DataFim;
    QString IniMesSQL, FimMesSQL, IniAnoSQL;
    QString MatrizFilial = QStringLiteral("N");
    QString TemServico = QStringLiteral("N");
    double VendasMes = 0;
    double ServicosMes = 0;
    kx::taxes::BaseMes BaseMes;

    // The show step: the default competence (22 days back from today), the
    // provisional due date, the parameters row reopened.
    void Mostra();
    // The company list by regime or search (the working company with Tag 1),
    // the DARF codes of the regime and the presumed-profit table.
    void Pesquisa();
    // The bases of the year of the current company and its group, the
    // presumption percentages, the due date of the current code. Nothing
    // without a current company.
    void Atualiza();
    // The tax of the code current in DM.TS_CRDarf for the current company and
    // cp, from the boxes as they show; the bases are first taken back to the
    // books. Nothing without a current company and code. Raises
    // EConvertError when cp or a box the tax reads is no number.
    void Calcula();
    // What the last Calcula decided besides the boxes: panels and labels
    // shown, the focus.
    ResultadoDarf ultimoCalculo;
    // The blocks of the calculation built apart (by default the payroll,
    // gross-revenue and Simples taxes, the amounts below the minimum and the
    // late payment).
    void setBlocos(std::unique_ptr<BlocosDarf> blocos);
    BasesNosLivros &livros() { return *m_livros; }

    // The due date last written to edtVenc by Atualiza or Calcula, and the
    // code it is of.
    VencimentoDarf Vencimento;
    QString CodigoVencimento;
    // Leaving the due-date box: a date other than the one written teaches
    // that code its due day (T_CRDARF.DVC); gives the weekday of the date in
    // the box. Nothing is recalculated. Raises EConvertError when the box
    // holds no date.
    QString edtVencExit();

    // O_IM of the competence month into DM.OS_Im; false when it has no row.
    bool indicesDoMes();
    // edtTotal = edtDepo - edtVira + edtMulta + edtJuros.
    void Total();

private:
    void escreveBases();
    EntradaDarf entrada() const;

    TDM &m_dm;
    std::unique_ptr<BlocosDarf> m_blocos;
    std::unique_ptr<BasesNosLivros> m_livros;
    // Whose bases BaseMes holds (company and competence), as last read from
    // or written to the books.
    int m_lidasEmp = -1;
    QString m_lidasCp;
    QHash<QString, QString> m_caixas;
    QHash<QString, qint64> m_moeda;
};

} // namespace kx::taxes
