#pragma once

#include "taxes/AcrescimosLegais.h"
#include "taxes/GpsCalculo.h"
#include "taxes/GpsGuia.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>

class Dataset;
class TDM;

namespace kx::taxes {

// The GPS of one company and competence without a window: what the GPS
// form shows and what the modules that drive it read back (the DAS, the
// bookkeeping integration, the state declaration). A caller sets Tag to the
// company code and cp, runs FormShow and Pesquisa, then btnCalcularClick,
// and reads edtTotal, edtFgts, edtMulta and edtJuros. With Tag other than 0
// nothing is asked or shown. The edits are kept by the form's control names:
// the value edits as the amount times 10000, the others as text.
class ProtocoloGps : public QObject
{
    Q_OBJECT
public:
    explicit ProtocoloGps(TDM &dm, QObject *parent = nullptr);
    ~ProtocoloGps() override;

    // Inputs.
    int Tag = 0;                 // 0 interactive, else the company code of a service call
    QString cp;                  // competence "MM/YYYY"
    int RadioGroup1 = 0;         // 0: the company list is filtered by the current payment code
    int RadioGroup2 = Normal;    // kind of GPS
    int Rd_calemp = 1;           // 0 "Sim": compute the employer's part
    QString edtPesEmp;           // company search text; cleared by Pesquisa
    bool empresaEscolhida = false; // the current company of the list is selected
    bool tomadorMarcado = false;   // the current service taker of its grid is marked
    QString ModoTomador;         // "T" the whole company, "I" the current service taker

    Dataset *QEmp = nullptr;     // the company list
    Dataset *QTomProv = nullptr; // service takers of the month (built by the form)

    // The edits.
    static const QStringList &nomesMoeda();
    qint64 valor(const QString &nome) const;
    void setValor(const QString &nome, qint64 valor);
    QString texto(const QString &nome) const;
    void setTexto(const QString &nome, const QString &texto);

    bool BitBtn1 = false;           // "&Imprimir" enabled
    bool edtFgtsVisivel = false;
    bool RadioGroup5Visivel = false; // "TOMADORES"
    int Gauge1 = 0;
    QString foco;                   // the control that takes the focus (interactive use)

    // The identity printed on the slip.
    QString GuiaIdentificador, GuiaCpfCnpj, GuiaNome, GuiaEndereco, GuiaBairro, GuiaCidade, GuiaEstado, GuiaCep,
        GuiaFone;

    // State of the calculation.
    QDate InicioMes, FimMes;
    QString InicioMesSQL, FimMesSQL, JanelaInicio, JanelaFim; // month-first texts "MM/DD/YYYY"
    QString MesCalculo;
    BasesGps Bases;
    FigurasGps Figuras;
    int QtdTrabalhadores = 0;
    QString UltimaMatricula;
    double TotalMesProprio = 0;
    double TotalAcumulado = 0;
    double ValorFgts = 0;
    QString DataPagamento;
    double PercMulta = 0, ValorMulta = 0, PercJuros = 0, ValorJuros = 0;
    double CompensacaoTomador = 0;

    // The published routines.
    void FormShow();
    void Atualiza_cr();
    void Pesquisa();
    void cpExit();
    void btnCalcularClick();
    void Calcula();
    void Calculad();
    void edtMultaExit();
    void edtJurosExit();
    void edtVrInssExit();
    void edtVencExit();

    // The address of the federal revenue's site shown when the interest is confirmed.
    static QString siteReceita();

    // Interactive use: the company list, the kinds of GPS, one person, the
    // payee, the totals of the value edits and the slip printed.
    Dataset *IBQuery2 = nullptr; // partners and self-employed of the employee register
    QString edtAvulsoE;          // the payee's name searched
    int RadioGroup5 = 0;         // 0 "&Todos", 1 "&Individual"
    bool GroupBox1Visivel = false, GroupBox2Visivel = false, GroupBox3Visivel = false, GroupBox4Visivel = false,
         GroupBox6Visivel = false, GroupBox7Visivel = false;
    double FatorFap = 1;
    double FaturamentoMes = 0;

    void DBGrid2CellClick();
    void RadioGroup1Click();
    void DBGrid1KeyPress();
    void RadioGroup2Click();
    void RadioGroup5Click();
    void SMDBGrid1ChangeSelection();
    void DBGrid5CellClick();
    void edtAvulsoEExit(QWidget *parent = nullptr);
    void edtOutVr1Exit();
    void edtOutEntExit();
    void edtOutVr2Exit();
    // What the print shows: the code for a slip of other entities alone, the
    // competence as printed, fields 6 and 10.
    GuiaGps guia(TomadorGuia tomador);
    // After any print: the next company, printing disabled.
    void impresso();

signals:
    void progresso(int percentual);

private:
    struct LinhaAcm
    {
        QDate data;
        double gpsa = 0;
        QString gpsa1;
        double gpsComp = 0;
        bool existe = false;
    };

    EmpresaGps empresa() const;
    // The address, phone, district, city, state and postal code on the slip.
    void enderecoGuia(Dataset *ds, const char *fone, const char *estado);
    QVariant codEmp() const;
    void datasDe(const QString &mesAno);
    QDate vencimento();
    const Feriados &feriados();
    void carregaTabelas();

    void abreJanela();
    void garanteLinhaAcm(const QDate &data);
    void gravaAcm(const QDate &data, const QVariantMap &colunas);
    int linhaJanela(const QDate &data) const;
    void posicionaAcm(const QDate &data);
    void salarioMaternidade();
    void retencaoServicos();

    void garanteLinhaTomador(const QString &tomador, const QDate &data);
    QString tomadorAtual() const;
    QList<QDate> mesesTomadorMarcados(const QString &tomador, const QDate &antesDe);
    void gravaTomador(const QString &tomador, const QDate &data, const QVariantMap &colunas);
    // A carried month goes into this slip: false when it was no longer
    // waiting (another desk added it to a slip of its own first). Without a
    // service taker, the company's row.
    bool tomaCarregado(const QString &tomador, const QDate &data);
    // The figures the company's row of a month holds (nulls without a row).
    QVariantMap figurasDoMes(const QDate &data);

    bool atraso(); // false when the interest can't be computed
    void mostraTotal(const TotalCodigo &t);
    CamposGuia campos() const;
    double ligps() const;

    TDM &m_dm;
    QHash<QString, qint64> m_moeda;
    QHash<QString, QString> m_textos;
    QHash<QString, ItemGps> m_itens;
    QHash<int, double> m_ocorrencias;
    QHash<QString, TaxasFpas> m_fpas;
    bool m_tabelas = false;
    Feriados m_feriados;
    bool m_feriadosLidos = false;
    QList<LinhaAcm> m_janela; // newest first
    int m_janelaEmp = 0;
    QDate m_janelaInicio, m_janelaFim;
};

} // namespace kx::taxes
